/*
 * Opens a database connection apart from the session's, runs one statement on it and turns what
 * happened into an Outcome, which becomes a message and a yes or no. Database errors are caught
 * where they arise and don't reach the caller. The two coneccion routines drop their connection
 * once the statement is over, while lock_conecta keeps it in m_held.
 */
#include "prgs/separate_connection.h"

namespace vask {
namespace {

using Outcome = SeparateConnection::Outcome;

Outcome runOn(db::Connection* connection, const db::Query& statement)
{
    if (!connection)
        return Outcome::NotConnected;
    try {
        connection->query(statement.sql, statement.parameters);
        return Outcome::Done;
    } catch (const db::Error&) {
        return Outcome::Failed;
    }
}

} // namespace

SeparateConnection::SeparateConnection(Session& session)
    : SeparateConnection(session, session.GoConnDataSource.settings())
{
}

SeparateConnection::SeparateConnection(Session& session, db::ConnectionSettings login)
    : m_session(session), m_login(std::move(login))
{
}

std::unique_ptr<db::Connection> SeparateConnection::connect() const
{
    auto connection = std::make_unique<db::Connection>(m_login);
    connection->bindAlways("sec_ejec", m_session.gcsec_ejec);
    try {
        connection->open();
    } catch (const db::Error&) {
        return nullptr;
    }
    return connection;
}

Outcome SeparateConnection::runInTransaction(const db::Query& statement) const
{
    const auto connection = connect();
    if (!connection)
        return Outcome::NotConnected;
    // The answer for an error follows the progress of the work: Failed until the statement has
    // run, NotCommitted from then on.
    Outcome failure = Outcome::Failed;
    try {
        db::Transaction transaction(*connection);
        transaction.query(statement.sql, statement.parameters);
        failure = Outcome::NotCommitted;
        transaction.commit();
        return Outcome::Done;
    } catch (const db::Error&) {
        return failure;
    }
}

bool SeparateConnection::coneccion_dns(const db::Query& statement)
{
    return report(m_session.messenger, runInTransaction(statement));
}

bool SeparateConnection::coneccion_dns_sql(const db::Query& statement)
{
    // The temporary connection lives until the end of this full expression, so it is still open
    // while the statement runs and closed before the outcome is reported.
    const Outcome outcome = runOn(connect().get(), statement);
    if (outcome != Outcome::Done)
        return report(m_session.messenger, outcome);
    m_session.messenger.progress("grabación exitosa...");
    return true;
}

bool SeparateConnection::lock_conecta(const db::Query& statement)
{
    // The new connection is opened before the assignment closes one still held, and if it can't be
    // opened, the earlier one is let go all the same.
    m_held = connect();
    const Outcome outcome = runOn(m_held.get(), statement);
    // Success says nothing here: report is reached only when the outcome is not Done.
    return outcome == Outcome::Done || report(m_session.messenger, outcome);
}

bool SeparateConnection::report(Messenger& messenger, Outcome outcome)
{
    switch (outcome) {
    case Outcome::Done:
        messenger.flash("Tarea rezalizada");
        break;
    case Outcome::NotConnected:
        messenger.stop("Error al conectarse a la base de datos de SQl Server", "SQL Connect Error");
        break;
    case Outcome::Failed:
        messenger.progress("Problemas al tratar de realizar la tarea");
        break;
    case Outcome::NotCommitted:
        messenger.warning("Problemas al tratar de grabar", "Aviso del Sistemas");
        break;
    }
    return outcome == Outcome::Done;
}

} // namespace vask
