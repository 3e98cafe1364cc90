#include "print_command.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/services.h"
#include "data/sql_dataset.h"
#include "host_session.h"
#include "printing/dot_matrix_page.h"
#include "printing/printer_device.h"
#include "vantofin/invoice_screen.h"
#include "vantofin/page_printer.h"

#include <QFileInfo>

namespace vanto::host {

namespace {

struct Form {
    const char* key;
    const char* entry;
    const char* caption;
};

constexpr Form kForms[] = {
    {"brasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", "Boletos Banco do Brasil"},
    {"bradesco", "ex_imprime_boletos_nota_saida_bradesco", "Boletos Bradesco"},
    {"credinosp", "ex_imprime_boletos_nota_saida_credinosp", "Boletos Credinosp"},
    {"real", "ex_imprime_boletos_nota_saida_real", "Boletos Real"},
    {"quendor", "ex_impressao_boleto_quendor", "Boletos Quendor"},
};

constexpr Form kFirms[] = {
    {"mirtavalde", "ex_impressao_duplicata_mirtavalde", "Duplicatas Mirtavalde"},
    {"porvelina", "ex_impressao_duplicata_porvelina", "Duplicatas Porvelina"},
};

template <std::size_t N>
const Form& Find(const Form (&forms)[N], const QString& key, const char* what) {
    for (const Form& form : forms) {
        if (key.compare(QLatin1String(form.key), Qt::CaseInsensitive) == 0) {
            return form;
        }
    }
    QStringList known;
    for (const Form& form : forms) {
        known << QLatin1String(form.key);
    }
    throw Error(QStringLiteral("Unknown %1 \"%2\"; known: %3.")
                    .arg(QLatin1String(what), key, known.join(QStringLiteral(", "))));
}

qint64 InvoiceNumber(const QString& invoice) {
    bool ok = false;
    const qint64 number = invoice.toLongLong(&ok);
    if (!ok || number <= 0) {
        throw Error(QStringLiteral("An invoice number is wanted, not \"%1\".").arg(invoice));
    }
    return number;
}

// The invoice's key and how many open receivable titles it has.
std::pair<qint64, qint64> InvoiceKey(qint64 number) {
    data::Query query;
    query.Add(QStringLiteral("SELECT NF.SEQUENCIAL_NOTA_SAIDA,"))
        .Add(QStringLiteral("       (SELECT COUNT(*) FROM VANTO_FIN.TITULO_RECEBER TR"))
        .Add(QStringLiteral("         WHERE TR.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA"))
        .Add(QStringLiteral("           AND TR.DATA_BAIXA IS NULL) AS TITULOS"))
        .Add(QStringLiteral("  FROM VANTO_FIS.NOTA_SAIDA NF WHERE NF.NOTA_SAIDA = :nota"));
    query.Bind(QStringLiteral("nota"), number);
    if (!query.OpenFirst()) {
        throw Error(QStringLiteral("There is no invoice %1.").arg(number));
    }
    return {query.Value(0).toLongLong(), query.Value(1).toLongLong()};
}

QString SlipSql() {
    return QStringLiteral(
        "SELECT :primeiro AS NUMERO_PRIMEIRO_BOLETO, TR.SEQUENCIAL_TITULO_RECEBER,\n"
        "       TR.DATA_VENCIMENTO, TR.DATA_EMISSAO, TR.NUMERO_TITULO, TR.VALOR, TR.MORA_DIARIA,\n"
        "       CASE WHEN TR.VALOR <> 0 THEN TR.MORA_DIARIA / TR.VALOR ELSE 0 END AS MORA,\n"
        "       E.CGC AS CNPJ, C.RAZAO_SOCIAL || ' - ' || C.CGC AS NOME_CGC_CLIENTE,\n"
        "       C.RAZAO_SOCIAL, C.CGC AS CNPJ_CLIENTE,\n"
        "       COALESCE(C.ENDERECO_COBRANCA || ', ' || C.NUMERO_COBRANCA,\n"
        "                C.ENDERECO || ', ' || C.NUMERO) AS ENDERECO,\n"
        "       COALESCE(C.BAIRRO_COBRANCA, C.BAIRRO) AS BAIRRO,\n"
        "       COALESCE(C.CEP_COBRANCA, C.CEP) AS CEP, CI.DESCRICAO AS CIDADE, CI.UF,\n"
        "       C.CODIGO_CLIENTE || '/' || COALESCE(R.CODIGO_REPRESENTANTE || '', '')\n"
        "           AS CODIGO_CLIENTE_REPRESENTANTE,\n"
        "       C.CODIGO_CLIENTE, R.CODIGO_REPRESENTANTE,\n"
        "       TR.DESCONTO AS VALOR_DESCONTO, TR.DATA_DESCONTO,\n"
        "       COALESCE(ES.VALOR_MINIMO_BOLETO, 0) AS VALOR_MINIMO_BOLETO,\n"
        "       COALESCE(ES.TAXA_ADICIONAL, 0) AS TAXA_ADICIONAL,\n"
        "       ES.OBSERVACAO AS OBSERVACAO_ESPECIE\n"
        "  FROM VANTO_FIN.TITULO_RECEBER TR\n"
        "  JOIN VANTO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA\n"
        "  JOIN VANTO_FIS.CLIENTE C ON C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
        "  LEFT JOIN VANTO_FIS.CIDADE CI\n"
        "         ON CI.CODIGO_CIDADE = COALESCE(C.CODIGO_CIDADE_COBRANCA, C.CODIGO_CIDADE)\n"
        "  LEFT JOIN VANTO_FIS.REPRESENTANTE R\n"
        "         ON R.CODIGO_REPRESENTANTE = TR.CODIGO_REPRESENTANTE\n"
        "  LEFT JOIN VANTO_FIN.ESPECIE_COBRANCA ES\n"
        "         ON ES.CODIGO_ESPECIE_COBRANCA = TR.CODIGO_ESPECIE_COBRANCA\n"
        " WHERE TR.SEQUENCIAL_NOTA_SAIDA = :nota AND TR.DATA_BAIXA IS NULL\n"
        " ORDER BY TR.SEQUENCIAL_TITULO_RECEBER");
}

// The series goes on after the highest bank number a receivable already carries.
qint64 NextBankNumber() {
    data::Query query;
    query.Add(QStringLiteral("SELECT COALESCE(MAX(CAST(NUMERO_TITULO_BANCO AS INTEGER)), 0) + 1"))
        .Add(QStringLiteral("  FROM VANTO_FIN.TITULO_RECEBER"));
    query.OpenFirst();
    return query.Value(0).toLongLong();
}

QString OutputFolder(HostSession& session) {
    return QFileInfo(session.Options().databasePath).absolutePath();
}

} // namespace

QStringList SlipForms() {
    QStringList keys;
    for (const Form& form : kForms) {
        keys << QLatin1String(form.key);
    }
    return keys;
}

QStringList DuplicataFirms() {
    QStringList keys;
    for (const Form& firm : kFirms) {
        keys << QLatin1String(firm.key);
    }
    return keys;
}

int PrintSlips(HostSession& session, const QString& form, const QString& invoice,
               const std::function<void(const QString&)>& announce) {
    const Form& chosen = Find(kForms, form, "slip form");
    const auto [key, titles] = InvoiceKey(InvoiceNumber(invoice));
    if (titles == 0) {
        throw Error(QStringLiteral("Invoice %1 has no open receivable titles.").arg(invoice));
    }
    data::SqlDataset slips;
    slips.SetSql(SlipSql());
    slips.Bind(QStringLiteral("primeiro"), NextBankNumber());
    slips.Bind(QStringLiteral("nota"), key);
    slips.Open();
    printing::DotMatrixPage page(printing::PageOutput{QLatin1String(chosen.caption),
                                                      OutputFolder(session), announce,
                                                      printing::InstalledPrinterCommand()});
    auto entry = reinterpret_cast<SlipEntry>(session.Entry(QLatin1String(chosen.entry)));
    vantofin::Dataset* dataset = &slips;
    vantofin::TRDprint* printer = &page;
    return HostSession::CallSite([&] { entry(&dataset, &printer); });
}

QString DuplicataBaseSql() {
    return QStringLiteral(
        "SELECT NF.NOTA_SAIDA, NF.DATA_EMISSAO, TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO,\n"
        "       TR.VALOR, TR.DATA_VENCIMENTO, C.RAZAO_SOCIAL,\n"
        "       C.ENDERECO || ', ' || C.NUMERO AS ENDERECO, CI.DESCRICAO, CI.UF, C.CEP,\n"
        "       C.CGC, C.INSCRICAO_ESTADUAL\n"
        "  FROM VANTO_FIS.NOTA_SAIDA NF\n"
        "  JOIN VANTO_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_NOTA_SAIDA = "
        "NF.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN VANTO_FIS.CLIENTE C ON C.CODIGO_CLIENTE = NF.CODIGO_CLIENTE\n"
        "  LEFT JOIN VANTO_FIS.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE\n"
        " WHERE TR.DATA_BAIXA IS NULL");
}

QString DuplicataWithoutTitlesSql() {
    return QStringLiteral(
        "SELECT NF.NOTA_SAIDA, NF.DATA_EMISSAO, NF.VALOR_TOTAL AS VALOR,\n"
        "       NF.NOTA_SAIDA || '' AS NUMERO_TITULO, NF.DATA_EMISSAO AS DATA_VENCIMENTO,\n"
        "       C.RAZAO_SOCIAL, C.ENDERECO || ', ' || C.NUMERO AS ENDERECO, CI.DESCRICAO, CI.UF,\n"
        "       C.CEP, C.CGC, C.INSCRICAO_ESTADUAL\n"
        "  FROM VANTO_FIS.NOTA_SAIDA NF\n"
        "  JOIN VANTO_FIS.CLIENTE C ON C.CODIGO_CLIENTE = NF.CODIGO_CLIENTE\n"
        "  LEFT JOIN VANTO_FIS.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE\n"
        " WHERE 1 = 1");
}

QString ShippingListSql() {
    return QStringLiteral("SELECT COUNT(*) AS QUANTIDADE FROM VANTO_FIS.NOTA_SAIDA\n"
                          " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

QString InvoiceSql() {
    return QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO\n"
                          "  FROM VANTO_FIS.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :nota");
}

int PrintDuplicatas(HostSession& session, const QString& firm, const QString& invoice,
                    const std::function<void(const QString&)>& announce) {
    const Form& chosen = Find(kFirms, firm, "duplicata firm");
    const qint64 key = InvoiceKey(InvoiceNumber(invoice)).first;
    data::SqlDataset duplicatas;
    data::SqlDataset current;
    current.SetSql(InvoiceSql());
    current.Bind(QStringLiteral("nota"), key);
    current.Open();
    data::SqlDataset shippingList;
    shippingList.SetSql(ShippingListSql());
    vantofin::TF_Nota_Faturada screen;
    screen.Q_Impressao_Duplicata = &duplicatas;
    screen.DuplicataSql = DuplicataBaseSql();
    screen.DuplicataSqlSemTitulo = DuplicataWithoutTitlesSql();
    screen.Q_Nota_Faturada = &current;
    screen.Q_Romaneio = &shippingList;
    data::SqlDataset notes;
    screen.Q_Observacao = &notes;
    printing::DotMatrixPage page(printing::PageOutput{QLatin1String(chosen.caption),
                                                      OutputFolder(session), announce,
                                                      printing::InstalledPrinterCommand()});
    screen.RDprint = &page;
    data::KeyListClear(0);
    data::KeyListAdd(0, key);
    // The receivable titles of the invoice, for the firms that print by title.
    data::KeyListClear(2);
    data::Query titles;
    titles.Add(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM VANTO_FIN.TITULO_RECEBER"))
        .Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :nota"));
    titles.Bind(QStringLiteral("nota"), key);
    titles.Open();
    while (titles.Next()) {
        data::KeyListAdd(2, titles.Value(0).toLongLong());
    }
    titles.Close();
    auto entry = reinterpret_cast<DuplicataEntry>(session.Entry(QLatin1String(chosen.entry)));
    vantofin::TF_Nota_Faturada* pointer = &screen;
    return HostSession::CallSite([&] { entry(&pointer); });
}

} // namespace vanto::host
