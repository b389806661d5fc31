/*
 * Tests the start-up against a database, and the connection that writes apart from the session's
 * own. A StartUp test hands install the year and the provider, lets coneccion build a workstation
 * around the window, and then looks at the session, the pieces and the environment. A Separate
 * test compares the boolean answer of a call with the texts that reached the messenger, and reads
 * the table back over the test's connection.
 */
#include "prgs/coneccion.h"
#include "prgs/separate_connection.h"
#include "support/clerk.h"

#include <QtWidgets>

namespace vask::test {
namespace {

class StartUp : public ScreenTest {
protected:
    std::unique_ptr<Workstation> start(const QString& provider)
    {
        // The provider ends the text, so an empty one leaves its key there with no value.
        install(session.home, database, "ano_ins=2024\nprovee_db=" + provider);
        return coneccion(session.home, messages, window);
    }

    QMainWindow window;
};

TEST_F(StartUp, TheConnectionComesBackReadyAndASecondRunResetsNothing)
{
    const auto station = start("PostgreSQL");
    Session& started = station->session;
    EXPECT_EQ(started.gcano_eje, 2024);
    EXPECT_EQ(started.gcano_aplicacion, 2024);
    EXPECT_EQ(started.gcuserid, "vask_app");

    // A user name other than the one set at start-up shows a reset: had the second run made one,
    // vask_app would be back.
    started.gcuserid = "ANA";
    station->connection.close();
    coneccion(started);
    EXPECT_EQ(started.gcuserid, "ANA");
    // No value is passed for :sec_ejec, so it must come from the session. The count of an empty
    // table is 0, which leaves the unit itself as the sum.
    EXPECT_EQ(station->connection.scalar("SELECT count(*) + :sec_ejec FROM tmp_cta_cte"), unit);
}

TEST_F(StartUp, TheProviderChoosesTheFormOfThePieces)
{
    const QString name = database.settings().database;
    // The two providers differ in a final .1 and a blank, and that is enough to change the keyword
    // before the database name.
    EXPECT_EQ(start("OraOLEDB.Oracle.1 ")->pieces.gcservidor, "Data Source=" + name);
    EXPECT_EQ(start("OraOLEDB.Oracle")->pieces.gcdatabase, "Initial Catalog=" + name);
}

TEST_F(StartUp, TheEnvironmentIsRestoredButForHelpAndMultipleLocks)
{
    window.setWindowTitle("Antes");
    const auto station = start({});
    // Starts out false so that the true expected after the block can't be a value merely put back.
    station->environment.help = false;
    // Copied before the guard exists, because the guard works on station->environment itself.
    Environment expected = station->environment;
    {
        // The end of this block destroys the guard, and that restores the title, the folder and
        // the flags compared below.
        const vaskenviron applied(station->session, station->environment);
        EXPECT_TRUE(station->environment.deleted);
        EXPECT_TRUE(window.statusBar()->isHidden());
        window.setWindowTitle("Durante");
        QDir::setCurrent(home.path());
    }
    expected.help = expected.multiLocks = true;
    EXPECT_EQ(station->environment, expected);
    EXPECT_EQ(window.windowTitle(), "Antes");
    EXPECT_EQ(QDir::currentPath(), expected.folder);
}

class Separate : public ScreenTest {
protected:
    QStringList told() { return messages.take(/*withProgress=*/true); }
};

TEST_F(Separate, EachOutcomeHasItsMessageAndItsAnswer)
{
    // With the unique check deferred, a repeated id passes the INSERT and fails at the COMMIT. So
    // insert(1) reaches the failure to save, while insert("x") already fails in the statement, and
    // coneccion_dns has a different text for the two.
    given("CREATE TABLE t (id int UNIQUE DEFERRABLE INITIALLY DEFERRED); GRANT ALL ON t TO vask_app");
    const auto insert = [](const Value& id) { return db::Query{"INSERT INTO t VALUES (:id)", {{"id", id}}}; };
    SeparateConnection road(session);
    {
        // Row 1 is still in the table at the end although this transaction is rolled back, which
        // proves that the insert went over another connection.
        const db::Transaction rolledBack(*connection);
        EXPECT_TRUE(road.coneccion_dns(insert(1)));
    }
    EXPECT_TRUE(road.coneccion_dns_sql(insert(2)));
    EXPECT_THAT(told(), ElementsAre("Tarea rezalizada", "grabación exitosa..."));

    EXPECT_FALSE(road.coneccion_dns(insert(1)));
    EXPECT_THAT(told(), ElementsAre("Problemas al tratar de grabar"));
    EXPECT_FALSE(road.coneccion_dns(insert("x")));
    EXPECT_FALSE(road.coneccion_dns_sql(insert(1)));
    EXPECT_EQ(told(), QStringList(2, "Problemas al tratar de realizar la tarea"));
    EXPECT_FALSE(SeparateConnection(session, database.settings("nadie")).coneccion_dns(insert(3)));
    EXPECT_THAT(told(), ElementsAre("Error al conectarse a la base de datos de SQl Server"));
    EXPECT_THAT(rows("SELECT id FROM t ORDER BY id"), ElementsAre("1", "2"));
}

TEST_F(Separate, AHeldConnectionKeepsItsLockUntilItIsLetGo)
{
    SeparateConnection road(session);
    EXPECT_TRUE(road.lock_conecta({"SELECT pg_advisory_lock(7)"}));
    // PostgreSQL lets a session take again an advisory lock that it holds, so a refusal here means
    // that another session holds it.
    EXPECT_FALSE(scalar("SELECT pg_try_advisory_lock(7)").flag());
    road.lock_desconecta();
    // Waits for the lock instead of trying it, since the server may free it a moment after the
    // other side has hung up.
    EXPECT_NO_THROW(scalar("SELECT pg_advisory_lock(7)"));
    EXPECT_THAT(told(), IsEmpty());
}

} // namespace
} // namespace vask::test
