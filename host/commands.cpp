/*
 * Turns a vanto-host command line into one command's run and its exit code. RunCommandLine reads
 * the options, fixes the clock if asked, installs the headless answers and picks a function by the
 * first positional argument. That function checks its arguments, opens the session if it needs the
 * database, and returns 0 or an error code. Commands that need the library keep one order: Open,
 * AttachLibrary, the work, DetachLibrary. As `positional` still holds the command's name at index
 * 0, the counts tested are one higher than the usage texts suggest. Results go to Out(), failures
 * through Fail() to Err().
 */
#include "commands.h"

#include "bank_simulator.h"
#include "cheque_command.h"
#include "common/clock.h"
#include "common/errors.h"
#include "data/schema.h"
#include "data/services.h"
#include "data/session.h"
#include "desk_tour.h"
#include "host_session.h"
#include "inspect/inspect.h"
#include "inspector_window.h"
#include "main_window.h"
#include "print_command.h"
#include "return_command.h"
#include "screens/ui_service.h"
#include "send_payment.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <optional>

namespace vanto::host {

namespace {

// One stream is shared by the commands and the headless UI, so their lines keep the order in which
// they were written. It is buffered: text ended with '\n' shows only after a flush() or Qt::endl.
QTextStream& Out() {
    static QTextStream out(stdout);
    return out;
}

QTextStream& Err() {
    static QTextStream err(stderr);
    return err;
}

// Returns the exit code 1, so that a caller can report and leave in one statement: `return
// Fail(...)`. Qt::endl flushes, so the message is out before the process ends.
int Fail(const QString& message) {
    Err() << message << Qt::endl;
    return 1;
}

// On a server the demo's schemas are dropped and created anew; a file is simply replaced.
int InitDemoOnServer(HostSession& session, bool force) {
    session.Open();
    QSqlQuery existing(session.Db());
    if (!existing.exec(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = 'vanto_fin'"))) {
        return Fail(existing.lastError().text());
    }
    // next() is false when the query found no such schema, and then the creation goes on with or
    // without --force. With a row and no --force the command ends here, before anything is
    // dropped.
    if (existing.next() && !force) {
        return Fail(QStringLiteral("%1 already holds the schema; add --force to create it anew.")
                        .arg(session.Options().databasePath));
    }
    // Releases the result of the check before the schemas are dropped and created on the same
    // connection.
    existing.finish();
    const QString folder = session.Options().FilesFolder();
    QSqlQuery drop(session.Db());
    // IF EXISTS lets the same statement serve a first creation, when there is nothing to drop.
    // CASCADE takes the tables inside the schemas with them, so they need not be listed or dropped
    // in order.
    if (!drop.exec(
            QStringLiteral("DROP SCHEMA IF EXISTS vanto, vanto_fin, vanto_fis, vanto_mat, "
                           "vanto_rh, vanto_coop CASCADE; DROP TABLE IF EXISTS public.dual"))) {
        return Fail(drop.lastError().text());
    }
    data::CreateSchema(session.Db());
    data::LoadDemoData(session.Db(), folder);
    // Reopened, so the session's own tables and state are made on the new schema.
    session.Close();
    Out() << QStringLiteral("Demo database %1 created; its files go under %2.")
                 .arg(session.Options().databasePath, folder)
          << Qt::endl;
    return 0;
}

int InitDemo(HostSession& session, bool force) {
    if (session.Options().OnServer()) {
        return InitDemoOnServer(session, force);
    }
    const QString path = session.Options().databasePath;
    // The file is looked for before Open() is called, while its presence still tells of an earlier
    // database and not of the one being made. Without --force an existing file is left as it was.
    if (QFileInfo::exists(path)) {
        if (!force) {
            return Fail(
                QStringLiteral("%1 already exists; add --force to create it anew.").arg(path));
        }
        if (!QFile::remove(path)) {
            return Fail(QStringLiteral("Cannot remove %1.").arg(path));
        }
    }
    // Unlike the other commands this one passes true to Open(), and only once no file is left at
    // the path, so the schema is created in an empty database.
    session.Open(true);
    const QString folder = QFileInfo(path).absolutePath();
    try {
        data::CreateSchema(session.Db());
        data::LoadDemoData(session.Db(), folder);
    } catch (...) {
        // A half-built demo database would only fail later and less clearly.
        session.Close();
        // The connection is closed first, so the file is not removed under an open database. The
        // exception then goes on to RunCommandLine, which prints its message and returns 1.
        QFile::remove(path);
        throw;
    }
    Out() << QStringLiteral("Demo database %1 created; its files go under %2.")
                 .arg(QFileInfo(path).absoluteFilePath(), folder)
          << Qt::endl;
    return 0;
}

// Keeps a row on one line and its columns apart, since Sql() separates cells with tabs and rows
// with newlines. A tab in a value becomes a space, and a line break becomes the two characters \n:
// a value of "a", tab, "b", newline, "c" is written as a b\nc. A null gives an empty cell, just as
// an empty string does.
QString CellText(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    QString text = value.toString();
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text;
}

// Passes the statement through the session's SQL dialect before running it, and then goes one of
// two ways. A statement with a result set is written as a header line and one line per row, and
// nothing is committed. Any other statement is committed and its row count reported. If it fails,
// the database's message is printed and the commit is not reached.
int Sql(HostSession& session, const QString& statement) {
    session.Open();
    data::Session& dataBase = data::Session::DataBase();
    QSqlQuery query(session.Db());
    if (!query.exec(dataBase.SqlDialect().Translate(statement))) {
        return Fail(query.lastError().text());
    }
    if (query.isSelect()) {
        // The column names come from the query's record, not from a row, so a query that finds
        // nothing still prints its header line.
        const QSqlRecord record = query.record();
        QStringList header;
        for (int i = 0; i < record.count(); ++i) {
            header << record.fieldName(i);
        }
        Out() << header.join(QLatin1Char('\t')) << '\n';
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < record.count(); ++i) {
                cells << CellText(query.value(i));
            }
            Out() << cells.join(QLatin1Char('\t')) << '\n';
        }
        Out().flush();
    } else {
        // The count is read before finish(), because an inactive query reports -1. finish() in
        // turn comes before the commit, so that no statement is still active on the connection
        // when the work is committed.
        const int affected = query.numRowsAffected();
        query.finish();
        data::CommitWork();
        Out() << QStringLiteral("%1 row(s) affected.").arg(affected) << Qt::endl;
    }
    return 0;
}

// Loads the library on an open session and lets it go again, doing no work between the two. The
// line is printed before DetachLibrary, while the plug-in whose path it shows is still attached.
int Attach(HostSession& session) {
    session.Open();
    session.AttachLibrary();
    Out() << QStringLiteral("Library %1 attached to %2 (company %3, language %4).")
                 .arg(session.Plugin().Path(), session.Options().databasePath)
                 .arg(data::CurrentCompany())
                 .arg(session.Options().language)
          << Qt::endl;
    session.DetachLibrary();
    return 0;
}

int Send(HostSession& session, const QString& key) {
    bool ok = false;
    // toLongLong() gives 0 for text that is no number, so `ok` and not the value decides. The
    // check comes before Open(), so a mistyped number touches neither the database nor the
    // library.
    const qint64 payment = key.toLongLong(&ok);
    if (!ok) {
        return Fail(QStringLiteral("send wants a payment number, not \"%1\".").arg(key));
    }
    session.Open();
    session.AttachLibrary();
    const int result = SendPayment(session, payment);
    session.DetachLibrary();
    return result;
}

// The three positional arguments are the command's name, the bank and the file. The bank is handed
// on as text, unchecked here; `process` tells whether the loaded file is also to be settled.
int Return(HostSession& session, const QStringList& positional, bool process) {
    if (positional.size() != 3) {
        return Fail(QStringLiteral("return wants BANK FILE."));
    }
    session.Open();
    session.AttachLibrary();
    const int result = RunReturnCommand(session, positional[1], positional[2], process, Out());
    session.DetachLibrary();
    return result;
}

// Builds the whole request from the options before the session is opened, so a bad company, date
// or item key ends the command with nothing loaded. An option that was not given leaves its field
// in `request` as CancelRequest sets it. An extra positional argument is refused, so that a
// company typed without --company is not silently ignored.
int Cancel(HostSession& session, const QStringList& positional, const QString& company,
           const QString& from, const QString& to, const QStringList& ticks) {
    if (positional.size() != 1) {
        return Fail(QStringLiteral("cancel takes its choices as options: --company N --from DATE "
                                   "--to DATE --tick ITEM..."));
    }
    CancelRequest request;
    if (!company.isEmpty()) {
        bool ok = false;
        request.company = company.toLongLong(&ok);
        if (!ok) {
            return Fail(QStringLiteral("--company wants a company code, not \"%1\".").arg(company));
        }
    }
    // Each text is paired with the address of the field it fills, so both dates go through one
    // check. "2024-02-30" has the right form but is no date: fromString() gives an invalid QDate
    // and the command stops. The two dates are not compared with each other.
    for (const auto& [text, date] : {std::pair{from, &request.from}, std::pair{to, &request.to}}) {
        if (!text.isEmpty()) {
            *date = QDate::fromString(text, Qt::ISODate);
            if (!date->isValid()) {
                return Fail(QStringLiteral("Dates are YYYY-MM-DD, not \"%1\".").arg(text));
            }
        }
    }
    for (const QString& tick : ticks) {
        bool ok = false;
        // The number is stored before `ok` is tested; this does no harm, as a bad tick returns at
        // once and the request is dropped with it.
        request.ticks.push_back(tick.toLongLong(&ok));
        if (!ok) {
            return Fail(QStringLiteral("--tick wants an item key, not \"%1\".").arg(tick));
        }
    }
    session.Open();
    session.AttachLibrary();
    const int result = RunCancelCommand(session, request, Out());
    session.DetachLibrary();
    return result;
}

// Works from the remittance file alone and takes no session, so neither the database nor the
// library is needed. A file that cannot be read makes WriteBankReturn throw, and RunCommandLine
// reports it.
int BankReturn(const QStringList& positional, const QString& output, const QStringList& rejects,
               bool schedule, const QStringList& scheduled) {
    if (positional.size() != 2 || output.isEmpty()) {
        return Fail(QStringLiteral("bank-return wants REMITTANCE_FILE -o RETURN_FILE."));
    }
    BankReturnOptions options;
    options.schedule = schedule;
    options.scheduled = QSet<QString>(scheduled.begin(), scheduled.end());
    for (const QString& reject : rejects) {
        // Splits at the first colon: "D103:XY" gives the key "D103" and the code "XY", and "D103"
        // alone gives an empty code, which stands for the bank's usual rejection. Later colons
        // stay in the code. When a key is given twice, the last one replaces the earlier.
        options.rejections.insert(reject.section(QLatin1Char(':'), 0, 0),
                                  reject.section(QLatin1Char(':'), 1));
    }
    WriteBankReturn(positional[1], output, options);
    Out() << QStringLiteral("Return %1 written.").arg(output) << Qt::endl;
    return 0;
}

// The form's name is not checked here but passed on to PrintSlips; the names in the usage text
// come from SlipForms(), so the list need not be kept up by hand. The callback writes a "[report]"
// line for each path it is given, flushed at once.
int Slips(HostSession& session, const QStringList& positional) {
    if (positional.size() != 3) {
        return Fail(QStringLiteral("slips wants FORM INVOICE (forms: %1).")
                        .arg(SlipForms().join(QStringLiteral(", "))));
    }
    session.Open();
    session.AttachLibrary();
    const int result = PrintSlips(session, positional[1], positional[2], [](const QString& path) {
        Out() << QStringLiteral("[report] ") << path << Qt::endl;
    });
    session.DetachLibrary();
    return result;
}

// Takes the same course as Slips(), with a firm in place of the form and DuplicataFirms()
// supplying the names for the usage text.
int Duplicata(HostSession& session, const QStringList& positional) {
    if (positional.size() != 3) {
        return Fail(QStringLiteral("duplicata wants FIRM INVOICE (firms: %1).")
                        .arg(DuplicataFirms().join(QStringLiteral(", "))));
    }
    session.Open();
    session.AttachLibrary();
    const int result =
        PrintDuplicatas(session, positional[1], positional[2], [](const QString& path) {
            Out() << QStringLiteral("[report] ") << path << Qt::endl;
        });
    session.DetachLibrary();
    return result;
}

// Cuts off the command's name, so RunChequeCommand gets just BANK and what follows it. That
// function counts its arguments to tell them apart and refuses a wrong number itself, by throwing;
// only a missing bank is caught earlier, where RunCommandLine picks the command.
int Cheques(HostSession& session, const QStringList& positional, bool receipts) {
    session.Open();
    session.AttachLibrary();
    const int result = RunChequeCommand(session, positional.mid(1), receipts, Out());
    session.DetachLibrary();
    return result;
}

// `--bank N`: 0 when not given.
std::optional<int> BankOption(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    bool ok = false;
    const int bank = text.toInt(&ok);
    // Three results must stay distinct: no option gives 0, a usable code gives itself and anything
    // else gives nullopt. So "33" gives 33, while "0", "-5" and "abc" are refused; a typed 0 is
    // thus never mistaken for an option left out.
    if (!ok || bank <= 0) {
        return std::nullopt;
    }
    return bank;
}

// Shows a file as text, as JSON or in a window, without a session. --gui is tested first, so it
// wins when --json is given as well.
int Inspect(const QStringList& positional, const QString& bankText, bool json, bool gui) {
    if (positional.size() != 2) {
        return Fail(QStringLiteral("inspect wants FILE [--bank N] [--json | --gui]."));
    }
    const std::optional<int> bank = BankOption(bankText);
    if (!bank) {
        return Fail(QStringLiteral("--bank wants a bank code, not \"%1\".").arg(bankText));
    }
    // A bank of 0 means that none was named, and the bank is then read from the file's header, as
    // the option's help says.
    const inspect::Inspection inspection = inspect::InspectFile(positional[1], *bank);
    if (gui) {
        // The window lives on the stack, so it must stay in this scope until exec() returns. Qt
        // ends that loop when the last window is closed, and its result becomes the exit code.
        InspectorWindow window(inspection);
        window.show();
        return QApplication::exec();
    }
    if (json) {
        Out() << QString::fromUtf8(
            QJsonDocument(inspect::InspectionJson(inspection)).toJson(QJsonDocument::Indented));
    } else {
        Out() << inspect::InspectionText(inspection);
    }
    Out().flush();
    return 0;
}

// One line per problem on the output; non-zero when there is any.
int Check(const QStringList& positional, const QString& bankText) {
    if (positional.size() != 2) {
        return Fail(QStringLiteral("check wants FILE [--bank N]."));
    }
    const std::optional<int> bank = BankOption(bankText);
    if (!bank) {
        return Fail(QStringLiteral("--bank wants a bank code, not \"%1\".").arg(bankText));
    }
    const inspect::Inspection inspection = inspect::InspectFile(positional[1], *bank);
    const QList<inspect::Problem> problems = inspection.Problems();
    for (const inspect::Problem& problem : problems) {
        Out() << inspect::ProblemText(problem) << '\n';
    }
    Out().flush();
    // Problems found in the file give the same code, 1, as a file that could not be read; what
    // differs is that they are listed on Out() and a failure goes to Err().
    return problems.isEmpty() ? 0 : 1;
}

int Screenshots(HostSession& session, const QStringList& positional) {
    // With the command's name counted, 2, 4 and 5 arguments are accepted. Three would be a BANK
    // without its RETURN_FILE, so that count is ruled out by itself.
    if (positional.size() < 2 || positional.size() > 5 || positional.size() == 3) {
        return Fail(QStringLiteral("screenshots wants DIR [BANK RETURN_FILE [INVOICE]]."));
    }
    TourOptions options;
    options.folder = positional[1];
    // value() gives an empty string where the list is too short, so the arguments left out need no
    // branches of their own.
    options.returnBank = positional.value(2);
    options.returnFile = positional.value(3);
    options.invoice = positional.value(4);
    return TakeScreenshots(session, options, Out());
}

// The window is given the session by reference and is destroyed on return, before the session that
// RunCommandLine holds. Unlike the other commands that attach the library, this one makes no call
// to detach it.
int Gui(HostSession& session) {
    session.Open();
    session.AttachLibrary();
    MainWindow window(session);
    window.show();
    return QApplication::exec();
}

} // namespace

