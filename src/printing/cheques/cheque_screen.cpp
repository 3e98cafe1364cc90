/*
 * Lists a bank account's unnumbered cheques, prints them with consecutive numbers, then offers
 * their backs, copies and the issued list. The selection lives in work_cheque_tela under the
 * screen's key_, with imprime = 1 marking a listed row; PrintFaces alone writes to the movements.
 * BancoExit, AgenciaExit and ContaExit resolve the typed codes in that order into seq_agencia and
 * seq_conta, and Executar loads the list through Refresh. Cheque takes the run's rows, numbers
 * them, offers the further outputs and takes the rows off the list. A refused step shows its
 * message and throws Abort.
 */
#include "printing/cheques/cheque_screen.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/row_lock.h"
#include "data/services.h"
#include "data/session.h"
#include "data/transaction.h"
#include "printing/cheques/cheque_reports.h"
#include "printing/dot_matrix_page.h"
#include "text/money.h"
#include "text/text.h"
#include "vantofin/ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <atomic>
#include <cstdio>

namespace vanto::printing {

namespace {

// A key per screen: the work table is private to the session, so the key only has to tell apart
// the screens of this process.
std::atomic<qint64> nextScreenKey{1};

// Shows the message first and then throws, so code after a call can rely on the checked condition.
// State that must be reset on a refusal has to be reset before the call.
[[noreturn]] void Refuse(const QString& message) {
    ui::Ui().ShowMessage(ui::MessageKind::Error, message);
    throw Abort();
}

qint64 Cents(const QVariant& value) {
    return text::AmountToCents(value);
}

QString Text(const data::Query& query, const char* column) {
    const QVariant value = query.Value(QLatin1String(column));
    return value.isNull() ? QString() : value.toString();
}

// Reads the columns shared by the list, candidate and run queries, so each of them must select
// these six. The receipt flag is left out because only Refresh selects it and fills it in itself.
WorkCheque WorkRowOf(const data::Query& query) {
    WorkCheque row;
    row.documento = Text(query, "DOCUMENTO");
    row.nominal = Text(query, "NOMINAL");
    row.cents = Cents(query.Value(QStringLiteral("VALOR")));
    row.movimento = query.Value(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).toLongLong();
    row.conta = query.Value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).toLongLong();
    row.data = data::ToDate(query.Value(QStringLiteral("DATA")));
    return row;
}

// Adds the INSERT and its SELECT without a WHERE: the caller must append one and bind :tela. Rows
// go in already listed, since the constant 1 lands in IMPRIME, and carry the movement's document,
// payee and value as they stand at that moment.
void InsertFromMovements(data::Query& insert) {
    insert
        .Add(QStringLiteral("INSERT INTO work_cheque_tela (ID_TELA,SEQUENCIAL_MOVIMENTO_BANCARIO,"
                            "SEQUENCIAL_CONTA_CORRENTE,DOCUMENTO,NOMINAL,VALOR,IMPRIME,RECIBO,"
                            "DATA)"))
        .Add(QStringLiteral("SELECT :tela,sequencial_movimento_bancario,sequencial_conta_corrente,"
                            "documento,nominal,valor,1,imprime_recibo,data"))
        .Add(QStringLiteral("FROM vanto_fin.movimento_bancario"));
}

// Uses the folder of the database file, so "/dados/x.db" gives "/dados". A name that is empty,
// starts with a colon or contains a question mark is not taken for a plain file path, and the
// current directory serves instead.
QString DefaultOutputFolder() {
    const QString name = data::Session::DataBase().Connection().databaseName();
    if (name.isEmpty() || name.startsWith(QLatin1Char(':')) || name.contains(QLatin1Char('?'))) {
        return QDir::currentPath();
    }
    return QFileInfo(name).absolutePath();
}

// An empty answer counts as not confirmed. Copia then finds no number in it either, so it stops
// with Abort and leaves inicial_copia as it was.
TypedNumber AskCopyNumberByInput(qint64 current) {
    // The input box gives no way to tell a cancel from the default, so the default is empty.
    (void)current;
    const QString typed =
        ui::Ui().InputText(QStringLiteral("Informe o número da cópia cheque..."), QString());
    return TypedNumber{!typed.isEmpty(), typed};
}

// Another workstation may print from the same account at the same moment. Every print run takes
// the account's row first, so runs of one account follow each other; what the run then reads
// (the movements as they stand, the numbers in use) is what the one before it committed.
void LockAccount(qint64 account) {
    // Must run inside the open transaction and before the checks that follow it in PrintFaces.
    // Checked before the lock, a number could be free when read and taken by the time it is
    // written.
    data::Query lock;
    lock.Add(QStringLiteral("SELECT sequencial_conta_corrente FROM vanto_fin.conta_corrente"))
        .Add(QStringLiteral(" WHERE sequencial_conta_corrente = :conta"));
    lock.Bind(QStringLiteral("conta"), account);
    data::LockRows(lock);
}

// The run's movements that no longer stand as they were listed: printed (numbered) by another
// workstation since, moved to another account or deleted. A row still unnumbered, or numbered as
// the list shows it (a cheque listed among the printed ones), is as listed.
QStringList ChangedSinceListed(const std::vector<WorkCheque>& rows, qint64 account) {
    QStringList changed;
    data::Query query;
    query.Add(QStringLiteral("SELECT documento, sequencial_conta_corrente"))
        .Add(QStringLiteral("  FROM vanto_fin.movimento_bancario"))
        .Add(QStringLiteral(" WHERE sequencial_movimento_bancario = :mov"));
    // One prepared query serves the whole run: each round binds a new key and closes the result
    // before the next. The returned keys end up in the message shown to the operator.
    for (const WorkCheque& row : rows) {
        query.Bind(QStringLiteral("mov"), row.movimento);
        bool asListed = false;
        // A deleted movement yields no row, so asListed stays false and the key is reported. A
        // cheque listed as "-" that now carries "1005" is reported too, while one listed as "1005"
        // that still carries "1005" passes.
        if (query.OpenFirst()) {
            const QString documento = Text(query, "documento");
            asListed =
                query.Value(QStringLiteral("sequencial_conta_corrente")).toLongLong() == account &&
                (documento == QLatin1String("-") || documento == row.documento);
        }
        query.Close();
        if (!asListed) {
            changed << QString::number(row.movimento);
        }
    }
    return changed;
}

// The numbers of the run that other cheques of the account already carry.
QStringList NumbersInUse(const std::vector<WorkCheque>& rows, qint64 account, qint64 first) {
    // The run's own movements are left out of the search, so a cheque that already has a number
    // can be printed again under the same one. PrintFaces returns early on an empty run, so there
    // is at least one key to bind here.
    std::vector<qint64> keys;
    keys.reserve(rows.size());
    for (const WorkCheque& row : rows) {
        keys.push_back(row.movimento);
    }
    QStringList used;
    data::Query query;
    query.Add(QStringLiteral("SELECT COUNT(*) FROM vanto_fin.movimento_bancario"))
        .Add(QStringLiteral(" WHERE sequencial_conta_corrente = :conta"))
        .Add(QStringLiteral("   AND codigo_especie_movimento = 'CHE'"))
        .Add(QStringLiteral("   AND documento = :doc"));
    query.Add(QStringLiteral("   AND sequencial_movimento_bancario NOT IN (%1)")
                  .arg(query.BindList(QStringLiteral("mov"), keys)));
    query.Bind(QStringLiteral("conta"), account);
    // Walks the numbers the run is about to give, one per row from first: with first = 100 and
    // three rows it tests 100, 101 and 102. NumberWorkRows and the update loop in PrintFaces count
    // the same way, so the three must change together.
    for (qint64 number = first; number < first + static_cast<qint64>(rows.size()); ++number) {
        query.Bind(QStringLiteral("doc"), QString::number(number));
        if (query.OpenFirst() && query.Value(0).toLongLong() > 0) {
            used << QString::number(number);
        }
        query.Close();
    }
    return used;
}

} // namespace

