#pragma once

#include "ui/session.h"

namespace vask {

/// The window under every screen. F10 opens its menu bar, Ctrl+F6 and Ctrl+Tab go back to the open screens,
/// and closing it is VK_SALIR.
class MainWindow : public QMainWindow {
public:
    MainWindow();

    /// The session must outlive the window.
    void serve(Session& session, const QString& unitName);

private:
    class Backdrop;

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void openMenuBar();

    Session* m_session = nullptr;
    bool m_menuBarWanted = false;
};

} // namespace vask
