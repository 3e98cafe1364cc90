#pragma once
// The schema, session tables and demo data travel inside the binaries as Qt resources under
// ":/db/".

namespace vanto::data {

void EnsureDbResources();

} // namespace vanto::data
