#include "data/transaction.h"

#include "common/errors.h"
#include "data/postgres_dialect.h"
#include "data/query.h"
#include "data/session.h"

namespace vanto::data {

namespace {
constexpr const char* kSavepoint = "VANTO_UNIT_OF_WORK";
}

Transaction::Transaction(Session& session) : session_(session) {
    savepoint_ = session_.SqlDialect().InTransaction(session_.Connection());
    Run(savepoint_ ? QStringLiteral("SAVEPOINT %1").arg(QLatin1String(kSavepoint))
                   : QStringLiteral("BEGIN"));
}

Transaction::Transaction() : Transaction(Session::DataBase()) {}

Transaction::~Transaction() {
    if (open_) {
        try {
            Rollback();
        } catch (...) {
            // Already unwinding: the error that brought us here is the one to report.
        }
    }
}

void Transaction::Commit() {
    // A server that aborted the transaction answers COMMIT with a rollback, and no error.
    const auto* postgres = dynamic_cast<const PostgresDialect*>(&session_.SqlDialect());
    if (postgres != nullptr && postgres->TransactionFailed(session_.Connection())) {
        throw DatabaseError(QStringLiteral("A transação foi desfeita pelo banco de dados."),
                            QString());
    }
    // Still open until the commit went through: a failed commit is rolled back on the way out.
    Run(savepoint_ ? QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(kSavepoint))
                   : QStringLiteral("COMMIT"));
    open_ = false;
}

void Transaction::Rollback() {
    open_ = false;
    if (!session_.SqlDialect().InTransaction(session_.Connection())) {
        return;
    }
    if (savepoint_) {
        Run(QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(QLatin1String(kSavepoint)));
        Run(QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(kSavepoint)));
    } else {
        Run(QStringLiteral("ROLLBACK"));
    }
}

void Transaction::RequireOpen() const {
    if (!open_ || !session_.SqlDialect().InTransaction(session_.Connection())) {
        throw DatabaseError(QStringLiteral("A transação foi desfeita pelo banco de dados."),
                            QString());
    }
}

void Transaction::Run(const QString& sql) {
    Query query(session_);
    query.SetSql(sql);
    query.Exec();
}

} // namespace vanto::data
