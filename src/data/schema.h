#pragma once
// Creating a database for the host's schema: the tables, views and sequences every part of the
// library reads and writes, and the demo's data.

#include <QSqlDatabase>
#include <QString>

namespace vanto::data {

// Creates the schema on an open, empty database.
void CreateSchema(QSqlDatabase& db);
// Loads the demo data (after CreateSchema). `outputFolder` is where the demo's remittance and
// return directories go; they are stored in the account parameters.
void LoadDemoData(QSqlDatabase& db, const QString& outputFolder);
// Runs one of the scripts under :/db/<backend>/ by file name.
void RunScript(QSqlDatabase& db, const QString& fileName);

} // namespace vanto::data
