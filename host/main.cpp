// vanto-host: the stand-in for the ERP host. It owns the session, loads the plug-in and calls
// its entry points by name, as the real host does.

#include "plugin_loader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vanto-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Host for the electronic-payment library."));
    parser.addHelpOption();
    const QCommandLineOption libraryOption(
        QStringLiteral("lib"), QStringLiteral("The plug-in to load."), QStringLiteral("FILE"));
    parser.addOption(libraryOption);
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    vanto::host::PluginLoader plugin;
    try {
        plugin.Load(parser.isSet(libraryOption) ? parser.value(libraryOption)
                                                : vanto::host::PluginLoader::DefaultPath());
    } catch (const std::exception& e) {
        err << QString::fromStdString(e.what()) << Qt::endl;
        return 1;
    }
    out << QStringLiteral("Library %1 loaded.").arg(plugin.Path()) << Qt::endl;
    plugin.Unload();
    return 0;
}
