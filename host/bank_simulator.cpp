#include "bank_simulator.h"

#include "common/errors.h"
#include "remittance/bank_file.h"
#include "remittance/layouts/safra.h"
#include "remittance/record.h"
#include "returns/readers/bb_layout.h"
#include "returns/readers/bradesco_layout.h"
#include "returns/readers/cnab240_layout.h"
#include "returns/readers/hsbc_layout.h"
#include "returns/readers/itau_layout.h"
#include "returns/readers/real_layout.h"
#include "returns/readers/safra_layout.h"
#include "returns/readers/santander_layout.h"
#include "returns/readers/unibanco_layout.h"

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

// Itaú's 240-character layout. The return echoes the remittance record for record; the bank
// marks the file header as a return and answers each payment segment (A, J, O, N) with its
// occurrence codes. Segments B and J-52, batch headers and trailers come back as they went.
namespace itau {

using namespace returns::itau_return;

// Paid "00" and scheduled "BD" as in the FEBRABAN layout.
// "Pagamento cancelado por insuficiência de saldo ou limite diário excedido": the refusal that
// can meet a payment of any kind.
const QByteArray kDefaultRejection = "SS";

} // namespace itau

// The FEBRABAN CNAB 240 layout, Bradesco's variant included. As Itaú's: the return echoes the
// remittance, the bank marks the file header as a return and answers each payment segment (A,
// the J of a slip or of an instant payment, O, N) in its first occurrence code.
namespace cnab240 {

using namespace returns::cnab240_return;

const QByteArray kPaid = "00";
const QByteArray kScheduled = "BD";
// "Código do banco favorecido inválido": the refusal a bank gives most often.
const QByteArray kDefaultRejection = "AL";

} // namespace cnab240

// Santander's 240-character layout, told by its version "060" in the file header. As the other
// 240-character layouts: the return echoes the remittance, the bank marks the file header as a
// return and answers each payment segment (A, I, the J of a slip, O, N) in its first occurrence
// code. Santander confirms payments only: its return has no scheduling.
namespace santander {

using namespace returns::santander_return;

// "Agência ou conta destinatária do crédito inválida".
const QByteArray kDefaultRejection = "Z7";

} // namespace santander

// HSBC's 240-character layout. As FEBRABAN's: the return echoes the remittance and the bank
// answers each payment segment (A, J) in its first occurrence code. The file header says for the
// whole file whether the bank only checked and scheduled the payments (a consistency report) or
// paid them.
namespace hsbc {

using namespace returns::hsbc_return;

// "Código do banco favorecido inválido", as in the FEBRABAN layout.
const QByteArray kDefaultRejection = "AL";

} // namespace hsbc

// Banco Real's 240-character layout, told by its bank "356" and file layout "040" in the file
// header. As FEBRABAN's: the return echoes the remittance and the bank answers each payment
// segment (A, J, O, N) in its first occurrence code; the remittance writes no J-52, so every J
// answers for a payment.
namespace real {

using namespace returns::real_return;

// "Código do banco favorecido inválido", as in the FEBRABAN layout.
const QByteArray kDefaultRejection = "AL";

} // namespace real

// Safra's 400-character layout. The return keeps the remittance's company, item identifier,
// document and title reference (positions 1-107) and lays out the rest its own way: a credit or a
// cheque comes back as a line of kind "L", a slip as one of kind "K", each with the payment date
// and, when paid, the amount. A refused line names its code and no further reasons. Safra
// confirms payments only.
namespace safra {

namespace sent = vanto::remittance::safra;
namespace answer = returns::safra_return;

// "Pagamento não efetuado por saldo insuficiente": a refusal that can meet a payment of any
// kind ("11" on a slip is a notice, not an answer for the item).
const QByteArray kDefaultRejection = "12";

} // namespace safra

[[noreturn]] void Fail(const QString& path, qsizetype line, const QString& what) {
    throw Error(QStringLiteral("%1, line %2: %3").arg(path, QString::number(line), what));
}

