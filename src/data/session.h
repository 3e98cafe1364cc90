#pragma once
// The library's one database alias, "Data_Base". `DBSync` binds it to the host's own
// connection: a copy of the host's QSqlDatabase shares the very same driver and handle, so the
// library works in the host's session and transaction. Without a host session it connects by
// itself from the installation settings.

#include "data/dialect.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <set>
#include <vector>

namespace vanto::data {

// Anything of the library that keeps a statement open on the session: DBSync closes them all
// before it attaches another connection.
class OpenDataset {
public:
    virtual ~OpenDataset() = default;
    virtual void Close() = 0;
};

// A statement text as the code writes it: the text the backend reads, and prepared statements of
// it that nobody runs now.
struct StatementText {
    QString translated;
    std::vector<std::unique_ptr<Statement>> idle;
    // Let go of by the session (its connection closed, or too many texts): a query that kept the
    // entry asks the session for the text again, and statements given back to it are finalized.
    bool dropped = false;
};

class Session {
public:
    static constexpr const char* kAlias = "Data_Base";

    // The library-wide alias every query names.
    static Session& DataBase();

    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Closes every open dataset of the library, then works on the host's connection.
    void Attach(const QSqlDatabase& hostConnection);
    // Closes the datasets and lets go of the connection (the host keeps its own).
    void Detach();
    bool IsAttached() const { return connection_.isValid(); }

    // The connection, connecting by itself from the installation settings when nothing is
    // attached yet.
    QSqlDatabase& Connection();
    const Dialect& SqlDialect();

    // The connection's parameter list ("NAME=value" lines). `DBSync` replaces it whole with the
    // host's.
    const QStringList& Parameters() const { return parameters_; }
    void SetParameters(const QStringList& lines) { parameters_ = lines; }
    QString Parameter(const QString& name) const;

    void CloseDatasets();
    void RegisterDataset(OpenDataset* dataset) { datasets_.insert(dataset); }
    void UnregisterDataset(OpenDataset* dataset) { datasets_.erase(dataset); }

    // The parameter list the data module ships with; it applies only to its own connect.
    static QStringList DeliveredParameters();

    // Statements run per row are mapped and parsed once: the text's entry, found by one lookup,
    // holds the mapped text and its idle prepared statements. A statement taken from it is the
    // caller's until given back.
    std::shared_ptr<StatementText> Text(const QString& sql);
    void GiveBackStatement(StatementText& text, std::unique_ptr<Statement> statement);

private:
    void DropStatements();

    void ConnectBySettings();

    QSqlDatabase connection_;
    std::unique_ptr<Dialect> dialect_;
    QStringList parameters_;
    std::set<OpenDataset*> datasets_;
    // By the text as written; dropped with the connection and its dialect.
    QHash<QString, std::shared_ptr<StatementText>> texts_;
    bool ownConnection_ = false;
};

} // namespace vanto::data