void AnnounceKeptFile(const QString& path) {
    // The host's headless output is this process's standard output, flushed line by line.
    QTextStream out(stdout);
    out << QStringLiteral("[report] ") << path << Qt::endl;
    std::fflush(stdout);
}

qint64 NextChequeNumber(qint64 account) {
    // Only documents made of digits count, compared as numbers: "1000" is above "999", and a
    // document such as "TRANSF" neither stops the screen nor takes part.
    data::Query query;
    // Removing the ten digits leaves an empty string only for documents made of digits. The empty
    // document must be excluded separately because it would pass that test and then fail the cast.
    // Eighteen digits always fit a 64-bit integer, which nineteen may not. With "999", "1000" and
    // "TRANSF" on file, the maximum is 1000 and the method returns 1001.
    query.Add(QStringLiteral("select max(cast(documento as bigint)) documento"))
        .Add(QStringLiteral("  from vanto_fin.movimento_bancario"))
        .Add(QStringLiteral(" where sequencial_conta_corrente = :sequencial"))
        .Add(QStringLiteral("   and codigo_especie_movimento = 'CHE'"))
        .Add(QStringLiteral("   and documento <> '-'"))
        .Add(QStringLiteral("   and documento <> ''"))
        .Add(QStringLiteral("   and length(documento) <= 18"))
        .Add(QStringLiteral("   and replace(replace(replace(replace(replace(replace(replace("
                            "replace(replace(replace(documento, '0', ''), '1', ''), '2', ''), "
                            "'3', ''), '4', ''), '5', ''), '6', ''), '7', ''), '8', ''), '9', '') "
                            "= ''"));
    query.Bind(QStringLiteral("sequencial"), account);
    // MAX over no rows still returns one row holding null, so an account without a numeric cheque
    // is recognised by the null and starts at 1.
    if (!query.OpenFirst() || query.Value(0).isNull()) {
        return 1;
    }
    return query.Value(0).toLongLong() + 1;
}

// Fills the work table with the unnumbered cheques of all accounts, not just one, because no
// account has been chosen yet. Refresh and RunRows narrow the rows to seq_conta later, so changing
// the account needs no new fill. Movements created after this point come in through Candidatos and
// Adiciona.
TF_Impressao_Cheque_Feltrom::TF_Impressao_Cheque_Feltrom()
    : copyPrinter(InstalledPrinterCommand()), key_(nextScreenKey++) {
    outputFolder = DefaultOutputFolder();
    askCopyNumber = AskCopyNumberByInput;
    // The factory captures this and reads outputFolder when a page is made, so a folder set after
    // construction is honoured. It also ties the factory to this object's address and lifetime.
    pageFactory = [this](const QString& name) -> std::unique_ptr<vantofin::TRDprint> {
        return std::make_unique<DotMatrixPage>(
            PageOutput{name, outputFolder, AnnounceKeptFile, InstalledPrinterCommand()});
    };
    data::Query fill;
    InsertFromMovements(fill);
    fill.Add(QStringLiteral("WHERE (codigo_especie_movimento = 'CHE' and documento = '-' )"))
        .Add(QStringLiteral("order by documento, nominal, sequencial_movimento_bancario"));
    fill.Bind(QStringLiteral("tela"), key_);
    fill.Exec();
}

TF_Impressao_Cheque_Feltrom::~TF_Impressao_Cheque_Feltrom() {
    try {
        data::Query drop;
        drop.Add(QStringLiteral("DELETE FROM work_cheque_tela WHERE id_tela = :tela"));
        drop.Bind(QStringLiteral("tela"), key_);
        drop.Exec();
    } catch (const std::exception&) {
        // The rows are the session's own and go with it; a screen must close regardless.
    }
}

