/*
 * Runs the application from its start to its exit status, typing into its windows as a user would.
 * The fixture writes an installation that points at the test's database; a test then prepares
 * users or damages the settings, calls start() and reads the messages, the front window and the
 * status. The tests cover the first supervisor, the login, the copy of the user kept in the local
 * tables, and starts that fail. One test stands apart and checks the memory protection in a child
 * process.
 */
#include "../administracion/administracion_test.h"
#include "launcher/application.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace vask::test {
namespace {

const QString refused = "Usuario o clave incorrectos";

/// The whole application, on an installation that points at the test's database.
class Application : public AdministracionTest {
protected:
    Application()
    {
        withoutDesk();
        writeSettings();
    }

    void writeSettings(const QString& moreLines = {})
    {
        // Rewrites the settings at each call, so an extra line from an earlier call does not
        // linger.
        install(session.home, database, "ano_ins=2025\n" + moreLines);
    }

    void start()
    {
        // Cleared first, so that a status left by an earlier run cannot pass for this one's. It
        // gets a value again only when runApplication returns.
        status.reset();
        act([this] { status = runApplication(session.home, messages, session.now); });
    }

    void logIn(const QString& id, const QString& password)
    {
        type("txtUsuario", id);
        // The line break acts as Enter and submits the login, so no click on the button is needed.
        type("txtClave", password + '\n');
    }

    QStringList titles() const
    {
        QStringList texts;
        // The cast is to a reference, so it throws if the front window is not a QMainWindow. The &
        // that marks a shortcut letter is dropped from each title.
        for (const QAction* pad : dynamic_cast<QMainWindow&>(frontWindow()).menuBar()->actions())
            texts << pad->text().remove('&');
        return texts;
    }

