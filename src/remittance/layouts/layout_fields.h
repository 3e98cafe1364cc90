#pragma once
// The item and parameter columns as every layout writes them: by name, as text, cents or dates,
// and the few small conversions the layouts share. A layout states only what is its own.

#include "remittance/batches.h"
#include "remittance/fields.h"
#include "remittance/layouts/cnab240_fields.h"
#include "text/text.h"
#include "vantofin/dataset.h"

#include <QDate>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <initializer_list>

namespace vanto::remittance::layout {

inline QString Text(const vantofin::Dataset& data, const char* name) {
    return FieldText(data, ColumnName(name));
}

inline bool Blank(const vantofin::Dataset& data, const char* name) {
    return FieldBlank(data, ColumnName(name));
}

inline qint64 Cents(const vantofin::Dataset& data, const char* name) {
    return FieldCents(data, ColumnName(name));
}

// "DDMMYYYY"; nothing for a missing date, which a numeric field turns into zeros.
inline QString DateText(const vantofin::Dataset& data, const char* name) {
    const QDate date = FieldDate(data, ColumnName(name));
    return date.isValid() ? date.toString(QStringLiteral("ddMMyyyy")) : QString();
}

// Whether a code (a modality, a service type) is one of `codes`, compared as stored.
inline bool IsAnyOf(const QString& value, std::initializer_list<const char16_t*> codes) {
    for (const char16_t* code : codes) {
        if (value == QStringView(code)) {
            return true;
        }
    }
    return false;
}

// A transfer between the company's own accounts rather than the payment of a title.
inline bool IsTransfer(const vantofin::Dataset& item) {
    return Text(item, "TIPO").trimmed() == u"T";
}

// The key the bank echoes in its return, with the item's kind ('D' title, 'T' transfer) in
// front: a transfer's number is of another table and may equal a title item's.
inline QString TypedItemKey(const vantofin::Dataset& item, int width) {
    return text::SpacePadRight(
        Text(item, "TIPO").trimmed() + Text(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed(), width);
}

// The key the bank echoes in its return; a transfer's with a "T" in front, for the same reason.
inline QString TransferMarkedKey(const vantofin::Dataset& item) {
    const QString key = Text(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed();
    return IsTransfer(item) ? QLatin1Char('T') + key : key;
}

// First `width` characters, upper case, without accents, space-filled.
inline QString Name(const vantofin::Dataset& data, const char* name, int width) {
    return text::SpacePadRight(text::UpperWithoutAccents(Text(data, name).left(width)), width);
}

// "F" (a person) is "1", anything else a company.
inline QString PersonType(const vantofin::Dataset& item, const char* name) {
    return Text(item, name).trimmed() == u"F" ? QStringLiteral("1") : QStringLiteral("2");
}

// The n-th character (from 0) of a text, or a space.
inline QString CharAt(const QString& text, int n) {
    return n < text.size() ? QString(text[n]) : QStringLiteral(" ");
}

// The digits of a column, its first `width`.
inline QString DigitsOf(const vantofin::Dataset& data, const char* name, int width) {
    return text::DigitsOnly(Text(data, name)).left(width);
}

// Letters and digits of a text, everything else dropped.
inline QString LettersAndDigits(const QString& text) {
    QString result;
    for (const QChar c : text) {
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
            result += c;
        }
    }
    return result;
}

// The FGTS guide's segment W, after the O of the same item, as the Banco do Brasil, Real and
// Bradesco CNAB 240 layouts write it: "11", the tax code, taxpayer, FGTS identifier and the
// social-connectivity seal with its digit.
inline void WriteFgtsSegmentW(BatchWriter& batch, const vantofin::Dataset& item,
                              const QString& recordName) {
    namespace w = cnab240_fields::segment_w;
    RecordWriter record = batch.NextDetail(recordName, u'W');
    record.Put(w::kComplementNumber, QStringLiteral("1"))
        .Put(w::kUse, QStringLiteral("1"))
        .Fill(w::kInformation1, u' ')
        .Fill(w::kInformation2, u' ')
        .Put(w::kTaxIdentifier, QStringLiteral("01"))
        .Put(w::kRevenueCode, Text(item, "CODIGO_RECEITA_TRIBUTO").left(6))
        .Put(w::kTaxpayerKind, Text(item, "TIPO_CONTRIBUINTE").left(2))
        .Put(w::kTaxpayerId, LettersAndDigits(Text(item, "ID_CONTRIBUINTE")).left(14))
        .Put(w::kFgtsId, Text(item, "ID_FGTS").left(16))
        .Put(w::kSeal, Text(item, "NUMERO_LACRE_CONECT_SOCIAL").left(9))
        .Put(w::kSealDigit, Text(item, "DIGITO_LACRE_CONECT_SOCIAL").left(2))
        .Fill(w::kReserved228, u' ')
        .Fill(w::kReserved229, u' ')
        .Fill(w::kOccurrences, u' ');
    batch.WriteDetail(record);
}

} // namespace vanto::remittance::layout