// Unibanco's 320-character layout. Its return is a file of its own, of 500-character lines: the
// bank answers each detail with a line of the form of its payment (a slip by its "nosso número",
// a credit, a slip by its bar code, a tax), marked paid ("17" or "52" at 376-377) on the
// remittance's payment date, or rejected with an occurrence code (a slip's line has none: it is
// left unmarked). Unibanco confirms payments only.
namespace unibanco {

using namespace returns::unibanco_return;

// "Agência ou conta do favorecido inválida", for a payment line; a slip's line only goes without
// its mark.
constexpr const char* kDefaultRejection = "01";

// Positions of the remittance the answer takes.
constexpr int kRemittanceLength = 320;
constexpr FieldSpec kRemittanceHeader{1, 9, Pad::Spaces, "header"};
constexpr FieldSpec kPayingAccount{2, 11, Pad::Zeros, "conta"};
constexpr FieldSpec kSlipKey{44, 25, Pad::Zeros, "seu número"};
constexpr FieldSpec kSlipPaidOn{84, 6, Pad::Zeros, "data do pagamento"};
constexpr FieldSpec kSlipDocument{90, 13, Pad::Zeros, "valor do documento"};
constexpr FieldSpec kSlipPayment{142, 13, Pad::Zeros, "valor do pagamento"};
constexpr FieldSpec kBank{33, 4, Pad::Zeros, "banco"};
constexpr FieldSpec kBranch{37, 4, Pad::Zeros, "agência"};
constexpr FieldSpec kAccount{41, 10, Pad::Zeros, "conta"};
constexpr FieldSpec kSlipBarcode{37, 14, Pad::Spaces, "código de barras"};
constexpr FieldSpec kPayment{55, 13, Pad::Zeros, "valor"};
constexpr FieldSpec kKey{68, 15, Pad::Zeros, "seu número"};
constexpr FieldSpec kPaidOn{89, 6, Pad::Zeros, "data do pagamento"};
constexpr FieldSpec kName{95, 30, Pad::Spaces, "nome"};
constexpr FieldSpec kDueOn{242, 6, Pad::Zeros, "vencimento"};
constexpr FieldSpec kTaxKey{248, 11, Pad::Zeros, "seu número"};
constexpr FieldSpec kBranchDigit{313, 1, Pad::Spaces, "dígito da agência"};
constexpr FieldSpec kAccountDigit{314, 1, Pad::Spaces, "dígito da conta"};

} // namespace unibanco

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
QMap<QByteArray, QByteArray> RejectionCodes(const BankReturnOptions& options,
                                            const QByteArray& defaultRejection) {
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
                     code.isEmpty() ? defaultRejection
                                    : remittance::EncodeWindows1252(code.toUpper()));
    }
    return codes;
}

// Every key an option named must have met its item in the file.
void RequireMet(const QString& path, const QList<QByteArray>& keys, const QSet<QByteArray>& met,
                const QString& what) {
    for (const QByteArray& key : keys) {
        if (!met.contains(key)) {
            throw Error(QStringLiteral("%1: no item with the key \"%2\" to %3.")
                            .arg(path, QString::fromLatin1(key), what));
        }
    }
}

QByteArrayList BradescoReturn(const QString& path, QByteArrayList records,
                              const BankReturnOptions& options) {
    using namespace bradesco;
    if (!options.scheduled.isEmpty()) {
        throw Error(QStringLiteral("%1: a Bradesco 500-character return confirms payments or "
                                   "schedulings for the whole file; use --schedule.")
                        .arg(path));
    }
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

    const QMap<QByteArray, QByteArray> rejections = RejectionCodes(options, kDefaultRejection);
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
    RequireMet(path, rejections.keys(), rejected, QStringLiteral("reject"));

    Put(header, kOrigin, options.schedule ? "1" : "2");
    Put(header, kProcessingType, "1");
    return records;
}

