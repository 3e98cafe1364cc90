#include "returns/readers/safra.h"

#include "returns/readers/safra_layout.h"

#include "common/errors.h"
#include "returns/readers/reader.h"
#include "returns/return_screen.h"
#include "vantofin/ui.h"

#include <algorithm>
#include <iterator>

namespace vanto::returns {

namespace {

using namespace safra_return;

// The grid keeps this much of a name.
constexpr qsizetype kNameWidth = 26;

const QString& Layout() {
    static const QString layout = QStringLiteral("retorno Safra de 400 posições");
    return layout;
}

bool AllDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsRejection(const QString& code) {
    return std::any_of(
        std::begin(kRejections), std::end(kRejections),
        [&code](const char16_t* rejection) { return code == QStringView(rejection); });
}

// The item key as a number's digits: the remittance zero-fills it to 24, more digits than any
// key has. Anything but digits is left as written, for the skeleton to refuse.
QString KeyDigits(const QString& written) {
    const QString key = written.trimmed();
    if (!AllDigits(key)) {
        return key;
    }
    qsizetype first = 0;
    while (first + 1 < key.size() && key[first] == u'0') {
        ++first;
    }
    return key.mid(first);
}

class SafraReader final : public ReturnReader {
public:
    using ReturnReader::ReturnReader;

private:
    void CheckHeader(const std::vector<ReturnLine>& header) override {
        const ReturnLine& line = header.front();
        line.RequireLength(kLineLength, Layout());
        if (line.Raw(kRecordType) != u"0") {
            line.Fail(QStringLiteral("o header de um %1 começa com \"0\", e esta linha começa "
                                     "com \"%2\"")
                          .arg(Layout(), line.Raw(kRecordType)));
        }
        const QString direction = line.Raw(kDirection);
        if (direction == QLatin1Char(kRemittance)) {
            ui::Ui().ShowMessage(
                ui::MessageKind::Warning,
                QStringLiteral(
                    "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
            throw Abort();
        }
        if (direction != QLatin1Char(kReturn)) {
            line.Fail(
                ReturnLine::FieldName(kDirection) +
                QStringLiteral(" de um retorno é \"2\", e esta linha tem \"%1\"").arg(direction));
        }
        // Safra confirms payments only; the caption stays as the screen has it.
        Screen().codigo_origem = 0;
    }

    std::optional<FieldSpec> HeaderBankField() const override { return kBankCode; }

    void CheckTrailer(const ReturnLine& last) override {
        last.RequireLength(kLineLength, Layout());
        if (last.Raw(kRecordType) != u"9") {
            last.Fail(QStringLiteral("a última linha de um %1 é o trailer, que começa com \"9\": "
                                     "o arquivo está incompleto")
                          .arg(Layout()));
        }
    }

    // An amount; a blank field is none, 0.
    static qint64 Amount(const ReturnLine& line, const FieldSpec& field) {
        return line.Trimmed(field).isEmpty() ? 0 : line.Cents(field);
    }

    // A DDMMYY date of this century; null for a date that is not valid.
    static QDate ShortDate(const ReturnLine& line, const FieldSpec& field) {
        const QString value = line.Raw(field);
        if (value.size() != 6 || !AllDigits(value)) {
            return {};
        }
        return QDate(2000 + QStringView(value).mid(4, 2).toInt(),
                     QStringView(value).mid(2, 2).toInt(), QStringView(value).mid(0, 2).toInt());
    }

    // Where the line's kind carries its payment date; nothing for the kinds without one.
    static std::optional<FieldSpec> PaymentDate(QChar kind) {
        if (kind == QLatin1Char(kCredit)) {
            return kLPaymentDate;
        }
        if (kind == QLatin1Char(kSlip)) {
            return kKPaymentDate;
        }
        return std::nullopt;
    }

    void ReadColumns(const ReturnLine& line, ReturnRow& row) override {
        line.RequireLength(kLineLength, Layout());
        const QString kind = line.Raw(kKind);
        kind_ = kind.isEmpty() ? QChar(u' ') : kind.front();
        row.CGC = line.Trimmed(kDocument);
        // As the grid keeps it, so that the display column shows the same.
        row.FORNECEDOR = line.Trimmed(kName).left(kNameWidth);
        row.NUMERO_TITULO = line.Trimmed(kTitleNumber);
        row.TIPO_DOCUMENTO = 0;
        row.FORMA_PAGAMENTO = 0;
        row.DATA_VENCIMENTO = ShortDate(line, kDueDate);

        if (kind_ == QLatin1Char(kTakenIn)) {
            row.BANCO = line.OptionalInteger(kCBank);
            row.AGENCIA = line.Trimmed(kCBranch);
            row.CONTA_CORRENTE = line.OptionalInteger(kCAccount);
            row.VALOR_DOCUMENTO = Amount(line, kCAmount);
            row.VALOR_PAGAMENTO = row.VALOR_DOCUMENTO;
        } else if (kind_ == QLatin1Char(kCredit)) {
            row.BANCO = line.OptionalInteger(kLBank);
            row.AGENCIA = line.Trimmed(kLBranch);
            row.CONTA_CORRENTE = line.OptionalInteger(kLAccount);
            row.VALOR_DOCUMENTO = Amount(line, kLDocumentAmount);
            row.VALOR_PAGAMENTO = Amount(line, kLPaymentAmount);
        } else if (kind_ == QLatin1Char(kSlip)) {
            row.VALOR_DOCUMENTO = Amount(line, kKAmount);
            row.VALOR_PAGAMENTO = row.VALOR_DOCUMENTO;
        } else {
            row.VALOR_DOCUMENTO = 0;
            row.VALOR_PAGAMENTO = 0;
        }

        // A payment the bank did not make names its reasons; a blank reason is no code, so that
        // none of them reads as the "00" of a payment made.
        const QString code = line.Raw(kOccurrence);
        rejected_ = IsRejection(code);
        if (!rejected_) {
            row.IR1 = row.IR2 = row.IR3 = row.IR4 = row.IR5 = QString::fromUtf16(kPaid);
            return;
        }
        row.IR1 = code;
        row.IR2 = line.Trimmed(kSecondOccurrence);
        const QString further = line.Trimmed(kFurtherOccurrences);
        row.IR3 = further.left(3).trimmed();
        row.IR4 = further.size() > 5 ? further.mid(3, 3).trimmed() : QString();
        row.IR5 = further.size() > 8 ? further.mid(6, 3).trimmed() : QString();
    }

    void Judge(const ReturnLine& line, ReturnRow& row) override {
        // A line without a payment date (one the bank only took in) keeps no situation, and the
        // settlement takes it as rejected.
        const std::optional<FieldSpec> field = PaymentDate(kind_);
        if (!field) {
            return;
        }
        const QString written = line.Trimmed(*field);
        if (written.isEmpty() || written == u"000000") {
            return;
        }
        const QDate date = ShortDate(line, *field);
        if (!date.isValid()) {
            line.Fail(ReturnLine::FieldName(*field) +
                      QStringLiteral(" não é uma data válida: \"%1\"").arg(line.Raw(*field)));
        }
        // A rejection is never a payment, whatever its further reasons hold.
        if (rejected_) {
            row.SITUACAO = QStringLiteral("REJEITADO");
            return;
        }
        row.SITUACAO = QStringLiteral("OK");
        row.DATA_PAGAMENTO = date;
    }

    bool AnswersForItem(const ReturnLine& line) override {
        const QString marker = line.Raw(kMarker);
        if (marker != u"D" && marker != u"T") {
            return false;
        }
        if (kind_ == QLatin1Char(kNoItem) ||
            (kind_ == QLatin1Char(kSlip) && line.Raw(kOccurrence) == QStringView(kSlipNotice))) {
            return false;
        }
        // Key 0 names no item; a key that is not a number is the skeleton's to refuse.
        return KeyDigits(line.Raw(kKey)) != u"0";
    }

    ItemReference Reference(const ReturnLine& line) override {
        const QString key = KeyDigits(line.Raw(kKey));
        if (line.Raw(kMarker) == u"T") {
            return {ItemKind::Transfer, key, kKey, QStringLiteral("T")};
        }
        return {ItemKind::Payment, key, kKey, QStringLiteral("D")};
    }

    QString CampoTotal(const ReturnRow& row) const override {
        const QString bank = row.BANCO ? QString::number(*row.BANCO) : QString();
        if (kind_ == QLatin1Char(kTakenIn) || kind_ == QLatin1Char(kCredit)) {
            return bank + QLatin1Char('/') + row.AGENCIA + QLatin1Char('/') +
                   (row.CONTA_CORRENTE ? QString::number(*row.CONTA_CORRENTE) : QString());
        }
        if (kind_ == QLatin1Char(kSlip)) {
            return bank + QLatin1Char('/') + row.FORNECEDOR;
        }
        return QString();
    }

    FieldSpec PaymentDateField(const ReturnLine& line) const override {
        (void)line;
        return PaymentDate(kind_).value_or(kLPaymentDate);
    }

    FieldSpec TotalledAmountField(const ReturnLine& line) const override {
        (void)line;
        return kind_ == QLatin1Char(kSlip) ? kKAmount : kCAmount;
    }

    // The trailer's line number counts the lines of the file.
    TrailerControl FileTrailerControl() const override {
        return {kLineNumber, std::nullopt, std::nullopt};
    }

    bool ProcessEnabled(const ReturnRows& rows) const override {
        (void)rows;
        return true;
    }

    // The payment line being read: its kind and whether the bank refused it.
    QChar kind_;
    bool rejected_ = false;
};

} // namespace

void ReadSafraReturn(TF_Processar_Retorno& screen) {
    SafraReader(screen).Run();
}

} // namespace vanto::returns
