#include "frame/library.h"

#include "common/clock.h"
#include "common/errors.h"
#include "data/services.h"
#include "data/session.h"
#include "screens/error_dialog.h"
#include "screens/language.h"
#include "screens/lookup_dialog.h"
#include "vantofin/ui.h"

namespace vanto::frame {

namespace {

// The library's own copy of the clock follows the host's: fixed to what the host handed over, or
// the machine's time when it handed nothing (a fixed clock of an earlier DBSync included).
void AdoptClock(const QString& handedOver) {
    if (handedOver.trimmed().isEmpty()) {
        Clock::Fix(std::nullopt);
        return;
    }
    const std::optional<QDateTime> fixed = Clock::FromParameterText(handedOver);
    if (!fixed) {
        // Files stamped with another time than the host's would be worse than no files.
        throw Error(QStringLiteral("The host's session parameter %1 \"%2\" is not a date and "
                                   "time (yyyy-MM-dd HH:mm:ss).")
                        .arg(Clock::ParameterName(), handedOver));
    }
    Clock::Fix(fixed);
}

} // namespace

Library& Library::Instance() {
    static Library library;
    return library;
}

void Library::Start() {
    if (started_) {
        return;
    }
    lookup_ = new screens::TF_PesquisaGlobal();
    lookup2_ = new screens::TF_PesquisaGlobal2();
    lookup5_ = new screens::TF_PesquisaGlobal5();
    lookupReport_ = new screens::TF_PesquisaGlobal5Report();
    errorDialog_ = new screens::TF_Erro();
    // The data module: the session object exists from here on, unattached until DBSync.
    data::Session::DataBase();
    started_ = true;
}

void Library::Sync(const QSqlDatabase& hostConnection) {
    Start();
    screens::InstallErrorDialog(errorDialog_);
    data::Session& session = data::Session::DataBase();
    session.Attach(hostConnection);
    const QStringList parameters = data::ReadSessionParameters();
    session.SetParameters(parameters);
    AdoptClock(session.Parameter(Clock::ParameterName()));
    screens::SetLanguage(LanguageFromParameter(session.Parameter(QStringLiteral("LANGUAGE"))));
}

void Library::Exit() {
    if (!started_) {
        return;
    }
    auto release = [](auto*& object) {
        auto* held = object;
        object = nullptr;
        delete held;
    };
    release(lookup_);
    release(lookup2_);
    release(lookup5_);
    screens::InstallErrorDialog(nullptr);
    release(errorDialog_);
    data::Session::DataBase().Detach();
    // The translator reads its texts from the library's own memory, which goes with dlclose; the
    // host's application must not keep it.
    screens::ReleaseLanguage();
    // The report lookup dialog belongs to the library's lifetime, not to LibExit's order; it
    // goes last.
    release(lookupReport_);
    started_ = false;
}

int LanguageFromParameter(const QString& value) {
    bool ok = false;
    const int language = value.trimmed().toInt(&ok);
    if (!ok || language < 1 || language > 3) {
        return 1;
    }
    return language;
}

bool ClocksAgree(const QDateTime& server, const QDateTime& local) {
    constexpr qint64 kTolerance = 3 * 60 * 60; // 0.125 day
    return server.addSecs(-kTolerance) <= local && server.addSecs(kTolerance) >= local;
}

void RunScreen(std::unique_ptr<QWidget> form, bool modal) {
    const QDateTime server = data::ServerNow();
    const QDateTime local = Clock::Now();
    if (!modal) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form.release()->show();
        return;
    }
    if (ClocksAgree(server, local)) {
        ui::Ui().ExecModal(*form);
    } else {
        ui::Ui().ShowMessage(
            ui::MessageKind::Warning,
            QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    }
}

} // namespace vanto::frame
