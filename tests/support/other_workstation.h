#pragma once
// Another workstation working on the same database at the same moment, for the claims that must
// hold against it (row locks). PostgreSQL only: SQLite lets one writer at a time into the file.

#include "test_database.h"

#include <QStringList>
#include <functional>

namespace vanto::testing {

// Another workstation, on its own connection in its own thread as a host would have it, runs
// `statements` in a transaction and keeps it open until `ours` (run here) waits on one of its
// locks, then commits. Returns the rows its last statement touched.
int WhileAnotherWorkstationHoldsLocks(TestDatabase& db, const QStringList& statements,
                                      const std::function<void()>& ours);

} // namespace vanto::testing
