#pragma once

#include "support/database.h"

#include <QProcess>

namespace vask::test {

/// A database server with durable commits that no other test shares. While it lasts, every TestDatabase is
/// made on it, so it must be the first base of a fixture.
class OwnServer {
public:
    /// The keeper is a script that makes the server, prints its host and then carries out orders.
    explicit OwnServer(const QString& keeper = "tests/office/own_server.sh");
    ~OwnServer();

    /// Stops it at once, as a power cut would: the next start has to recover.
    void crashServer() { tell("crash"); }
    void startServer() { tell("start"); }

protected:
    void tell(const QByteArray& order);

private:
    QByteArray answer();

    const QByteArray m_sharedHost = qgetenv("VASK_TEST_HOST");
    QProcess m_keeper;
};

} // namespace vask::test
