#pragma once

#include "bench.h"

#include "support/database.h"

namespace vask::bench {

/// While it lasts, the throw-away cluster waits for the disk at each commit, as an office's server does.
/// The reference for such work is pgbench's default script.
class DurableServer {
public:
    DurableServer();
    ~DurableServer();

    /// The time of one second's run of pgbench, divided by its transactions.
    Figure pgbench(int clients) const;
    /// The goal of a write that a clerk waits for.
    void atMostFiveTransactions(const QString& name, const Timing& write) const;

private:
    QString runPgbench(const QStringList& options) const;
    void setDurability(const QString& state) const;

    test::TestDatabase m_database{test::Data::NewUnit};
};

void commit(db::Connection& connection, const std::function<void(db::Transaction&)>& work);

} // namespace vask::bench
