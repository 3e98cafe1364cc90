/*
 * Prints duplicatas for receivable titles along two separate paths. One turns the rows of the
 * screen's duplicata query into a byte stream, laid out line by line, and hands it to the printer
 * in one piece. The other places texts by row and column on the screen's page object and closes
 * one document per title. Both reuse the same screen dataset but set its statement before opening
 * it. Their rows depend on key lists in VANTO.CLAUSULA_IN, which must be filled beforehand, and
 * both mark titles before the hand-over and commit after it.
 */
#include "printing/slips/duplicatas.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/services.h"
#include "data/transaction.h"
#include "printing/slips/invoice_slips.h"
#include "remittance/bank_file.h"
#include "text/amount_in_words.h"
#include "text/money.h"
#include "text/text.h"
#include "vantofin/ui.h"

#include <QDate>
#include <cstdlib>
#include <vector>

namespace vanto::printing {

using vantofin::Dataset;

namespace {

const QByteArray kCrLf("\r\n");

// A null column becomes an empty string, so a missing value leaves a blank on the form and the
// rest is still printed.
QString Text(const Dataset& row, const char* column) {
    const QVariant value = row.Field(QLatin1String(column));
    return value.isNull() ? QString() : value.toString();
}

// Only the letters a to z become capitals; accented letters stay as they are.
QString UpperAToZ(QString text) {
    // Works in place on ASCII letters only: "três reais" becomes "TRêS REAIS". A toUpper call
    // would change the accented letter as well.
    for (QChar& c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return text;
}

// Collects the printed form as bytes. Each Add or AddRaw is exactly one paper row, so adding or
// dropping a call moves everything printed below it.
class Lines {
public:
    void Add(const QString& line) {
        // Windows-1252 uses one byte per character, so blanks counted in characters by PadSpaces
        // are also columns at the printer.
        bytes_ += remittance::EncodeWindows1252(line);
        bytes_ += kCrLf;
    }
    // Takes control bytes that must reach the printer without text encoding. The CR LF is still
    // added, so a control sequence uses up a row of the form.
    void AddRaw(const QByteArray& line) {
        bytes_ += line;
        bytes_ += kCrLf;
    }
    void Empty(int count) {
        for (int i = 0; i < count; ++i) {
            bytes_ += kCrLf;
        }
    }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// The base statement must end inside a WHERE clause and know the invoice table as nf, because a
// condition starting with "and" and the ordering are appended to it. Key list 0 picks the
// invoices, so an empty list gives no rows.
void Rebuild(Dataset& query, const QString& base) {
    query.Close();
    query.SetSql(base);
    query.AddSql(QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM "
                                "VANTO.CLAUSULA_IN WHERE CHAVE = 0) "));
    query.AddSql(QStringLiteral("order by nf.nota_saida"));
    query.Open();
}

// Turns a dataset the screen does not have into an Error that names it, before anything
// dereferences the pointer.
Dataset& Member(Dataset* dataset, const char* name) {
    if (dataset == nullptr) {
        throw Error(
            QStringLiteral("A tela de notas faturadas não tem %1.").arg(QLatin1String(name)));
    }
    return *dataset;
}

} // namespace

// There is no form feed: the row count alone puts the next duplicata on its form. Each one takes 1
// + 4 + 1 + 3 + 1 + 6 + 6 + 2 + 3 + 9 = 36 rows, counting the control line at its top, so a row
// added in one place must be taken away in another. The walk leaves the dataset at its end, and a
// caller that needs the rows again must call First.
QByteArray MirtavaldeBytes(Dataset& duplicatas) {
    using text::PadSpaces;
    Lines out;
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
        const Dataset& row = duplicatas;
        out.AddRaw(QByteArray("\x1b\x0f"));
        out.Empty(4);
        out.Add(PadSpaces(90) + DateText(row.Field(QStringLiteral("data_emissao"))));
        out.Empty(3);
        // Padded with zeros to six digits, so 1234 prints as 001234 and the amount after it starts
        // in the same column as for 123456.
        const QString invoice = QStringLiteral("%1").arg(
            row.Field(QStringLiteral("nota_saida")).toLongLong(), 6, 10, QLatin1Char('0'));
        // The gaps between the fields are fixed numbers of blanks, so a field starts where the one
        // before it ends plus the gap.
        out.Add(PadSpaces(38) + invoice + PadSpaces(17) +
                NumberStyle(row.Field(QStringLiteral("valor")), 2) + PadSpaces(17) +
                Text(row, "numero_titulo") + PadSpaces(9) +
                DateText(row.Field(QStringLiteral("data_vencimento"))));
        out.Empty(6);
        const QString city = text::TrimSpaces(Text(row, "descricao"));
        out.Add(PadSpaces(47) + Text(row, "razao_social"));
        out.Add(PadSpaces(47) + Text(row, "endereco"));
        out.Add(PadSpaces(47) + city + PadSpaces(54) + Text(row, "uf"));
        out.Add(PadSpaces(47) + city + QStringLiteral(" - ") + Text(row, "uf") + PadSpaces(43) +
                Text(row, "cep"));
        out.Add(PadSpaces(47) + Text(row, "endereco"));
        out.Add(PadSpaces(47) + Text(row, "cgc") + PadSpaces(43) + Text(row, "inscricao_estadual"));
        out.Empty(2);
        const QString words = text::AmountInWords(row.Field(QStringLiteral("valor")).toDouble());
        // The words are cut by position, not at spaces: characters 0 to 89, 90 to 179 and 180 to
        // 269. Past the end mid gives an empty text, but the row is still written, which keeps the
        // 36-row count for short amounts.
        for (int piece = 0; piece < 3; ++piece) {
            out.Add(PadSpaces(47) + UpperAToZ(words.mid(piece * 90, 90)));
        }
        out.Empty(9);
    }
    // Written once after the last duplicata, outside the 36 rows. With no rows in the query it is
    // the whole result.
    out.AddRaw(QByteArray("\x1b\x12"));
    return out.Bytes();
}

// Works in a fixed order: build the query, turn its rows into bytes, collect the titles, mark
// them, send the bytes, commit. The bytes are complete before the transaction starts, so an error
// while formatting a row leaves the database and the printer untouched.
void PrintMirtavaldeDuplicatas(vantofin::TF_Nota_Faturada& screen, const PrinterCommand& printer) {
    Dataset& duplicatas = Member(screen.Q_Impressao_Duplicata, "Q_Impressao_Duplicata");
    Rebuild(duplicatas, screen.DuplicataSql);
    // The other two datasets are asked for only when the first statement gives no rows, so a
    // screen without them can still print ordinary titles.
    if (duplicatas.Eof()) {
        Dataset& invoice = Member(screen.Q_Nota_Faturada, "Q_Nota_Faturada");
        Dataset& shippingList = Member(screen.Q_Romaneio, "Q_Romaneio");
        shippingList.Close();
        // The shipping list is looked up for the invoice the screen currently stands on, and must
        // be closed before it is opened again with the new key.
        shippingList.Bind(QStringLiteral("SEQUENCIAL_ROMANEIO"),
                          invoice.Field(QStringLiteral("SEQUENCIAL_ROMANEIO")));
        shippingList.Open();
        if (!shippingList.Eof() &&
            shippingList.Field(QStringLiteral("QUANTIDADE")).toLongLong() > 0) {
            // Replaces the statement in the same dataset, so the code below reads either result in
            // the same way.
            Rebuild(duplicatas, screen.DuplicataSqlSemTitulo);
        }
    }
    const QByteArray bytes = MirtavaldeBytes(duplicatas);

    std::vector<QVariant> titles;
    // A result without this column leaves the list empty: the duplicatas are printed and no title
    // is marked.
    const bool hasTitles = duplicatas.HasField(QStringLiteral("sequencial_titulo_receber"));
    // Second walk over the same rows, since MirtavaldeBytes left the dataset at its end. Null keys
    // are skipped because they name no title to update.
    for (duplicatas.First(); hasTitles && !duplicatas.Eof(); duplicatas.Next()) {
        const QVariant title = duplicatas.Field(QStringLiteral("sequencial_titulo_receber"));
        if (!title.isNull()) {
            titles.push_back(title);
        }
    }
    // Marked in the same unit as the hand-over: a printer that refuses the file leaves every
    // duplicata waiting for printing.
    data::Transaction unit;
    // The condition on 'G' keeps titles in another state as they are, so printing one again that
    // is already 'I' changes nothing. The number of updated rows is not checked, and such a title
    // raises no error.
    for (const QVariant& title : titles) {
        data::Query mark;
        mark.Add(QStringLiteral("UPDATE vanto_fin.titulo_receber"))
            .Add(QStringLiteral("SET situacao_duplicata = 'I'"))
            .Add(QStringLiteral("WHERE sequencial_titulo_receber = :p_sequencial_titulo_receber"))
            .Add(QStringLiteral("AND situacao_duplicata = 'G'"));
        mark.Bind(QStringLiteral("p_sequencial_titulo_receber"), title);
        mark.Exec();
    }
    // Must stay between the updates and the commit: an exception here skips Commit, and a failed
    // update above means nothing is sent.
    SendBytesToPrinter(printer, bytes);
    unit.Commit();
}

// Punctuation already in the document is dropped first, so formatted and plain numbers give the
// same text. Only type "J", with surrounding blanks ignored, gets the longer company layout; every
// other value, an empty one included, gets the personal one.
QString TaxpayerNumber(const QString& document, const QString& personType) {
    const QString digits = text::DigitsOnly(document);
    if (personType.trimmed() != QLatin1String("J")) {
        // Restores leading zeros lost in storage: 1234567890 becomes 01234567890 and prints as
        // 012.345.678-90.
        const QString d = digits.rightJustified(11, QLatin1Char('0'));
        return QStringLiteral("%1.%2.%3-%4").arg(d.left(3), d.mid(3, 3), d.mid(6, 3), d.mid(9));
    }
    // The same for 14 digits: 1234567000189 becomes 01234567000189 and prints as
    // 01.234.567/0001-89.
    const QString d = digits.rightJustified(14, QLatin1Char('0'));
    return QStringLiteral("%1.%2.%3/%4-%5")
        .arg(d.left(2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12));
}

namespace {

// PrintPorvelinaPage reads these columns by name, so an alias changed here must change there too.
// The customer is an inner join, and a title without one is not printed; city, representative,
// bank, collection type and invoice are left joins and may be missing. The configuration value 'O'
// selects the original due date instead of the current one. Settled titles, those with data_baixa
// set, are left out even when key list 2 names them.
QString PorvelinaSql() {
    return QStringLiteral(
        "select titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.data_emissao,\n"
        "       case when (select cfg.impressao_vencimento_fat from vanto.config_vanto cfg) = 'O'\n"
        "            then titulo.data_vencimento_original else titulo.data_vencimento end\n"
        "           as data_vencimento,\n"
        "       titulo.valor, titulo.desconto, titulo.data_desconto,\n"
        "       especie.descricao as descricao_especie_cobranca, cliente.razao_social,\n"
        "       cliente.endereco || coalesce(', ' || cliente.numero, '') as endereco,\n"
        "       cliente.cep, cliente.cgc, cliente.tipo_pessoa, cliente.inscricao_estadual,\n"
        "       coalesce(cliente.endereco_cobranca, cliente.endereco)\n"
        "           || coalesce(', ' || coalesce(cliente.numero_cobranca, cliente.numero), '')\n"
        "           || ' - CEP.' || coalesce(cliente.cep_cobranca, cliente.cep, '')\n"
        "           || coalesce(' - ' || cidade_cobranca.descricao, '')\n"
        "           || coalesce('-' || cidade_cobranca.uf, '') as praca_pagamento,\n"
        "       coalesce(cliente.bairro_cobranca, cliente.bairro, ' - ') as bairro_cobranca,\n"
        "       cidade.descricao, cidade.uf,\n"
        "       coalesce(representante.codigo_representante || ' - ' || representante.nome, '')\n"
        "           as representante,\n"
        "       coalesce(banco.codigo_banco || ' - ' || banco.nome, '') as banco,\n"
        "       titulo.abatimento, nota.data_saida\n"
        "  from vanto_fin.titulo_receber titulo\n"
        "  join vanto_fis.cliente cliente on cliente.codigo_cliente = titulo.codigo_cliente\n"
        "  left join vanto_fis.cidade cidade on cidade.codigo_cidade = cliente.codigo_cidade\n"
        "  left join vanto_fis.cidade cidade_cobranca\n"
        "         on cidade_cobranca.codigo_cidade =\n"
        "            coalesce(cliente.codigo_cidade_cobranca, cliente.codigo_cidade)\n"
        "  left join vanto_fin.especie_cobranca especie\n"
        "         on especie.codigo_especie_cobranca = titulo.codigo_especie_cobranca\n"
        "  left join vanto_fis.representante representante\n"
        "         on representante.codigo_representante = titulo.codigo_representante\n"
        "  left join vanto_fin.banco banco on banco.codigo_banco = titulo.codigo_banco\n"
        "  left join vanto_fis.nota_saida nota\n"
        "         on nota.sequencial_nota_saida = titulo.sequencial_nota_saida\n"
        " where 1 = 1\n"
        "and titulo.data_baixa is null\n"
        "and titulo.sequencial_titulo_receber in ( select numero from vanto.clausula_in where "
        "chave = 2 ) \n"
        "order by titulo.sequencial_titulo_receber");
}

// The commercial-agreement remark: an instruction that changes the amount, on an order with a
// contractual discount.
QString AgreementRemark(const QVariant& title) {
    // The count covers instructions of this title whose type has campo_modificacao 'A' and whose
    // order has at least one item with a contractual discount above zero. Without a match the
    // remark is empty and only the rebate amount is printed.
    data::Query query;
    query.Add(QStringLiteral("select count(*) from vanto_fin.instrucao_cobranca ic"))
        .Add(QStringLiteral("  join vanto_fin.tipo_instrucao_cobranca tic"))
        .Add(QStringLiteral("    on tic.codigo_tipo_instrucao = ic.codigo_tipo_instrucao"))
        .Add(QStringLiteral(" where ic.sequencial_titulo_receber = :seq"))
        .Add(QStringLiteral("   and tic.campo_modificacao = 'A'"))
        .Add(QStringLiteral("   and exists (select 1 from vanto_fis.item_pedido ip"))
        .Add(QStringLiteral("                where ip.sequencial_pedido = ic.sequencial_pedido"))
        .Add(QStringLiteral("                  and ip.desconto_contratual > 0)"));
    query.Bind(QStringLiteral("seq"), title);
    return query.OpenFirst() && query.Value(0).toLongLong() > 0
               ? QStringLiteral("REF. ACORDO COMERCIAL")
               : QString();
}

// The found flag tells a title without a property from a property with empty fields. Once it is
// set, the page prints the property's values even where they are empty, and does not mix in the
// customer's.
struct RuralProperty {
    bool found = false;
    QString registration, address, city, postcode, state;
};

// Goes from the title to its point-of-sale record and from there to the property. Only the first
// row is read; without one, found stays false and the customer's own address is used.
RuralProperty PropertyOf(const QVariant& title) {
    data::Query query;
    query.Add(QStringLiteral("select pr.inscricao_produtor, pr.endereco, pr.cidade, pr.cep, pr.uf"))
        .Add(QStringLiteral("  from vanto_fin.relacionamento_titulo_receber rt"))
        .Add(QStringLiteral("  join vanto_fin.venda_pdv v on v.sequencial_venda_pdv = "
                            "rt.sequencial_venda_pdv"))
        .Add(QStringLiteral("  join vanto_coop.propriedade_rural pr"))
        .Add(QStringLiteral("    on pr.id_propriedade_rural = v.id_propriedade_rural"))
        .Add(QStringLiteral(" where rt.sequencial_titulo_receber = :p_sequencial_titulo_receber"));
    query.Bind(QStringLiteral("p_sequencial_titulo_receber"), title);
    RuralProperty property;
    if (query.OpenFirst()) {
        property.found = true;
        property.registration = query.Value(0).toString();
        property.address = query.Value(1).toString();
        property.city = query.Value(2).toString();
        property.postcode = query.Value(3).toString();
        property.state = query.Value(4).toString();
    }
    return property;
}

QString Upper(const QString& text) {
    return text.toUpper();
}

// Opens no transaction of its own. PrintPorvelinaDuplicatas calls it inside its unit, so the mark
// lasts only if that unit commits.
void MarkPrinted(const QVariant& title) {
    data::Query mark;
    mark.Add(QStringLiteral("UPDATE vanto_fin.titulo_receber"))
        .Add(QStringLiteral("SET situacao_duplicata = 'I'"))
        .Add(QStringLiteral("WHERE sequencial_titulo_receber = :p_sequencial_titulo_receber"))
        .Add(QStringLiteral("AND situacao_duplicata = 'G'"));
    mark.Bind(QStringLiteral("p_sequencial_titulo_receber"), title);
    mark.Exec();
}

// Fills one page that the caller has already opened, and neither closes nor aborts it. The first
// number of each Imp or ImpF call is the row and the second the column on the form. The notes
// dataset must already hold its statement, since only the title key is bound here.
void PrintPorvelinaPage(vantofin::TRDprint& page, const Dataset& row, Dataset& notes,
                        const QString& conditions) {
    using vantofin::comp12;
    using vantofin::comp17;
    const QVariant title = row.Field(QStringLiteral("sequencial_titulo_receber"));
    const QDate issued = data::ToDate(row.Field(QStringLiteral("data_emissao")));
    const QString month = Upper(text::MonthNamePt(issued.month()));
    const QString year = issued.toString(QStringLiteral("yyyy"));
    page.Imp(7, 56,
             issued.toString(QStringLiteral("dd")) + QStringLiteral(" DE ") + month +
                 QStringLiteral(" DE ") + year);
    page.Imp(9, 7, month);
    page.Imp(9, 22, year);
    const QString number = Text(row, "numero_titulo");
    page.ImpF(11, 29, number, comp17);
    page.Imp(11, 38, QStringLiteral("R$"));
    page.Imp(11, 41, text::RightAlignText(NumberStyle(row.Field(QStringLiteral("valor")), 2), 10));
    page.ImpF(11, 53, number, comp17);
    const QString due = DateText(row.Field(QStringLiteral("data_vencimento")));
    // A title due on its issue date is payable on presentation, so the form shows that wording
    // instead of a date. The comparison is made on the formatted texts.
    page.ImpF(11, 62,
              due == DateText(row.Field(QStringLiteral("data_emissao")))
                  ? QStringLiteral("C/Apresen.")
                  : due,
              comp12);
    const QVariant rebate = row.Field(QStringLiteral("abatimento"));
    const QVariant discount = row.Field(QStringLiteral("desconto"));
    // Discount and rebate share row 13, and the rebate wins: with a rebate of 10,00 and a discount
    // of 5,00 only the rebate is printed. The discount and its date appear only when there is no
    // rebate.
    if (text::AmountToCents(rebate) <= 0 && text::AmountToCents(discount) > 0) {
        page.Imp(13, 38, NumberStyle(discount, 2));
        page.Imp(13, 60, DateText(row.Field(QStringLiteral("data_desconto"))));
    }
    if (text::AmountToCents(rebate) > 0) {
        page.ImpF(13, 36,
                  QStringLiteral("R$ ") + NumberStyle(rebate, 2) + QLatin1Char(' ') +
                      AgreementRemark(title),
                  comp17);
    }
    page.ImpF(14, 38, conditions, comp17);
    page.Imp(15, 39, Text(row, "razao_social"));
    // Looked up once per title; address, city, postcode, state and registration below all follow
    // the same found flag.
    const RuralProperty property = PropertyOf(title);
    page.Imp(16, 39, property.found ? property.address : Text(row, "ENDERECO"));
    page.Imp(17, 39, property.found ? property.city : Text(row, "descricao"));
    page.ImpF(17, 66, property.found ? property.postcode : Text(row, "cep"), comp17);
    page.ImpF(17, 77, (property.found ? property.state : Text(row, "uf")) + QLatin1Char(' '),
              comp17);
    page.ImpF(18, 39, Text(row, "praca_pagamento").left(70), comp17);
    page.ImpF(19, 39, Text(row, "bairro_cobranca").left(50), comp17);
    page.ImpF(20, 39, TaxpayerNumber(Text(row, "cgc"), Text(row, "Tipo_Pessoa")), comp17);
    page.ImpF(20, 66, property.found ? property.registration : Text(row, "inscricao_estadual"),
              comp17);
    // The asterisks fill the rest of the amount field so that nothing can be written in after the
    // words. The three rows hold 3 * 43 = 129 characters, and 135 asterisks fill them however
    // short the words are.
    const QString words = (text::AmountInWords(row.Field(QStringLiteral("valor")).toDouble()) +
                           QLatin1Char(' ') + QString(135, QLatin1Char('*')))
                              .trimmed();
    for (int piece = 0; piece < 3; ++piece) {
        // The rows are cut before accents are stripped and letters raised. Starting at column 38,
        // 43 characters end at column 80.
        page.Imp(22 + piece, 38, Upper(text::StripAccents(words.mid(piece * 43, 43))));
    }
    const QDate exit = data::ToDate(row.Field(QStringLiteral("data_saida")));
    // The invoice is a left join, so a title may have no exit date; its row then stays blank. Only
    // the day is printed.
    if (exit.isValid()) {
        page.Imp(31, 29, exit.toString(QStringLiteral("dd")));
    }
    page.Imp(32, 29, Text(row, "descricao_especie_cobranca"));
    // Cut at 52 characters, which from column 29 also ends at column 80.
    page.Imp(33, 29, (QStringLiteral("REPRESENTANTE.: ") + Text(row, "representante")).left(52));

    // The same dataset serves every title, so it is closed, bound to the new key and opened again
    // for each page.
    notes.Close();
    notes.Bind(QStringLiteral("sequencial_titulo_receber"), title);
    notes.Open();
    int line = 13;
    for (notes.First(); !notes.Eof(); notes.Next(), ++line) {
        page.Imp(line, 2, Text(notes, "Observacao1"));
        page.Imp(line, 5, Text(notes, "observacao2"));
        page.Imp(line, 13, Text(notes, "observacao3"));
        const QVariant amount = notes.Field(QStringLiteral("observacao4"));
        const qint64 cents = text::AmountToCents(amount);
        // The sign is written apart because whole-number division loses it: -50 cents give 0
        // units, and the text must be "-0,50". Unlike NumberStyle, no thousands dots are set, so
        // 123456 cents print as "1234,56".
        page.Imp(line, 17,
                 text::RightAlignText(QStringLiteral("%1%2,%3")
                                          .arg(cents < 0 ? QStringLiteral("-") : QString())
                                          .arg(std::abs(cents) / 100)
                                          .arg(std::abs(cents) % 100, 2, 10, QLatin1Char('0')),
                                      10));
    }
}

} // namespace

void PrintPorvelinaDuplicatas(vantofin::TF_Nota_Faturada& screen) {
    if (screen.RDprint == nullptr) {
        throw Error(QStringLiteral("A tela de notas faturadas não tem RDprint."));
    }
    vantofin::TRDprint& page = *screen.RDprint;
    // The answer is kept on the screen object, so later print runs from the same screen reuse it.
    // An empty answer also counts as asked and prints no conditions; the flag is set last, so an
    // exception from the prompt leaves the question open for the next run.
    if (!screen.CondicoesPerguntadas) {
        const QString answer = text::TrimSpaces(
            ui::Ui().InputText(QStringLiteral("Condições Especiais"), QStringLiteral("5,00%")));
        screen.CondicoesEspeciais =
            answer.isEmpty()
                ? QString()
                : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %1 AO MES").arg(answer);
        screen.CondicoesPerguntadas = true;
    }
    Dataset& duplicatas = Member(screen.Q_Impressao_Duplicata, "Q_Impressao_Duplicata");
    duplicatas.Close();
    duplicatas.SetSql(PorvelinaSql());
    duplicatas.Open();
    // Only the statement is set here; PrintPorvelinaPage binds the title and opens it for each
    // page.
    Dataset& notes = Member(screen.Q_Observacao, "Q_Observacao");
    notes.Close();
    notes.SetSql(
        QStringLiteral("select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, "
                       "t.observacao1,\n"
                       "t.observacao2, t.observacao3, t.observacao4\n"
                       " From Vanto_fin.titulo_receber_observacao t\n"
                       " Where t.sequencial_titulo_receber =:sequencial_titulo_receber"));
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
        // Each title gets its own document and its own transaction, so a failure at the third
        // title leaves the first two printed and marked.
        page.Abrir();
        bool open = true;
        try {
            PrintPorvelinaPage(page, duplicatas, notes, screen.CondicoesEspeciais);
            // The dialog comes after the page is filled and before the transaction starts, so no
            // transaction waits for the operator. The open flag is cleared before Abortar so that
            // an exception from it does not abort the page a second time.
            if (!page.Setup()) {
                open = false;
                page.Abortar();
                continue;
            }
            // Marked in the unit of the hand-over: a refused document leaves it waiting.
            data::Transaction unit;
            // The mark comes before Fechar: if the update fails, the document is aborted instead
            // of printed.
            MarkPrinted(duplicatas.Field(QStringLiteral("sequencial_titulo_receber")));
            page.Fechar();
            open = false;
            unit.Commit();
        } catch (...) {
            // Still true when filling the page, the dialog, the mark or Fechar failed. After a
            // successful Fechar a failed commit must not abort a document already handed over.
            if (open) {
                page.Abortar();
            }
            throw;
        }
    }
}

} // namespace vanto::printing
