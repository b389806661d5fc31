/*
 * Runs database connections against a real PostgreSQL server and checks values, errors,
 * transactions, second connections, statements sent ahead and kept prepared statements. The
 * fixture gives each test an empty table t; the tests act through the connection under test, while
 * rows() reads from outside its transactions and so shows only what was committed. Several tests
 * depend on what the server remembers for a session, such as prepared statements, temporary tables
 * and settings, so the order of cutting, closing and running again matters. Failures are either
 * expected by type or caught by failureOf, which hands back the error to look into.
 */
#include "support/database.h"

namespace vask::test {
namespace {

// Bears the same short name as the class under test, so the tests have to write db::Connection for
// the latter.
class Connection : public DatabaseTest {
protected:
    Connection()
    {
        given(
            "CREATE TABLE t (id numeric(4) PRIMARY KEY, nombre varchar(40), importe numeric(15,2), dia date);"
            "GRANT ALL ON t TO vask_app");
    }

    // Returns the error itself so that its number, state or message can be checked, which
    // EXPECT_THROW does not allow. Another kind of exception passes through, and an action that
    // succeeds is reported as a logic_error.
    static db::Error failureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const db::Error& error) {
            return error;
        }
        throw std::logic_error("it did not fail");
    }
};

TEST_F(Connection, ValuesTravelBoundAndComeBackExact)
{
    // Holds a quote, a comment mark, a backslash and things that look like parameters, so it comes
    // back whole only if it travels apart from the statement's text.
    const QString hostile = R"(Ñ'); DROP TABLE t; -- \ :id "$1")";
    // The amount fills all 15 digits of numeric(15,2), so any loss of precision on the way would
    // show.
    connection->insert("t",
                       {{"id", 1}, {"nombre", hostile}, {"importe", 9999999999999.99_d}, {"dia", today}});
    connection->insert("t", {{"id", 2}, {"nombre", ""}, {"dia", QDate()}});
    connection->insert("t", {{"id", 3}, {"nombre", " "}});

    // Neither :id inside the quotes, nor the ::text cast, nor :nada inside the comment is a
    // parameter. The line break ends the comment, so the :ID after it is bound, to a value named
    // in another case.
    const Record row =
        *connection->one("SELECT *, ':id'::text AS kept -- :nada\n FROM t WHERE id = :ID", {{"id", 1}});
    EXPECT_EQ(row["nombre"].text(), hostile);
    EXPECT_EQ(row["Importe"].number(), 9999999999999.99_d);
    EXPECT_EQ(row["dia"].date(), today);
    EXPECT_EQ(row["kept"], ":id");
    // Row 2 is found as null, while the single blank of row 3 is kept as text.
    EXPECT_THAT(rows("SELECT id FROM t WHERE nombre IS NULL"), ElementsAre("2"));
    // A whole list travels as one parameter, and its elements keep their quotes and commas: the
    // hostile text still finds row 1.
    EXPECT_THAT(
        rows("SELECT id FROM t WHERE nombre = ANY(:n) ORDER BY id", {{"n", db::arrayOf({hostile, " "})}}),
        ElementsAre("1", "3"));
}

