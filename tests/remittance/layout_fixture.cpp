/*
 * Runs a remittance layout against a test database and reads back what the run left behind. SetUp
 * fixes the clock, installs a headless UI and inserts the payment; a test then adds titles or
 * transfers and calls Run for the whole process or Findings for validation alone. Each of those
 * builds its own HostScreens, so its queries are opened after the test's rows are in. Results are
 * read from three places: the database for log and status, folder_ for the files, and output_ for
 * the UI text.
 */
#include "layout_fixture.h"

#include "common/errors.h"
#include "remittance/host_statements.h"
#include "remittance/record.h"

#include <QDir>
#include <QFile>

namespace vanto::testing {

// The base is a copy, and an override replaces the value under the same key. Merging VALOR
// "250.00" over a base with "100.00" leaves "250.00" and the other keys as they were. A null
// override also replaces, so it can blank a default.
QVariantMap Merged(QVariantMap base, const QVariantMap& overrides) {
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        base.insert(it.key(), it.value());
    }
    return base;
}

QString S(const char* text) {
    return QString::fromUtf8(text);
}

// The segment letter at 14 counts only in records with "3" at 8; the same letter in another kind
// of record is ignored. File order is kept.
QStringList Segments(const QStringList& records, QChar segment) {
    QStringList found;
    for (const QString& record : records) {
        if (remittance::Take(record, 8, 1) == u"3" &&
            remittance::Take(record, 14, 1) == QString(segment)) {
            found << record;
        }
    }
    return found;
}

// The list keeps raw pointers to this object's own datasets, so the object must stay in place
// while the list is used. The payment row has to be current before the parameters are opened,
// since their account is bound from it. A completed run leaves the payment at "E", while the list
// is asked for "A"; ResetPayment puts it back before another run.
HostScreens::HostScreens() {
    payment.SetSql(remittance::PaymentListSql());
    payment.Bind(QStringLiteral("situacao"), QStringLiteral("A"));
    payment.Open();
    while (!payment.Eof() &&
           payment.Field(QStringLiteral("SEQUENCIAL_PAGAMENTO")).toInt() != kPayment) {
        payment.Next();
    }
    parameters.SetSql(remittance::ParameterSql());
    parameters.Bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                    payment.Field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
    parameters.Open();
    sequence.SetSql(remittance::RemittanceSql());
    batches.SetSql(remittance::BatchSql());
    list.Q_Pagamento = &payment;
    list.Q_Parametro = &parameters;
    list.Q_Arquivo = &items;
    list.Q_Remessa = &sequence;
    list.Q_Lote = &batches;
    list.ItemQueryText = remittance::ItemQueryText();
}

// Points TMPDIR, for the whole process, at a folder that is never created. parent_ is constructed
// before this body, so it is unaffected by the change.
NoTemporaryFolder::NoTemporaryFolder() {
    if (qEnvironmentVariableIsSet("TMPDIR")) {
        saved_ = qgetenv("TMPDIR");
    }
    qputenv("TMPDIR", QFile::encodeName(parent_.filePath(QStringLiteral("gone"))));
}

// A variable that was set but empty is restored as empty; one that was not set is removed again.
NoTemporaryFolder::~NoTemporaryFolder() {
    if (saved_) {
        qputenv("TMPDIR", *saved_);
    } else {
        qunsetenv("TMPDIR");
    }
}

// With no temporary folder the item rows cannot be kept, yet the file must match the same golden
// bytes. noFolder has to live until Run returns.
void LayoutTest::ExpectGoldenWithoutKeptItems(const QString& name) {
    const NoTemporaryFolder noFolder;
    const Outcome outcome = Run();
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const QByteArray bytes = Bytes(FilePath());
    EXPECT_EQ(bytes, Golden(name, bytes));
}

// AddRows comes before the payment, so it can supply rows the payment refers to, such as account
// 10. The clock stands at 2026-12-15, one day before the payment date.
void LayoutTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    Clock::Fix(QDateTime(QDate(2026, 12, 15), setup_.time));
    ui_ = std::make_unique<ui::HeadlessUi>(stream_, QStringList(), folder_.path());
    ui::InstallUi(ui_.get());
    Exec("INSERT INTO VANTO.CONFIG_VANTO (ID, VALIDAR_CNPJ_CPF) VALUES (1, 1)");
    AddRows();
    Exec("INSERT INTO VANTO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, "
         "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO) VALUES "
         "(500, 42, 10, '2026-12-16', 'A')");
}

