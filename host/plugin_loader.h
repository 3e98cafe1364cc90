#pragma once
// Loads the plug-in the way the ERP host does: dlopen, then entry points looked up by name.

#include <QString>

namespace vanto::host {

class PluginLoader {
public:
    PluginLoader() = default;
    ~PluginLoader();
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

    // Throws std::runtime_error naming the file and the loader's reason.
    void Load(const QString& path);
    // The entry point's address, or nullptr when the library does not export that name.
    void* Find(const QString& name) const;
    void Unload();

    bool IsLoaded() const { return handle_ != nullptr; }
    QString Path() const { return path_; }

    // The plug-in beside the running executable, unless VANTO_PLUGIN names another file.
    static QString DefaultPath();

private:
    void* handle_ = nullptr;
    QString path_;
};

} // namespace vanto::host