TEST_F(Connection, RowsKeptDecodedReadAsTheDriversTextDoes)
{
    // The first row's casts fix the column types. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, largo starts with 32 digits, and each column is NULL in one of the rows.
    const db::Result plain = connection->query(R"(
        SELECT * FROM (VALUES
            (1::int8, 1234.50::numeric(15,2), 'ab'::char(5), ' '::varchar(3), DATE '2026-06-15',
             TIMESTAMP '2026-06-15 10:20:30', true, 123456789012345678901234567890.12::numeric),
            (9007199254740993, -0.01, NULL, 'xy  ', NULL, NULL, false, 0.10),
            (NULL, NULL, '', NULL, DATE '1900-01-01', TIMESTAMP '1999-12-31 23:59:59', NULL, NULL))
          AS v (entero, importe, letras, texto, dia, momento, marca, largo))");
    const db::Result kept = plain.keepingDecoded();
    ASSERT_EQ(kept.size(), 3);
    ASSERT_EQ(kept.columns(), plain.columns());
    // Each column first read at its last row, and again after every other has been read.
    for (int time = 0; time < 2; ++time)
        for (int column = 0; column < std::ssize(plain.columns()); ++column)
            for (int row = plain.size() - 1; row >= 0; --row) {
                SCOPED_TRACE(
                    QString("%1 of row %2").arg(plain.columns()[column].name).arg(row).toStdString());
                const Value value = kept.value(row, column);
                // Type, value and text are compared one by one, so a value that merely looks the
                // same in print does not pass.
                EXPECT_EQ(value.type(), plain.value(row, column).type());
                EXPECT_TRUE(value.isIdentical(plain.value(row, column)));
                EXPECT_EQ(value.text(), plain.value(row, column).text());
            }
    EXPECT_EQ(kept[0]["letras"].text(), "ab   ") << "its blanks kept";
    EXPECT_EQ(kept[1]["importe"].number(), -0.01_d);
    EXPECT_EQ(kept[0]["largo"].type(), Value::Type::Text) << "beyond a Decimal, never through a double";
}

TEST_F(Connection, ErrorsCarryANumberAndNoValues)
{
    connection->insert("t", {{"id", 4321}});
    const auto duplicate = failureOf([&] { connection->insert("t", {{"id", 4321}}); });
    EXPECT_EQ(duplicate.number(), db::Error::UniqueViolation);
    // PostgreSQL's detail for a duplicate key quotes the key's value, so that part must not reach
    // the message.
    EXPECT_FALSE((duplicate.message() + duplicate.statement()).contains("4321"));
    // Here the server quotes the rejected text in its main message, not just in the detail.
    EXPECT_FALSE(failureOf([&] {
                     connection->insert("t", {{"id", "secreto"}});
                 })
                     .message()
                     .contains("secreto"));

    // Holds its row locks until the end of the test, so the next query meets a locked row; NOWAIT
    // makes that fail at once instead of waiting.
    db::Transaction other(*admin);
    other.query("SELECT * FROM t FOR UPDATE");
    EXPECT_EQ(failureOf([&] { connection->query("SELECT * FROM t FOR UPDATE NOWAIT"); }).number(),
              db::Error::InUse);
}

TEST_F(Connection, ACommitAfterASwallowedFailureIsAFailure)
{
    bool undone = false;
    {
        db::Transaction tx(*connection);
        tx.onRollback([&] { undone = true; });
        tx.insert("t", {{"id", 1}});
        // The error is dropped here, as a caller that swallows it would do.
        failureOf([&] { tx.insert("t", {{"id", 1}}); });
        // PostgreSQL answers a COMMIT in a failed transaction by rolling back without raising an
        // error, so the commit has to notice that by itself.
        EXPECT_THROW(tx.commit(), db::Error);
    }
    EXPECT_TRUE(undone);
    // The first insert succeeded but is gone too.
    EXPECT_THAT(rows("SELECT id FROM t"), IsEmpty());
}

TEST_F(Connection, ATransactionBeginsWithItsFirstStatementWhateverItIs)
{
    const QString insert = "INSERT INTO t (id) VALUES (:id)";
    // The statement is prepared inside the first round's transaction and already kept in the
    // second. In both, the transaction must have begun before it runs, or id 1 would be stored.
    for (const char* statement : {"prepared in it", "kept"}) {
        {
            db::Transaction tx(*connection);
            tx.queryPrepared(insert, {{"id", 1}});
            EXPECT_THAT(rows("SELECT id FROM t"), IsEmpty()) << "others see nothing before the commit";
        }
        EXPECT_THAT(rows("SELECT id FROM t"), IsEmpty()) << "rolled back, " << statement;
    }
    {
        db::Transaction tx(*connection);
        tx.insert("t", {{"id", 2}});
        tx.commit();
    }
    // The first statement is already kept and the second is new. Each fails as the opening
    // statement of its transaction.
    for (const QString& sql : {insert, QString("INSERT INTO t (id, nombre) VALUES (:id, 'dos')")}) {
        db::Transaction tx(*connection);
        EXPECT_EQ(failureOf([&] {
                      tx.queryPrepared(sql, {{"id", 2}});
                  }).number(),
                  db::Error::UniqueViolation);
        // 25P02 is PostgreSQL's code for a statement in a transaction that has already failed, so
        // the failing one did run inside it.
        EXPECT_EQ(failureOf([&] { tx.query("SELECT 1"); }).sqlState(), "25P02") << "it failed inside";
    }
    {
        db::Transaction tx(*connection);
        // 42703 is an unknown column: the first statement may fail before it runs at all.
        EXPECT_EQ(failureOf([&] { tx.query("SELECT nada FROM t"); }).sqlState(), "42703");
    }
    {
        db::Transaction nothing(*connection);
        // Nothing was sent, so there is nothing to commit, and that is no error.
        nothing.commit();
    }
    EXPECT_THAT(rows("SELECT id FROM t"), ElementsAre("2"));
    EXPECT_EQ(connection->queryPrepared(insert, {{"id", 3}}).affectedRows(), 1)
        << "outside, it commits alone";
    EXPECT_THAT(rows("SELECT id FROM t ORDER BY id"), ElementsAre("2", "3"));
}