// The UI and the clock outlive a single test. The UI is uninstalled here, while ui_ still exists,
// so no pointer to a destroyed object remains installed.
void LayoutTest::TearDown() {
    ui::InstallUi(nullptr);
    Clock::Fix(std::nullopt);
}

// Adds a title, its modality and the payment item that joins them, all tied by key. For key 3 the
// title is "NF3" and the item is 7003.
void LayoutTest::AddTitle(int key, const QVariantMap& title, const QVariantMap& modality) {
    const QVariantMap titleRow =
        Merged({{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), key},
                {QStringLiteral("CODIGO_EMPRESA"), 1},
                {QStringLiteral("CODIGO_FORNECEDOR"), 100},
                {QStringLiteral("NUMERO_TITULO"), QStringLiteral("NF%1").arg(key)},
                {QStringLiteral("DATA_EMISSAO"), QStringLiteral("2026-12-01")},
                {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("2026-12-16")},
                {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("2026-12-16")},
                {QStringLiteral("VALOR"), QStringLiteral("100.00")}},
               title);
    Insert(QStringLiteral("VANTO_FIN.TITULO_PAGAR"), titleRow);
    // VALOR follows the title after its overrides: a title of "250.00" gives a modality of
    // "250.00", unless the layout's defaults or the modality argument, which wins last, say
    // otherwise.
    const QVariantMap modalityRow =
        Merged({{QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), key},
                {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), key},
                {QStringLiteral("VALOR"), titleRow.value(QStringLiteral("VALOR"))}},
               setup_.modalityDefaults);
    Insert(QStringLiteral("VANTO_FIN.TITULO_PAGAR_MODALIDADE"), Merged(modalityRow, modality));
    Insert(QStringLiteral("VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO"),
           {{QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"), 7000 + key},
            {QStringLiteral("SEQUENCIAL_PAGAMENTO"), kPayment},
            {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), key},
            {QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), key}});
}

void LayoutTest::AddTransfer(int key, const QVariantMap& overrides) {
    const QVariantMap transfer =
        Merged({{QStringLiteral("ID_ITEM_PAGAMENTO_TRANSF"), key},
                {QStringLiteral("SEQUENCIAL_PAGAMENTO"), kPayment},
                {QStringLiteral("SEQUENCIAL_CONTA_DESTINO"), 20},
                {QStringLiteral("DOCUMENTO"), QStringLiteral("TRF-1")},
                {QStringLiteral("VALOR"), QStringLiteral("5000.00")},
                {QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("01")},
                {QStringLiteral("TIPO_CONTA"), QStringLiteral("1")}},
               setup_.transferDefaults);
    Insert(QStringLiteral("VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA"), Merged(transfer, overrides));
}

// An Abort leaves the error empty, just like a completed run, so tests tell them apart by the
// status, the files or the UI lines. Exceptions other than Abort and Error pass through to the
// test.
Outcome LayoutTest::Run() {
    HostScreens host;
    const std::unique_ptr<remittance::Layout> layout = NewLayout();
    Outcome outcome;
    try {
        remittance::RunRemittance(host.list, host.confirmation, *layout);
    } catch (const Abort&) {
    } catch (const Error& e) {
        outcome.error = e.Message();
    }
    outcome.confirmation = host.confirmation;
    return outcome;
}

// Validates each item without the writing pass. The log is not cleared first, so findings from an
// earlier call are returned too.
QStringList LayoutTest::Findings() {
    HostScreens host;
    const std::unique_ptr<remittance::Layout> layout = NewLayout();
    remittance::RemittanceRun run(host.list, host.confirmation, *layout);
    run.OpenItems();
    for (run.Items().First(); !run.Items().Eof(); run.Items().Next()) {
        layout->Validate(run);
    }
    return LogMessages();
}

QStringList LayoutTest::LogMessages() {
    data::SqlDataset log;
    log.SetSql(QStringLiteral("SELECT OBSERVACAO FROM VANTO_FIN.LOG_REMESSA_PAGFOR ORDER BY ") +
               TestDatabase::WritingOrder());
    log.Open();
    QStringList messages;
    for (; !log.Eof(); log.Next()) {
        messages << log.Field(QStringLiteral("OBSERVACAO")).toString();
    }
    return messages;
}

