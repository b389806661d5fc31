#pragma once

#include "support/clerk.h"
#include "support/pdf.h"

namespace vask::bench {

/// A logged-in session with real notes and a printer to PDF, and a clerk to work it.
struct Workstation : test::Clerk {
    explicit Workstation(const test::TestDatabase& database) : connection(database.connect())
    {
        session.gcsec_ejec = test::unit;
        session.gcano_eje = session.gcano_aplicacion = test::workingYear;
        session.now = [] { return QDateTime(test::today, QTime(10, 30)); };
        session.mainWindow = &mainWindow;
        mainWindow.show();
    }
    ~Workstation() { closeEverything(); }

    /// Throws when another window, such as an error box, is in front: the figure would mean nothing.
    Screen& screen(const QString& name) const
    {
        if (front() != name)
            throw std::runtime_error((name + " is not in front, but " + title()).toStdString());
        return dynamic_cast<Screen&>(frontWindow());
    }

    std::unique_ptr<db::Connection> connection;
    QTemporaryDir home;
    test::PdfPrinter printer{home.path()};
    QMainWindow mainWindow;
    WindowMessenger messenger;
    Session session{*connection, messenger, home.path()};
};

} // namespace vask::bench
