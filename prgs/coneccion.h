#pragma once

#include "db/settings.h"
#include "prgs/vaskenviron.h"

namespace vask {

/// The connection described as keyword-and-value pieces. They are only data: the driver gets each value on
/// its own.
struct ConnectionPieces {
    explicit ConnectionPieces(const db::Settings& settings);

    QString gcprovider;
    QString gcsecurity = "Persist Security Info=False";
    QString gcdbuser;
    QString gcpassword;
    QString gcdatabase = " ";
    QString gcservidor;
    QString gcplsqlrset;
};

/// What the start-up leaves for the rest of the run.
struct Workstation {
    Workstation(const db::Settings& settings, const QDir& home, Messenger& messenger);

    ConnectionPieces pieces;
    Environment environment;
    db::Connection connection;
    Session session;
    QString unitName;
};

/// The start-up: reads the settings, opens the shared connection, and checks that the database is the one
/// this program expects. Any failure throws, with the cause in words for the clerk.
std::unique_ptr<Workstation> coneccion(const QDir& home, Messenger& messenger, QMainWindow& mainWindow);

/// In a running session it only makes sure that the connection is open.
void coneccion(Session& session);

} // namespace vask
