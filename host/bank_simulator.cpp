#include "bank_simulator.h"

#include "common/errors.h"
#include "remittance/bank_file.h"
#include "remittance/record.h"
#include "returns/readers/bradesco_layout.h"

#include <QByteArrayList>
#include <QFile>
#include <QSaveFile>
#include <QSet>

namespace vanto::host {

namespace {

using remittance::FieldSpec;
using remittance::Pad;

// Bradesco's 500-character layout. The return echoes the remittance record for record; the bank
// marks the header as a return and writes its outcome into each detail.
namespace bradesco {

using namespace returns::bradesco_return;

// In the origin field: "1", the bank confirms that the payments were scheduled; "2", that they
// were paid.
const QByteArray kPaid = "BW";
const QByteArray kScheduled = "BD";
// "Banco, agência ou conta inválido": the rejection a bank gives most often.
const QByteArray kDefaultRejection = "AL";

} // namespace bradesco

[[noreturn]] void Fail(const QString& path, qsizetype line, const QString& what) {
    throw Error(QStringLiteral("%1, line %2: %3").arg(path, QString::number(line), what));
}

// Records as the bank reads them: ended by CR LF or LF, one byte per character. Blank lines after
// the last record are not records.
QByteArrayList ReadRecords(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(
            QStringLiteral("Cannot read the remittance %1: %2").arg(path, file.errorString()));
    }
    QByteArrayList lines = file.readAll().split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QByteArray Field(const QByteArray& record, const FieldSpec& field) {
    return record.mid(field.first - 1, field.width);
}

void Put(QByteArray& record, const FieldSpec& field, const QByteArray& value) {
    record.replace(field.first - 1, field.width, value.leftJustified(field.width, ' ', true));
}

// The bank's one occurrence code for a line, the other four left blank.
void PutOccurrence(QByteArray& detail, const QByteArray& code) {
    for (const FieldSpec& field : bradesco::kOccurrences) {
        Put(detail, field, &field == &bradesco::kOccurrences.front() ? code : QByteArray());
    }
}

bool IsBradesco500(const QByteArrayList& records) {
    return !records.isEmpty() && records.front().size() == bradesco::kLineLength &&
           Field(records.front(), bradesco::kHeaderRecordType) == "0";
}

// The occurrence code of every key to reject, as the file's bytes.
QMap<QByteArray, QByteArray> RejectionCodes(const BankReturnOptions& options) {
    QMap<QByteArray, QByteArray> codes;
    for (auto it = options.rejections.begin(); it != options.rejections.end(); ++it) {
        const QString key = it.key().trimmed();
        const QString code = it.value().trimmed();
        if (key.isEmpty()) {
            throw Error(QStringLiteral("An item key to reject is empty."));
        }
        if (!code.isEmpty() && code.size() != 2) {
            throw Error(QStringLiteral("The occurrence code \"%1\" for the item \"%2\" is not two "
                                       "characters.")
                            .arg(code, key));
        }
        codes.insert(remittance::EncodeWindows1252(key),
                     code.isEmpty() ? bradesco::kDefaultRejection
                                    : remittance::EncodeWindows1252(code.toUpper()));
    }
    return codes;
}

QByteArrayList BradescoReturn(const QString& path, QByteArrayList records,
                              const BankReturnOptions& options) {
    using namespace bradesco;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].size() != kLineLength) {
            Fail(path, i + 1,
                 QStringLiteral("%1 characters where the Bradesco 500 layout has %2")
                     .arg(records[i].size())
                     .arg(kLineLength));
        }
    }
    QByteArray& header = records.front();
    if (Field(header, kProcessingType) != "0") {
        Fail(path, 1,
             QStringLiteral("the header is a return's (position 106 is not \"0\"), not a "
                            "remittance's"));
    }
    if (records.size() < 2 || Field(records.back(), kHeaderRecordType) != "9") {
        Fail(path, records.size(), QStringLiteral("the trailer (record type \"9\") is missing"));
    }

    const QMap<QByteArray, QByteArray> rejections = RejectionCodes(options);
    QSet<QByteArray> rejected;
    for (qsizetype i = 1; i + 1 < records.size(); ++i) {
        QByteArray& detail = records[i];
        if (Field(detail, kHeaderRecordType) != "1") {
            Fail(path, i + 1,
                 QStringLiteral("record type \"%1\" where a detail (\"1\") belongs")
                     .arg(QString::fromLatin1(Field(detail, kHeaderRecordType))));
        }
        // The effective date (positions 266-273) is the remittance's payment date: it stays.
        const QByteArray key = Field(detail, kLongKey).trimmed();
        const auto rejection = rejections.find(key);
        if (rejection != rejections.end()) {
            PutOccurrence(detail, rejection.value());
            rejected.insert(key);
        } else {
            PutOccurrence(detail, options.schedule ? kScheduled : kPaid);
        }
    }
    for (auto it = rejections.begin(); it != rejections.end(); ++it) {
        if (!rejected.contains(it.key())) {
            throw Error(QStringLiteral("%1: no item with the key \"%2\" to reject.")
                            .arg(path, QString::fromLatin1(it.key())));
        }
    }

    Put(header, kOrigin, options.schedule ? "1" : "2");
    Put(header, kProcessingType, "1");
    return records;
}

} // namespace

void WriteBankReturn(const QString& remittancePath, const QString& returnPath,
                     const BankReturnOptions& options) {
    const QByteArrayList records = ReadRecords(remittancePath);
    if (!IsBradesco500(records)) {
        throw Error(QStringLiteral("%1: layout not supported (the bank simulator reads Bradesco "
                                   "500-character remittances: a header of 500 characters that "
                                   "starts with \"0\").")
                        .arg(remittancePath));
    }
    const QByteArrayList answer = BradescoReturn(remittancePath, records, options);

    QSaveFile file(returnPath);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Error(
            QStringLiteral("Cannot write the return %1: %2").arg(returnPath, file.errorString()));
    }
    for (const QByteArray& record : answer) {
        file.write(record);
        file.write("\r\n");
    }
    if (!file.commit()) {
        throw Error(
            QStringLiteral("Cannot write the return %1: %2").arg(returnPath, file.errorString()));
    }
}

} // namespace vanto::host
