#pragma once
// The host's main window: the menu from which an operator reaches the library's screens.

#include <QMainWindow>

namespace vanto::host {

class HostSession;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(HostSession& session, QWidget* parent = nullptr);

private:
    HostSession& session_;
};

} // namespace vanto::host