TEST_F(Connection, ALostConnectionFailsItsTransactionAndOpensAgainAfterIt)
{
    {
        db::Transaction tx(*connection);
        tx.insert("t", {{"id", 1}});
        cutConnection();
        // Opening again inside the transaction would store these rows on their own, without the
        // one written before the cut. The second id shows that this still holds once the loss is
        // known.
        for (const int id : {2, 3})
            EXPECT_EQ(failureOf([&] {
                          connection->insert("t", {{"id", id}});
                      }).number(),
                      db::Error::ConnectionLost);
    }
    // The transaction has ended, so the connection may open again by itself.
    connection->insert("t", {{"id", 4}});
    cutConnection();
    // Cut outside a transaction, the loss goes unnoticed by the caller. The date is today's, so
    // the new session was set up like the old one.
    EXPECT_EQ(connection->scalar("SELECT util.hoy()").date(), today);
    EXPECT_THAT(rows("SELECT id FROM t"), ElementsAre("4"));
}

TEST_F(Connection, ASiblingIsSetUpAndBindsAsItsConnectionDoesOnAServerSessionOfItsOwn)
{
    connection->bindAlways("sec_ejec", 100002);
    setToday(*connection, QDate(2027, 1, 2));
    const std::unique_ptr<db::Connection> sibling = connection->sibling();
    // Changed after the sibling was made, so the two can be told apart below.
    connection->bindAlways("sec_ejec", 100003);
    setToday(*connection, QDate(2028, 3, 4));

    EXPECT_EQ(sibling->scalar("SELECT util.hoy()").date(), QDate(2027, 1, 2)) << "the set-up of its making";
    // No value is passed here; it comes from bindAlways, copied when the sibling was made.
    EXPECT_EQ(sibling->scalar("SELECT :sec_ejec::int"), 100002);
    // Temporary tables belong to one server session, so the sibling must have had its own made.
    EXPECT_EQ(sibling->scalar("SELECT to_regclass('pg_temp.tmp_cta_cte') IS NOT NULL"), true);
    EXPECT_NE(sibling->scalar("SELECT pg_backend_pid()"), connection->scalar("SELECT pg_backend_pid()"));
    EXPECT_EQ(connection->scalar("SELECT util.hoy()").date(), QDate(2028, 3, 4));

    db::Transaction tx(*connection);
    tx.insert("t", {{"id", 1}});
    // The insert is not committed yet, so another session cannot see it.
    EXPECT_THAT(rowsOf(sibling->query("SELECT id FROM t")), IsEmpty()) << "nor does it share a transaction";
}