// Items go before the modalities and titles they refer to. The account's counter is left as it is,
// so numbering is not reset between runs.
void LayoutTest::ResetPayment() {
    Exec("DELETE FROM VANTO_FIN.LOG_REMESSA_PAGFOR");
    Exec("DELETE FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA");
    Exec("DELETE FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO");
    Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE");
    Exec("DELETE FROM VANTO_FIN.TITULO_PAGAR");
    Exec("UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
    for (const QString& file : FilesWritten()) {
        QFile::remove(Directory() + file);
    }
    output_.clear();
}

// An empty list means the run must have completed, with status "E". Otherwise nothing may be
// written, the last UI line must report the cancellation and the payment must remain "A".
void LayoutTest::ExpectValidation(const QStringList& expected) {
    EXPECT_EQ(LogRows(), expected);
    if (expected.isEmpty()) {
        EXPECT_EQ(Situation(), QStringLiteral("E"));
        return;
    }
    EXPECT_EQ(FilesWritten(), QStringList());
    const QStringList lines = UiLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.back(), QStringLiteral("[information] Envio do arquivo cancelado !"));
    EXPECT_EQ(Situation(), QStringLiteral("A"));
}

// Each row reads title|supplier|text; a null supplier gives "3||text".
QStringList LayoutTest::LogRows() {
    data::SqlDataset log;
    log.SetSql(QStringLiteral("SELECT * FROM VANTO_FIN.LOG_REMESSA_PAGFOR ORDER BY ") +
               TestDatabase::WritingOrder());
    log.Open();
    QStringList rows;
    for (; !log.Eof(); log.Next()) {
        rows << log.Field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toString() + QLatin1Char('|') +
                    log.Field(QStringLiteral("CODIGO_FORNECEDOR")).toString() + QLatin1Char('|') +
                    log.Field(QStringLiteral("OBSERVACAO")).toString();
    }
    return rows;
}

QStringList LayoutTest::UiLines() const {
    return output_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList LayoutTest::FilesWritten() const {
    return QDir(folder_.path()).entryList(QDir::Files);
}

// A failed read is recorded without stopping the test, because ASSERT macros cannot be used in a
// function that returns a value.
QByteArray LayoutTest::Bytes(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

QStringList LayoutTest::Records() const {
    const QStringList files = FilesWritten();
    if (files.size() != 1) {
        ADD_FAILURE() << "expected one file, found " << files.join(u' ').toStdString();
        return {};
    }
    return Records(QDir(folder_.path()).filePath(files.front()));
}

// Latin-1 maps each byte to one character, so positions in a record match those in the file.
// "A\r\nB\r\n" splits into "A", "B" and an empty tail; only that one tail is dropped, so an extra
// blank record still shows.
QStringList LayoutTest::Records(const QString& path) const {
    QStringList records = QString::fromLatin1(Bytes(path)).split(QStringLiteral("\r\n"));
    if (!records.isEmpty() && records.back().isEmpty()) {
        records.removeLast();
    }
    return records;
}

QByteArray LayoutTest::Golden(const QString& name, const QByteArray& written) const {
    const QString path = QStringLiteral(VANTO_GOLDEN_DIR "/") + name;
    // A run that left nothing to read never empties a golden file.
    if (qEnvironmentVariableIsSet("VANTO_UPDATE_GOLDEN") && !written.isEmpty()) {
        // The file closes at the end of this block, which flushes it before Bytes reads the same
        // path. In update mode the comparison is therefore against what was just written.
        QFile update(path);
        if (update.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            update.write(written);
        } else {
            ADD_FAILURE() << "cannot rewrite " << path.toStdString();
        }
    }
    return Bytes(path);
}

QString LayoutTest::Situation() {
    return db_
        .Scalar(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                               "WHERE SEQUENCIAL_PAGAMENTO = 500"))
        .toString();
}

qint64 LayoutTest::Counter(int account) {
    return db_
        .Scalar(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM "
                               "VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                               "WHERE SEQUENCIAL_CONTA_CORRENTE = :c"),
                {{QStringLiteral("c"), account}})
        .toLongLong();
}

// Column names are placed in the SQL text and values are bound by the same names: VALOR becomes
// "(VALOR) VALUES (:VALOR)". Columns absent from the map take the table's default.
void LayoutTest::Insert(const QString& table, const QVariantMap& row) {
    QStringList columns;
    QStringList values;
    for (auto it = row.begin(); it != row.end(); ++it) {
        columns << it.key();
        values << QLatin1Char(':') + it.key();
    }
    db_.Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
             row);
}

} // namespace vanto::testing