bool IsItau240(const QByteArrayList& records) {
    using namespace itau;
    if (records.isEmpty()) {
        return false;
    }
    const QByteArray& header = records.front();
    return header.size() == kLineLength && Field(header, kBankCode) == "341" &&
           Field(header, kRecordType) == QByteArray(1, kFileHeader) &&
           Field(header, kLayoutVersion) == "080";
}

// Where a detail record carries the key of the item it pays; nothing for the records that pay
// nothing of their own (segments B and J-52).
const FieldSpec* PaymentKey(const QByteArray& record) {
    using namespace itau;
    if (Field(record, kRecordType) != QByteArray(1, kDetail)) {
        return nullptr;
    }
    const QByteArray segment = Field(record, kSegment);
    if (segment == "A") {
        return &kSegmentA.key;
    }
    if (segment == "O") {
        return &kSegmentO.key;
    }
    if (segment == "N") {
        return &kNKey;
    }
    if (segment == "J" && Field(record, kOptionalRecord) != "52") {
        return &kSegmentJ.key;
    }
    return nullptr;
}

// Banco do Brasil answers in the FEBRABAN arrangement; its files are told by the header.
bool IsBb240(const QByteArrayList& records) {
    using namespace returns::bb_return;
    if (records.isEmpty()) {
        return false;
    }
    const QByteArray& header = records.front();
    return header.size() == kLineLength && Field(header, kBankCode) == kBank &&
           Field(header, kRecordType) == QByteArray(1, kFileHeader) &&
           Field(header, kFileLayoutVersion) == kFileLayout;
}

bool IsCnab240(const QByteArrayList& records) {
    using namespace cnab240;
    return !records.isEmpty() && records.front().size() == kLineLength &&
           Field(records.front(), kRecordType) == QByteArray(1, kFileHeader);
}

// Where a CNAB 240 detail carries the key of the item it answers for; nothing for the records
// that answer for none (segments B, W and J-52).
const FieldSpec* Cnab240PaymentKey(const QByteArray& record) {
    using namespace cnab240;
    if (Field(record, kRecordType) != QByteArray(1, kDetail)) {
        return nullptr;
    }
    const QByteArray segment = Field(record, kSegment);
    if (segment == "A") {
        return &kSegmentA.key;
    }
    if (segment == "O") {
        return &kSegmentO.key;
    }
    if (segment == "N") {
        return &kSegmentN.key;
    }
    if (segment == "J" && Field(record, kOptionalRecord) != "52") {
        return &kSegmentJ.key;
    }
    return nullptr;
}

bool IsSantander240(const QByteArrayList& records) {
    using namespace santander;
    if (records.isEmpty()) {
        return false;
    }
    const QByteArray& header = records.front();
    return header.size() == kLineLength && Field(header, kBankCode) == "033" &&
           Field(header, kRecordType) == QByteArray(1, kFileHeader) &&
           Field(header, kLayoutVersion) == kVersion;
}

// Where a Santander detail carries the key of the item it answers for; nothing for the records
// that answer for none (segments B and J-52).
const FieldSpec* SantanderPaymentKey(const QByteArray& record) {
    using namespace santander;
    if (Field(record, kRecordType) != QByteArray(1, kDetail)) {
        return nullptr;
    }
    const QByteArray segment = Field(record, kSegment);
    if (segment == "A") {
        return &kSegmentA.key;
    }
    if (segment == "I") {
        return &kSegmentI.key;
    }
    if (segment == "O") {
        return &kSegmentO.key;
    }
    if (segment == "N") {
        return &kSegmentN.key;
    }
    if (segment == "J" && Field(record, kOptionalRecord) != "52") {
        return &kSegmentJ.key;
    }
    return nullptr;
}

bool IsHsbc240(const QByteArrayList& records) {
    using namespace hsbc;
    if (records.isEmpty()) {
        return false;
    }
    const QByteArray& header = records.front();
    return header.size() == kLineLength && Field(header, kBankCode) == "399" &&
           Field(header, kRecordType) == QByteArray(1, kFileHeader) &&
           Field(header, kService) == "CPG";
}

