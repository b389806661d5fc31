#pragma once

#include "ui/session.h"

namespace vask {

/// Runs statements on a connection of their own, outside whatever the shared one is doing.
/// Each operation tells the clerk how it went, and answers whether it succeeded.
class SeparateConnection {
public:
    enum class Outcome { Done, NotConnected, Failed, NotCommitted };

    /// With the session's own database login.
    explicit SeparateConnection(Session& session);
    SeparateConnection(Session& session, db::ConnectionSettings login);

    /// In a transaction.
    bool coneccion_dns(const db::Query& statement);
    /// Committing by itself, for statements that can't run in a transaction.
    bool coneccion_dns_sql(const db::Query& statement);
    /// Leaves the connection open, so that what the statement took stays held until lock_desconecta.
    bool lock_conecta(const db::Query& statement);
    void lock_desconecta() { m_held.reset(); }

    /// The messages of coneccion_dns, also for work that reaches the server in another way.
    static bool report(Messenger& messenger, Outcome outcome);

private:
    std::unique_ptr<db::Connection> connect() const;
    Outcome runInTransaction(const db::Query& statement) const;

    Session& m_session;
    db::ConnectionSettings m_login;
    std::unique_ptr<db::Connection> m_held;
};

} // namespace vask
