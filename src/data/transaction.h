#pragma once
// A unit of work that is all or nothing. It commits only when told to; an exception leaving the
// scope rolls it back. Inside a transaction the host already has open, it works on a savepoint,
// so its commit or rollback never takes the host's unrelated pending work with it.

#include <QString>

namespace vanto::data {

class Session;

class Transaction {
public:
    explicit Transaction(Session& session);
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    // Undoes the unit. When the database already undid the whole transaction on its own, there
    // is nothing left to roll back and no statement is sent.
    void Rollback();
    bool UsesSavepoint() const { return savepoint_; }

    // Throws vanto::DatabaseError unless the database still holds the transaction. A database may
    // roll a transaction back by itself (a full disk, an I/O error, a trigger that raises
    // ROLLBACK); every statement after that would run on its own and be kept.
    void RequireOpen() const;

private:
    void Run(const QString& sql);

    Session& session_;
    bool open_ = true;
    bool savepoint_ = false;
};

} // namespace vanto::data