    std::optional<int> status;
};

TEST_F(Application, ANewUnitCreatesItsSupervisorWhoLogsInGetsTheWholeMenuAndLeaves)
{
    start();
    ASSERT_EQ(front(), "primer_supervisor");
    takePicture();
    type("ruzadeve\nuna\notra\n");
    EXPECT_THAT(said(), ElementsAre(Has("no coinciden")));
    // Only the passwords are typed again; the name ruzadeve is still in its box. "Año 1" and "año
    // 1" count as equal, so the check goes on to the name, which is taken.
    type("txtClave", "Año 1\naño 1\n");
    EXPECT_THAT(said(), ElementsAre(Has("ya existe")));
    type("txtUsuario", "jefa");
    click("Aceptar");
    EXPECT_THAT(said(), ElementsAre(Has("JEFA fue creado")));
    EXPECT_THAT(rows("SELECT cuser_id, lsupervisor, cmenu_id, left(cpassword, 10) FROM users"),
                ElementsAre("JEFA|S|00|$argon2id$"));
    // EXCEPT leaves the options that RUZADEVE has in menu 00 and JEFA lacks with estado 1. None
    // may remain, though JEFA may have more.
    EXPECT_THAT(
        rows("SELECT titulo, opcion FROM users_opcion WHERE cuser_id = 'RUZADEVE' AND cmenu_id = '00' EXCEPT "
             "SELECT titulo, opcion FROM users_opcion WHERE cuser_id = 'JEFA' AND estado = 1"),
        IsEmpty());

    ASSERT_EQ(front(), "login");
    takePicture();
    // The password was created as "Año 1", so neither the leading space nor the capitals may
    // matter.
    type("jefa\n AÑO 1\n");
    ASSERT_EQ(front(), "mainWindow");
    EXPECT_EQ(title(), "VASK (2025 - 100001) - \"" + home.path() + '"');
    EXPECT_EQ(titles().size(), 8);
    takePicture();

    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    chooseEntry("Sectores y Manzanas");
    EXPECT_EQ(front(), "wq_ct_mant_sectores");

    press(Qt::Key_F10);
    chooseEntry("Salir");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(front(), "");
    EXPECT_THAT(said(), IsEmpty());
}

TEST_F(Application, ASupervisorCreatedMeanwhileElsewhereIsNotJoinedByASecond)
{
    start();
    // Added once the first window is already up, so the check for an existing supervisor has to be
    // made again when the new one is saved.
    addUser("OTRA");
    type("jefa\nuna\nuna\n");
    EXPECT_THAT(said(), ElementsAre(Has("ya tiene un supervisor")));
    EXPECT_THAT(rows("SELECT cuser_id FROM users"), ElementsAre("OTRA"));
    EXPECT_EQ(front(), "login");
}

/// Of the password "secreta", at a cost that the program does not use today.
const char* const ofAnotherCost =
    "$argon2id$v=19$m=8,t=1,p=1$L+6LamdLD8WyJpQMMUhKdA$vxcD84rzcIuf5D6MYwaHu6kezsJ2jlBpvG6CMBD9kIQ";

TEST_F(Application, EveryFailedLoginGetsTheSameMessage)
{
    // Copies the unit's row with only sec_ejec changed, so that VECINA belongs to a unit 2 that
    // exists.
    given(
        "INSERT INTO entidad_estado SELECT (jsonb_populate_record(e, '{\"sec_ejec\": 2}')).* FROM entidad_estado e");
    addUser("ANA");
    addUser("CESADA", {{"cestado", 0}});
    addUser("VECINA", {{"sec_ejec", 2}});
    addUser("RUZADEVE");
    addUser("SINCLAVE", {{"cpassword", {}}});
    addUser("ENCLARO", {{"cpassword", "SECRETA"}});
    addUser("DANADA", {{"cpassword", "$argon2id$v=19$m=65536,t=2,p=1$roto"}});
    addUser("BARATA", {{"cpassword", ofAnotherCost}});
    start();

    // addUser gives the password "secreta" unless told otherwise, so the users tried with it fail
    // for another reason: inactive, of another unit, or with a stored password that is null, in
    // clear text or damaged. "an" is only the start of an id.
    const std::pair<const char*, const char*> attempts[] = {
        {"ana", "secreto"},      {"an", "secreta"},       {"cesada", "secreta"},  {"vecina", "secreta"},
        {"ruzadeve", "secreta"}, {"sinclave", "secreta"}, {"enclaro", "secreta"}, {"' OR ''='", "secreta"},
        {"danada", "secreta"},   {"barata", "secreto"}};
    for (const auto& [id, password] : attempts) {
        const quint64 before = passwordVerifications();
        logIn(QString(id).left(8), password);
        // One verification each, as long as a right password's, so that the wait tells nothing either.
        EXPECT_EQ(passwordVerifications() - before, 1) << id;
        EXPECT_THAT(said(), ElementsAre(refused)) << id;
        ASSERT_EQ(front(), "login") << id;
        EXPECT_EQ(text("txtClave"), "");
    }
    // No password is typed here: the box was emptied by the last refusal. An empty password must
    // not match SINCLAVE's null one.
    type("txtUsuario", "sinclave");
    click("Aceptar");
    EXPECT_THAT(said(), ElementsAre(refused));

    press(Qt::Key_Escape);
    EXPECT_EQ(status, 0);
    // A refused login must leave no user behind in the local tables.
    EXPECT_FALSE(db::LocalDatabase(session.home).firstRow("users"));
}

TEST_F(Application, EveryCharacterOfALongPasswordCounts)
{
    // The stored password has 15 characters, and the first one tried differs only in the last. The
    // second differs only in its capitals, so a single refusal is expected for the two.
    admin->insert("users", {{"cuser_id", "ANA"},
                            {"cpassword", hashPassword("mi clave larga1")},
                            {"cmenu_id", "00"},
                            {"sec_ejec", unit}});
    start();
    // The box is full, so the focus has moved on to the button.
    for (const char* password : {"mi clave larga2", "MI CLAVE LARGA1"}) {
        type("txtUsuario", "ana\n");
        type("txtClave", password);
        click("Aceptar");
    }
    EXPECT_THAT(said(), ElementsAre(refused));
    EXPECT_EQ(front(), "mainWindow");
}

TEST_F(Application, AHashStoredAtAnotherCostStillLetsItsUserIn)
{
    addUser("BARATA", {{"cpassword", ofAnotherCost}});
    start();
    logIn("barata", "secreta");
    EXPECT_THAT(said(), IsEmpty());
    EXPECT_EQ(front(), "mainWindow");
}

TEST(Memory, NoCoreFileCanBeMadeAndNoOtherProcessReadsIt)
{
    // In a child, which the suite can do without.
    const pid_t child = fork();
    if (child == 0) {
        protectMemory();
        rlimit core{};
        getrlimit(RLIMIT_CORE, &core);
        // The exit code carries all three checks, 0 meaning that they hold. _exit skips the exit
        // handlers that the child inherited from the test program.
        _exit(prctl(PR_GET_DUMPABLE) == 0 && core.rlim_cur == 0 && core.rlim_max == 0 ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal also gives a status other than 0.
    EXPECT_EQ(status, 0);
}

TEST_F(Application, TheLoginTakesTheUserFromTheServerAndKeepsTheLocalTablesInStep)
{
    addUser("CAJERA01", {{"cmenu_id", "03"}, {"lcontador", "S"}});
    // The user's own menu is 03, so the row under menu 00 must add no title to the two expected
    // below.
    given("INSERT INTO users_menu (cuser_id, cmenu_id, titulo, titulo_sec, tipo) VALUES "
          "('CAJERA01', '03', '06', '00', 'Menu'), ('CAJERA01', '00', '08', '00', 'Menu')");
    db::LocalDatabase local(session.home);
    // An outdated local row, with another password and the supervisor flag set; the login must
    // replace both with the server's values.
    local.store("users", {{"cuser_id", "CAJERA01"}, {"cpassword", "antigua"}, {"lsupervisor", true}});

    start();
    type("cajera01\nsecreta\n");
    EXPECT_THAT(said(), IsEmpty());
    EXPECT_THAT(titles(), ElementsAre("Sistema", "Caja y Saldos"));

    const Record user = local.firstRow("users").value();
    EXPECT_EQ(user["cpassword"], scalar("SELECT cpassword FROM users"));
    EXPECT_FALSE(user["lsupervisor"].flag());
    EXPECT_TRUE(user["lcontador"].flag());
    EXPECT_EQ(local.one("SELECT nombre FROM ejecutora WHERE ano_eje = '2025' AND sec_ejec = '100001'")
                  .value()["nombre"],
              scalar("SELECT nombre FROM entidad_estado"));

    act([this] { frontWindow().close(); });
    EXPECT_EQ(status, 0);
}

TEST_F(Application, AStartThatFailsGivesOneMessageWithItsCause)
{
    const auto failsWith = [&](const QString& cause) {
        start();
        EXPECT_THAT(said(), ElementsAre(Has(cause)));
        EXPECT_EQ(status, 1);
        EXPECT_EQ(front(), "");
    };
    // Each line goes at the end of otherwise good settings. The postgres database exists but holds
    // no schema of the program, hence version 0, and unit 42 is shown padded to six digits.
    const std::pair<QString, QString> damages[] = {{"\x01\x02", "la línea 8 está dañada"},
                                                   {"serv_db=" + home.path(), "el servidor no responde"},
                                                   {"usuario_db=nadie", "rechazó el usuario o la clave"},
                                                   {"nombre_db=otra", "la base de datos no existe"},
                                                   {"nombre_db=postgres", "versión 0 del esquema"},
                                                   {"sec_ejec=42", "unidad ejecutora 000042 no existe"}};
    for (const auto& [line, cause] : damages) {
        writeSettings(line);
        failsWith(cause);
    }

    writeSettings();
    // The limit equals the connections already open: with 3 open it becomes 3, and the
    // application's would be the fourth. PostgreSQL does not apply this limit to superusers.
    given(QString("ALTER DATABASE %1 CONNECTION LIMIT %2")
              .arg(scalar("SELECT current_database()").text())
              .arg(scalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()")
                       .integer()));
    failsWith("el servidor no admite más conexiones");
    // Lifts the limit, or the next start would fail on it before reaching the schema version.
    given(QString("ALTER DATABASE %1 CONNECTION LIMIT -1").arg(scalar("SELECT current_database()").text()));

    given("INSERT INTO schema_migrations (version, name) VALUES (999, 'futuro')");
    failsWith("versión 999 del esquema");
    // Version 999 is still recorded, yet the missing file is the cause expected, so the file has
    // to be looked at first.
    QFile::remove(session.home.filePath("sys/sys_cont.ovr"));
    failsWith("sys_cont.ovr: no existe");
}

} // namespace
} // namespace vask::test
