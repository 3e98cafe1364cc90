#pragma once
// Claims that must hold against another workstation working at the same moment.

#include "data/query.h"

namespace vanto::data {

// Locks the rows the query (a SELECT written for the purpose) reads until the transaction ends:
// another workstation that locks or changes them waits until this one commits or rolls back, and
// what either reads afterwards is what the other committed. SQLite lets one writer at a time
// into the whole database, so there the query does not run at all.
void LockRows(Query& query);

} // namespace vanto::data