// Where an HSBC detail carries the key of the item it answers for; nothing for segments B and D,
// which complete the A before them.
const FieldSpec* HsbcPaymentKey(const QByteArray& record) {
    using namespace hsbc;
    if (Field(record, kRecordType) != QByteArray(1, kDetail)) {
        return nullptr;
    }
    const QByteArray segment = Field(record, kSegment);
    if (segment == "A") {
        return &kSegmentA.key;
    }
    if (segment == "J") {
        return &kSegmentJ.key;
    }
    return nullptr;
}

bool IsReal240(const QByteArrayList& records) {
    using namespace real;
    if (records.isEmpty()) {
        return false;
    }
    const QByteArray& header = records.front();
    return header.size() == kLineLength && Field(header, kBankCode) == kBank &&
           Field(header, kRecordType) == QByteArray(1, kFileHeader) &&
           Field(header, kFileLayoutVersion) == kFileLayout;
}

// Where a Real detail carries the key of the item it answers for; nothing for segments B and W,
// which complete the record before them.
const FieldSpec* RealPaymentKey(const QByteArray& record) {
    using namespace real;
    if (Field(record, kRecordType) != QByteArray(1, kDetail)) {
        return nullptr;
    }
    const QByteArray segment = Field(record, kSegment);
    if (segment == "A") {
        return &real::kSegmentA.key;
    }
    if (segment == "J") {
        return &real::kSegmentJ.key;
    }
    if (segment == "O") {
        return &kSegmentO.key;
    }
    if (segment == "N") {
        return &kSegmentN.key;
    }
    return nullptr;
}

// What a 240-character answer takes from its bank; the record frame and the payment fields it
// touches stand at the same positions in Itaú's layout and in FEBRABAN's.
struct Answer240 {
    const char* layout;
    QByteArray defaultRejection;
    const FieldSpec* (*paymentKey)(const QByteArray& record);
};

QByteArrayList Return240(const QString& path, QByteArrayList records,
                         const BankReturnOptions& options, const Answer240& bank) {
    using namespace cnab240;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].size() != kLineLength) {
            Fail(path, i + 1,
                 QStringLiteral("%1 characters where the %2 layout has %3")
                     .arg(records[i].size())
                     .arg(QString::fromUtf8(bank.layout))
                     .arg(kLineLength));
        }
    }
    QByteArray& header = records.front();
    if (Field(header, kFileDirection) != "1") {
        Fail(path, 1,
             QStringLiteral("the file header is a return's (position 143 is not \"1\"), not a "
                            "remittance's"));
    }
    if (records.size() < 2 || Field(records.back(), kRecordType) != QByteArray(1, kFileTrailer)) {
        Fail(path, records.size(),
             QStringLiteral("the file trailer (record type \"9\" at position 8) is missing"));
    }

    const QMap<QByteArray, QByteArray> rejections = RejectionCodes(options, bank.defaultRejection);
    QSet<QByteArray> scheduled;
    for (const QString& key : options.scheduled) {
        const QByteArray bytes = remittance::EncodeWindows1252(key.trimmed());
        if (bytes.isEmpty()) {
            throw Error(QStringLiteral("An item key to schedule is empty."));
        }
        if (rejections.contains(bytes)) {
            throw Error(QStringLiteral("The item \"%1\" cannot be both rejected and scheduled.")
                            .arg(key.trimmed()));
        }
        scheduled.insert(bytes);
    }

    QSet<QByteArray> rejected;
    QSet<QByteArray> wasScheduled;
    for (qsizetype i = 1; i + 1 < records.size(); ++i) {
        QByteArray& detail = records[i];
        const FieldSpec* keyField = bank.paymentKey(detail);
        if (keyField == nullptr) {
            continue;
        }
        const QByteArray key = Field(detail, *keyField).trimmed();
        QByteArray code = kPaid;
        if (const auto rejection = rejections.find(key); rejection != rejections.end()) {
            code = rejection.value();
            rejected.insert(key);
        } else if (options.schedule || scheduled.contains(key)) {
            code = kScheduled;
            wasScheduled.insert(key);
        }
        // The first code answers; the other four stay blank.
        Put(detail, kOccurrenceCodes, code);

        // Segments J, O and N went with the payment date and amount; segment A left its
        // effective date and amount at zeros for the bank. A paid line gets both, a scheduled
        // one the date it is scheduled for, a refused one neither.
        if (Field(detail, kSegment) != "A" || (code != kPaid && code != kScheduled)) {
            continue;
        }
        if (Field(detail, kAEffectiveDate) == "00000000") {
            Put(detail, kAEffectiveDate, Field(detail, kAScheduledDate));
        }
        if (code == kPaid && Field(detail, kAEffectiveAmount) == QByteArray(kAAmount.width, '0')) {
            Put(detail, kAEffectiveAmount, Field(detail, kAAmount));
        }
    }
    RequireMet(path, rejections.keys(), rejected, QStringLiteral("reject"));
    RequireMet(path, scheduled.values(), wasScheduled, QStringLiteral("schedule"));

    Put(header, kFileDirection, "2");
    return records;
}

