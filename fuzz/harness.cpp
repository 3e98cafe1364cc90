#include "fuzz/harness.h"

#include "common/errors.h"
#include "data/schema.h"
#include "data/session.h"
#include "remittance/check_file.h"
#include "returns/readers/bb.h"
#include "returns/readers/bradesco.h"
#include "returns/readers/bradesco_cnab240.h"
#include "returns/readers/cnab240.h"
#include "returns/readers/hsbc.h"
#include "returns/readers/itau.h"
#include "returns/readers/real.h"
#include "returns/readers/safra.h"
#include "returns/readers/santander.h"
#include "returns/readers/unibanco.h"
#include "returns/return_screen.h"
#include "screens/ui_service.h"
#include "vantofin/ui.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>
#include <stdexcept>

namespace vanto::fuzz {

namespace {

constexpr std::array kReaders{
    ReaderTarget{"bradesco", 237, &returns::ReadBradescoReturn},
    ReaderTarget{"bradesco_cnab240", 237, &returns::ReadBradescoCnab240Return},
    ReaderTarget{"cnab240", 756, &returns::ReadCnab240Return},
    ReaderTarget{"itau", 341, &returns::ReadItauReturn},
    ReaderTarget{"bb", 1, &returns::ReadBbReturn},
    ReaderTarget{"santander", 33, &returns::ReadSantanderReturn},
    ReaderTarget{"real", 356, &returns::ReadRealReturn},
    ReaderTarget{"hsbc", 399, &returns::ReadHsbcReturn},
    ReaderTarget{"unibanco", 409, &returns::ReadUnibancoReturn},
    ReaderTarget{"safra", 422, &returns::ReadSafraReturn},
};

// Every bank and layout a remittance is written for (the bank's register row's LEIAUTE_PAGFOR).
const std::array<remittance::RemittanceFileKey, 11>& FileKeys() {
    static const std::array<remittance::RemittanceFileKey, 11> keys{{
        {237, QStringLiteral("CNAB 500")},
        {237, QStringLiteral("CNAB 240")},
        {341, QStringLiteral("CNAB 240")},
        {1, QStringLiteral("CNAB 240")},
        {756, QStringLiteral("CNAB 240")},
        {33, QStringLiteral("CNAB 240")},
        {356, QStringLiteral("CNAB 240")},
        {409, QStringLiteral("CNAB 320")},
        {399, QStringLiteral("CNAB 240")},
        {422, QStringLiteral("CNAB 400")},
        {745, QStringLiteral("CNAB 600")},
    }};
    return keys;
}

// The screen resolves a reader by the name in the bank's register row; the harness hands it the
// reader under test whatever the row names (Bradesco's two readers share one bank).
const ReaderTarget* current = nullptr;

void CurrentReader(returns::TF_Processar_Retorno** screen) {
    current->read(**screen);
}

void Execute(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        throw std::runtime_error(
            (sql + QStringLiteral(": ") + query.lastError().text()).toStdString());
    }
}

} // namespace

std::span<const ReaderTarget> ReaderTargets() {
    return kReaders;
}

const ReaderTarget* FindReader(const QString& name) {
    for (const ReaderTarget& reader : kReaders) {
        if (name == QLatin1String(reader.name)) {
            return &reader;
        }
    }
    return nullptr;
}

Harness::Harness() : connection_(QStringLiteral("vanto-fuzz")), stream_(&output_) {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(dir_.filePath(QStringLiteral("fuzz.sqlite")));
    if (!db.open()) {
        throw std::runtime_error(db.lastError().text().toStdString());
    }
    data::CreateSchema(db);
    data::LoadDemoData(db, dir_.path());
    // Every approved payment as if it had been written to a file, so that return lines name
    // open items the readers look up and check.
    Execute(db,
            QStringLiteral("UPDATE \"VANTO_FIN.PAGAMENTO_ELETRONICO\" SET SITUACAO = 'E', "
                           "NOME_ARQUIVO = 'PG' || SUBSTR('000000' || SEQUENCIAL_PAGAMENTO, -6) "
                           "WHERE SITUACAO = 'A'"));
    data::Session::DataBase().Attach(db);
    Execute(db, QStringLiteral("INSERT OR REPLACE INTO \"VANTO.SESSION_STATE\" (NAME, VALUE) "
                               "VALUES ('USER', 'DEMO')"));
    ui_ = std::make_unique<ui::HeadlessUi>(stream_, QStringList{}, dir_.path());
    ui::InstallUi(ui_.get());
    WatchWrites();
}

