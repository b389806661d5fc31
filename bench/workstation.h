#pragma once

#include "bench.h"

#include "support/clerk.h"
#include "support/pdf.h"

namespace vask::bench {

/// A logged-in session with real notes and a printer to PDF, and a clerk to work it.
struct Workstation : test::Clerk {
    explicit Workstation(const test::TestDatabase& database) : connection(database.connect())
    {
        test::placeInTheTestUnit(session);
        session.mainWindow = &mainWindow;
        mainWindow.show();
        connection->open();
    }
    ~Workstation() { closeEverything(); }

    /// Throws when another window, such as an error box, is in front: the figure would mean nothing.
    Screen& screen(const QString& name) const
    {
        if (front() != name)
            throw std::runtime_error((name + " is not in front, but " + title()).toStdString());
        return dynamic_cast<Screen&>(frontWindow());
    }

    /// The time until the screen is drawn and waits for the clerk. Whatever was open is closed first.
    Figure timeToOpen(const std::function<void()>& open)
    {
        closeEverything();
        const Figure time = timeOf([&] { act(open); }, 1);
        if (!dynamic_cast<Screen*>(&frontWindow()))
            throw std::runtime_error(("No screen is in front, but " + title()).toStdString());
        return time;
    }

    std::unique_ptr<db::Connection> connection;
    QTemporaryDir home;
    test::PdfPrinter printer{home.path()};
    QMainWindow mainWindow;
    WindowMessenger messenger;
    Session session{*connection, messenger, home.path()};
};

} // namespace vask::bench