QByteArrayList HsbcReturn(const QString& path, const QByteArrayList& records,
                          const BankReturnOptions& options) {
    using namespace hsbc;
    if (!options.scheduled.isEmpty()) {
        throw Error(QStringLiteral("%1: an HSBC return confirms payments or schedulings for the "
                                   "whole file; use --schedule.")
                        .arg(path));
    }
    // Segment A leaves no effective date or amount for the bank to fill in: the answer is the
    // code alone.
    QByteArrayList answer =
        Return240(path, records, options, {"HSBC 240", kDefaultRejection, HsbcPaymentKey});
    Put(answer.front(), kReturnKind,
        QByteArray(1, options.schedule ? kConsistencyReport : kPaymentConfirmation));
    return answer;
}

bool IsUnibanco320(const QByteArrayList& records) {
    using namespace unibanco;
    return !records.isEmpty() && records.front().size() == kRemittanceLength &&
           Field(records.front(), kRemittanceHeader) == "01REMESSA";
}

// A key as the remittance wrote it or as an option names it, without its padding zeros: "T" and
// the number for a transfer, the number for a title item.
QByteArray UnibancoKey(const QByteArray& written) {
    QByteArray key = written.trimmed();
    const bool transfer = key.startsWith('T');
    if (transfer) {
        key.remove(0, 1);
    }
    while (key.size() > 1 && key.startsWith('0')) {
        key.remove(0, 1);
    }
    return transfer ? "T" + key : key;
}

// A key as the return writes it: zero-filled to the field, a transfer's marker in front.
QByteArray UnibancoReturnKey(const QByteArray& key, int width) {
    if (key.startsWith('T')) {
        return "T" + key.mid(1).rightJustified(width - 1, '0');
    }
    return key.rightJustified(width, '0');
}

// "DDMMYY" as "YYMMDD".
QByteArray YearFirst(const QByteArray& dayFirst) {
    return dayFirst.mid(4, 2) + dayFirst.mid(2, 2) + dayFirst.mid(0, 2);
}

