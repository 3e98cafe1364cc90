/*
 * Prints bank payment slips on pre-printed forms, one page per title, and stores the bank number
 * given to each. A form value selects a layout function and page size; a single loop then fills
 * the pages, counts the numbers up and remembers which title got which. Only after the operator
 * confirms the dialog are the numbers written, in the same transaction that surrounds the
 * hand-over. The amount and date formatters at the top are also used by the other printing code.
 */
#include "printing/slips/invoice_slips.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/services.h"
#include "data/transaction.h"
#include "text/money.h"

#include <utility>
#include <vector>

namespace vanto::printing {

using vantofin::comp12;
using vantofin::comp17;
using vantofin::comp20;
using vantofin::Dataset;
using vantofin::negrito;
using vantofin::TRDprint;

// Works on whole cents, so no floating-point remainder reaches the text. The sign is taken off
// first and put back at the end, which keeps it out of the digit grouping. With decimals 2 the
// cents are shown; any other value rounds to whole units, half away from zero: -1234,50 gives
// "-1.235".
QString NumberStyle(const QVariant& amount, int decimals) {
    qint64 cents = text::AmountToCents(amount);
    const bool negative = cents < 0;
    if (negative) {
        cents = -cents;
    }
    qint64 units = cents / 100;
    QString fraction;
    if (decimals == 2) {
        // Two digits with a leading zero, so 5 cents read ",05" and not ",5".
        fraction = QStringLiteral(",%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    } else if (cents % 100 >= 50) {
        ++units;
    }
    QString digits = QString::number(units);
    // Sets the dots from the right, so positions still to come do not shift: 1234567 becomes
    // 1234.567 and then 1.234.567. Stopping at 0 avoids a dot before the first digit.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char('.'));
    }
    return (negative ? QStringLiteral("-") : QString()) + digits + fraction;
}

QString MoneyStyle(const QVariant& amount) {
    return QStringLiteral("R$ ") + NumberStyle(amount, 2);
}

// A null gives an empty text, leaving the field blank. Day and month have two digits, so dates
// line up in their field.
QString DateText(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    return data::ToDate(value).toString(QStringLiteral("dd/MM/yyyy"));
}

namespace {

QString Text(const Dataset& row, const char* column) {
    const QVariant value = row.Field(QLatin1String(column));
    return value.isNull() ? QString() : value.toString();
}

QString Date(const Dataset& row, const char* column) {
    return DateText(row.Field(QLatin1String(column)));
}

QString Number(const Dataset& row, const char* column) {
    const QVariant value = row.Field(QLatin1String(column));
    // A failed conversion is reported again with the column, the title number and the raw value,
    // so the operator can find the record among many.
    try {
        return NumberStyle(value, 2);
    } catch (const std::exception&) {
        throw Error(QStringLiteral("O campo %1 do título %2 não é um valor: \"%3\".")
                        .arg(QLatin1String(column), Text(row, "NUMERO_TITULO"), value.toString()));
    }
}

QString Money(const Dataset& row, const char* column) {
    return QStringLiteral("R$ ") + Number(row, column);
}

// The column where a text must start for its last character to fall on `lastColumn`.
int RightAligned(int lastColumn, const QString& text) {
    // For lastColumn 80, "1.234,56" has 8 characters and starts at 80 + 1 - 8 = 73, filling
    // columns 73 to 80. This counts columns in the default pitch, so ImpRight prints without a
    // font attribute.
    return lastColumn + 1 - static_cast<int>(text.size());
}

void ImpRight(TRDprint& page, int row, int lastColumn, const QString& text) {
    page.Imp(row, RightAligned(lastColumn, text), text);
}

// The cooperative's invoice line: the invoice numbers noted on the title, split over two rows.
void PrintInvoiceLine(TRDprint& page, const Dataset& row, int firstRow) {
    // Only an installation with a positive cooperative code prints this line; elsewhere the rows
    // stay blank and the notes are not read.
    const QVariant cooperative = data::ReadSystemParameter(QStringLiteral("CODIGO_COOPERATIVA"));
    if (cooperative.isNull() || cooperative.toLongLong() <= 0) {
        return;
    }
    data::Query notes;
    notes.Add(QStringLiteral("Select Observacao2 from Vanto_Fin.Titulo_Receber_Observacao "))
        .Add(QStringLiteral(" where sequencial_titulo_receber = :seq "))
        .Add(QStringLiteral(" order by id_titulo_receber_observacao"));
    notes.Bind(QStringLiteral("seq"),
               row.Field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toLongLong());
    notes.Open();
    QString line;
    // Builds one text from all notes in the order of their ids: notes 101 and 102 give "Nota
    // Fiscal: 101/102". Without notes the text stays empty and nothing is printed.
    for (bool first = true; notes.Next(); first = false) {
        line += (first ? QStringLiteral("Nota Fiscal: ") : QStringLiteral("/")) +
                notes.Value(QStringLiteral("Observacao2")).toString();
    }
    notes.Close();
    if (line.isEmpty()) {
        return;
    }
    // The first 55 characters go on this row and up to 111 more on the next, which is used only
    // when the text is longer than 55.
    page.ImpF(firstRow, 1, line.left(55), comp20);
    if (line.size() > 55) {
        page.ImpF(firstRow + 1, 1, line.mid(55, 111), comp20);
    }
}

// Like the other layout functions, it prints the current row of the dataset at fixed positions of
// one bank's form and neither moves the dataset nor opens or closes the page. A changed coordinate
// shifts the text against the pre-printed boxes.
void PrintBancoDoBrasil(TRDprint& page, const Dataset& row, qint64 bankNumber) {
    page.ImpF(2, 67, Date(row, "DATA_VENCIMENTO"), negrito | comp12);
    page.Imp(5, 2, Date(row, "DATA_EMISSAO"));
    page.Imp(5, 14, Text(row, "NUMERO_TITULO"));
    page.Imp(5, 38, QStringLiteral("DM"));
    page.Imp(5, 47, QStringLiteral("N"));
    page.Imp(5, 51, Date(row, "DATA_EMISSAO"));
    ImpRight(page, 6, 80, Number(row, "VALOR"));
    // Printed with thousands dots, so 12345 appears as "12.345", while RecordNumbers stores the
    // plain digits.
    page.Imp(8, 2, NumberStyle(bankNumber, 0));
    page.Imp(9, 2, QStringLiteral("Permanencia por dia: ") + Money(row, "MORA_DIARIA"));
    page.Imp(10, 2, QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil."));
    page.Imp(11, 2, QStringLiteral("CNPJ cedente : ") + Text(row, "CNPJ"));
    page.Imp(12, 2, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
    page.Imp(15, 6, Text(row, "NOME_CGC_CLIENTE"));
    page.Imp(16, 6, Text(row, "ENDERECO") + QStringLiteral(" - ") + Text(row, "BAIRRO"));
    page.Imp(17, 6, Text(row, "CEP") + QStringLiteral(" - ") + Text(row, "CIDADE"));
    ImpRight(page, 17, 80, Text(row, "CODIGO_CLIENTE_REPRESENTANTE"));
}

void PrintBradesco(TRDprint& page, const Dataset& row, qint64 bankNumber) {
    page.ImpF(1, 68, Date(row, "DATA_VENCIMENTO"), negrito | comp12);
    page.Imp(2, 1, Text(row, "CIDADE"));
    page.Imp(5, 1, Date(row, "DATA_EMISSAO"));
    page.Imp(5, 13, Text(row, "NUMERO_TITULO"));
    page.Imp(5, 43, Date(row, "DATA_EMISSAO"));
    // The amount must end at column 77 on this form, and at 80 on the Banco do Brasil one.
    ImpRight(page, 6, 77, Number(row, "VALOR"));
    page.Imp(8, 1, Money(row, "VALOR_DESCONTO"));
    page.Imp(8, 23, Date(row, "DATA_DESCONTO"));
    page.Imp(8, 35, Money(row, "MORA_DIARIA"));
    page.Imp(10, 1, NumberStyle(bankNumber, 0));
    page.Imp(11, 1, QStringLiteral("CNPJ cedente: ") + Text(row, "CNPJ"));
    page.Imp(12, 1, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
    // Below the collection type's minimum the bank charges its extra fee on the slip.
    if (text::AmountToCents(row.Field(QStringLiteral("VALOR_MINIMO_BOLETO"))) >
        text::AmountToCents(row.Field(QStringLiteral("VALOR")))) {
        // The fee appears only when the minimum is strictly higher: minimum 50,00 against an
        // amount of 30,00 prints it, equal values do not.
        page.Imp(13, 1, QStringLiteral("Taxa Adicional: ") + Number(row, "TAXA_ADICIONAL"));
    }
    page.Imp(14, 1, Text(row, "observacao_especie"));
    page.Imp(15, 5, Text(row, "RAZAO_SOCIAL") + QStringLiteral(" - ") + Text(row, "CNPJ_CLIENTE"));
    page.Imp(16, 5, Text(row, "ENDERECO") + QStringLiteral(" - ") + Text(row, "BAIRRO"));
    page.Imp(17, 5,
             Text(row, "CEP") + QStringLiteral(" - ") + Text(row, "CIDADE") +
                 QStringLiteral(" - ") + Text(row, "UF"));
    ImpRight(page, 17, 77,
             Text(row, "CODIGO_CLIENTE") + QStringLiteral("/") + Text(row, "CODIGO_REPRESENTANTE"));
}

// The bank number is unnamed because this form does not show it; the title still gets one, since
// PrintInvoiceSlips records numbers for every form.
void PrintCredinosp(TRDprint& page, const Dataset& row, qint64) {
    page.ImpF(3, 62, Date(row, "DATA_VENCIMENTO"), negrito | comp12);
    page.Imp(7, 1, Date(row, "DATA_EMISSAO"));
    page.Imp(7, 13, Text(row, "NUMERO_TITULO"));
    page.ImpF(7, 44, Date(row, "DATA_EMISSAO"), comp17);
    ImpRight(page, 9, 69, Number(row, "VALOR"));
    page.ImpF(12, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), comp12);
    page.ImpF(13, 1, QStringLiteral("DE 5% AO MES"), comp12);
    // Takes rows 15 and 16, which must stay free of other text on this form; the customer block
    // starts at 21.
    PrintInvoiceLine(page, row, 15);
    page.ImpF(21, 3, Text(row, "RAZAO_SOCIAL") + QStringLiteral(" - ") + Text(row, "CNPJ_CLIENTE"),
              comp20);
    page.ImpF(22, 3, Text(row, "ENDERECO") + QStringLiteral(" - ") + Text(row, "BAIRRO"), comp20);
    page.ImpF(23, 3,
              Text(row, "CEP") + QStringLiteral(" - ") + Text(row, "CIDADE") +
                  QStringLiteral(" - ") + Text(row, "UF"),
              comp20);
}

void PrintReal(TRDprint& page, const Dataset& row, qint64) {
    page.Imp(2, 1, Text(row, "CIDADE"));
    page.ImpF(2, 68, Date(row, "DATA_VENCIMENTO"), negrito | comp12);
    page.Imp(6, 1, Date(row, "DATA_EMISSAO"));
    page.Imp(6, 13, Text(row, "NUMERO_TITULO"));
    page.Imp(6, 47, Date(row, "DATA_EMISSAO"));
    ImpRight(page, 7, 77, Number(row, "VALOR"));
    page.Imp(9, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"));
    page.Imp(10, 1, QStringLiteral("AO MES"));
    // Uses rows 12 and 13, between the late-payment text and the customer block at 15.
    PrintInvoiceLine(page, row, 12);
    page.ImpF(15, 5, Text(row, "RAZAO_SOCIAL") + QStringLiteral(" - ") + Text(row, "CNPJ_CLIENTE"),
              comp20);
    page.ImpF(16, 5, Text(row, "ENDERECO") + QStringLiteral(" - ") + Text(row, "BAIRRO"), comp20);
    page.ImpF(17, 5,
              Text(row, "CEP") + QStringLiteral(" - ") + Text(row, "CIDADE") +
                  QStringLiteral(" - ") + Text(row, "UF"),
              comp20);
}

void PrintQuendor(TRDprint& page, const Dataset& row, qint64) {
    page.Imp(2, 2, Text(row, "CIDADE"));
    page.Imp(2, 62, Date(row, "DATA_VENCIMENTO"));
    page.Imp(6, 2, Date(row, "DATA_EMISSAO"));
    page.Imp(6, 14, Text(row, "NUMERO_TITULO"));
    page.Imp(6, 30, QStringLiteral("DUPL."));
    page.Imp(6, 39, QStringLiteral("N"));
    ImpRight(page, 7, 71, Number(row, "VALOR"));
    // The daily late charge: the amount times the daily rate.
    const double charge = row.Field(QStringLiteral("VALOR")).toDouble() *
                          row.Field(QStringLiteral("MORA")).toDouble();
    // The product is not divided by 100, so MORA counts as a fraction: 1500,00 at 0.002 prints "R$
    // 3,00".
    page.Imp(9, 36, MoneyStyle(charge));
    page.Imp(11, 2, QStringLiteral("PROTESTAR APOS 03 DIAS DO VENCIMENTO"));
    page.Imp(12, 2, QStringLiteral("NAO EFETUAR DEPOSITOS"));
    page.Imp(16, 9, Text(row, "NOME_CGC_CLIENTE"));
    page.Imp(17, 9, Text(row, "ENDERECO") + QStringLiteral(" - ") + Text(row, "BAIRRO"));
    page.Imp(18, 9, Text(row, "CEP") + QStringLiteral(" - ") + Text(row, "CIDADE"));
}

// Joins a form's print function with the page size it needs. All print functions share one
// signature so that the loop in PrintInvoiceSlips needs no knowledge of the form.
struct FormLayout {
    void (*print)(TRDprint&, const Dataset&, qint64);
    // When false, lines is ignored and the page object keeps the size and font it already has.
    bool setsGeometry;
    int lines;
    bool eightLinesPerInch;
};

FormLayout LayoutOf(SlipForm form) {
    switch (form) {
    case SlipForm::BancoDoBrasil:
        return {PrintBancoDoBrasil, true, 24, false};
    case SlipForm::Bradesco:
        return {PrintBradesco, true, 24, false};
    case SlipForm::Credinosp:
        // The only form at eight lines per inch: 32 lines make 4 inches of paper.
        return {PrintCredinosp, true, 32, true};
    case SlipForm::Real:
        return {PrintReal, true, 24, false};
    case SlipForm::Quendor:
        return {PrintQuendor, false, 0, false};
    }
    // Reached only by a value outside the listed forms, for instance from a cast; the caller has
    // not yet opened a page or dataset.
    throw Error(QStringLiteral("Formulário de boleto desconhecido."));
}

// Reads the starting number from the current row, so the dataset must stand on a title. Blanks
// around it are accepted; an empty or non-numeric value throws, because counting on from a wrong 0
// would give titles false numbers.
qint64 FirstBankNumber(const Dataset& titles) {
    const QVariant value = titles.Field(QStringLiteral("numero_primeiro_boleto"));
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    if (!ok) {
        throw Error(QStringLiteral("O número do primeiro boleto não é um número: \"%1\".")
                        .arg(value.toString()));
    }
    return number;
}

// Stores each title's bank number and the printed mark; throws naming a title that is not there.
void RecordNumbers(const std::vector<std::pair<qint64, qint64>>& numbered) {
    for (const auto& [title, bankNumber] : numbered) {
        data::Query update;
        update.Add(QStringLiteral("update VANTO_FIN.TITULO_RECEBER"))
            .Add(QStringLiteral("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'"))
            .Add(QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
        update.Bind(QStringLiteral("numero_titulo_banco"), QString::number(bankNumber));
        update.Bind(QStringLiteral("sequencial_titulo_receber"), title);
        // No updated row means the title is gone. The exception leaves the caller's transaction
        // uncommitted, so numbers already set for earlier titles in this run do not stay either.
        if (update.Exec() == 0) {
            throw Error(
                QStringLiteral("O título a receber %1 não existe: nenhum boleto foi registrado.")
                    .arg(title));
        }
    }
}

} // namespace

// Layout and first number are settled before the page is opened, so an unknown form or a bad
// number fails with no document to abort.
void PrintInvoiceSlips(Dataset& titles, TRDprint& page, SlipForm form) {
    const FormLayout layout = LayoutOf(form);
    if (!titles.IsOpen()) {
        titles.Open();
    }
    titles.First();
    // Without titles there is no row to read a number from, so 0 stands in and is not used by the
    // loop.
    qint64 bankNumber = titles.Eof() ? 0 : FirstBankNumber(titles);
    if (layout.setsGeometry) {
        page.TamanhoQteLinhas = layout.lines;
        page.TamanhoQteColunas = 82;
        page.FonteTamanhoPadrao = vantofin::FontSize::S12cpp;
        if (layout.eightLinesPerInch) {
            page.TamanhoQteLPP = vantofin::LinesPerInch::Oito;
        }
    }
    page.Abrir();
    bool open = true;
    try {
        // Pairs are only collected here and written after the dialog, so a cancelled run uses up
        // no bank numbers.
        std::vector<std::pair<qint64, qint64>> numbered;
        while (!titles.Eof()) {
            layout.print(page, titles, bankNumber);
            numbered.emplace_back(
                titles.Field(QStringLiteral("sequencial_titulo_receber")).toLongLong(), bankNumber);
            titles.Next();
            // A new page and number are started only when another title follows, which avoids a
            // blank page at the end. Three titles from 500 get 500, 501 and 502.
            if (!titles.Eof()) {
                page.Novapagina();
                ++bankNumber;
            }
        }
        // Cancelling throws Abort so that the caller learns nothing was printed. The flag is
        // cleared first, and the handler below does not abort the page again.
        if (!page.Setup()) {
            open = false;
            page.Abortar();
            throw Abort();
        }
        // The titles are numbered in the same unit as the hand-over to the printer: a printer
        // that refuses the pages undoes the numbers, and a number that cannot be stored keeps
        // the pages from being printed.
        data::Transaction unit;
        // Must run before Fechar, which hands the pages over; in the other order slips could be on
        // paper while their numbers failed to be stored.
        RecordNumbers(numbered);
        page.Fechar();
        open = false;
        unit.Commit();
    } catch (...) {
        // False once Fechar has succeeded, so a failing commit passes on its exception without
        // aborting a closed page.
        if (open) {
            page.Abortar();
        }
        throw;
    }
}

} // namespace vanto::printing
