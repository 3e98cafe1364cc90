#include "returns/readers/unibanco.h"

#include "returns/readers/unibanco_layout.h"

#include "common/clock.h"
#include "common/errors.h"
#include "returns/readers/reader.h"
#include "returns/return_screen.h"
#include "vantofin/ui.h"

#include <algorithm>

namespace vanto::returns {

namespace {

using namespace unibanco_return;

// The grid keeps this much of a name; the display column shows what the grid shows.
constexpr qsizetype kNameWidth = 26;
// Digits that fit qint64 whatever they are.
constexpr qsizetype kMaxDigits = 18;

const QString& Layout() {
    static const QString layout = QStringLiteral("retorno Unibanco");
    return layout;
}

bool AllDigits(QStringView text) {
    return !text.isEmpty() && text.size() <= kMaxDigits &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool Present(const FieldSpec& field) {
    return field.width > 0;
}

// A six-digit date, its two-digit year within the hundred years that start fifty years before
// the current one. Null for "000000" or anything that is not a valid date.
QDate ShortDate(const ReturnLine& line, const FieldSpec& field, bool yearFirst) {
    const QString value = line.Raw(field);
    if (value.size() != 6 || !AllDigits(value) || value == u"000000") {
        return {};
    }
    const QStringView digits(value);
    const int twoDigitYear = (yearFirst ? digits.mid(0, 2) : digits.mid(4, 2)).toInt();
    const int month = digits.mid(2, 2).toInt();
    const int day = (yearFirst ? digits.mid(4, 2) : digits.mid(0, 2)).toInt();
    const int first = Clock::Today().year() - 50;
    const int year = first + ((twoDigitYear - first % 100) % 100 + 100) % 100;
    return QDate(year, month, day);
}

// The forms of a payment line.
enum class Form { Slip, Credit, Barcode, Tax, Unknown };

class UnibancoReader final : public ReturnReader {
public:
    using ReturnReader::ReturnReader;

private:
    static QChar RecordType(const ReturnLine& line) {
        const QString type = line.Trimmed(kRecordType);
        return type.size() == 1 ? type.front() : QChar();
    }

    void CheckHeader(const std::vector<ReturnLine>& header) override {
        const ReturnLine& line = header.front();
        if (RecordType(line) != QLatin1Char(kHeader)) {
            line.Fail(QStringLiteral("o header de um %1 começa com \"0\", e esta linha começa "
                                     "com \"%2\"")
                          .arg(Layout(), line.Raw(kRecordType)));
        }
        // The company's own remittance has a header of the same form: read as a return, every
        // one of its lines would come back without a situation, as rejected.
        if (line.Raw(kDirection) == QLatin1Char(kRemittance)) {
            ui::Ui().ShowMessage(
                ui::MessageKind::Warning,
                QStringLiteral(
                    "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
            throw Abort();
        }
        Screen().codigo_origem = 0;
    }

    // The last line is the trailer, which the skeleton does not read as a payment line: a file
    // cut short would otherwise lose its last payment silently.
    void CheckTrailer(const ReturnLine& last) override {
        if (RecordType(last) != QLatin1Char(kTrailer)) {
            last.Fail(QStringLiteral("a última linha de um %1 é o trailer, que começa com \"9\": "
                                     "o arquivo está incompleto")
                          .arg(Layout()));
        }
    }

    bool IsPaymentLine(const ReturnLine& line) override {
        const QChar type = RecordType(line);
        if (type != QLatin1Char(kSlipLine) && type != QLatin1Char(kPaymentLine)) {
            return false;
        }
        line.RequireLength(kLineLength, Layout());
        return true;
    }

    static Form FormOf(const ReturnLine& line) {
        if (RecordType(line) == QLatin1Char(kSlipLine)) {
            return Form::Slip;
        }
        const QString kind = line.Trimmed(kKind);
        if (kind == u"9") {
            return Form::Barcode;
        }
        if (kind == u"6") {
            return Form::Tax;
        }
        const bool credit = kind.size() == 1 && QStringLiteral("0123478").contains(kind);
        return credit ? Form::Credit : Form::Unknown;
    }

    void ReadColumns(const ReturnLine& line, ReturnRow& row) override {
        form_ = FormOf(line);
        switch (form_) {
        case Form::Slip:
            fields_ = kSlip;
            break;
        case Form::Credit:
            fields_ = kCredit;
            break;
        case Form::Barcode:
            fields_ = kBarcode;
            break;
        case Form::Tax:
            fields_ = kTax;
            break;
        case Form::Unknown:
            // Answers for no item: the line keeps no row.
            fields_ = kCredit;
            return;
        }
        row.FORNECEDOR = line.Trimmed(fields_.name);
        row.BANCO = form_ == Form::Tax ? std::optional<qint64>(kTaxBank)
                                       : line.OptionalInteger(fields_.bank);
        row.AGENCIA = Present(fields_.branch) ? line.Trimmed(fields_.branch) : QString();
        row.DIGITO_AGENCIA =
            Present(fields_.branchDigit) ? line.Trimmed(fields_.branchDigit) : QString();
        row.CONTA_CORRENTE = Present(fields_.account) ? line.OptionalInteger(fields_.account)
                                                      : std::optional<qint64>();
        row.DIGITO_CONTA_CORRENTE =
            Present(fields_.accountDigit) ? line.Trimmed(fields_.accountDigit) : QString();
        row.VALOR_DOCUMENTO = line.Cents(fields_.documentAmount);
        row.VALOR_PAGAMENTO = line.Cents(fields_.paidAmount);
        QString* const codes[] = {&row.IR1, &row.IR2, &row.IR3, &row.IR4, &row.IR5};
        for (std::size_t i = 0; i < fields_.occurrences.size(); ++i) {
            const FieldSpec& field = fields_.occurrences[i];
            *codes[i] = Present(field) ? line.Trimmed(field) : QString();
        }
        const QString processed = line.Raw(kProcessed);
        if (form_ == Form::Slip) {
            row.PROCESSAR =
                processed == QLatin1String(kSlipPaid[0]) || processed == QLatin1String(kSlipPaid[1])
                    ? 1
                    : 0;
        } else {
            row.PROCESSAR = processed == QLatin1String(kPaid) ? 1 : 0;
        }
        row.DATA_VENCIMENTO = ShortDate(line, fields_.dueDate, form_ == Form::Tax);
        row.TIPO_DOCUMENTO = 0;
        row.FORMA_PAGAMENTO.reset();
        row.CODIGO_BANCO = kTaxBank;
        taxGuide_ = form_ == Form::Tax ? line.Raw(kTaxGuide) : QString();
    }

    void Judge(const ReturnLine& line, ReturnRow& row) override {
        if (form_ == Form::Unknown || line.Raw(fields_.paymentDate) == u"000000") {
            return;
        }
        // A slip's line carries no occurrence codes: it is never read as rejected.
        if (!row.IR1.isEmpty()) {
            row.SITUACAO = QStringLiteral("REJEITADO");
            return;
        }
        // Without the bank's word that it paid, the row stays without a situation and the
        // settlement takes it as rejected.
        if (row.PROCESSAR != 1) {
            return;
        }
        const QDate paid = ShortDate(line, fields_.paymentDate, form_ == Form::Tax);
        if (!paid.isValid()) {
            line.Fail(ReturnLine::FieldName(fields_.paymentDate) +
                      QStringLiteral(" não é uma data válida: \"%1\"")
                          .arg(line.Raw(fields_.paymentDate)));
        }
        row.SITUACAO = QStringLiteral("OK");
        row.DATA_PAGAMENTO = paid;
    }

    ItemReference Reference(const ReturnLine& line) override {
        if (form_ == Form::Unknown) {
            return {ItemKind::None, QString(), fields_.key, QString()};
        }
        const QString written = line.Trimmed(fields_.key);
        // A transfer's key carries its marker: its number is of another table and must never
        // settle a title.
        const bool transfer = written.size() > 1 && written.front() == QLatin1Char(kTransferMarker);
        QString key = transfer ? written.mid(1) : written;
        // The grid shows the item's number as the database keeps it. Anything but digits is left
        // as written, for the skeleton to refuse with the field named.
        key = AllDigits(key) ? QString::number(key.toLongLong()) : written;
        if (transfer) {
            return {ItemKind::Transfer, key, fields_.key, QStringLiteral("T")};
        }
        return {ItemKind::Payment, key, fields_.key, QStringLiteral("D")};
    }

    // The bank's answer for a transfer settles nothing here: only title items are looked up.
    bool SettlesTransfers() const override { return false; }

    bool TitleNumberIsTheKey() const override { return true; }

    FieldSpec PaymentDateField(const ReturnLine& line) const override {
        (void)line;
        return fields_.paymentDate;
    }

    FieldSpec TotalledAmountField(const ReturnLine& line) const override {
        (void)line;
        return fields_.paidAmount;
    }

    // The layout's trailer states no count or total that the reader could hold the lines to.
    TrailerControl FileTrailerControl() const override { return {}; }

    QString CampoTotal(const ReturnRow& row) const override {
        const QString bank = row.BANCO ? QString::number(*row.BANCO) : QString();
        const QString name = row.FORNECEDOR.left(kNameWidth);
        switch (form_) {
        case Form::Slip:
            return bank + QLatin1Char('/') + row.AGENCIA + QLatin1Char('/') +
                   (row.CONTA_CORRENTE ? QString::number(*row.CONTA_CORRENTE) : QString()) +
                   QLatin1Char('-') + row.DIGITO_CONTA_CORRENTE + QLatin1Char('/') + name;
        case Form::Barcode:
            return bank + QLatin1Char('/') + name;
        case Form::Tax:
            if (taxGuide_ == u"1") {
                return bank + QStringLiteral("/DARF/") + name;
            }
            return taxGuide_ == u"2" ? bank + QStringLiteral("/GPS/") + name : QString();
        case Form::Credit:
        case Form::Unknown:
            break;
        }
        return ReturnReader::CampoTotal(row);
    }

    bool ProcessEnabled(const ReturnRows& rows) const override {
        (void)rows;
        return true;
    }

    // The payment line being read.
    Form form_ = Form::Unknown;
    PaymentFields fields_ = kCredit;
    QString taxGuide_;
};

} // namespace

void ReadUnibancoReturn(TF_Processar_Retorno& screen) {
    UnibancoReader(screen).Run();
}

} // namespace vanto::returns