Harness::~Harness() {
    ui::InstallUi(nullptr);
    data::Session::DataBase().Detach();
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

QString Harness::WriteInput(QByteArrayView bytes) {
    const QString path = dir_.filePath(QStringLiteral("input.ret"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        throw std::runtime_error("cannot write the input file");
    }
    return path;
}

void Harness::WatchWrites() {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QStringList tables;
    {
        QSqlQuery list(db);
        list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                 "ORDER BY name"));
        while (list.next()) {
            tables << list.value(0).toString();
        }
    }
    Execute(db, QStringLiteral("CREATE TEMP TABLE fuzz_writes (n INTEGER NOT NULL)"));
    Execute(db, QStringLiteral("INSERT INTO fuzz_writes (n) VALUES (0)"));
    int trigger = 0;
    for (const QString& table : tables) {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            Execute(db, QStringLiteral("CREATE TEMP TRIGGER fuzz_write_%1 AFTER %2 ON main.\"%3\" "
                                       "BEGIN UPDATE fuzz_writes SET n = n + 1; END")
                            .arg(QString::number(++trigger), QLatin1String(event), table));
        }
    }
}

qint64 Harness::Writes() {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("SELECT n FROM fuzz_writes")) || !query.next()) {
        throw std::runtime_error("cannot read the count of writes");
    }
    return query.value(0).toLongLong();
}

QString Harness::RunReturn(const ReaderTarget& reader, QByteArrayView bytes) {
    const QString path = WriteInput(bytes);
    current = &reader;
    QString fault;
    {
        returns::TF_Processar_Retorno screen;
        screen.SetReaderResolver([](const QString&) { return &CurrentReader; });
        screen.Show();
        screen.edtBanco = QString::number(reader.bank);
        screen.BancoExit();
        screen.Edit2 = path;
        try {
            screen.Executar();
        } catch (const DatabaseError& e) {
            fault = QStringLiteral("database error: ") + e.Message();
        } catch (const Error& e) {
            if (e.Message().trimmed().isEmpty()) {
                fault = QStringLiteral("an error without a message");
            }
        } catch (const Abort&) {
            // The screen said why and stopped.
        }
    }
    output_.clear();
    if (const qint64 writes = Writes(); fault.isEmpty() && writes != writes_) {
        fault = QStringLiteral("the database changed");
        writes_ = writes;
    }
    return fault;
}

QString Harness::RunCheckFile(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    const auto& keys = FileKeys();
    const remittance::RemittanceFileKey& key =
        keys[static_cast<unsigned char>(bytes.front()) % keys.size()];
    const QString path = WriteInput(bytes.sliced(1));
    QString fault;
    try {
        remittance::CheckRemittanceFile(path, key, remittance::RunTotals{});
    } catch (const Error& e) {
        if (e.Message().trimmed().isEmpty()) {
            fault = QStringLiteral("an error without a message");
        }
    }
    output_.clear();
    return fault;
}

QString Harness::Run(const QString& target, QByteArrayView bytes) {
    if (target == QLatin1String(kCheckFileTarget)) {
        return RunCheckFile(bytes);
    }
    const ReaderTarget* reader = FindReader(target);
    if (reader == nullptr) {
        throw std::invalid_argument(("no fuzz target " + target).toStdString());
    }
    return RunReturn(*reader, bytes);
}

} // namespace vanto::fuzz
