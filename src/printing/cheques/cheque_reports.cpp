/*
 * Builds two reports on bank movements: a list of issued cheques grouped by supplier, and receipts
 * laid out as a text document. Both pass the chosen movement keys through the same numbered key
 * list, which has to be filled before the statement that reads it is opened. Each statement joins
 * two branches, one for movements that paid titles and one for those that paid none. Receipts go
 * from ReceiptRows, which reads the database, to ReceiptLines and BuildReceipts, which work only
 * on the rows they are given, and RunReceipts ties these to the printer dialog and the preview.
 */
#include "printing/cheques/cheque_reports.h"

#include "data/query.h"
#include "data/services.h"
#include "printing/cheques/cheque_layout.h"
#include "text/amount_in_words.h"
#include "text/money.h"
#include "text/text.h"
#include "vantofin/ui.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace vanto::printing {

namespace {

// The key list that carries the movement keys into the reports' statements.
constexpr int kMovementKeyList = 4;

// Clears the list first so that keys of an earlier report don't remain in it. The statements below
// write the list number literally as "chave = 4", so changing kMovementKeyList means changing them
// as well.
void FillMovementKeys(const std::vector<qint64>& movimentos) {
    data::KeyListClear(kMovementKeyList);
    for (const qint64 key : movimentos) {
        data::KeyListAdd(kMovementKeyList, key);
    }
}

// A null column becomes an empty string, which WithDescription later relies on to leave out the
// parentheses.
QString Text(const data::Query& query, const char* column) {
    const QVariant value = query.Value(QLatin1String(column));
    return value.isNull() ? QString() : value.toString();
}

qint64 Cents(const data::Query& query, const char* column) {
    return text::AmountToCents(query.Value(QLatin1String(column)));
}

// A null or unreadable date gives an empty cell.
QString DateText(const QVariant& value) {
    const QDate date = data::ToDate(value);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The first branch gives one row per payment, so a cheque that paid three titles appears three
// times, each with that payment's net value. The second gives one row, with the movement's own
// value and supplier code 0, to a cheque with no payment tied to a title key above 0. NOT EXISTS
// keeps a cheque from coming out of both branches and being counted twice. UNION matches columns
// by position and takes their names from the first branch, so both lists must change together.
QString IssuedListSql() {
    return QStringLiteral(
        "SELECT mb.documento, COALESCE(f.codigo_conta_contabil, c.codigo_conta_contabil)\n"
        "           codigo_conta_contabil,\n"
        "       COALESCE(f.razao_social, c.razao_social) razao_social_fornecedor,\n"
        "       COALESCE(tp.codigo_fornecedor, tp.codigo_cliente) codigo_fornecedor,\n"
        "       mb.nominal, pt.valor_liquido valor, tp.sequencial_titulo_pagar,\n"
        "       tp.numero_titulo, tp.numero_titulo_banco, tp.data_vencimento, mb.data\n"
        "  FROM vanto_fin.movimento_bancario mb\n"
        "  JOIN vanto_fin.pagamento_titulo pt\n"
        "    ON pt.sequencial_movimento_bancario = mb.sequencial_movimento_bancario\n"
        "  JOIN vanto_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = "
        "pt.sequencial_titulo_pagar\n"
        "  LEFT JOIN vanto_mat.fornecedor f ON f.codigo_fornecedor = tp.codigo_fornecedor\n"
        "  LEFT JOIN vanto_fis.cliente c ON c.codigo_cliente = tp.codigo_cliente\n"
        " WHERE mb.sequencial_movimento_bancario IN\n"
        "       (SELECT numero FROM vanto.clausula_in WHERE chave = 4)\n"
        "UNION ALL\n"
        "SELECT mb.documento, NULL, mb.nominal, 0, mb.nominal, mb.valor, 0, NULL, NULL, NULL,\n"
        "       mb.data\n"
        "  FROM vanto_fin.movimento_bancario mb\n"
        " WHERE mb.sequencial_movimento_bancario IN\n"
        "       (SELECT numero FROM vanto.clausula_in WHERE chave = 4)\n"
        "   AND NOT EXISTS (SELECT 1 FROM vanto_fin.pagamento_titulo p\n"
        "                    WHERE p.sequencial_movimento_bancario = "
        "mb.sequencial_movimento_bancario\n"
        "                      AND p.sequencial_titulo_pagar > 0)\n"
        "ORDER BY Data, Codigo_Fornecedor, Documento ");
}

} // namespace

// Rows of three shapes go into the report: a single cell that opens a group, a full detail row,
// and a row with only the total in the last column. The caller owns the returned report.
std::unique_ptr<screens::TF_Relatorio_Default>
BuildIssuedChequeList(const std::vector<qint64>& movimentos, const QString& bankName) {
    auto report =
        std::make_unique<screens::TF_Relatorio_Default>(QStringLiteral("Relação Cheques Emitidos"));
    report->HeaderLines << QStringLiteral("Banco: ") + bankName;
    report->Columns = {{QStringLiteral("Cta. Contabil")},
                       {QStringLiteral("No. Título")},
                       {QStringLiteral("No. Tit. Banco")},
                       {QStringLiteral("Data")},
                       {QStringLiteral("Cheque")},
                       {QStringLiteral("Favorecido")},
                       {QStringLiteral("Valor"), Qt::AlignRight}};
    FillMovementKeys(movimentos);
    data::Query query;
    query.SetSql(IssuedListSql());
    query.Open();
    qint64 groupTotal = 0;
    qint64 total = 0;
    bool inGroup = false;
    QVariant group;
    // Does nothing before the first group opens, so the list doesn't begin with an empty total
    // row. It reads groupTotal by reference and therefore shows the sum as it stands when called.
    auto closeGroup = [&] {
        if (inGroup) {
            report->Rows << QStringList{QString(),
                                        QString(),
                                        QString(),
                                        QString(),
                                        QString(),
                                        QString(),
                                        ChequeAmount(groupTotal)};
        }
    };
    while (query.Next()) {
        const QVariant supplier = query.Value(QStringLiteral("codigo_fornecedor"));
        // The inGroup test is needed because the initial null group converts to 0, the code of
        // cheques without titles. Without it, a list starting with such a cheque would get no
        // group heading. Rows are sorted by date before supplier, so a supplier can open more than
        // one group: supplier 5, then 7, then 5 on a later day gives three.
        if (!inGroup || supplier.toLongLong() != group.toLongLong()) {
            // Must come before groupTotal is reset, or the finished group would show zero.
            closeGroup();
            inGroup = true;
            group = supplier;
            groupTotal = 0;
            report->Rows << QStringList{QStringLiteral("Fornecedor ") +
                                        Text(query, "razao_social_fornecedor")};
        }
        const qint64 value = Cents(query, "valor");
        groupTotal += value;
        total += value;
        report->Rows << QStringList{Text(query, "codigo_conta_contabil"),
                                    Text(query, "numero_titulo"),
                                    Text(query, "numero_titulo_banco"),
                                    DateText(query.Value(QStringLiteral("data"))),
                                    Text(query, "documento"),
                                    Text(query, "nominal"),
                                    ChequeAmount(value)};
    }
    // The last group has no following supplier to close it, so it is closed here. With no rows at
    // all this adds nothing, and the report holds just a "Total" of 0,00.
    closeGroup();
    report->Rows << QStringList{QString(),          QString(), QString(),
                                QString(),          QString(), QStringLiteral("Total"),
                                ChequeAmount(total)};
    return report;
}

namespace {

// In the first branch the payments are summed by movement and payee, so a cheque that paid several
// titles of one payee yields one receipt. MAX picks a single description for each addition or
// discount column when the payments carry different accounts. Titles of kind REC are left out
// unless their origin is 'F'.
QString ReceiptSql(bool banksRequired) {
    QString sql = QStringLiteral(
        "SELECT mb.sequencial_movimento_bancario, mb.codigo_especie_movimento, mb.documento,\n"
        "       mb.data, MAX(ca1.descricao) descricao_acrescimo1,\n"
        "       MAX(ca2.descricao) descricao_acrescimo2, MAX(cd1.descricao) descricao_desconto1,\n"
        "       MAX(cd2.descricao) descricao_desconto2,\n"
        "       SUM(pt.valor_bruto) valor_bruto, SUM(pt.acrescimo1) acrescimo1,\n"
        "       SUM(pt.acrescimo2) acrescimo2, SUM(pt.desconto1) desconto1,\n"
        "       SUM(pt.desconto2) desconto2, SUM(pt.valor_liquido) valor_liquido,\n"
        "       mb.valor liquido, tp.descricao razao_social,\n"
        "       COALESCE(f.endereco, '') || COALESCE(', ' || f.numero, '') endereco, f.uf,\n"
        "       f.cidade, f.cgc, e.razao_social razao_social_empresa, e.cidade cidade_empresa,\n"
        "       VANTO_FIN.F_TITULOS_PAGOS_CHEQUE(mb.sequencial_movimento_bancario)\n"
        "           relacao_titulos,\n"
        "       b.codigo_banco || ' - ' || b.nome nome_banco\n"
        "  FROM vanto_fin.movimento_bancario mb\n"
        "  JOIN vanto_fin.pagamento_titulo pt\n"
        "    ON pt.sequencial_movimento_bancario = mb.sequencial_movimento_bancario\n"
        "  JOIN vanto_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = "
        "pt.sequencial_titulo_pagar\n"
        "  LEFT JOIN vanto_mat.fornecedor f ON f.codigo_fornecedor = tp.codigo_fornecedor\n"
        "  LEFT JOIN vanto_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = "
        "pt.conta_acrescimo1\n"
        "  LEFT JOIN vanto_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = "
        "pt.conta_acrescimo2\n"
        "  LEFT JOIN vanto_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = "
        "pt.conta_desconto1\n"
        "  LEFT JOIN vanto_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = "
        "pt.conta_desconto2\n"
        "  JOIN vanto_fis.empresa e ON e.codigo_empresa = tp.codigo_empresa\n"
        "  JOIN vanto_fin.especie_titulo et ON et.codigo_especie = tp.codigo_especie\n"
        "  JOIN vanto_fin.conta_corrente cc\n"
        "    ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente\n"
        "  JOIN vanto_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia\n"
        "  JOIN vanto_fin.banco b ON b.codigo_banco = ag.codigo_banco\n"
        " WHERE tp.codigo_empresa = :empresa\n"
        "   AND mb.sequencial_conta_corrente = :sequencial_conta_corrente\n"
        "   AND mb.sequencial_movimento_bancario IN\n"
        "       (SELECT numero FROM vanto.clausula_in WHERE chave = 4)\n"
        "   AND ((et.codigo_especie <> 'REC' AND tp.origem <> 'F') OR (tp.origem = 'F'))\n");
    // Narrows only the first branch. A cheque whose titles are all filtered out there gets no
    // receipt, because the second branch skips a movement that has a payment to a title.
    if (banksRequired) {
        sql += QStringLiteral("   AND tp.codigo_banco IS not NULL\n");
    }
    // The GROUP BY belongs to the first branch and needs the plain columns selected there, so a
    // new one has to be added in both places. The second branch has no title to draw on: the payee
    // is the name on the cheque, the address parts are empty, additions and discounts are 0, and
    // the gross and both net values are the movement's value.
    sql += QStringLiteral(
        " GROUP BY mb.sequencial_movimento_bancario, mb.codigo_especie_movimento, mb.documento,\n"
        "          mb.data, mb.valor, tp.descricao, f.endereco, f.numero, f.uf, f.cidade, f.cgc,\n"
        "          e.razao_social,\n"
        "          e.cidade, b.codigo_banco, b.nome\n"
        "UNION ALL\n"
        "SELECT mb.sequencial_movimento_bancario, mb.codigo_especie_movimento, mb.documento,\n"
        "       mb.data, '', '', '', '', mb.valor, 0, 0, 0, 0, mb.valor, mb.valor, mb.nominal,\n"
        "       '', '', '', '', e.razao_social, e.cidade,\n"
        "       VANTO_FIN.F_TITULOS_PAGOS_CHEQUE(mb.sequencial_movimento_bancario),\n"
        "       b.codigo_banco || ' - ' || b.nome\n"
        "  FROM vanto_fin.movimento_bancario mb\n"
        "  JOIN vanto_fin.conta_corrente cc\n"
        "    ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente\n"
        "  JOIN vanto_fis.empresa e ON e.codigo_empresa = cc.codigo_empresa\n"
        "  JOIN vanto_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia\n"
        "  JOIN vanto_fin.banco b ON b.codigo_banco = ag.codigo_banco\n"
        " WHERE cc.codigo_empresa = :empresa\n"
        "   AND mb.sequencial_conta_corrente = :sequencial_conta_corrente\n"
        "   AND mb.sequencial_movimento_bancario IN\n"
        "       (SELECT numero FROM vanto.clausula_in WHERE chave = 4)\n"
        "   AND NOT EXISTS (SELECT P.VALOR_LIQUIDO FROM VANTO_FIN.PAGAMENTO_TITULO P\n"
        "                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO =\n"
        "                          mb.sequencial_movimento_bancario\n"
        "                      AND P.SEQUENCIAL_TITULO_PAGAR > 0 )\n"
        "ORDER BY DOCUMENTO, DATA");
    return sql;
}

QString Money(qint64 cents) {
    return ChequeAmount(cents);
}

// 1250 cents with the description "JUROS" gives "12,50 (JUROS)", and with an empty one just
// "12,50".
QString WithDescription(qint64 cents, const QString& description) {
    return description.isEmpty()
               ? Money(cents)
               : Money(cents) + QStringLiteral(" (") + description + QLatin1Char(')');
}

// Only a to z become capitals, as on the cheque.
QString UpperAToZ(QString text) {
    for (QChar& c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return text;
}

} // namespace

// Returns the receipts ordered by document and date. Keys that belong to another account or
// company are dropped by the statement without an error, so fewer rows than keys can come back.
std::vector<ReceiptRow> ReceiptRows(const std::vector<qint64>& movimentos, qint64 account,
                                    qint64 company) {
    std::vector<ReceiptRow> rows;
    // An empty selection ends before the key list or the database is touched.
    if (movimentos.empty()) {
        return rows;
    }
    FillMovementKeys(movimentos);
    // Only the value 1 turns the bank condition on.
    const bool banksRequired =
        data::ReadSystemParameter(QStringLiteral("obrigatorio_banco_pagar")).toInt() == 1;
    data::Query query;
    query.SetSql(ReceiptSql(banksRequired));
    query.Bind(QStringLiteral("empresa"), company);
    query.Bind(QStringLiteral("sequencial_conta_corrente"), account);
    query.Open();
    while (query.Next()) {
        ReceiptRow row;
        row.movimento = query.Value(QStringLiteral("sequencial_movimento_bancario")).toLongLong();
        row.documento = Text(query, "documento");
        row.data = data::ToDate(query.Value(QStringLiteral("data")));
        row.descricaoAcrescimo1 = Text(query, "descricao_acrescimo1");
        row.descricaoAcrescimo2 = Text(query, "descricao_acrescimo2");
        row.descricaoDesconto1 = Text(query, "descricao_desconto1");
        row.descricaoDesconto2 = Text(query, "descricao_desconto2");
        // Amounts are held as whole cents from here on, so no rounding builds up before they are
        // formatted.
        row.valorBruto = Cents(query, "valor_bruto");
        row.acrescimo1 = Cents(query, "acrescimo1");
        row.acrescimo2 = Cents(query, "acrescimo2");
        row.desconto1 = Cents(query, "desconto1");
        row.desconto2 = Cents(query, "desconto2");
        row.valorLiquido = Cents(query, "valor_liquido");
        // Comes from the movement itself, while valorLiquido is the sum of the payments in the
        // row. ReceiptLines writes this one in words and the other in figures.
        row.liquido = Cents(query, "liquido");
        row.razaoSocial = Text(query, "razao_social");
        row.endereco = Text(query, "endereco");
        row.uf = Text(query, "uf");
        row.cidade = Text(query, "cidade");
        row.cgc = Text(query, "cgc");
        row.razaoSocialEmpresa = Text(query, "razao_social_empresa");
        row.cidadeEmpresa = Text(query, "cidade_empresa");
        row.relacaoTitulos = Text(query, "relacao_titulos");
        row.nomeBanco = Text(query, "nome_banco");
        rows.push_back(row);
    }
    return rows;
}

// BuildReceipts styles these lines by their index: 0 is the title, and wider gaps follow 0, 3, 7
// and 11, which end the title, the introduction, the amounts and the payee's data. Adding,
// removing or moving a line means adjusting those indexes. A missing value leaves its line in
// place, so the indexes hold for every row.
QStringList ReceiptLines(const ReceiptRow& row) {
    return {
        QStringLiteral("R E C I B O"),
        QStringLiteral("Recebemos de ") + row.razaoSocialEmpresa.toUpper(),
        QStringLiteral("A Importância de : ") +
            UpperAToZ(text::AmountInWords(static_cast<double>(row.liquido) / 100.0)),
        QStringLiteral("Referente a: ") + row.relacaoTitulos,
        QStringLiteral("VALOR............... R$ ") + Money(row.valorBruto),
        QStringLiteral("ACRÉSCIMOS.......... R$ ") +
            WithDescription(row.acrescimo1, row.descricaoAcrescimo1) + QStringLiteral("  ") +
            WithDescription(row.acrescimo2, row.descricaoAcrescimo2),
        QStringLiteral("DESCONTOS........... R$ ") +
            WithDescription(row.desconto1, row.descricaoDesconto1) + QStringLiteral("  ") +
            WithDescription(row.desconto2, row.descricaoDesconto2),
        QStringLiteral("LÍQUIDO............. R$ ") + Money(row.valorLiquido),
        row.razaoSocial,
        row.endereco,
        row.cidade + QStringLiteral(" ") + row.uf,
        QStringLiteral("CNPJ/CPF ") + row.cgc,
        QStringLiteral("NUMERO DO CHEQUE: ") + row.documento,
        QStringLiteral("Banco: ") + row.nomeBanco,
        row.cidadeEmpresa.toUpper() + QStringLiteral(", ") +
            row.data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") +
            text::MonthNamePt(row.data.month()).toUpper() + QStringLiteral(" de ") +
            row.data.toString(QStringLiteral("yyyy")),
    };
}

// Makes one document with a page break between receipts. The caller owns it, and no rows give an
// empty document.
std::unique_ptr<QTextDocument> BuildReceipts(const std::vector<ReceiptRow>& rows) {
    auto document = std::make_unique<QTextDocument>();
    QFont font = document->defaultFont();
    font.setPointSize(11);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    bool first = true;
    for (const ReceiptRow& row : rows) {
        const QStringList lines = ReceiptLines(row);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QTextBlockFormat block;
            QTextCharFormat chars;
            if (i == 0) {
                block.setAlignment(Qt::AlignHCenter);
                chars.setFontWeight(QFont::Bold);
                chars.setFontPointSize(16);
                // The break is tied to the title line of each receipt after the first, so the
                // document doesn't open with a blank page.
                if (!first) {
                    block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                }
            } else {
                chars.setFontWeight(QFont::Normal);
                chars.setFontPointSize(11);
            }
            block.setBottomMargin(i == 0 || i == 3 || i == 7 || i == 11 ? 14 : 4);
            // A new QTextDocument already contains one empty block. The first title reuses it,
            // since inserting another would leave an empty line at the top.
            if (first && i == 0) {
                cursor.setBlockFormat(block);
            } else {
                cursor.insertBlock(block);
            }
            cursor.insertText(lines[i], chars);
        }
        first = false;
    }
    return document;
}

void RunReceipts(const std::vector<qint64>& selected, qint64 account, bool print) {
    if (!ui::Ui().PrinterSetup()) {
        return;
    }
    if (print && !ui::Ui().PrinterSetup()) {
        return;
    }
    // An empty selection ends quietly, with no message and no preview.
    if (selected.empty()) {
        return;
    }
    // The receipts are limited to the current company as well as to the account passed in.
    const std::vector<ReceiptRow> rows = ReceiptRows(selected, account, data::CurrentCompany());
    const std::unique_ptr<QTextDocument> document = BuildReceipts(rows);
    // The document is passed by reference and is destroyed when this function returns.
    ui::Ui().ShowReport(QStringLiteral("Recibo"), *document);
}

} // namespace vanto::printing