QByteArrayList UnibancoReturn(const QString& path, const QByteArrayList& records,
                              const BankReturnOptions& options) {
    using namespace unibanco;
    if (options.schedule || !options.scheduled.isEmpty()) {
        throw Error(QStringLiteral("%1: an Unibanco return confirms payments only; it has no "
                                   "scheduling.")
                        .arg(path));
    }
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].size() != kRemittanceLength) {
            Fail(path, i + 1,
                 QStringLiteral("%1 characters where the Unibanco layout has %2")
                     .arg(records[i].size())
                     .arg(kRemittanceLength));
        }
    }
    if (records.size() < 2 || Field(records.back(), kRecordType) != QByteArray(1, kTrailer)) {
        Fail(path, records.size(), QStringLiteral("the trailer (record type \"9\") is missing"));
    }
    QMap<QByteArray, QByteArray> rejections;
    const QMap<QByteArray, QByteArray> codes = RejectionCodes(options, kDefaultRejection);
    for (auto it = codes.begin(); it != codes.end(); ++it) {
        rejections.insert(UnibancoKey(it.key()), it.value());
    }
    QSet<QByteArray> rejected;

    const auto blank = [] { return QByteArray(kLineLength, ' '); };
    QByteArrayList answer;
    QByteArray header = blank();
    header.replace(0, records.front().size(), records.front());
    Put(header, kDirection, QByteArray(1, kReturn));
    Put(header, kDirectionText, "RETORNO");
    answer << header;

    for (qsizetype i = 1; i + 1 < records.size(); ++i) {
        const QByteArray& detail = records[i];
        const QByteArray type = Field(detail, kRecordType);
        QByteArray line = blank();
        if (type == QByteArray(1, kSlipLine)) {
            const QByteArray key = UnibancoKey(Field(detail, kSlipKey));
            Put(line, kRecordType, type);
            Put(line, kSlip.key, UnibancoReturnKey(key, kSlip.key.width));
            Put(line, kSlip.documentAmount, Field(detail, kSlipDocument));
            Put(line, kSlip.paidAmount, Field(detail, kSlipPayment));
            Put(line, kSlip.dueDate, "000000");
            Put(line, kSlip.paymentDate, Field(detail, kSlipPaidOn));
            if (rejections.contains(key)) {
                rejected.insert(key);
            } else {
                Put(line, kProcessed, kSlipPaid[0]);
            }
            answer << line;
            continue;
        }
        if (type != QByteArray(1, kPaymentLine)) {
            Fail(path, i + 1,
                 QStringLiteral("record type \"%1\" where a detail (\"1\" or \"2\") belongs")
                     .arg(QString::fromLatin1(type)));
        }
        // A tax record carries its key at 248-258; the others leave zeros there. A slip by its
        // bar code has no branch or account.
        const bool tax = Field(detail, kTaxKey) != QByteArray(kTaxKey.width, '0');
        const bool barcode = !tax && Field(detail, kSlipBarcode).trimmed().isEmpty();
        const PaymentFields& fields = tax ? kTax : barcode ? kBarcode : kCredit;
        const QByteArray key = UnibancoKey(Field(detail, tax ? kTaxKey : kKey));
        Put(line, kRecordType, type);
        Put(line, kKind, tax ? "6" : barcode ? "9" : "0");
        Put(line, fields.key, UnibancoReturnKey(key, fields.key.width));
        Put(line, fields.name, Field(detail, kName));
        Put(line, kAmount, Field(detail, kPayment));
        const QByteArray paidOn = Field(detail, kPaidOn);
        if (tax) {
            Put(line, fields.branch, Field(detail, kPayingAccount).left(4));
            Put(line, fields.account, Field(detail, kPayingAccount).mid(4, 6));
            Put(line, fields.accountDigit, Field(detail, kPayingAccount).right(1));
            Put(line, kTaxGuide, "1");
            // Paid on its due date.
            Put(line, fields.dueDate, YearFirst(paidOn));
        } else {
            Put(line, fields.bank, Field(detail, kBank));
            if (!barcode) {
                Put(line, fields.branch, Field(detail, kBranch));
                Put(line, fields.branchDigit, Field(detail, kBranchDigit));
                Put(line, fields.account, Field(detail, kAccount));
                Put(line, fields.accountDigit, Field(detail, kAccountDigit));
            }
            Put(line, fields.dueDate, barcode ? Field(detail, kDueOn) : "000000");
            Put(line, fields.paymentDate, paidOn);
        }
        if (const auto rejection = rejections.find(key); rejection != rejections.end()) {
            Put(line, fields.occurrences.front(), rejection.value());
            rejected.insert(key);
        } else {
            Put(line, kProcessed, kPaid);
        }
        answer << line;
    }
    RequireMet(path, rejections.keys(), rejected, QStringLiteral("reject"));

    QByteArray trailer = blank();
    Put(trailer, kRecordType, QByteArray(1, kTrailer));
    Put(trailer, FieldSpec{2, 6, Pad::Zeros, "registros"},
        QByteArray::number(records.size()).rightJustified(6, '0'));
    answer << trailer;
    return answer;
}