// Resolves the bank and, when it has a default account, fills in agency and account as if they had
// been typed. The number range is reset before anything else: the zero in Inicial tells ContaExit
// to propose the next free number for the account it finds.
void TF_Impressao_Cheque_Feltrom::BancoExit() {
    Inicial = 0;
    Final = 999999;
    const qint64 bank = edtBanco.trimmed().toLongLong();
    if (bank == 0) {
        return;
    }
    data::Query query;
    query
        .Add(QStringLiteral("SELECT nome, codigo_banco, sequencial_conta_corrente FROM "
                            "Vanto_Fin.Banco Banco"))
        .Add(QStringLiteral("WHERE  codigo_banco = :banco"));
    query.Bind(QStringLiteral("banco"), bank);
    if (!query.OpenFirst()) {
        NomeBanco.clear();
        Refuse(QStringLiteral("Banco Inexistente !"));
    }
    NomeBanco = Text(query, "nome");
    // Has to be read while the result is open; the row is no longer needed once the query is
    // closed below.
    const QVariant defaultAccount = query.Value(QStringLiteral("sequencial_conta_corrente"));
    query.Close();
    edtAgencia.clear();
    edtConta.clear();
    NomeAgencia.clear();
    NomeConta.clear();
    seq_agencia = 0;
    seq_conta = 0;
    // Without a default account seq_conta stays zero, and RequireAccount refuses the outputs until
    // an account has been entered.
    if (defaultAccount.isNull()) {
        return;
    }
    data::Query account;
    account
        .Add(QStringLiteral("SELECT conta_corrente.numero_conta NUMERO_CONTA, "
                            "Agencia.Codigo_Agencia CODIGO_AGENCIA FROM "
                            "Vanto_Fin.Conta_Corrente Conta_Corrente, Vanto_Fin.Agencia Agencia"))
        .Add(QStringLiteral(
            "WHERE (Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia)"))
        .Add(QStringLiteral("  AND (Conta_Corrente.Sequencial_Conta_Corrente = "
                            ":sequencial_conta_corrente)"));
    account.Bind(QStringLiteral("sequencial_conta_corrente"), defaultAccount);
    if (account.OpenFirst()) {
        edtAgencia = Text(account, "CODIGO_AGENCIA");
        edtConta = Text(account, "NUMERO_CONTA");
        account.Close();
        // The agency goes first because ContaExit searches within seq_agencia, which was set to
        // zero above. In the opposite order the account would be looked up under agency zero.
        AgenciaExit();
        ContaExit();
    }
}

// Looks the code up within the typed bank, since the search needs both to identify an agency. An
// empty field leaves the current agency untouched; an unknown code clears the key and name before
// Refuse throws.
void TF_Impressao_Cheque_Feltrom::AgenciaExit() {
    if (edtAgencia.trimmed().isEmpty()) {
        return;
    }
    data::Query query;
    query.Add(QStringLiteral("SELECT Nome, sequencial_agencia FROM VANTO_Fin.Agencia Agencia "))
        .Add(QStringLiteral("WHERE Agencia.Codigo_Banco = :bank  AND "))
        .Add(QStringLiteral("Agencia.Codigo_Agencia = :ag "));
    query.Bind(QStringLiteral("bank"), edtBanco.trimmed().toLongLong());
    query.Bind(QStringLiteral("ag"), edtAgencia);
    if (!query.OpenFirst()) {
        seq_agencia = 0;
        NomeAgencia.clear();
        Refuse(QStringLiteral("Agência Inexistente !"));
    }
    seq_agencia = query.Value(QStringLiteral("sequencial_agencia")).toLongLong();
    NomeAgencia = Text(query, "Nome");
}

// Resolves the account number within the current agency. An empty, zero or non-numeric field
// returns at once and keeps the account already resolved.
void TF_Impressao_Cheque_Feltrom::ContaExit() {
    const qint64 number = edtConta.trimmed().toLongLong();
    if (number == 0) {
        return;
    }
    // Cleared before the search so that an unknown number leaves no account selected, and the
    // outputs cannot run on the previous one.
    seq_conta = 0;
    data::Query query;
    query
        .Add(QStringLiteral("SELECT nome, sequencial_conta_corrente FROM Vanto_Fin.Conta_Corrente"))
        .Add(QStringLiteral("WHERE  sequencial_agencia = :agencia"))
        .Add(QStringLiteral("AND    numero_conta = :conta"));
    query.Bind(QStringLiteral("agencia"), seq_agencia);
    query.Bind(QStringLiteral("conta"), number);
    if (!query.OpenFirst()) {
        NomeConta.clear();
        Refuse(QStringLiteral("Conta Inexistente !"));
    }
    NomeConta = Text(query, "nome");
    seq_conta = query.Value(QStringLiteral("sequencial_conta_corrente")).toLongLong();
    query.Close();
    // Only a zero is replaced, so a starting number entered by the operator survives when Executar
    // calls this method again. If the account's highest numeric cheque is 1000, the proposal is
    // 1001.
    if (Inicial == 0) {
        Inicial = NextChequeNumber(seq_conta);
    }
}

// Resolves the account again so that the list follows what the fields hold now. If the number is
// unknown, Refuse throws and the list is not reloaded.
void TF_Impressao_Cheque_Feltrom::Executar() {
    ContaExit();
    Refresh();
}

