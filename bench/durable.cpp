#include "durable.h"

#include <unistd.h>

namespace vask::bench {

DurableServer::DurableServer()
{
    // More branches than clients, or they would queue for one row and gain too little from their number.
    runPgbench({"--initialize", "--scale=10"});
    // What was written carelessly reaches the disk now, and not in the middle of a measure.
    m_database.connect("vask_admin")->query("CHECKPOINT");
    sync();
    setDurability("on");
}

DurableServer::~DurableServer()
{
    setDurability("off");
}

Figure DurableServer::pgbench(int clients) const
{
    const QString count = QString::number(clients);
    const QString output = runPgbench({"--time=1", "--client=" + count, "--jobs=" + count});
    return {1000 / output.section("tps = ", 1).section(' ', 0, 0).toDouble(), "ms"};
}

void DurableServer::atMostFiveTransactions(const QString& name, const Timing& write) const
{
    const auto best = bestInTurns({write, [this] { return pgbench(1); }});
    atMost(5, name + ", durable, to pgbench", best[0], best[1]);
}

QString DurableServer::runPgbench(const QStringList& options) const
{
    const db::ConnectionSettings login = m_database.settings("vask_admin");
    return outputOf("pgbench", options + QStringList{"-h", login.host, "-U", login.user, login.database});
}

void DurableServer::setDurability(const QString& state) const
{
    const auto admin = m_database.connect("vask_admin");
    for (const QString setting : {"fsync", "synchronous_commit", "full_page_writes"})
        admin->query("ALTER SYSTEM SET " + setting + " = " + state);
    admin->query("SELECT pg_reload_conf()");
    while (admin->scalar("SHOW fsync") != state)
        QThread::msleep(1);
}

void commit(db::Connection& connection, const std::function<void(db::Transaction&)>& work)
{
    db::Transaction tx(connection);
    work(tx);
    tx.commit();
}

} // namespace vask::bench