TEST_F(Connection, StatementsSentAheadAnswerInTurnWhenTakenWhateverRanMeanwhile)
{
    connection->insert("t", {{"id", 1}, {"nombre", "uno"}});
    db::Ahead uno = connection->queryAhead("SELECT nombre FROM t WHERE id = :id", {{"id", 1}});
    connection->insert("t", {{"id", 2}, {"nombre", "dos"}});
    // The answer waited while another statement ran on the same connection.
    EXPECT_EQ(uno.take().value(0, 0), "uno");
    EXPECT_THROW(uno.take(), std::logic_error) << "its rows are taken once";

    db::Ahead antes = connection->queryAhead("INSERT INTO t (id) VALUES (3)");
    db::Ahead fallida = connection->queryAhead("SELECT nada FROM t");
    // Sent after the insert and the failing statement: it counts ids 1, 2 and 3, so the failure
    // did not undo the insert.
    db::Ahead despues = connection->queryAhead("SELECT count(*) FROM t");
    EXPECT_EQ(connection->scalar("SELECT count(*) FROM t"), 3) << "a failure ahead harms no other statement";
    // Taken before the two sent ahead of it; each handle still gets its own answer.
    EXPECT_EQ(despues.take().value(0, 0), 3);
    EXPECT_EQ(failureOf([&] { fallida.take(); }).sqlState(), "42703");
    EXPECT_EQ(antes.take().affectedRows(), 1);

    db::Ahead perdida = connection->queryAhead("SELECT 1");
    connection->close();
    // An answer not yet taken is lost with the connection, and taking it reports that instead of
    // running the statement again.
    EXPECT_EQ(failureOf([&] { perdida.take(); }).number(), db::Error::ConnectionLost);
    EXPECT_EQ(connection->queryAhead("SELECT nombre FROM t WHERE id = 2").take().value(0, 0), "dos")
        << "the connection opens again";

    db::Transaction tx(*connection);
    // Refused even though the transaction has not sent a statement yet.
    EXPECT_THROW(connection->queryAhead("SELECT 1"), std::logic_error)
        << "nothing ahead inside a transaction";
}

TEST_F(Connection, APreparedStatementOutlivesARollbackAndIsPreparedAgainWhenItCannotServe)
{
    const QString nombre = "SELECT nombre FROM t WHERE id = :id";
    connection->insert("t", {{"id", 1}, {"nombre", "uno"}});
    {
        db::Transaction tx(*connection);
        EXPECT_EQ(tx.queryPrepared(nombre, {{"id", 1}}).value(0, 0), "uno");
    }
    // PostgreSQL keeps a session's prepared statements through a rollback, so the connection may
    // go on using this one.
    EXPECT_EQ(connection->queryPrepared(nombre, {{"id", 1}}).value(0, 0), "uno") << "kept past the rollback";

    const QString otra = "SELECT id FROM t WHERE nombre = :nombre";
    {
        db::Transaction tx(*connection);
        failureOf([&] { tx.query("SELECT nada FROM t"); });
        // Refused because the transaction had already failed, so the server never prepared it.
        // Noting it as prepared would make the next run call for a statement the server does not
        // know.
        EXPECT_EQ(failureOf([&] { tx.queryPrepared(otra, {{"nombre", "uno"}}); }).sqlState(), "25P02");
    }
    EXPECT_EQ(connection->queryPrepared(otra, {{"nombre", "uno"}}).value(0, 0), 1)
        << "a refused one is not kept";

    const QString todo = "SELECT * FROM t WHERE id = :id";
    EXPECT_EQ(connection->queryPrepared(todo, {{"id", 1}}).columns().size(), 4u);
    // PostgreSQL refuses a prepared statement whose result columns have changed, so the next run
    // works only if it is prepared anew.
    admin->query("ALTER TABLE t ADD COLUMN nota text");
    EXPECT_EQ(connection->queryPrepared(todo, {{"id", 1}}).columns().size(), 5u) << "parsed again";

    // The new session has none of the old one's prepared statements, so what the connection
    // remembers of them has to go as well.
    cutConnection();
    EXPECT_EQ(connection->queryPrepared(nombre, {{"id", 1}}).value(0, 0), "uno") << "prepared on the new one";
}

