#pragma once
// CNAB 240 records for the readers' tests, written by hand at the layout's positions: a detail is
// written as the remittance writes it (blank occurrences, segment A's effective date and amount
// at zeros), and Answered() writes the bank's outcome into it. A whole file is built from batches
// whose trailers count their records and sum what the remittance asked for.

#include <QString>
#include <QStringList>

namespace vanto::testing::cnab240 {

// A 240-character record of spaces with values written over it at their 1-based positions.
class Record {
public:
    Record() : text_(240, u' ') {}
    Record& Set(int first, const QString& value) {
        text_.replace(first - 1, value.size(), value);
        return *this;
    }
    QString Text() const { return text_; }

private:
    QString text_;
};

inline QString Digits(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

inline QString With(QString record, int first, const QString& value) {
    return record.replace(first - 1, value.size(), value);
}

// `direction` "1" for a remittance, "2" for the bank's return.
inline QString FileHeader(const QString& bank, const QString& direction) {
    return Record()
        .Set(1, bank + QStringLiteral("00000"))
        .Set(18, QStringLiteral("102034127985000132"))
        .Set(73, QStringLiteral("AURORA ALIMENTOS LTDA"))
        .Set(143, direction + QStringLiteral("16122026090000000001089"))
        .Text();
}

inline Record Detail(const QString& bank, const QString& segment) {
    return Record()
        .Set(1, bank + QStringLiteral("00013"))
        .Set(9, QStringLiteral("00001") + segment);
}

// Credit of `cents` to another bank's account, for 16 December.
inline QString SegmentA(const QString& bank, const QString& key, qint64 cents) {
    return Detail(bank, QStringLiteral("A"))
        .Set(15, QStringLiteral("000000237"))
        .Set(24, QStringLiteral("033958000001234567X"))
        .Set(44, QStringLiteral("EMBALAGENS FLEXIVEIS ITAPIRA L"))
        .Set(74, key)
        .Set(94, QStringLiteral("16122026BRL000000000000000") + Digits(cents, 15))
        .Set(155, QStringLiteral("00000000") + Digits(0, 15))
        .Set(230, QStringLiteral("0"))
        .Text();
}

inline QString SegmentB(const QString& bank) {
    return Detail(bank, QStringLiteral("B")).Set(18, QStringLiteral("252714638000198")).Text();
}

// A Banco do Brasil slip of `cents`, due 20 December, paid on 16 December.
inline QString SegmentJ(const QString& bank, const QString& key, qint64 cents) {
    return Detail(bank, QStringLiteral("J"))
        .Set(15, QStringLiteral("000"))
        .Set(18, QStringLiteral("00191139100000980400000002817364500123456717"))
        .Set(62, QStringLiteral("LATICINIOS SERRA AZUL S.A."))
        .Set(92, QStringLiteral("20122026") + Digits(cents, 15) + Digits(0, 30))
        .Set(145, QStringLiteral("16122026") + Digits(cents, 15) + Digits(0, 15))
        .Set(183, key)
        .Text();
}

// The J-52 after a slip's J: `movement` at 15, `prefix` at 16-17, "52" at 18-19.
inline QString SegmentJ52(const QString& bank, const QString& movement = QStringLiteral(" "),
                          const QString& prefix = QStringLiteral("00")) {
    return Detail(bank, QStringLiteral("J"))
        .Set(15, movement + prefix + QStringLiteral("522034127985000132"))
        .Set(36, QStringLiteral("AURORA ALIMENTOS LTDA"))
        .Text();
}

// A bill of `cents` paid by its code, whose first three digits name the collecting bank.
inline QString SegmentO(const QString& bank, const QString& key, qint64 cents, const QString& code,
                        const QString& name) {
    return Detail(bank, QStringLiteral("O"))
        .Set(15, QStringLiteral("000"))
        .Set(18, code)
        .Set(62, name)
        .Set(92, QStringLiteral("1812202616122026") + Digits(cents, 15))
        .Set(123, key)
        .Text();
}

// A tax of `cents` without a bar code, paid on 16 December.
inline QString SegmentN(const QString& bank, const QString& key, qint64 cents) {
    return Detail(bank, QStringLiteral("N"))
        .Set(15, QStringLiteral("000"))
        .Set(18, key)
        .Set(58, QStringLiteral("AURORA ALIMENTOS LTDA"))
        .Set(88, QStringLiteral("16122026") + Digits(cents, 15))
        .Set(111, QStringLiteral("0561  01020341279850001"))
        .Text();
}

inline QString SegmentW(const QString& bank) {
    return Detail(bank, QStringLiteral("W")).Set(15, QStringLiteral("11")).Text();
}

// The bank's answer in a detail: its occurrence codes and, for a segment A, the effective date
// and amount (left as they are when not given).
inline QString Answered(QString detail, const QString& codes,
                        const QString& effectiveDate = QString(), qint64 effectiveCents = -1) {
    detail = With(detail, 231, codes.leftJustified(10));
    if (!effectiveDate.isEmpty()) {
        detail = With(detail, 155, effectiveDate);
    }
    if (effectiveCents >= 0) {
        detail = With(detail, 163, Digits(effectiveCents, 15));
    }
    return detail;
}

// A batch of `form`: its header, the details and its trailer, which counts them and carries
// `cents`, the sum the remittance asked for.
inline QStringList Batch(const QString& bank, const QString& form, const QStringList& details,
                         qint64 cents) {
    QStringList batch{Record()
                          .Set(1, bank + QStringLiteral("00011C20") + form)
                          .Set(14, QStringLiteral("045 "))
                          .Text()};
    batch << details;
    batch << Record()
                 .Set(1, bank + QStringLiteral("00015"))
                 .Set(18, Digits(details.size() + 2, 6) + Digits(cents, 18))
                 .Text();
    return batch;
}

// A whole file: header, the records given, a trailer counting batches and records.
inline QStringList File(const QString& bank, const QString& direction, const QStringList& records) {
    qint64 batches = 0;
    for (const QString& record : records) {
        batches += record.at(7) == u'1' ? 1 : 0;
    }
    return QStringList{FileHeader(bank, direction)} + records +
           QStringList{Record()
                           .Set(1, bank + QStringLiteral("99999"))
                           .Set(18, Digits(batches, 6) + Digits(records.size() + 2, 6))
                           .Text()};
}

} // namespace vanto::testing::cnab240