// Sets things up in an order that matters: options first, then the clock, then the UI, and the
// session last, so that a command starts with all of them in place. Returns the command's own
// code, 1 for a wrong command line or an error, and 3 when an Abort ended the work.
int RunCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Host for the electronic-payment library.\n\nCommands:\n"
        "  init-demo [--force]   create the demo database and its folders\n"
        "  attach                load the library and synchronise it with the database\n"
        "  sql \"STATEMENT\"       run one statement on the host's session\n"
        "  send N                send approved payment N to its bank\n"
        "  return BANK FILE [--process]\n"
        "                        load a return file on the return screen (and settle it)\n"
        "  cancel [--company N] [--from DATE] [--to DATE] [--tick ITEM]...\n"
        "                        the cancellation of remitted titles (from the return screen):\n"
        "                        lists the company's items due between the dates (YYYY-MM-DD)\n"
        "                        as JSON lines, ticks the items and cancels them (the question\n"
        "                        takes the next --answer)\n"
        "  bank-return REMITTANCE -o RETURN [--reject KEY[:CODE]]... [--schedule]\n"
        "              [--scheduled KEY]...\n"
        "                        write the return the bank would send (demo and tests): every\n"
        "                        item paid, or scheduled with --schedule; KEY as the remittance\n"
        "                        wrote it (\"D103\", \"201\", \"T9201\"); --scheduled schedules\n"
        "                        one item while the others are paid (240-character layouts)\n"
        "  slips FORM INVOICE    print the slips of the invoice's open receivable titles on a\n"
        "                        form (brasil, bradesco, credinosp, real, quendor); the\n"
        "                        printer dialog takes the next --answer\n"
        "  duplicata FIRM INVOICE\n"
        "                        print the invoice's duplicatas for a firm (mirtavalde,\n"
        "                        porvelina)\n"
        "  cheques BANK [AGENCY ACCOUNT] [FIRST] [--receipts]\n"
        "                        print the account's listed cheques from number FIRST (the\n"
        "                        bank's default account unless named); questions, printer\n"
        "                        dialogs and the copy number take the next --answer;\n"
        "                        --receipts first previews the listed cheques' receipts\n"
        "  inspect FILE [--bank N] [--json | --gui]\n"
        "                        show a remittance or return field by field with the layout's\n"
        "                        names and positions, marking what breaks the layout\n"
        "  check FILE [--bank N] the file check and the layout's rules on a file: one line per\n"
        "                        problem, non-zero exit when there is any\n"
        "  gui                   open the main window\n"
        "  screenshots DIR [BANK RETURN_FILE [INVOICE]]\n"
        "                        the README's pictures of the main window, the return screen\n"
        "                        with the return loaded, the inspector and a slip preview\n"
        "                        (needs a display: scripts/screenshots.sh gives it one)"));
    parser.addHelpOption();
    const QCommandLineOption dbOption(
        QStringLiteral("db"),
        QStringLiteral("Database file, or postgresql://USER@HOST:PORT/DATABASE."),
        QStringLiteral("FILE"), QStringLiteral("vanto.sqlite"));
    const QCommandLineOption nowOption(QStringLiteral("now"),
                                       QStringLiteral("Fixes the clock (\"YYYY-MM-DD HH:MM:SS\")."),
                                       QStringLiteral("TIME"));
    const QCommandLineOption answerOption(
        QStringLiteral("answer"),
        QStringLiteral("Answers the next question or dialog (yes, no, ok, cancel or a path)."),
        QStringLiteral("A"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("Screen language: 1 pt, 2 es, 3 en."),
                                            QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption libraryOption(
        QStringLiteral("lib"), QStringLiteral("The plug-in to load."), QStringLiteral("FILE"));
    const QCommandLineOption forceOption(QStringLiteral("force"),
                                         QStringLiteral("init-demo: replace an existing file."));
    const QCommandLineOption processOption(QStringLiteral("process"),
                                           QStringLiteral("return: press \"Processa Retorno\"."));
    const QCommandLineOption outputOption(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("bank-return: the return file."), QStringLiteral("FILE"));
    // This option, --answer, --scheduled and --tick may be given several times: they are read with
    // values(), which returns all of them in the order typed. The options read with value() give
    // only the last one.
    const QCommandLineOption rejectOption(
        QStringLiteral("reject"),
        QStringLiteral("bank-return: reject this item key, with an occurrence code."),
        QStringLiteral("KEY[:CODE]"));
    const QCommandLineOption scheduleOption(
        QStringLiteral("schedule"), QStringLiteral("bank-return: a scheduling confirmation."));
    const QCommandLineOption scheduledOption(
        QStringLiteral("scheduled"),
        QStringLiteral("bank-return: only schedule this item key; the others are paid "
                       "(240-character layouts)."),
        QStringLiteral("KEY"));
    const QCommandLineOption companyOption(
        QStringLiteral("company"), QStringLiteral("cancel: the company."), QStringLiteral("N"));
    const QCommandLineOption fromOption(QStringLiteral("from"),
                                        QStringLiteral("cancel: first due date (YYYY-MM-DD)."),
                                        QStringLiteral("DATE"));
    const QCommandLineOption toOption(QStringLiteral("to"),
                                      QStringLiteral("cancel: last due date (YYYY-MM-DD)."),
                                      QStringLiteral("DATE"));
    const QCommandLineOption tickOption(QStringLiteral("tick"),
                                        QStringLiteral("cancel: tick this payment item."),
                                        QStringLiteral("ITEM"));
    const QCommandLineOption receiptsOption(
        QStringLiteral("receipts"),
        QStringLiteral("cheques: preview the receipts of the listed cheques first."));
    const QCommandLineOption bankOption(
        QStringLiteral("bank"),
        QStringLiteral("inspect, check: the file's bank (otherwise read from its header)."),
        QStringLiteral("N"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("inspect: the fields as JSON."));
    const QCommandLineOption guiOption(QStringLiteral("gui"),
                                       QStringLiteral("inspect: open the inspector window."));
    parser.addOptions({dbOption, nowOption, answerOption, languageOption, libraryOption,
                       forceOption, processOption, outputOption, rejectOption, scheduleOption,
                       scheduledOption, companyOption, fromOption, toOption, tickOption,
                       receiptsOption, bankOption, jsonOption, guiOption});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do."));
    // process() does not return for --help, an unknown option or an option without its value: it
    // prints the text and ends the process. The code below therefore sees only options that were
    // declared above.
    parser.process(arguments);

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        return Fail(parser.helpText());
    }
    const QString command = positional.front();

    HostOptions options;
    options.databasePath = parser.value(dbOption);
    options.pluginPath = parser.value(libraryOption);
    options.language = parser.value(languageOption).toInt();
    if (parser.isSet(nowOption)) {
        // An empty result means that the text could not be read as a time. The command then stops
        // instead of running on the real clock, which would give files with other dates than those
        // asked for.
        const std::optional<QDateTime> now = Clock::FromParameterText(parser.value(nowOption));
        if (!now) {
            return Fail(QStringLiteral("--now wants \"YYYY-MM-DD HH:MM:SS\", not \"%1\".")
                            .arg(parser.value(nowOption)));
        }
        // The host's clock; AttachLibrary hands it to the library with the session.
        Clock::Fix(now);
        // With SQLite the database server is this machine: its clock is the same clock. A
        // server takes the fixed clock for this session only, so the demo's files are
        // reproducible.
        options.serverNow = *now;
    }

    // The folder depends on the database path, so it is worked out after the options are filled.
    // The UI writes to the same Out() as the commands, and takes the --answer values as one list,
    // in the order typed.
    const QString outputFolder = options.FilesFolder();
    ui::HeadlessUi headless(Out(), parser.values(answerOption), outputFolder);
    if (command != QLatin1String("gui") && !parser.isSet(guiOption)) {
    }

    // The window and its pictures show the real dialogs.
    if (command != QLatin1String("gui") && command != QLatin1String("screenshots")) {
        // Only the command's name counts here, so inspect keeps the headless answers even when
        // --gui opens its window.
        ui::InstallUi(&headless);
    }

    // Declared after `headless`, so the session is destroyed before it.
    HostSession session(options);
    int result = 0;
    try {
        // Most commands check their own argument count and answer with their usage. sql, send and
        // cheques are also tested here, because their functions are handed arguments that must
        // exist: "sql" without a statement matches no branch and ends as an unknown command with
        // the full help. A new command needs a branch here and its lines in the description above.
        if (command == QLatin1String("init-demo")) {
            result = InitDemo(session, parser.isSet(forceOption));
        } else if (command == QLatin1String("sql") && positional.size() == 2) {
            result = Sql(session, positional[1]);
        } else if (command == QLatin1String("send") && positional.size() == 2) {
            result = Send(session, positional[1]);
        } else if (command == QLatin1String("return")) {
            result = Return(session, positional, parser.isSet(processOption));
        } else if (command == QLatin1String("cancel")) {
            result =
                Cancel(session, positional, parser.value(companyOption), parser.value(fromOption),
                       parser.value(toOption), parser.values(tickOption));
        } else if (command == QLatin1String("bank-return")) {
            result = BankReturn(positional, parser.value(outputOption), parser.values(rejectOption),
                                parser.isSet(scheduleOption), parser.values(scheduledOption));
        } else if (command == QLatin1String("slips")) {
            result = Slips(session, positional);
        } else if (command == QLatin1String("duplicata")) {
            result = Duplicata(session, positional);
        } else if (command == QLatin1String("cheques") && positional.size() >= 2) {
            result = Cheques(session, positional, parser.isSet(receiptsOption));
        } else if (command == QLatin1String("inspect")) {
            result = Inspect(positional, parser.value(bankOption), parser.isSet(jsonOption),
                             parser.isSet(guiOption));
        } else if (command == QLatin1String("check")) {
            result = Check(positional, parser.value(bankOption));
        } else if (command == QLatin1String("attach")) {
            result = Attach(session);
        } else if (command == QLatin1String("screenshots")) {
            result = Screenshots(session, positional);
        } else if (command == QLatin1String("gui")) {
            result = Gui(session);
        } else {
            result = Fail(QStringLiteral("Unknown command: %1\n\n%2")
                              .arg(positional.join(QLatin1Char(' ')), parser.helpText()));
        }
    } catch (const Abort&) {
        // Caught ahead of std::exception, so an Abort ends with its own code and prints no message
        // here. The code is the one the cheques command returns for a cancelled step, so scripts
        // can tell a cancellation from an error.
        result = 3;
    } catch (const std::exception& e) {
        result = Fail(MessageOf(e));
    }
    // `headless` is a local of this function, so the pointer to it is withdrawn before it goes out
    // of scope. This is why the branches above set `result` instead of returning: normal ends and
    // the caught exceptions all pass this line.
    ui::InstallUi(nullptr);
    return result;
}

} // namespace vanto::host
