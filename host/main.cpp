// vanto-host: the stand-in for the ERP host. It owns the session, loads the plug-in and calls
// its entry points by name, as the real host does; headless, it prints what the library says.

#include "commands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    // Only the window needs a screen; every other command runs headless.
    bool gui = false;
    for (int i = 1; i < argc; ++i) {
        gui = gui || std::strcmp(argv[i], "gui") == 0 || std::strcmp(argv[i], "--gui") == 0;
    }
    if (!gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Headless runs on machines without a desktop session; a private runtime folder keeps Qt
    // from complaining about the missing one on every run.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime =
            QDir::tempPath().toLocal8Bit() + "/vanto-host-runtime-" + QByteArray::number(getuid());
        QDir().mkpath(QString::fromLocal8Bit(runtime));
        QFile::setPermissions(QString::fromLocal8Bit(runtime), QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vanto-host"));
    return vanto::host::RunCommandLine(QApplication::arguments());
}
