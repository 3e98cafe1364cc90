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
    void Rollback();
    bool UsesSavepoint() const { return savepoint_; }

private:
    void Run(const QString& sql);

    Session& session_;
    bool open_ = true;
    bool savepoint_ = false;
};

} // namespace vanto::data
