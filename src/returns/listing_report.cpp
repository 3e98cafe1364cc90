#include "returns/listing_report.h"

#include "data/query.h"
#include "data/services.h"
#include "returns/display_masks.h"
#include "returns/return_screen.h"
#include "vantofin/ui.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace vanto::returns {

namespace {

constexpr int kProblemColumn = 1;

const char* const kModalities[] = {
    "01 Crédito em Conta", "02 Cheque OP", "03 DOC",           "05 Crédito em Conta Real Time",
    "07 TED - CIP",        "08 TED - STR", "31 Outros Bancos",
};
const char* const kDocumentTypes[] = {
    "01 NF/Fatura", "02 Fatura", "03 Nota Fiscal", "04 Duplicata", "05 Outros", "50 Transferência",
};

QString Legend(const char* title, const auto& entries) {
    QStringList parts;
    for (const char* entry : entries) {
        parts << QString::fromUtf8(entry);
    }
    return QString::fromUtf8(title) + QLatin1Char(' ') + parts.join(QStringLiteral("   "));
}

QTextTable* LastTable(QTextDocument& document) {
    QTextTable* last = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            last = table;
        }
    }
    return last;
}

} // namespace

TF_Relatorio_Arquivo_Retorno::TF_Relatorio_Arquivo_Retorno()
    : TF_Relatorio_Default(QStringLiteral("Arquivo de Retorno - ")) {
    Columns = {{QStringLiteral("Situação"), Qt::AlignLeft},
               {QStringLiteral("Número Pagamento"), Qt::AlignLeft},
               {QStringLiteral("Número Documento"), Qt::AlignLeft},
               {QStringLiteral("Fornecedor"), Qt::AlignLeft},
               {QStringLiteral("Inscrição"), Qt::AlignLeft},
               {QStringLiteral("Banco/Agência/Conta-Corrente"), Qt::AlignLeft},
               {QStringLiteral("Tipo Docto"), Qt::AlignRight},
               {QStringLiteral("Data Vencto"), Qt::AlignLeft},
               {QStringLiteral("Data Pagto"), Qt::AlignLeft},
               {QStringLiteral("Valor Docto"), Qt::AlignRight},
               {QStringLiteral("Valor Pagto"), Qt::AlignRight},
               {QStringLiteral("Modalidade"), Qt::AlignRight}};
}

bool TF_Relatorio_Arquivo_Retorno::Listed(const ReturnRow& row) {
    return row.VALOR_DOCUMENTO.value_or(0) != 0 || row.VALOR_PAGAMENTO.value_or(0) != 0 ||
           !row.NUMERO_PAGAMENTO.trimmed().isEmpty();
}

QStringList TF_Relatorio_Arquivo_Retorno::Problems(const ReturnRow& row) {
    QStringList lines;
    // Why the settlement leaves the row alone comes first: it is what the operator acts on.
    if (!row.MOTIVO.isEmpty()) {
        lines << QStringLiteral("Não será baixado: ") + row.MOTIVO;
    }
    const QStringList codes = row.Occurrences();
    for (qsizetype k = 0; k < codes.size(); ++k) {
        if (codes[k].trimmed().isEmpty()) {
            continue;
        }
        data::Query query;
        query.Add(QStringLiteral("select * from vanto_fin.ocorrencia_retorno"));
        query.Add(
            QStringLiteral(" where digito_bancario=:digito and codigo_banco = :codigo_banco"));
        query.Bind(QStringLiteral("digito"), codes[k]);
        query.Bind(QStringLiteral("codigo_banco"), row.CODIGO_BANCO);
        // Level 3 codes say the payment went through: nothing to report.
        if (query.OpenFirst() && query.Value(QStringLiteral("NIVEL")).toInt() != 3) {
            lines << QStringLiteral("%1 - %2").arg(k + 1).arg(
                query.Value(QStringLiteral("DESCRICAO")).toString());
        }
    }
    return lines;
}

void TF_Relatorio_Arquivo_Retorno::Prepare(const TF_Processar_Retorno& screen) {
    Title = QStringLiteral("Arquivo de Retorno - ") + screen.Label8;
    HeaderLines = {data::InstallationName(),
                   QStringLiteral("Arquivo de Retorno...: ") + screen.Edit2};
    Rows.clear();
    problems_.clear();
    totalDocumento_ = 0;
    totalPagamento_ = 0;
    const ReturnGrid& grid = screen.Q_Retorno;
    for (int r = 0; r < grid.Count(); ++r) {
        const ReturnRow& row = grid.Row(r);
        totalDocumento_ += row.VALOR_DOCUMENTO.value_or(0);
        totalPagamento_ += row.VALOR_PAGAMENTO.value_or(0);
        if (!Listed(row)) {
            continue;
        }
        auto text = [&](const char* column) { return grid.DisplayText(r, QLatin1String(column)); };
        Rows.append({text("SITUACAO"), text("NUMERO_PAGAMENTO"), text("NUMERO_TITULO"),
                     text("FORNECEDOR"), text("CGC"), text("CAMPO_TOTAL"), text("TIPO_DOCUMENTO"),
                     text("DATA_VENCIMENTO"), text("DATA_PAGAMENTO"), text("VALOR_DOCUMENTO"),
                     text("VALOR_PAGAMENTO"), text("FORMA_PAGAMENTO")});
        problems_.append(Problems(row));
    }
}

std::unique_ptr<QTextDocument> TF_Relatorio_Arquivo_Retorno::BuildListing() const {
    // The base lays out the rows; every listed row is followed by a line of its problems, and
    // the totals close the table.
    TF_Relatorio_Arquivo_Retorno layout;
    layout.Title = Title;
    layout.HeaderLines = HeaderLines;
    layout.QRImage1 = QRImage1;
    const int columns = static_cast<int>(Columns.size());
    for (qsizetype i = 0; i < Rows.size(); ++i) {
        layout.Rows.append(Rows[i]);
        QStringList problemLine(columns);
        problemLine[0] = QStringLiteral("Problemas Encontrados:");
        problemLine[kProblemColumn] = problems_.value(i).join(QLatin1Char('\n'));
        layout.Rows.append(problemLine);
    }
    QStringList totals(columns);
    totals[8] = QStringLiteral("Total...:");
    totals[9] = AmountMask(totalDocumento_);
    totals[10] = AmountMask(totalPagamento_);
    layout.Rows.append(totals);

    std::unique_ptr<QTextDocument> document = layout.Build();
    if (QTextTable* table = LastTable(*document)) {
        // Table row 0 holds the headings; each listed row takes two rows.
        for (qsizetype i = 0; i < Rows.size(); ++i) {
            const int problemRow = 2 + 2 * static_cast<int>(i);
            table->mergeCells(problemRow, kProblemColumn, 1, columns - kProblemColumn);
        }
    }
    QTextCursor cursor(document.get());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(Legend("Modalidades:", kModalities));
    cursor.insertBlock();
    cursor.insertText(Legend("Tipos de Documento:", kDocumentTypes));
    // The listing is wide: the printing side turns the page.
    document->setProperty("landscape", true);
    return document;
}

void ShowReturnListing(const TF_Processar_Retorno& screen, bool print) {
    if (print && !ui::Ui().PrinterSetup()) {
        return;
    }
    TF_Relatorio_Arquivo_Retorno report;
    report.Prepare(screen);
    if (print && screen.Q_Retorno.IsEmpty()) {
        return;
    }
    report.BeforePrint();
    const std::unique_ptr<QTextDocument> document = report.BuildListing();
    ui::Ui().ShowReport(report.Title, *document);
}

} // namespace vanto::returns
