#pragma once

#include "db/connection.h"
#include "ui/messenger.h"

#include <QDir>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>

namespace vask {

class Screen;

/// What every screen and routine shares for as long as the application runs.
struct Session {
    db::Connection& GoConnDataSource;
    Messenger& messenger;
    /// The installation folder, with sys/ and data/.
    QDir home;

    int gcsec_ejec = 0;
    int gcano_eje = 0;
    int gcano_aplicacion = 0;
    QString gcuserid;
    QString gcmenu_id = " ";
    bool glsupervisor = false;
    /// While it is set, leaving a box runs no check. Exit and search buttons set it as they are pressed.
    bool GLSalir = false;

    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    QDate today() const { return now().date(); }

    QPointer<QMainWindow> mainWindow;
    QPointer<QToolBar> editToolBar;
    /// The open screens; the one last active is at the end.
    QList<Screen*> screens;
};

} // namespace vask
