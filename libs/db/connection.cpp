/*
 * Runs SQL with named parameters on one PostgreSQL connection: singly, prepared, ahead of need or
 * grouped in a transaction. Text passes through numberParameters(), values through bindValues(),
 * and answers through outcome(), which turns a server failure into an Error. Statements sent ahead
 * hold the connection in pipeline mode, so the other paths call settleAhead() first. Outside a
 * transaction a dead connection is reopened before a statement; inside one it is not, and the
 * statement fails. BEGIN waits for a transaction's first statement, and the destructor rolls back
 * unless commit() succeeded.
 */
#include "db/connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <ranges>

namespace vask::db {
namespace {

struct Numbered {
    QString sql;
    QStringList names;
};

/// Turns each `:name` into `$n`, leaving casts, quoted texts and comments alone.
Numbered numberParameters(const QString& sql)
{
    const auto isNamePart = [&](qsizetype at) {
        return at < sql.size() && (sql[at].isLetterOrNumber() || sql[at] == '_');
    };
    // An unclosed quote, or a comment on the last line, runs to the end of the text. A doubled
    // quote inside a text, as in 'it''s', reads as two adjacent texts, with the same result.
    const auto after = [&](QChar closing, qsizetype from) {
        const qsizetype at = sql.indexOf(closing, from);
        return at < 0 ? sql.size() : at + 1;
    };

    Numbered numbered;
    for (qsizetype at = 0, end = 0; at < sql.size(); at = end) {
        const QStringView rest = QStringView(sql).mid(at);
        end = at + 1;
        if (rest[0] == '\'' || rest[0] == '"') {
            end = after(rest[0], end);
        } else if (rest.startsWith(u"--")) {
            end = after('\n', end);
        } else if (rest.startsWith(u"::")) {
            // Steps over both colons; otherwise the second one in x::date would start a parameter
            // called date.
            ++end;
        } else if (rest[0] == ':' && isNamePart(end) && !sql[end].isDigit()) {
            while (isNamePart(end))
                ++end;
            // Names are matched in lower case and a repeated one keeps its number: "a = :Id OR b =
            // :id OR c = :x" becomes "a = $1 OR b = $1 OR c = $2" with the names id and x.
            const QString name = sql.mid(at + 1, end - at - 1).toLower();
            if (!numbered.names.contains(name))
                numbered.names << name;
            numbered.sql += '$' + QString::number(numbered.names.indexOf(name) + 1);
            continue;
        }
        numbered.sql += rest.left(end - at);
    }
    return numbered;
}

Error::Number nativeNumber(const QString& state)
{
    if (state == "23505")
        return Error::UniqueViolation;
    if (state == "55P03" || state == "40P01")
        return Error::InUse;
    if (state == "23503")
        return Error::ReferenceViolation;
    return state == "P0001" || state.startsWith("VK") ? Error::Raised : Error::Other;
}

Error serverError(const PGresult* result, const QString& sql)
{
    const QString state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    // The detail line, and the tail of a data error, quote the values that were sent.
    QString message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    // Cuts a message such as: invalid input syntax for type integer: "12a" down to the part before
    // the last colon.
    if (state.startsWith("22"))
        message = message.section(": \"", 0, 0);
    return {nativeNumber(state), message, state, sql};
}

Error connectionLost(const QString& sql)
{
    // The server may have committed before its answer was lost.
    if (sql == "COMMIT")
        return {
            Error::ConnectionLost,
            "Se perdió la conexión al confirmar la grabación. Verifique si quedó registrada antes de repetirla.",
            "08007", sql};
    return {Error::ConnectionLost,
            "Se perdió la conexión con la base de datos. Se abrirá de nuevo en la siguiente operación.",
            "08006", sql};
}

/// The driver's text names host, user and database, so only the cause is passed on.
Error cannotConnect(const QString& driverText)
{
    QString cause = "el servidor no responde";
    if (driverText.contains("password") || driverText.contains("authentication") ||
        driverText.contains("role ") || driverText.contains("pg_hba"))
        cause = "el servidor rechazó el usuario o la clave";
    // Before the database's name, which a refusal at the limit of its connections also quotes.
    else if (driverText.contains("too many") || driverText.contains("slots"))
        cause = "el servidor no admite más conexiones";
    else if (driverText.contains("database \""))
        cause = "la base de datos no existe o no admite conexiones";
    else if (driverText.contains("SSL") || driverText.contains("certificate"))
        cause = "no se pudo establecer la conexión cifrada";
    else if (driverText.contains("hot standby") || driverText.contains("read-only"))
        cause = "ningún servidor admite grabaciones";
    return {Error::ConnectionLost, "No se pudo conectar a la base de datos: " + cause + ".", "08001"};
}

/// The values of a statement as the driver takes them.
struct Bound {
    QByteArray sql;
    QByteArrayList texts;
    std::vector<const char*> values;
};

Bound bindValues(const QStringList& names, const Record& parameters, const Record& standing)
{
    Bound bound;
    for (const QString& name : names) {
        // A statement's own parameter wins over a standing one of the same name.
        const Value* value = parameters.find(name);
        if (!value && !(value = standing.find(name)))
            throwUnknown("el parámetro", name);
        // The pointers in values lead into texts, so both must live until the driver has taken
        // them. Growing the list moves the QByteArray objects but not their characters. A null
        // pointer is how the driver is told of SQL NULL, as opposed to an empty text.
        bound.texts << wireText(*value);
        bound.values.push_back(value->isNull() ? nullptr : bound.texts.constLast().constData());
    }
    return bound;
}

Bound bind(const QString& sql, const Record& parameters, const Record& standing)
{
    const Numbered numbered = numberParameters(sql);
    Bound bound = bindValues(numbered.names, parameters, standing);
    bound.sql = numbered.sql.toUtf8();
    return bound;
}

} // namespace

// Settles all statements in flight, not just this one, because the answers arrive in the order
// sent. The state is then given up, so a second take() throws; a failure stored by settleAhead()
// or close() surfaces here.
Result Ahead::take()
{
    if (!m_state)
        throw std::logic_error("No hay una consulta adelantada");
    if (m_state->connection)
        m_state->connection->settleAhead();
    const std::shared_ptr<State> state = std::exchange(m_state, nullptr);
    if (state->failure)
        std::rethrow_exception(state->failure);
    return *std::move(state->rows);
}

Connection::Connection(ConnectionSettings settings)
    : m_settings(std::move(settings)), m_handle(nullptr, PQfinish)
{
}

Connection::~Connection()
{
    close();
}

// Opens nothing: the copy connects on its first statement and runs the same set-up statements
// then.
std::unique_ptr<Connection> Connection::sibling() const
{
    auto other = std::make_unique<Connection>(m_settings);
    other->m_setUp = m_setUp;
    other->m_standing = m_standing;
    return other;
}

// Each statement still in flight is given a failure, for take() to throw, and loses its pointer to
// this connection, which may be about to be destroyed.
void Connection::close()
{
    for (const std::shared_ptr<Ahead::State>& state : std::exchange(m_ahead, {})) {
        state->failure = std::make_exception_ptr(connectionLost(state->sql));
        state->connection = nullptr;
    }
    m_handle.reset();
}

Ahead Connection::queryAhead(const QString& sql, const Record& parameters)
{
    return sendAhead(sql, parameters, false);
}

Ahead Connection::queryAheadPrepared(const QString& sql, const Record& parameters)
{
    return sendAhead(sql, parameters, true);
}

Ahead Connection::sendAhead(const QString& sql, const Record& parameters, bool kept)
{
    if (m_transaction)
        throw std::logic_error("Una consulta adelantada no entra en una transacción");
    if (m_ahead.empty()) {
        open();
        if (!PQenterPipelineMode(m_handle.get())) {
            close();
            throw connectionLost(sql);
        }
    }
    auto state = std::make_shared<Ahead::State>(this, sql);
    state->kept = kept;
    bool sent = true;
    Bound bound;
    if (!kept) {
        bound = bind(sql, parameters, m_standing);
        sent = PQsendQueryParams(m_handle.get(), bound.sql, static_cast<int>(bound.values.size()), nullptr,
                                 bound.values.data(), nullptr, nullptr, 0);
    } else {
        Prepared statement = m_prepared.value(sql);
        // One prepared by a statement still on its way serves as well.
        for (const std::shared_ptr<Ahead::State>& before : m_ahead)
            if (statement.name.isEmpty() && before->sql == sql && !before->preparing.isEmpty())
                statement = {before->preparing, before->names};
        if (statement.name.isEmpty()) {
            const Numbered numbered = numberParameters(sql);
            statement = {"vask_" + QByteArray::number(++m_lastPrepared), numbered.names};
            state->preparing = statement.name;
            state->names = statement.names;
            sent = PQsendPrepare(m_handle.get(), statement.name, numbered.sql.toUtf8(),
                                 static_cast<int>(statement.names.size()), nullptr);
        }
        bound = bindValues(statement.names, parameters, m_standing);
        sent =
            sent && PQsendQueryPrepared(m_handle.get(), statement.name, static_cast<int>(bound.values.size()),
                                        bound.values.data(), nullptr, nullptr, 0);
    }
    // Listed before the synchronisation, so that a close() below marks this statement as lost
    // along with the others.
    m_ahead.push_back(state);
    // Each with its own synchronisation, so that it commits, or fails, alone, as any other statement.
    if (!sent || !PQpipelineSync(m_handle.get())) {
        close();
        throw connectionLost(sql);
    }
    return Ahead(std::move(state));
}

void Connection::settleAhead()
{
    // As the driver's own wait does, the last of a statement's results answers for it.
    const auto answer = [this] {
        Answer last(nullptr, PQclear);
        while (pg_result* next = PQgetResult(m_handle.get()))
            last.reset(next);
        return last;
    };
    // Answers are read strictly in sending order. A statement with a preparation takes up two
    // result sequences, one without takes one, and a single synchronisation result follows either;
    // reading one too many or too few would give later statements their neighbour's answer.
    while (!m_ahead.empty()) {
        const std::shared_ptr<Ahead::State> state = m_ahead.front();
        m_ahead.pop_front();
        state->connection = nullptr;
        const bool preparing = !state->preparing.isEmpty();
        Answer preparation = preparing ? answer() : Answer(nullptr, PQclear);
        Answer last = answer();
        // The synchronisation follows.
        const Answer sync(PQgetResult(m_handle.get()), PQclear);
        try {
            if (!last || (preparing && !preparation) || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) {
                close();
                throw connectionLost(state->sql);
            }
            // Looked at first: when the preparation fails, the server skips the execution, whose
            // answer says only that it was aborted.
            if (preparing) {
                outcome(preparation.release(), state->sql);
                m_prepared.insert(state->sql, {state->preparing, state->names});
            }
            state->rows = outcome(last.release(), state->sql);
        } catch (const Error& error) {
            // As in sendPrepared; it did nothing, but it is not repeated here, among others on their way.
            if (state->kept && error.sqlState() == "0A000")
                m_prepared.remove(state->sql);
            // Stored for the statement's own take(), so that a failure does not strike the
            // unrelated call that caused the settling.
            state->failure = std::current_exception();
        }
    }
    // The ordinary blocking calls of the driver refuse to work in pipeline mode, so it is left
    // once nothing is in flight.
    if (m_handle && PQpipelineStatus(m_handle.get()) != PQ_PIPELINE_OFF &&
        !PQexitPipelineMode(m_handle.get()))
        close();
}

bool Connection::isAlive() const
{
    // With statements in flight, data to read means answers, not a farewell, so only the driver's
    // own status counts.
    if (!m_ahead.empty())
        return PQstatus(m_handle.get()) == CONNECTION_OK;
    if (!m_handle)
        return false;
    // An idle connection has something to read only when the server has said goodbye.
    pollfd socket{PQsocket(m_handle.get()), POLLIN, 0};
    while (PQstatus(m_handle.get()) == CONNECTION_OK && poll(&socket, 1, 0) > 0)
        if (!PQconsumeInput(m_handle.get()))
            return false;
    return PQstatus(m_handle.get()) == CONNECTION_OK;
}

void Connection::open()
{
    // A transaction does not survive its connection. Reconnecting here would let its remaining
    // statements run without the earlier ones, so the loss is left for send() and its kin to
    // report.
    if (m_transaction || isAlive())
        return;

    const std::pair<const char*, QByteArray> options[] = {
        {"host", m_settings.host.toUtf8()},
        {"port", m_settings.port.toUtf8()},
        {"dbname", m_settings.database.toUtf8()},
        {"user", m_settings.user.toUtf8()},
        {"password", m_settings.password.toUtf8()},
        {"sslmode", m_settings.sslMode.toUtf8()},
        {"sslrootcert", m_settings.sslRootCertificate.toUtf8()},
        {"application_name", "vask"},
        {"client_encoding", "UTF8"},
        {"connect_timeout", "10"},
        // Of several servers, only the primary takes writes; a lost one is looked for again on reopening.
        {"target_session_attrs", "read-write"},
        {"keepalives_idle", "60"},
        {"tcp_user_timeout", "60000"},
        // The window stands still while a statement waits, so no lock is waited for without end.
        {"options", "-c datestyle=ISO,DMY -c lock_timeout=30s -c jit=off -c client_min_messages=error"},
    };
    std::vector<const char*> keywords, values;
    for (const auto& [keyword, value] : options) {
        keywords.push_back(keyword);
        values.push_back(value.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);

    // Prepared statements live in the server's session and end with it.
    m_prepared.clear();
    m_handle.reset(PQconnectdbParams(keywords.data(), values.data(), /*expand_dbname=*/0));
    try {
        if (PQstatus(m_handle.get()) != CONNECTION_OK)
            throw cannotConnect(PQerrorMessage(m_handle.get()));
        PQsetNoticeProcessor(
            m_handle.get(), [](void*, const char*) {}, nullptr);
        // Through send() rather than query(), which would come back to open(). If one fails the
        // connection is closed, so that the next open() runs them all again from the first.
        for (const Query& setUp : m_setUp)
            send(setUp.sql, setUp.parameters);
    } catch (...) {
        close();
        throw;
    }
}

// On a live connection the statement runs at once, and is recorded only if that succeeds;
// otherwise its first run waits for open(). Each later open() repeats the recorded statements in
// the order given.
void Connection::runOnOpen(Query setUp)
{
    if (isAlive())
        send(setUp.sql, setUp.parameters);
    m_setUp.push_back(std::move(setUp));
}

Result Connection::query(const QString& sql, const Record& parameters)
{
    // Settling comes before opening, since it may find the connection lost, which open() then
    // repairs.
    settleAhead();
    open();
    return send(sql, parameters);
}

Result Connection::send(const QString& sql, const Record& parameters)
{
    settleAhead();
    if (!m_handle)
        throw connectionLost(sql);
    const Bound bound = bind(sql, parameters, m_standing);
    return runBound(sql, bound.sql, bound.values, {}, false);
}

Result Connection::queryPrepared(const QString& sql, const Record& parameters)
{
    settleAhead();
    open();
    return sendPrepared(sql, parameters);
}

Result Connection::sendPrepared(const QString& sql, const Record& parameters)
{
    settleAhead();
    if (!m_handle)
        throw connectionLost(sql);
    Prepared statement = m_prepared.value(sql);
    const bool fresh = statement.name.isEmpty();
    QByteArray text;
    if (fresh) {
        const Numbered numbered = numberParameters(sql);
        statement = {"vask_" + QByteArray::number(++m_lastPrepared), numbered.names};
        text = numbered.sql.toUtf8();
    }
    const Bound bound = bindValues(statement.names, parameters, m_standing);
    try {
        return runBound(sql, text, bound.values, statement, fresh);
    } catch (const Error& error) {
        // A table or type that it reads has changed the shape of its rows since it was parsed: it is parsed
        // again, at once outside a transaction, where the failed statement did nothing.
        if (fresh || error.sqlState() != "0A000" || !m_handle)
            throw;
        // The retry below finds no entry and prepares under a new name; as a fresh statement's
        // failure is rethrown, there is one retry at most.
        m_prepared.remove(sql);
        if (m_transaction)
            throw;
        return sendPrepared(sql, parameters);
    }
}

// Runs one statement, with text as the numbered SQL. An empty statement name means that it is not
// prepared, and fresh that the server has yet to parse it; only then does a prepared statement
// need its text. Both branches end in outcome(), so callers receive rows or an Error.
Result Connection::runBound(const QString& sql, const QByteArray& text,
                            const std::vector<const char*>& values, const Prepared& statement, bool fresh)
{
    pg_conn* const handle = m_handle.get();
    const int count = static_cast<int>(values.size());
    // Kept only once the server has taken it: a failed one is tried afresh the next time.
    const auto prepared = [&](pg_result* answer) {
        outcome(answer, sql);
        m_prepared.insert(sql, statement);
    };
    const bool beginFirst = m_transaction && !m_transaction->m_begun;
    if (!beginFirst) {
        if (fresh)
            prepared(PQprepare(handle, statement.name, text, count, nullptr));
        return outcome(
            statement.name.isEmpty()
                ? PQexecParams(handle, text, count, nullptr, values.data(), nullptr, nullptr, 0)
                : PQexecPrepared(handle, statement.name, count, values.data(), nullptr, nullptr, 0),
            sql);
    }

    // A transaction's BEGIN goes out with its first statement, in one round trip. Once a step fails, the
    // server skips the rest.
    const bool sent =
        PQenterPipelineMode(handle) &&
        PQsendQueryParams(handle, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0) &&
        (!fresh || PQsendPrepare(handle, statement.name, text, count, nullptr)) &&
        (statement.name.isEmpty()
             ? PQsendQueryParams(handle, text, count, nullptr, values.data(), nullptr, nullptr, 0)
             : PQsendQueryPrepared(handle, statement.name, count, values.data(), nullptr, nullptr, 0)) &&
        PQpipelineSync(handle);
    if (!sent) {
        close();
        throw connectionLost(sql);
    }
    std::vector<Answer> answers = pipelineAnswers(fresh ? 3 : 2, sql);
    outcome(answers.front().release(), "BEGIN");
    // Set before the statement's own answer is judged, so that if it fails the destructor still
    // sends ROLLBACK.
    m_transaction->m_begun = true;
    if (fresh)
        prepared(answers[1].release());
    return outcome(answers.back().release(), sql);
}

// Sends all steps, with a pending BEGIN, in one round trip and returns one result per step in the
// same order. The list must not be empty. The first failure is thrown, and the server skips what
// followed it.
std::vector<Result> Connection::sendAll(const std::vector<Step>& steps)
{
    const QString& first = steps.front().query.sql;
    settleAhead();
    if (!m_handle)
        throw connectionLost(first);
    pg_conn* const handle = m_handle.get();
    const bool beginFirst = m_transaction && !m_transaction->m_begun;
    // For each answer, its statement, and what to keep once the server has taken it, for a preparation.
    struct Expected {
        QString sql;
        std::optional<Prepared> preparation = {};
    };
    // With BEGIN pending and one new prepared text used twice, this holds BEGIN, preparation, run,
    // run: four answers, of which two become results.
    std::vector<Expected> expected;
    if (beginFirst)
        expected.push_back({"BEGIN"});
    bool sent = PQenterPipelineMode(handle) &&
                (!beginFirst || PQsendQueryParams(handle, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0));
    // Those prepared in this pipeline, for a statement that comes twice.
    QHash<QString, Prepared> preparing;
    for (const auto& [statement, kept] : steps) {
        if (!sent)
            break;
        if (!kept) {
            const Bound bound = bind(statement.sql, statement.parameters, m_standing);
            sent = PQsendQueryParams(handle, bound.sql, static_cast<int>(bound.values.size()), nullptr,
                                     bound.values.data(), nullptr, nullptr, 0);
            expected.push_back({statement.sql});
            continue;
        }
        Prepared prepared = m_prepared.value(statement.sql, preparing.value(statement.sql));
        if (prepared.name.isEmpty()) {
            const Numbered numbered = numberParameters(statement.sql);
            prepared = {"vask_" + QByteArray::number(++m_lastPrepared), numbered.names};
            sent = PQsendPrepare(handle, prepared.name, numbered.sql.toUtf8(),
                                 static_cast<int>(numbered.names.size()), nullptr);
            preparing.insert(statement.sql, prepared);
            expected.push_back({statement.sql, prepared});
        }
        const Bound bound = bindValues(prepared.names, statement.parameters, m_standing);
        sent = sent && PQsendQueryPrepared(handle, prepared.name, static_cast<int>(bound.values.size()),
                                           bound.values.data(), nullptr, nullptr, 0);
        expected.push_back({statement.sql});
    }
    if (!sent || !PQpipelineSync(handle)) {
        close();
        throw connectionLost(first);
    }
    // All answers are taken off the connection before one is judged, so a statement's error thrown
    // below leaves it out of pipeline mode and ready for ROLLBACK.
    std::vector<Answer> answers = pipelineAnswers(expected.size(), first);
    std::vector<Result> results;
    for (size_t step = 0; step < expected.size(); ++step) {
        const auto& [sql, preparation] = expected[step];
        // Those after a failure were skipped; the failure itself answers for them.
        if (PQresultStatus(answers[step].get()) == PGRES_PIPELINE_ABORTED)
            throw Error(Error::Other, "La transacción fue anulada por un error anterior", "25P02", sql);
        Result result = [&, &sql = sql] {
            try {
                return outcome(answers[step].release(), sql);
            } catch (const Error& error) {
                // As in sendPrepared: one whose rows changed shape is parsed again the next time.
                if (error.sqlState() == "0A000")
                    m_prepared.remove(sql);
                throw;
            }
        }();
        // Only the steps themselves give a result, which keeps the results aligned with them, as
        // withWaiting() needs for its checks.
        if (preparation)
            m_prepared.insert(sql, *preparation);
        else if (beginFirst && step == 0)
            m_transaction->m_begun = true;
        else
            results.push_back(std::move(result));
    }
    return results;
}

// Reads one result sequence per statement, then the synchronisation, and leaves pipeline mode. If
// something is missing, the position in the stream is unknown, so the connection is closed rather
// than reused. Server errors are not examined here; they come back as answers.
std::vector<Connection::Answer> Connection::pipelineAnswers(size_t statements, const QString& sql)
{
    pg_conn* const handle = m_handle.get();
    std::vector<Answer> answers;
    for (size_t step = 0; step < statements; ++step) {
        // As the driver's own wait does, the last of a statement's results answers for it.
        answers.emplace_back(nullptr, PQclear);
        while (pg_result* next = PQgetResult(handle))
            answers.back().reset(next);
    }
    const Answer sync(PQgetResult(handle), PQclear);
    const bool whole = std::ranges::all_of(answers, [](const Answer& answer) { return answer != nullptr; }) &&
                       PQresultStatus(sync.get()) == PGRES_PIPELINE_SYNC && PQexitPipelineMode(handle);
    if (!whole) {
        close();
        throw connectionLost(sql);
    }
    return answers;
}

Result Connection::outcome(pg_result* rows, const QString& sql)
{
    Result result(rows);
    const ExecStatusType status = PQresultStatus(rows);
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)
        return result;
    // Only the severity ERROR leaves the session usable. FATAL and PANIC end it, and an answer
    // made up by the driver has no severity; these count as a lost connection, as does a null
    // answer.
    if (PQstatus(m_handle.get()) != CONNECTION_OK ||
        qstrcmp(PQresultErrorField(rows, PG_DIAG_SEVERITY_NONLOCALIZED), "ERROR") != 0) {
        close();
        throw connectionLost(sql);
    }
    throw serverError(rows, sql);
}

Transaction::Transaction(Connection& connection) : m_connection(connection)
{
    if (connection.m_transaction)
        throw std::logic_error("Ya hay una transacción abierta");
    connection.settleAhead();
    connection.open();
    // Comes after open(), which returns at once when a transaction is registered. BEGIN is not
    // sent here; runBound() or sendAll() adds it to the first statement.
    connection.m_transaction = this;
}

Transaction::~Transaction()
{
    if (m_committed)
        return;
    m_connection.m_transaction = nullptr;
    try {
        if (m_begun)
            m_connection.send("ROLLBACK", {});
    } catch (const Error&) {
        // Without its connection the server rolls back by itself.
        m_connection.close();
    }
    // These steps run even when ROLLBACK could not be sent. Newest first: if a cursor row was
    // committed twice, the state before the second commit comes back first and the state before
    // the first commit last, which leaves the row as it was before both.
    for (const auto& undo : m_undo | std::views::reverse)
        undo();
}

Result Transaction::query(const QString& sql, const Record& parameters)
{
    if (m_waiting.empty())
        return m_connection.send(sql, parameters);
    return withWaiting(Connection::Step{{sql, parameters}, false});
}

Result Transaction::queryPrepared(const QString& sql, const Record& parameters)
{
    if (m_waiting.empty())
        return m_connection.sendPrepared(sql, parameters);
    return withWaiting(Connection::Step{{sql, parameters}, true});
}

// Holds the statement back until the next query or commit(), to save a round trip; its errors and
// its check therefore surface there. A transaction destroyed before that drops it unsent.
void Transaction::later(const QString& sql, const Record& parameters,
                        std::function<void(const Result&)> check)
{
    m_waiting.push_back({{sql, parameters}, true});
    m_checks.push_back(std::move(check));
}

Result Transaction::withWaiting(std::optional<Connection::Step> last)
{
    if (m_waiting.empty())
        return last ? m_connection.send(last->query.sql, last->query.parameters) : Result();
    // Taken out before sending, so that after a failure neither the statements nor the checks are
    // run again by a later call.
    std::vector<Connection::Step> statements = std::exchange(m_waiting, {});
    const std::vector<std::function<void(const Result&)>> checks = std::exchange(m_checks, {});
    if (last)
        statements.push_back(*std::move(last));
    // With two waiting and a last one there are three results: checks[0] and checks[1] see
    // results[0] and results[1], and results[2] goes to the caller. A check may be empty.
    std::vector<Result> results = m_connection.sendAll(statements);
    for (size_t n = 0; n < checks.size(); ++n)
        if (checks[n])
            checks[n](results[n]);
    return last ? std::move(results.back()) : Result();
}

void Transaction::commit()
{
    // What waits goes first, so that a check that throws leaves nothing committed.
    withWaiting({});
    // PostgreSQL answers COMMIT in a failed transaction with the tag ROLLBACK and no error, so the
    // tag has to be compared. Throwing with m_committed still false lets the destructor run the
    // undo steps.
    if (query("COMMIT").commandTag() != "COMMIT")
        throw Error(Error::Other, "La transacción fue anulada por un error anterior", "25P02", "COMMIT");
    m_committed = true;
    m_connection.m_transaction = nullptr;
}

bool Transaction::tryLock(const QString& sql, const Record& parameters)
{
    try {
        query(sql, parameters);
        return true;
    } catch (const Error& error) {
        // After a failed statement PostgreSQL refuses further ones in the transaction, so false
        // leaves only a rollback to the caller.
        if (error.number() != Error::InUse)
            throw;
        return false;
    }
}

void Transaction::limitLockWait(int seconds)
{
    // set_config takes a parameter where SET would not, and its true limits the change to this
    // transaction: 5 gives 5s in place of the connection's 30s. Zero means no limit.
    query("SELECT set_config('lock_timeout', :time, true)", {{"time", QString("%1s").arg(seconds)}});
}

} // namespace vask::db
