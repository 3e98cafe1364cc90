/*
 * Seeds a test database with electronic payments, writes bank return files into a temporary folder
 * and runs a reader on them through the return screen. A test adds its payments first, then the
 * items that refer to them by number, then writes a file and loads it. The reader takes the file's
 * path and the bank from the screen, and the checks look at the state it leaves there. Errors pass
 * through the load uncaught, and the refusal check relies on this.
 */
#include "reader_fixture.h"

#include "common/errors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace vanto::testing {

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be dumped as raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

// GoogleTest builds a new fixture for each test, so the bank is set anew every time, both as the
// edit's text and on the grid's query.
ReaderTest::ReaderTest(qint64 bank, Reader reader) : reader_(reader) {
    screen_.edtBanco = QString::number(bank);
    screen_.Q_Retorno.SetTypedBank(bank);
}

void ReaderTest::AddPayment(qint64 payment, qint64 bank, bool sent, const QString& date) {
    // One map serves the three inserts, each naming only the keys it needs. Payment 7, if sent,
    // gets file PG000007 and situation E; if not, a null file name and situation A.
    const QVariantMap keys{
        {QStringLiteral("p"), payment},
        {QStringLiteral("bank"), bank},
        {QStringLiteral("date"), date},
        {QStringLiteral("file"),
         sent ? QVariant(QStringLiteral("PG%1").arg(payment, 6, 10, QLatin1Char('0')))
              : QVariant()},
        {QStringLiteral("situacao"), sent ? QStringLiteral("E") : QStringLiteral("A")}};
    // Agency, account, payment: each row refers to the one before, and all three share the
    // payment's number as their key.
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, "
                            "CODIGO_AGENCIA) VALUES (:p, :bank, :p)"),
             keys);
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                            "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA) VALUES (:p, :p, 1, "
                            "45188)"),
             keys);
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, "
                            "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, NOME_ARQUIVO) "
                            "VALUES (:p, :p, :date, :situacao, :file)"),
             keys);
}

void ReaderTest::AddItem(const Item& item) {
    // Item 3 gets modality row 7003 and title 5003, numbered NF-3. Zero means no row was chosen,
    // so 0 can't be requested as an id.
    const qint64 modalityRow = item.modalityRow != 0 ? item.modalityRow : item.key + 7000;
    const QVariantMap keys{
        {QStringLiteral("key"), item.key},
        {QStringLiteral("payment"), item.payment},
        {QStringLiteral("title"), item.key + 5000},
        {QStringLiteral("number"), QStringLiteral("NF-%1").arg(item.key)},
        {QStringLiteral("modality"), modalityRow},
        {QStringLiteral("code"), item.trackingCode.isEmpty() ? QVariant() : item.trackingCode},
        {QStringLiteral("value"), item.value},
        {QStringLiteral("retorno"), item.retorno},
        {QStringLiteral("remitted"), item.remitted}};
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, "
                            "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO, "
                            "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR) VALUES (:title, 1, "
                            "100, :number, '2026-11-01', '2026-12-16', '2026-12-16', :value)"),
             keys);
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.TITULO_PAGAR_MODALIDADE "
                            "(ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR, "
                            "CODIGO_RASTREAMENTO) VALUES (:modality, :title, :value, :code)"),
             keys);
    // Goes last, as it refers to the title and modality row just added. The payment isn't created
    // here.
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                            "(SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
                            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO, "
                            "VALOR_REMESSA) VALUES (:key, :payment, :title, :modality, :retorno, "
                            ":remitted)"),
             keys);
}

void ReaderTest::AddTransfer(qint64 key, qint64 payment, const QString& value,
                             const QVariant& retorno) {
    // The destination is fixed at account 1, the number AddPayment gives the account of payment 1.
    db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA "
                            "(ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, "
                            "SEQUENCIAL_CONTA_DESTINO, VALOR, RETORNO) VALUES (:key, :payment, 1, "
                            ":value, :retorno)"),
             {{QStringLiteral("key"), key},
              {QStringLiteral("payment"), payment},
              {QStringLiteral("value"), value},
              {QStringLiteral("retorno"), retorno}});
}

QString ReaderTest::Path(const QString& name) const {
    return QDir(dir_.path()).filePath(name);
}

QString ReaderTest::WriteFile(const QStringList& lines, const QString& end, const QString& name) {
    QByteArray bytes;
    for (const QString& line : lines) {
        // The ending follows the last line too, and an empty list gives an empty file.
        bytes += line.toLatin1() + end.toLatin1();
    }
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The file is closed, and its bytes flushed, when it goes out of scope here, so the caller can
    // load the path at once.
    return file.fileName();
}

void ReaderTest::Load(const QString& path) {
    screen_.Edit2 = path;
    reader_(screen_);
}

void ReaderTest::ExpectRefused(const BadFileCase& c) {
    const QString path = WriteFile(c.lines);
    try {
        Load(path);
        // This failure doesn't end the test, so the screen checks below still run.
        ADD_FAILURE() << "the load went through";
    } catch (const Error& e) {
        // The three-argument form substitutes in a single pass, so a percent sign and digit in the
        // path or fault text isn't taken for a placeholder.
        EXPECT_EQ(e.Message(), QStringLiteral("Arquivo de retorno %1, linha %2: %3. Nenhum "
                                              "pagamento do arquivo foi carregado.")
                                   .arg(path, QString::number(c.line), c.what));
    }
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
    EXPECT_FALSE(screen_.b_processa);
    EXPECT_TRUE(ui_.Lines().isEmpty());
}

QString ReaderTest::SimulatedReturn(const QString& remittance, const QString& name,
                                    const host::BankReturnOptions& options) {
    const QString path = Path(name);
    host::WriteBankReturn(remittance, path, options);
    return path;
}

QString ReaderTest::SimulatorRefusal(const QString& remittance, const QString& output,
                                     const host::BankReturnOptions& options) {
    try {
        // The output is used as given, not placed in the temporary folder as SimulatedReturn does
        // with its name.
        host::WriteBankReturn(remittance, output, options);
    } catch (const Error& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

} // namespace vanto::testing