// Rebuilds lista_ and total_ from the work table, so methods that change that table call it to
// bring the screen up to date. It takes the account's listed rows without regard to Inicial and
// Final; RunRows is the one that applies the range.
void TF_Impressao_Cheque_Feltrom::Refresh() {
    lista_.clear();
    total_ = 0;
    data::Query query;
    query.Add(QStringLiteral("SELECT documento, nominal, valor, sequencial_movimento_bancario,"))
        .Add(QStringLiteral("       sequencial_conta_corrente, data, recibo"))
        .Add(QStringLiteral("  FROM work_cheque_tela"))
        .Add(QStringLiteral(" WHERE id_tela = :tela AND (imprime = 1) AND "
                            "(sequencial_conta_corrente = :conta)"))
        .Add(QStringLiteral(" ORDER BY documento, nominal, sequencial_movimento_bancario"));
    query.Bind(QStringLiteral("tela"), key_);
    query.Bind(QStringLiteral("conta"), seq_conta);
    query.Open();
    while (query.Next()) {
        WorkCheque row = WorkRowOf(query);
        row.recibo = query.Value(QStringLiteral("recibo")).toInt();
        lista_.push_back(row);
    }
    query.Close();
    // Uses the same conditions as the list query. The two have to stay in step, or the total would
    // no longer belong to the rows shown.
    data::Query sum;
    sum.Add(
        QStringLiteral("SELECT SUM(Valor) VALOR FROM work_cheque_tela WHERE id_tela = :tela AND "
                       "(imprime = 1) AND (sequencial_conta_corrente = :conta)"));
    sum.Bind(QStringLiteral("tela"), key_);
    sum.Bind(QStringLiteral("conta"), seq_conta);
    if (sum.OpenFirst()) {
        total_ = Cents(sum.Value(0));
    }
}