TEST_F(Connection, HeldBackWritesArePreparedOnceAndAFailureAmongThemCommitsNothing)
{
    const QString insert = "INSERT INTO t (id) VALUES (:id)";
    const QString named = "INSERT INTO t (id, nombre) VALUES (:id, 'otro')";
    // The view lists the statements of the session that asks, so the count has to run on the
    // connection under test.
    const auto preparations = [&] {
        return connection->scalar("SELECT count(*) FROM pg_prepared_statements");
    };
    for (const int id : {1, 3}) {
        db::Transaction tx(*connection);
        tx.later(insert, {{"id", id}});
        tx.later(insert, {{"id", id + 1}});
        tx.commit();
    }
    EXPECT_EQ(preparations(), 1) << "twice in a pipeline, and again in the next";
    {
        db::Transaction tx(*connection);
        // Id 5 would succeed, id 1 is a duplicate, and the named insert after it is skipped by the
        // server. The failure shows at the commit, and id 5 is not stored either.
        tx.later(insert, {{"id", 5}});
        tx.later(insert, {{"id", 1}});
        tx.later(named, {{"id", 6}});
        EXPECT_EQ(failureOf([&] { tx.commit(); }).number(), db::Error::UniqueViolation);
    }
    EXPECT_THAT(rows("SELECT id FROM t ORDER BY id"), ElementsAre("1", "2", "3", "4"));
    db::Transaction tx(*connection);
    tx.later(named, {{"id", 6}});
    // The count is 5, the four stored rows and id 6: a query inside the transaction sees the
    // writes held back before it.
    EXPECT_EQ(tx.query("SELECT count(*) FROM t").value(0, 0), 5)
        << "one skipped after a failure is prepared anew";
    tx.commit();
    // One for each of the two texts, although the named one was sent twice.
    EXPECT_EQ(preparations(), 2);
}

TEST_F(Connection, AKeptStatementSentAheadIsPreparedWithItsFirstRunAndOnlyOnce)
{
    connection->insert("t", {{"id", 1}, {"nombre", "uno"}});
    const QString nombre = "SELECT nombre FROM t WHERE id = :id";
    db::Ahead primera = connection->queryAheadPrepared(nombre, {{"id", 1}});
    db::Ahead fallida = connection->queryAheadPrepared("SELECT nada FROM t WHERE id = :id", {{"id", 1}});
    // Sent before the first answer is taken, yet it relies on the preparation sent along with the
    // first run.
    db::Ahead segunda = connection->queryAheadPrepared(nombre, {{"id", 2}});
    EXPECT_EQ(failureOf([&] { fallida.take(); }).sqlState(), "42703");
    EXPECT_EQ(primera.take().value(0, 0), "uno");
    // No row has id 2, so the answer is empty and no error.
    EXPECT_TRUE(segunda.take().isEmpty());
    EXPECT_EQ(connection->queryPrepared(nombre, {{"id", 1}}).value(0, 0), "uno");
    EXPECT_EQ(connection->scalar("SELECT count(*) FROM pg_prepared_statements"), 1)
        << "the refused one is not kept";
}

TEST_F(Connection, ACommitWithoutAnAnswerAsksTheClerkToCheckBeforeRepeating)
{
    db::Transaction tx(*connection);
    cutConnection();
    // Without the server's answer nobody can tell whether the commit took effect, and repeating it
    // might store the work twice, so the message asks to check first.
    EXPECT_TRUE(failureOf([&] { tx.commit(); }).message().contains("Verifique si quedó registrada"));
}

TEST_F(Connection, OfSeveralServersItUsesTheOneThatTakesWrites)
{
    db::ConnectionSettings settings = database.settings();
    // Hosts are tried in turn, separated by commas. The first names a socket directory that does
    // not exist, so the connection has to go on to the second.
    settings.host = "/nonexistent," + settings.host;
    db::Connection office(settings);
    office.query("INSERT INTO t (id) VALUES (1)");

    // As a standby would, the server now refuses writes to this database's sessions.
    admin->query("DO $$ BEGIN EXECUTE format('ALTER ROLE vask_app IN DATABASE %I SET "
                 "default_transaction_read_only = on', current_database()); END $$");
    // The role's setting applies to sessions that start later, so the open one has to be closed
    // before it is felt.
    office.close();
    // One server cannot be reached and the other takes no writes, so opening fails rather than
    // giving a read-only connection.
    EXPECT_EQ(failureOf([&] { office.open(); }).message(),
              "No se pudo conectar a la base de datos: ningún servidor admite grabaciones.");
}

} // namespace
} // namespace vask::test
