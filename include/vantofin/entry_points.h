#pragma once
// The plug-in's entry points as the host calls them: looked up by name with dlsym and called on
// the user-interface thread after the application object exists. Arguments the library does not
// use are passed as nullptr. Entry points return nothing and catch nothing: an exception reaches
// the host (vanto::Abort is the silent end of a cancelled action and shows nothing).

#include <QSqlDatabase>

#define VANTOFIN_EXPORT __attribute__((visibility("default")))

extern "C" {

// Adopts the host's open connection: the library works in that very session and transaction.
// Before the call the host writes its session parameters into VANTO.VANTO_SESSION, one row per
// parameter named "*BDE*" + NAME, ordered by N_VALUE ("LANGUAGE": 1, 2 or 3; "CLOCK": the
// host's fixed clock as "yyyy-MM-dd HH:mm:ss", left out when the host's clock runs).
using DBSyncEntry = void (*)(void* unused1, QSqlDatabase* hostConnection, void* unused3);
// Frees the library's objects; nothing but unloading is valid afterwards.
using LibExitEntry = void (*)();
// Screens opened by the host (return processing, cheque printing): modal or not.
using ScreenEntry = void (*)(void* unused, bool modal);

} // extern "C"
