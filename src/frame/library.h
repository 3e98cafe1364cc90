#pragma once
// The library's life in the host's process: the objects it keeps from load to LibExit, the
// adoption of the host's session (DBSync) and the way its screens are shown (RunScreen).

#include <QSqlDatabase>
#include <QWidget>
#include <memory>

namespace vanto::screens {
class TF_Erro;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
} // namespace vanto::screens

namespace vanto::frame {

class Library {
public:
    static Library& Instance();

    // Creates the library-wide objects, in this order: lookup dialogs, error dialog, data
    // module. Touches no database. Runs once; later calls do nothing.
    void Start();
    bool IsStarted() const { return started_; }

    // Adopts the host's session: exception handler, the alias "Data_Base" on the host's
    // connection (open datasets closed first), the host's session parameters and the screen
    // language. May be called again with the same or another connection.
    void Sync(const QSqlDatabase& hostConnection);

    // Frees the library-wide objects, each variable cleared before its object goes.
    void Exit();

    screens::TF_PesquisaGlobal* Lookup() const { return lookup_; }
    screens::TF_Erro* ErrorDialog() const { return errorDialog_; }

private:
    Library() = default;

    bool started_ = false;
    screens::TF_PesquisaGlobal* lookup_ = nullptr;
    screens::TF_PesquisaGlobal2* lookup2_ = nullptr;
    screens::TF_PesquisaGlobal5* lookup5_ = nullptr;
    screens::TF_PesquisaGlobal5Report* lookupReport_ = nullptr;
    screens::TF_Erro* errorDialog_ = nullptr;
};

// The screen language a "LANGUAGE" parameter selects: 1 Portuguese (also for a missing or
// non-numeric value), 2 Spanish, 3 English.
int LanguageFromParameter(const QString& value);

// Whether the server's and the workstation's clocks agree within three hours either way, both
// bounds included.
bool ClocksAgree(const QDateTime& server, const QDateTime& local);

// Shows a freshly created library screen. Non-modal: shown at once and left alive. Modal: shown
// only when the server's clock agrees with the workstation's, then destroyed either way.
void RunScreen(std::unique_ptr<QWidget> form, bool modal);

} // namespace vanto::frame
