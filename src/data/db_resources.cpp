#include "data/db_resources.h"

#include <QtGlobal>

// Resources compiled into a static library are only linked in when something calls their
// initialiser, and Q_INIT_RESOURCE must be used outside any namespace.
static void InitDbResources() {
    Q_INIT_RESOURCE(db_resources);
}

namespace vanto::data {

void EnsureDbResources() {
    static const bool initialised = [] {
        InitDbResources();
        return true;
    }();
    (void)initialised;
}

} // namespace vanto::data