QByteArrayList RealReturn(const QString& path, const QByteArrayList& records,
                          const BankReturnOptions& options) {
    using namespace real;
    QByteArrayList answer =
        Return240(path, records, options, {"Real 240", kDefaultRejection, RealPaymentKey});
    // A slip paid without its face value in the remittance is paid for the amount asked.
    for (QByteArray& detail : answer) {
        if (Field(detail, kRecordType) == QByteArray(1, kDetail) &&
            Field(detail, kSegment) == "J" && Field(detail, kOccurrences[0]) == cnab240::kPaid &&
            Field(detail, kJPaidAmount) == QByteArray(kJPaidAmount.width, '0')) {
            Put(detail, kJPaidAmount, Field(detail, kJNominalAmount));
        }
    }
    return answer;
}

bool IsSafra400(const QByteArrayList& records) {
    using namespace safra;
    if (records.isEmpty()) {
        return false;
    }
    const QByteArray& header = records.front();
    return header.size() == sent::kLineLength && Field(header, sent::kRecordType) == "0" &&
           Field(header, sent::kBankCode) == "422" &&
           Field(header, sent::kService) == "PAGTOS FORNECED";
}

QByteArrayList SafraReturn(const QString& path, const QByteArrayList& records,
                           const BankReturnOptions& options) {
    using namespace safra;
    if (options.schedule || !options.scheduled.isEmpty()) {
        throw Error(QStringLiteral("%1: a Safra return confirms payments only; it has no "
                                   "scheduling.")
                        .arg(path));
    }
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].size() != sent::kLineLength) {
            Fail(path, i + 1,
                 QStringLiteral("%1 characters where the Safra 400 layout has %2")
                     .arg(records[i].size())
                     .arg(sent::kLineLength));
        }
    }
    if (Field(records.front(), sent::kDirection) != "1") {
        Fail(path, 1,
             QStringLiteral("the header is a return's (position 2 is not \"1\"), not a "
                            "remittance's"));
    }
    if (records.size() < 2 || Field(records.back(), sent::kRecordType) != "9") {
        Fail(path, records.size(), QStringLiteral("the trailer (record type \"9\") is missing"));
    }

    const QMap<QByteArray, QByteArray> rejections = RejectionCodes(options, kDefaultRejection);
    QSet<QByteArray> rejected;
    QByteArrayList answers;
    QByteArray header = records.front();
    Put(header, answer::kDirection, QByteArray(1, answer::kReturn));
    Put(header, answer::kDirectionName, "RETORNO");
    answers << header;
    for (qsizetype i = 1; i + 1 < records.size(); ++i) {
        const QByteArray& detail = records[i];
        if (Field(detail, sent::kRecordType) != "1") {
            Fail(path, i + 1,
                 QStringLiteral("record type \"%1\" where a detail (\"1\") belongs")
                     .arg(QString::fromLatin1(Field(detail, sent::kRecordType))));
        }
        // The identifier as the remittance wrote it, without the zeros of its key: "D1001".
        const QByteArray marker = Field(detail, sent::kItemMarker);
        QByteArray key = Field(detail, sent::kItemKey);
        while (key.size() > 1 && key.front() == '0') {
            key.remove(0, 1);
        }
        const QByteArray written = marker + key;
        QByteArray code = "00";
        if (const auto rejection = rejections.find(written); rejection != rejections.end()) {
            code = rejection.value();
            rejected.insert(written);
        }
        const bool paid = code == "00";
        const bool slip =
            sent::GroupOf(QString::fromLatin1(Field(detail, sent::kModality))) == sent::Group::Slip;

        QByteArray line = detail.left(107).leftJustified(answer::kLineLength, ' ');
        Put(line, answer::kKind, QByteArray(1, slip ? answer::kSlip : answer::kCredit));
        Put(line, answer::kOccurrence, code);
        if (marker == "T") {
            Put(line, answer::kTransferKey, key.rightJustified(answer::kTransferKey.width, '0'));
        }
        Put(line, answer::kDueDate, Field(detail, sent::kDueDate));
        Put(line, answer::kName, Field(detail, sent::kFavouredName));
        const QByteArray date = Field(detail, sent::kPaymentDate);
        const QByteArray gross = Field(detail, sent::kGross);
        if (slip) {
            Put(line, answer::kKAmount, gross);
            Put(line, answer::kKPaymentDate, date);
        } else {
            Put(line, answer::kLDocumentAmount, Field(detail, sent::kAmount));
            // A refused credit carries neither the amount paid nor the account it went to.
            if (paid) {
                Put(line, answer::kLPaymentAmount, gross);
                Put(line, answer::kLBank, Field(detail, sent::kFavouredBank));
                Put(line, answer::kLBranch, Field(detail, sent::kFavouredBranch));
                Put(line, answer::kLAccount, Field(detail, sent::kFavouredAccount));
            }
            Put(line, answer::kLPaymentDate, date);
        }
        Put(line, answer::kLineNumber, Field(detail, sent::kLineNumber));
        answers << line;
    }
    RequireMet(path, rejections.keys(), rejected, QStringLiteral("reject"));
    answers << records.back();
    return answers;
}

} // namespace

