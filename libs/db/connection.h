#pragma once

#include "db/executor.h"

#include <QHash>

#include <deque>
#include <functional>

struct pg_conn;

namespace vask::db {

/// Each value goes to the driver on its own, never inside a connection string.
struct ConnectionSettings {
    QString host; ///< a name, or the folder of a Unix socket; several, separated by commas
    QString port; ///< one for all the hosts, or one for each
    QString database;
    QString user;
    QString password;
    QString sslMode;
    QString sslRootCertificate;
};

class Transaction;
class Connection;

/// A statement that went to the server ahead of its use, so that the server works while the program does.
class Ahead {
public:
    Ahead() = default;
    /// Waits for its rows, and throws as a query would. Only once.
    Result take();

private:
    friend class Connection;
    struct State {
        Connection* connection;
        QString sql;
        std::optional<Result> rows;
        std::exception_ptr failure;
        bool kept = false;
        /// For a kept statement that goes with its preparation: the name and values that it is prepared with.
        QByteArray preparing = {};
        QStringList names = {};
    };
    explicit Ahead(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

/// One connection to the central database. Outside a transaction each statement commits at once.
/// A lost connection is opened again before the next statement outside a transaction, on whichever of the
/// hosts then takes writes; the statement that was under way fails with Error::ConnectionLost and is never
/// repeated.
class Connection final : public Executor {
public:
    explicit Connection(ConnectionSettings settings);
    Connection(const Connection&) = delete;
    ~Connection();

    const ConnectionSettings& settings() const { return m_settings; }
    /// Another connection to the same server, set up as this one is on every opening and binding the same
    /// standing values, for work beside it on another thread. Not opened yet.
    std::unique_ptr<Connection> sibling() const;

    /// Makes sure that the connection is open.
    void open();
    void close();

    /// A statement to run on every opening, for what lives only as long as the connection.
    void runOnOpen(Query setUp);
    /// A value for the statements that name it and do not give it.
    void bindAlways(const QString& name, const Value& value) { m_standing.set(name, value); }

    Result query(const QString& sql, const Record& parameters = {}) override;
    Result queryPrepared(const QString& sql, const Record& parameters = {}) override;
    /// Sends a statement outside a transaction without waiting for it; several may be on their way at
    /// once, each answered in turn. The next statement on this connection, or Ahead::take, waits for them
    /// first.
    Ahead queryAhead(const QString& sql, const Record& parameters = {});
    /// As queryAhead, for a statement kept as queryPrepared keeps it, prepared in the same round trip the
    /// first time. One whose rows changed shape fails, and is parsed again at its next run.
    Ahead queryAheadPrepared(const QString& sql, const Record& parameters = {});

    /// The transaction that is open, if any.
    Transaction* transaction() const { return m_transaction; }

private:
    friend class Transaction;
    friend class Ahead;

    bool isAlive() const;
    Ahead sendAhead(const QString& sql, const Record& parameters, bool kept);
    Result send(const QString& sql, const Record& parameters);
    /// As send, by the statement kept for `sql`, prepared first if there is none.
    Result sendPrepared(const QString& sql, const Record& parameters);
    /// Throws as a statement would when the result is not what it asked for.
    Result outcome(pg_result* rows, const QString& sql);
    /// Takes the answers of the statements sent ahead, if there are any.
    void settleAhead();
    /// A statement of a pipeline. One that is kept is prepared the first time, in the same pipeline, and
    /// run by its name after that, as queryPrepared does.
    struct Step {
        Query query;
        bool kept;
    };
    /// Sends the statements of the open transaction at once, after its BEGIN if that has not gone out yet,
    /// and answers each one's rows. The first that fails throws, and the server skips those after it.
    std::vector<Result> sendAll(const std::vector<Step>& steps);
    using Answer = std::unique_ptr<pg_result, void (*)(pg_result*)>;
    /// The answers of that many statements sent in a pipeline up to its sync, leaving the pipeline. A
    /// statement without one, or a broken pipeline, is a lost connection, which is closed.
    std::vector<Answer> pipelineAnswers(size_t statements, const QString& sql);

    ConnectionSettings m_settings;
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> m_handle;
    std::vector<Query> m_setUp;
    Record m_standing;
    Transaction* m_transaction = nullptr;
    std::deque<std::shared_ptr<Ahead::State>> m_ahead;
    /// A statement kept on the server, with the names of its values in their order.
    struct Prepared {
        QByteArray name;
        QStringList names;
    };
    /// Runs `text` with its values, or the statement kept by that name, prepared first from `text` when
    /// `fresh`; after the open transaction's BEGIN if that has not gone out yet.
    Result runBound(const QString& sql, const QByteArray& text, const std::vector<const char*>& values,
                    const Prepared& statement, bool fresh);

    /// For each text; they last as long as the handle.
    QHash<QString, Prepared> m_prepared;
    int m_lastPrepared = 0;
};

/// Begins on creation and rolls back on destruction unless it was committed. Transactions do not nest.
class Transaction final : public Executor {
public:
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    Result query(const QString& sql, const Record& parameters = {}) override;
    Result queryPrepared(const QString& sql, const Record& parameters = {}) override;
    /// Throws unless the server really committed.
    void commit();

    /// A lock that is not granted in this time fails the transaction with Error::InUse.
    void limitLockWait(int seconds);
    /// Runs a statement that takes a lock; false when the lock was not granted, which fails the transaction.
    bool tryLock(const QString& sql, const Record& parameters = {});
    /// Takes back what was done in memory on the strength of this transaction, latest first.
    void onRollback(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }
    /// Sends a write with the next statement, or before the commit, in the same round trip; `check` is given
    /// its answer then. A write that fails, or whose check throws, fails the statement it went with. It is
    /// kept as queryPrepared's are: a held-back statement is a write by key, or a read of a lock or a day.
    void later(const QString& sql, const Record& parameters = {},
               std::function<void(const Result&)> check = {});

private:
    friend class Connection;

    /// Sends what waits with `last`, if any, and answers the rows of `last`.
    Result withWaiting(std::optional<Connection::Step> last);

    Connection& m_connection;
    std::vector<std::function<void()>> m_undo;
    std::vector<Connection::Step> m_waiting;
    std::vector<std::function<void(const Result&)>> m_checks;
    /// BEGIN goes out with the first statement, which saves a round trip.
    bool m_begun = false;
    bool m_committed = false;
};

} // namespace vask::db