// Finds cheques of the account that could be added to the list: unnumbered ones, or with impressos
// those already numbered whose date lies in the period, both ends included. The period is checked
// only in the second case, as the first does not use it.
std::vector<WorkCheque> TF_Impressao_Cheque_Feltrom::Candidatos(bool impressos, const QDate& inicio,
                                                                const QDate& fim) {
    data::Query query;
    query
        .Add(QStringLiteral("SELECT mb.documento, mb.nominal, mb.valor, "
                            "mb.sequencial_movimento_bancario,"))
        .Add(QStringLiteral("       mb.sequencial_conta_corrente, mb.data"))
        .Add(QStringLiteral("  FROM vanto_fin.movimento_bancario mb"))
        .Add(QStringLiteral(" WHERE mb.sequencial_conta_corrente = :conta"))
        .Add(QStringLiteral("   AND mb.codigo_especie_movimento = 'CHE'"));
    if (impressos) {
        if (!inicio.isValid() || !fim.isValid()) {
            Refuse(QStringLiteral("Período inicial e/ou final não pode ficar em branco !"));
        }
        if (inicio > fim) {
            Refuse(QStringLiteral("Período inicial não pode ser maior que o final !"));
        }
        query.Add(QStringLiteral("   AND mb.documento <> '-'"))
            .Add(QStringLiteral("   AND mb.data BETWEEN :inicio AND :fim"));
        query.Bind(QStringLiteral("inicio"), inicio);
        query.Bind(QStringLiteral("fim"), fim);
    } else {
        query.Add(QStringLiteral("   AND mb.documento = '-'"));
    }
    // Hides movements that are listed at present. A row taken off by RemoveFromList has imprime =
    // 0 and is offered again, and Adiciona then puts that same row back.
    query.Add(QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM work_cheque_tela w"))
        .Add(QStringLiteral("                    WHERE w.id_tela = :tela AND w.imprime = 1"))
        .Add(QStringLiteral("                      AND w.sequencial_movimento_bancario ="))
        .Add(QStringLiteral("                          mb.sequencial_movimento_bancario)"))
        .Add(QStringLiteral(" ORDER BY mb.documento, mb.sequencial_movimento_bancario"));
    query.Bind(QStringLiteral("conta"), seq_conta);
    query.Bind(QStringLiteral("tela"), key_);
    query.Open();
    std::vector<WorkCheque> rows;
    while (query.Next()) {
        rows.push_back(WorkRowOf(query));
    }
    return rows;
}

// Handles three cases: a listed movement is refused, a row taken off earlier is marked as listed
// again, and an unknown one is copied from the movements. lista_ shows the change only after the
// next Refresh.
void TF_Impressao_Cheque_Feltrom::Adiciona(qint64 movimento) {
    data::Query held;
    held.Add(QStringLiteral("SELECT imprime FROM work_cheque_tela"))
        .Add(QStringLiteral(" WHERE id_tela = :tela AND sequencial_movimento_bancario = :mov"));
    held.Bind(QStringLiteral("tela"), key_);
    held.Bind(QStringLiteral("mov"), movimento);
    if (held.OpenFirst()) {
        if (held.Value(0).toInt() == 1) {
            Refuse(QStringLiteral("Este registro já existe !"));
        }
        held.Close();
        data::Query relist;
        // Only the mark changes, so the row keeps the number and payee it had in the work table.
        // Inserting here instead would give the screen two rows for one movement.
        relist.Add(QStringLiteral("UPDATE work_cheque_tela SET imprime = 1"))
            .Add(QStringLiteral(" WHERE id_tela = :tela AND sequencial_movimento_bancario = :mov"));
        relist.Bind(QStringLiteral("tela"), key_);
        relist.Bind(QStringLiteral("mov"), movimento);
        relist.Exec();
        return;
    }
    held.Close();
    data::Query insert;
    InsertFromMovements(insert);
    insert.Add(QStringLiteral("WHERE sequencial_movimento_bancario = :mov"));
    insert.Bind(QStringLiteral("tela"), key_);
    insert.Bind(QStringLiteral("mov"), movimento);
    insert.Exec();
}

// Changes the payee in the work table alone. It reaches the movement when PrintFaces stores it
// together with the number, so a cheque that is never printed keeps its original payee there.
void TF_Impressao_Cheque_Feltrom::ModificaNominal(qint64 movimento, const QString& nominal) {
    data::Query update;
    update.Add(QStringLiteral("UPDATE work_cheque_tela SET nominal = :nominal"))
        .Add(QStringLiteral(" WHERE id_tela = :tela AND sequencial_movimento_bancario = :mov"));
    update.Bind(QStringLiteral("nominal"), nominal);
    update.Bind(QStringLiteral("tela"), key_);
    update.Bind(QStringLiteral("mov"), movimento);
    update.Exec();
    Refresh();
}

// Deletes the row from this screen's work table and leaves the bank movement alone. With the row
// gone, Candidatos can offer the movement again and Adiciona would copy it afresh, losing a payee
// edited here.
void TF_Impressao_Cheque_Feltrom::Exclui(qint64 movimento) {
    if (!ui::Ui().AskYesNo(QStringLiteral("Deseja excluir o registro ?"))) {
        return;
    }
    data::Query remove;
    remove.Add(QStringLiteral("DELETE FROM work_cheque_tela"))
        .Add(QStringLiteral(" WHERE id_tela = :tela AND sequencial_movimento_bancario = :mov"));
    remove.Bind(QStringLiteral("tela"), key_);
    remove.Bind(QStringLiteral("mov"), movimento);
    remove.Exec();
    Refresh();
}

// Returns the rows a run will number, in list order and at most as many as the range has numbers:
// Inicial 101 and Final 103 give the first three. The range limits how many rows are taken; it
// does not select by document.
std::vector<WorkCheque> TF_Impressao_Cheque_Feltrom::RunRows() const {
    data::Query query;
    query
        .Add(QStringLiteral(
            "SELECT Documento, Nominal, DATA, Valor, Sequencial_Movimento_Bancario,"))
        .Add(QStringLiteral("       Sequencial_Conta_Corrente"))
        .Add(QStringLiteral("  FROM work_cheque_tela"))
        .Add(QStringLiteral(" WHERE id_tela = :tela AND imprime = 1 AND "
                            "sequencial_conta_corrente = :conta"))
        .Add(QStringLiteral(" ORDER BY documento, nominal, sequencial_movimento_bancario"))
        .Add(QStringLiteral(" LIMIT :quantidade"));
    query.Bind(QStringLiteral("tela"), key_);
    query.Bind(QStringLiteral("conta"), seq_conta);
    // Relacao gets here without Cheque's range check, so Final may be below Inicial: 10 and 5
    // would give -4. The floor turns that into no rows, since databases treat a negative LIMIT as
    // an error or as no limit.
    query.Bind(QStringLiteral("quantidade"), std::max<qint64>(0, Final - Inicial + 1));
    query.Open();
    std::vector<WorkCheque> rows;
    while (query.Next()) {
        rows.push_back(WorkRowOf(query));
    }
    return rows;
}

// Guards the outputs that work on one account. Zero is the value BancoExit and ContaExit leave
// behind when no account has been resolved.
void TF_Impressao_Cheque_Feltrom::RequireAccount() const {
    if (seq_conta == 0) {
        Refuse(QStringLiteral("Conta Inexistente !"));
    }
}

// Reads the cheque layout from the bank's own record, so a bank with different stationery needs
// other data and not other code. PrintFaces and Verso both use it, which keeps fronts and backs on
// the same measures.
ChequeForm TF_Impressao_Cheque_Feltrom::Form() const {
    data::Query query;
    query.Add(QStringLiteral("SELECT * FROM Vanto_Fin.Banco Banco WHERE codigo_banco = :banco"));
    query.Bind(QStringLiteral("banco"), edtBanco.trimmed().toLongLong());
    if (!query.OpenFirst()) {
        Refuse(QStringLiteral("Banco Inexistente !"));
    }
    // A null column converts to 0, so a position not filled in reaches the layout as zero.
    auto number = [&query](const char* column) {
        return query.Value(QLatin1String(column)).toInt();
    };
    ChequeForm form;
    form.lines = number("QUANTIDADE_LINHAS");
    form.width = number("LARGURA");
    form.perPage = number("QUANTIDADE_CHEQUES");
    form.eighths = number("IMPRESSAO_OITAVOS") == 1;
    form.valueRow = number("LINHA_VALOR");
    form.valueColumn = number("COLUNA_VALOR");
    form.words1Row = number("LINHA_EXTENSO1");
    form.words1Column = number("COLUNA_EXTENSO1");
    form.words2Row = number("LINHA_EXTENSO2");
    form.words2Column = number("COLUNA_EXTENSO2");
    form.payeeRow = number("LINHA_NOMINAL");
    form.payeeColumn = number("COLUNA_NOMINAL");
    form.dateRow = number("LINHA_DATA");
    form.dateColumn = number("COLUNA_DATA");
    form.yearRow = number("LINHA_ANO");
    form.yearColumn = number("COLUNA_ANO");
    return form;
}

// Gives consecutive numbers from Inicial in the order of rows: 501 with three rows gives 501, 502
// and 503. Only the work table is written. When the operator declines printing, Cheque calls this
// alone and the movements stay unnumbered.
void TF_Impressao_Cheque_Feltrom::NumberWorkRows(const std::vector<WorkCheque>& rows) {
    qint64 number = Inicial;
    for (const WorkCheque& row : rows) {
        data::Query update;
        update.Add(QStringLiteral("UPDATE work_cheque_tela SET documento = :doc"))
            .Add(QStringLiteral(" WHERE id_tela = :tela AND sequencial_movimento_bancario = :mov"));
        update.Bind(QStringLiteral("doc"), QString::number(number++));
        update.Bind(QStringLiteral("tela"), key_);
        update.Bind(QStringLiteral("mov"), row.movimento);
        update.Exec();
    }
}

// Prints the fronts and stores their numbers as one step. Everything that can be read or laid out
// is done first, and the transaction opens only after the page setup is accepted, so the account
// is not held while the operator decides.
void TF_Impressao_Cheque_Feltrom::PrintFaces(const std::vector<WorkCheque>& rows) {
    if (rows.empty()) {
        return;
    }
    const ChequeForm form = Form();
    data::Query city;
    city.Add(QStringLiteral("SELECT cidade FROM VANTO_FIS.Empresa Empresa WHERE codigo_empresa = "
                            ":empresa"));
    city.Bind(QStringLiteral("empresa"), data::CurrentCompany());
    const QString place = city.OpenFirst() ? Text(city, "cidade") : QString();
    city.Close();

    std::vector<ChequeFace> faces;
    for (const WorkCheque& row : rows) {
        // Asked for each cheque because the setting belongs to the company that owns the cheque's
        // account, which need not be the current one. When no parameter row is found, inWords is
        // false.
        data::Query figures;
        figures.Add(QStringLiteral("SELECT p.imprimir_valor_extenso"))
            .Add(QStringLiteral("  FROM vanto_fin.movimento_bancario mb"))
            .Add(QStringLiteral("  JOIN vanto_fin.conta_corrente cc"))
            .Add(QStringLiteral(
                "    ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente"))
            .Add(QStringLiteral(
                "  JOIN vanto_fin.parametros p ON p.codigo_empresa = cc.codigo_empresa"))
            .Add(QStringLiteral(" WHERE mb.sequencial_movimento_bancario = :mov"));
        figures.Bind(QStringLiteral("mov"), row.movimento);
        const bool inWords = figures.OpenFirst() && figures.Value(0).toInt() != 0;
        faces.push_back(ChequeFace{row.cents, row.nominal, row.data, inWords});
    }

    const std::unique_ptr<vantofin::TRDprint> page = pageFactory(QStringLiteral("Cheques"));
    OpenChequeDocument(*page, form, true);
    // Tells the handler at the end whether the page still has to be aborted. It is cleared once
    // the page has been aborted or closed, so neither is followed by a second Abortar.
    bool open = true;
    try {
        LayOutFaces(*page, form, faces, place);
        if (!page->Setup()) {
            open = false;
            page->Abortar();
            throw Abort();
        }
        // The numbers go into the movements in the unit of the hand-over to the printer: pages
        // the printer refused leave every movement unnumbered, and a number that cannot be
        // stored keeps the pages from being printed.
        data::Transaction unit;
        LockAccount(seq_conta);
        // Runs before the number check because a row that has changed makes the whole run invalid,
        // whatever numbers were chosen. A single changed row refuses the run, so no partial batch
        // is printed.
        const QStringList changed = ChangedSinceListed(rows, seq_conta);
        // The message waits for the operator: the account is let go before it shows.
        if (!changed.isEmpty()) {
            unit.Rollback();
            Refuse(QStringLiteral("Cheque(s) já impresso(s) ou alterado(s) por outra estação "
                                  "(movimento(s) %1).\rNada foi impresso nem gravado: execute "
                                  "a consulta novamente.")
                       .arg(changed.join(QStringLiteral(", "))));
        }
        const QStringList used = NumbersInUse(rows, seq_conta, Inicial);
        if (!used.isEmpty()) {
            unit.Rollback();
            Refuse(QStringLiteral("Número(s) de cheque já usado(s) nesta conta: %1.\rNada foi "
                                  "impresso nem gravado: informe outro número inicial.")
                       .arg(used.join(QStringLiteral(", "))));
        }
        NumberWorkRows(rows);
        // Restarts at Inicial and walks the same vector as NumberWorkRows, so work row and
        // movement receive the same number. Sorting or filtering rows between the two loops would
        // make them differ.
        qint64 number = Inicial;
        for (const WorkCheque& row : rows) {
            data::Query update;
            update.Add(QStringLiteral("UPDATE Vanto_Fin.Movimento_Bancario SET Documento = :doc, "
                                      "Nominal = :nome WHERE (Sequencial_Movimento_Bancario = "
                                      ":sequencial)"));
            update.Bind(QStringLiteral("doc"), QString::number(number++));
            update.Bind(QStringLiteral("nome"), row.nominal);
            update.Bind(QStringLiteral("sequencial"), row.movimento);
            update.Exec();
        }
        page->Fechar();
        // Cleared before the commit: if Commit throws, the handler must not abort a page that has
        // already been closed.
        open = false;
        unit.Commit();
    } catch (...) {
        if (open) {
            page->Abortar();
        }
        throw;
    }
}

// Marks the rows as not listed and keeps them, unlike Exclui, which deletes them. The kept row
// holds the number given by the run, and Adiciona can list it again with that number.
void TF_Impressao_Cheque_Feltrom::RemoveFromList(const std::vector<qint64>& movimentos) {
    for (const qint64 key : movimentos) {
        data::Query update;
        update.Add(QStringLiteral("UPDATE WORK_CHEQUE_TELA"))
            .Add(QStringLiteral("   SET IMPRIME = 0 "))
            .Add(QStringLiteral("WHERE  id_tela = :tela AND sequencial_movimento_bancario = :mov"));
        update.Bind(QStringLiteral("tela"), key_);
        update.Bind(QStringLiteral("mov"), key);
        update.Exec();
    }
}

// Runs a whole batch: checks the range, numbers the cheques with or without printing, then offers
// backs, copies and the issued list. A refusal or cancel in PrintFaces leaves through the
// exception before clausula_in_movimento is touched, so the cheques stay listed for another
// attempt.
void TF_Impressao_Cheque_Feltrom::Cheque() {
    inicial_copia = 0;
    inicial_cheque = Inicial;
    if (Inicial == 0 || Final == 0) {
        Refuse(QStringLiteral("Número inicial e/ou final não pode ser ZERO !"));
    }
    if (Final < Inicial) {
        Refuse(QStringLiteral("Número inicial não pode ser maior que o final !"));
    }
    RequireAccount();
    // Taken once and used for numbering and for the later removal. Reading again after numbering
    // could return other rows, because the order depends on documento, which numbering changes.
    const std::vector<WorkCheque> rows = RunRows();
    if (ui::Ui().AskYesNo(QStringLiteral("Deseja imprimir o(s) cheque(s) ?"))) {
        PrintFaces(rows);
    } else {
        NumberWorkRows(rows);
    }
    clausula_in_movimento.clear();
    for (const WorkCheque& row : rows) {
        clausula_in_movimento.push_back(row.movimento);
    }
    // The numbered cheques leave the list whatever happens to the outputs after them: left
    // listed, a second run would number them again.
    // Each output is offered on its own: cancelling one goes on with the next.
    const auto offer = [](const QString& question, const std::function<void()>& output) {
        if (!ui::Ui().AskYesNo(question)) {
            return;
        }
        try {
            output();
        } catch (const Abort&) {
        }
    };
    try {
        // Verso and Copia work from lista_, so it is reloaded to show the numbers just given. This
        // has to come before RemoveFromList, after which the run's cheques would no longer be
        // found.
        Refresh();
        if (!lista_.empty()) {
            offer(QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?"),
                  [this] { Verso(); });
        }
        if (!lista_.empty()) {
            offer(QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?"),
                  [this] { Copia(); });
        }
        // Asked even when the list is empty, and built from the stored keys instead of lista_. It
        // stands outside offer, so an Abort from the report ends the method, after the cleanup in
        // the handler.
        if (ui::Ui().AskYesNo(QStringLiteral("Deseja imprimir a relação de cheques emitidos ?"))) {
            ShowIssuedList(clausula_in_movimento);
        }
    } catch (...) {
        RemoveFromList(clausula_in_movimento);
        Refresh();
        throw;
    }
    RemoveFromList(clausula_in_movimento);
    Refresh();
}

// Prints on the back of each listed cheque the titles it paid. The texts are collected before a
// page is created, so a failing query leaves no document to abort.
void TF_Impressao_Cheque_Feltrom::Verso() {
    RequireAccount();
    const ChequeForm form = Form();
    Refresh();
    QStringList backs;
    for (const WorkCheque& row : lista_) {
        data::Query titles;
        titles
            .Add(QStringLiteral("SELECT LTRIM(RTRIM(Titulo_Pagar.Numero_Titulo)) NUMERO_TITULO, "
                                "LTRIM(RTRIM(Titulo_Pagar.Numero_Titulo_Banco)) "
                                "NUMERO_TITULO_BANCO, LTRIM(RTRIM(Especie_Titulo.Codigo_Especie)) "
                                "CODIGO_ESPECIE"))
            .Add(QStringLiteral("  FROM Vanto_Fin.Pagamento_Titulo Pagamento_Titulo"))
            .Add(QStringLiteral("  JOIN Vanto_Fin.Titulo_Pagar Titulo_Pagar"))
            .Add(QStringLiteral("    ON Titulo_Pagar.Sequencial_Titulo_Pagar = "
                                "Pagamento_Titulo.Sequencial_Titulo_Pagar"))
            .Add(QStringLiteral("  JOIN Vanto_Fin.Movimento_Bancario Movimento_Bancario"))
            .Add(QStringLiteral("    ON Movimento_Bancario.Sequencial_Movimento_Bancario = "
                                "Pagamento_Titulo.Sequencial_Movimento_Bancario"))
            .Add(QStringLiteral("  JOIN Vanto_Fin.Especie_Titulo Especie_Titulo"))
            .Add(QStringLiteral(
                "    ON Especie_Titulo.Codigo_Especie = Titulo_Pagar.Codigo_Especie"))
            .Add(QStringLiteral(" WHERE Pagamento_Titulo.Sequencial_Movimento_Bancario = :mov"))
            .Add(QStringLiteral(" ORDER BY Movimento_Bancario.Documento, "
                                "Titulo_Pagar.Sequencial_Titulo_Pagar"));
        titles.Bind(QStringLiteral("mov"), row.movimento);
        titles.Open();
        QStringList paid;
        while (titles.Next()) {
            const QString kind = Text(titles, "CODIGO_ESPECIE");
            const QString bankNumber = Text(titles, "NUMERO_TITULO_BANCO");
            // A title without a bank number goes by its own number.
            const bool hasBankNumber = !bankNumber.isEmpty() && bankNumber != QLatin1String(".") &&
                                       bankNumber != QLatin1String("-");
            // Joins kind and number with a hyphen: kind "DP" with bank number "-" and own number
            // "123" gives "DP-123". A null bank number arrives as an empty string and takes the
            // same path.
            paid << kind + QLatin1Char('-') +
                        (hasBankNumber ? bankNumber : Text(titles, "NUMERO_TITULO"));
        }
        // Added even when the cheque paid no titles. The empty text keeps backs in step with
        // lista_, so the following backs do not move onto the wrong cheque.
        backs << paid.join(QStringLiteral(", "));
    }
    const std::unique_ptr<vantofin::TRDprint> page =
        pageFactory(QStringLiteral("Versos dos Cheques"));
    // The backs run through the same form as the faces, at the same line spacing.
    OpenChequeDocument(*page, form, true);
    bool open = true;
    try {
        LayOutBacks(*page, form, backs);
        // Follows the pattern of PrintFaces: the flag is cleared before aborting, so the handler
        // below does not abort the page again. There is no transaction because backs store
        // nothing.
        if (!page->Setup()) {
            open = false;
            page->Abortar();
            throw Abort();
        }
        page->Fechar();
        open = false;
    } catch (...) {
        if (open) {
            page->Abortar();
        }
        throw;
    }
}

// Builds the text copies of the listed cheques, numbered from the value the operator gives, and
// sends them to copyPrinter. A cancel throws Abort, which Cheque swallows when it made the offer,
// while a direct caller receives it.
void TF_Impressao_Cheque_Feltrom::Copia() {
    RequireAccount();
    const TypedNumber typed = askCopyNumber(inicial_copia);
    bool numeric = false;
    const qint64 number = typed.text.trimmed().toLongLong(&numeric);
    if (!typed.confirmed) {
        // The dialog's cancel keeps what was typed for the next time.
        if (numeric) {
            inicial_copia = number;
        }
        throw Abort();
    }
    if (!numeric) {
        Refuse(QStringLiteral("Número da cópia inválido: \"%1\".").arg(typed.text));
    }
    inicial_copia = number;
    Refresh();
    std::vector<CopyCheque> cheques;
    for (const WorkCheque& row : lista_) {
        data::Query query;
        // The first half returns one row per title paid, naming the supplier, else the customer,
        // else the title's description. The second half applies only to a cheque without titles
        // and returns a single row with the payee and the full value, so such a cheque still gets
        // a copy. UNION ALL keeps identical title rows that UNION would merge.
        query
            .Add(QStringLiteral("SELECT mb.data, tp.numero_titulo, COALESCE(f.razao_social, "
                                "c.razao_social, tp.descricao) razao_social,"))
            .Add(QStringLiteral("       mb.nominal, pt.valor_liquido, b.nome nome_banco, "
                                "tp.codigo_especie, mb.documento"))
            .Add(QStringLiteral("  FROM vanto_fin.movimento_bancario mb"))
            .Add(QStringLiteral("  JOIN vanto_fin.pagamento_titulo pt"))
            .Add(QStringLiteral("    ON pt.sequencial_movimento_bancario = "
                                "mb.sequencial_movimento_bancario"))
            .Add(QStringLiteral("  JOIN vanto_fin.titulo_pagar tp"))
            .Add(QStringLiteral("    ON tp.sequencial_titulo_pagar = pt.sequencial_titulo_pagar"))
            .Add(QStringLiteral("  LEFT JOIN vanto_mat.fornecedor f ON f.codigo_fornecedor = "
                                "tp.codigo_fornecedor"))
            .Add(QStringLiteral("  LEFT JOIN vanto_fis.cliente c ON c.codigo_cliente = "
                                "tp.codigo_cliente"))
            .Add(QStringLiteral("  JOIN vanto_fin.banco b ON b.codigo_banco = :banco"))
            .Add(QStringLiteral(" WHERE mb.sequencial_movimento_bancario = :mov"))
            .Add(QStringLiteral("UNION ALL"))
            .Add(QStringLiteral("SELECT mb.data, '', mb.nominal, mb.nominal, mb.valor, b.nome, '', "
                                "mb.documento"))
            .Add(QStringLiteral("  FROM vanto_fin.movimento_bancario mb"))
            .Add(QStringLiteral("  JOIN vanto_fin.banco b ON b.codigo_banco = :banco"))
            .Add(QStringLiteral(" WHERE mb.sequencial_movimento_bancario = :mov"))
            .Add(QStringLiteral("   AND mb.codigo_especie_movimento = 'CHE'"))
            .Add(QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM vanto_fin.pagamento_titulo p"))
            .Add(QStringLiteral("                    WHERE p.sequencial_movimento_bancario = "
                                "mb.sequencial_movimento_bancario)"));
        query.Bind(QStringLiteral("banco"), edtBanco.trimmed().toLongLong());
        query.Bind(QStringLiteral("mov"), row.movimento);
        query.Open();
        CopyCheque cheque;
        bool any = false;
        while (query.Next()) {
            // Cheque data repeats on each title row, so the heading is filled from the first row
            // only and the later ones add just their title. The amount comes from the work row,
            // not from the sum of the titles.
            if (!any) {
                any = true;
                cheque.bankName = Text(query, "nome_banco");
                cheque.agency = edtAgencia;
                cheque.date = data::ToDate(query.Value(QStringLiteral("data")));
                cheque.document = Text(query, "documento");
                cheque.cents = row.cents;
                cheque.payee = Text(query, "nominal");
            }
            cheque.titles.push_back(
                CopyTitle{Text(query, "codigo_especie"), Text(query, "numero_titulo"),
                          Text(query, "razao_social").left(40).leftJustified(40),
                          Cents(query.Value(QStringLiteral("valor_liquido")))});
        }
        if (any) {
            cheques.push_back(cheque);
        }
    }
    const QByteArray bytes = PrinterText(ChequeCopyLines(cheques, inicial_copia));
    if (ui::Ui().IsHeadless()) {
        const QString path = FreeReportPath(outputFolder, QStringLiteral("Copias dos Cheques"),
                                            QStringLiteral(".txt"));
        QFile file(path);
        // Comparing the byte count catches a partial write, and the flush brings out errors still
        // held in the buffer. The path is announced only after both, so a reader of the output is
        // not pointed to an incomplete file.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush()) {
            throw Error(
                QStringLiteral("Não foi possível gravar %1: %2").arg(path, file.errorString()));
        }
        file.close();
        AnnounceKeptFile(path);
    }
    SendBytesToPrinter(copyPrinter, bytes);
}

// Shows the issued list for the rows a run would take now, without numbering them or changing the
// list. It replaces clausula_in_movimento, the same key set that Cheque fills.
void TF_Impressao_Cheque_Feltrom::Relacao() {
    RequireAccount();
    std::vector<qint64> keys;
    for (const WorkCheque& row : RunRows()) {
        keys.push_back(row.movimento);
    }
    clausula_in_movimento = keys;
    ShowIssuedList(keys);
}

// Shared by Cheque and Relacao. The report is owned here and destroyed when the method returns,
// after Preview has finished with it.
void TF_Impressao_Cheque_Feltrom::ShowIssuedList(const std::vector<qint64>& movimentos) {
    const std::unique_ptr<screens::TF_Relatorio_Default> report =
        BuildIssuedChequeList(movimentos, NomeBanco);
    report->Preview();
}

} // namespace vanto::printing
