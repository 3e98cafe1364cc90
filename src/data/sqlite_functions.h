#pragma once
// The host schema's server programs, as SQLite functions on one connection.

struct sqlite3;

namespace vanto::data {

void RegisterSqliteFunctions(sqlite3* db);

} // namespace vanto::data