void WriteBankReturn(const QString& remittancePath, const QString& returnPath,
                     const BankReturnOptions& options) {
    const QByteArrayList records = ReadRecords(remittancePath);
    QByteArrayList answer;
    if (IsSafra400(records)) {
        answer = SafraReturn(remittancePath, records, options);
    } else if (IsBradesco500(records)) {
        answer = BradescoReturn(remittancePath, records, options);
    } else if (IsUnibanco320(records)) {
        answer = UnibancoReturn(remittancePath, records, options);
    } else if (IsHsbc240(records)) {
        answer = HsbcReturn(remittancePath, records, options);
    } else if (IsItau240(records)) {
        answer = Return240(remittancePath, records, options,
                           {"Itaú 240", itau::kDefaultRejection, PaymentKey});
    } else if (IsReal240(records)) {
        answer = RealReturn(remittancePath, records, options);
    } else if (IsBb240(records)) {
        answer = Return240(remittancePath, records, options,
                           {"Banco do Brasil 240", cnab240::kDefaultRejection, Cnab240PaymentKey});
    } else if (IsSantander240(records)) {
        if (options.schedule || !options.scheduled.isEmpty()) {
            throw Error(QStringLiteral("%1: a Santander return confirms payments only; it has no "
                                       "scheduling.")
                            .arg(remittancePath));
        }
        answer = Return240(remittancePath, records, options,
                           {"Santander 240", santander::kDefaultRejection, SantanderPaymentKey});
    } else if (IsCnab240(records)) {
        answer = Return240(remittancePath, records, options,
                           {"CNAB 240", cnab240::kDefaultRejection, Cnab240PaymentKey});
    } else {
        throw Error(QStringLiteral("%1: layout not supported (the bank simulator reads Bradesco "
                                   "500-character remittances, a header of 500 characters that "
                                   "starts with \"0\", Itaú 240-character remittances, a "
                                   "file header with \"341\" at 1-3, \"0\" at 8 and \"080\" "
                                   "at 15-17, and CNAB 240 remittances, a file header of 240 "
                                   "characters with \"0\" at 8).")
                        .arg(remittancePath));
    }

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
