#include "plugin_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <stdexcept>

namespace vanto::host {

PluginLoader::~PluginLoader() {
    Unload();
}

void PluginLoader::Load(const QString& path) {
    Unload();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // RTLD_NOW: a missing symbol must fail here, not in the middle of an operator's action.
    void* handle = dlopen(QFile::encodeName(absolute).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        throw std::runtime_error(QStringLiteral("Cannot load the library %1: %2")
                                     .arg(absolute, QString::fromLocal8Bit(reason ? reason : ""))
                                     .toStdString());
    }
    handle_ = handle;
    path_ = absolute;
}

void* PluginLoader::Find(const QString& name) const {
    if (handle_ == nullptr) {
        return nullptr;
    }
    return dlsym(handle_, name.toLatin1().constData());
}

void PluginLoader::Unload() {
    if (handle_ != nullptr) {
        dlclose(handle_);
        handle_ = nullptr;
        path_.clear();
    }
}

QString PluginLoader::DefaultPath() {
    const QString fromEnvironment = qEnvironmentVariable("VANTO_PLUGIN");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libvantofin.so"));
}

} // namespace vanto::host
