#include "data/row_lock.h"

namespace vanto::data {

void LockRows(Query& query) {
    if (Session::DataBase().SqlDialect().Name() == QLatin1String("sqlite")) {
        return;
    }
    query.Add(QStringLiteral("FOR UPDATE"));
    query.Open();
    while (query.Next()) {
    }
    query.Close();
}

} // namespace vanto::data
