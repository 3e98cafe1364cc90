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

#include <QCryptographicHash>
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
    baseline_ = Fingerprint();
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

QString Harness::Fingerprint() {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QStringList tables;
    {
        QSqlQuery list(db);
        list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                 "ORDER BY name"));
        while (list.next()) {
            const QString name = list.value(0).toString();
            // The session's own state and the key lists of the last load belong to the screen.
            if (name != QLatin1String("VANTO.SESSION_STATE") &&
                name != QLatin1String("VANTO.CLAUSULA_IN")) {
                tables << name;
            }
        }
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& table : tables) {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        hash.addData(table.toUtf8());
        while (rows.next()) {
            const int columns = rows.record().count();
            for (int c = 0; c < columns; ++c) {
                const QVariant value = rows.value(c);
                hash.addData(value.isNull() ? QByteArrayView("\x01") : QByteArrayView("\x02"));
                hash.addData(value.toString().toUtf8());
                hash.addData(QByteArrayView("\x00", 1));
            }
        }
    }
    return QString::fromLatin1(hash.result().toHex());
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
    if (fault.isEmpty() && Fingerprint() != baseline_) {
        fault = QStringLiteral("the database changed");
        baseline_ = Fingerprint();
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
