/*
 * Makes a backup through the window opened by abrir_wq_rentas_backup, restores it into a new
 * database and compares the rows of both. The fixture fixes the clock, so file names are known in
 * advance, and realizar waits for the task behind a button before a test goes on. The other tests
 * break the connection, the task, the log rows or the file, and check that no file, log row or
 * database is left behind.
 */
#include "administracion_test.h"

namespace vask::test {
namespace {

const QString nombre = "2026100001Rentas15062026173005";
const QString hecho = "Tarea rezalizada";
const QString problemas = "Problemas al tratar de realizar la tarea";

class Backup : public AdministracionTest {
protected:
    Backup() : AdministracionTest(Data::Demo)
    {
        // The fixed clock makes the name predictable: 15/06/2026 17:30:05 gives the ending
        // 15062026173005 of nombre.
        session.now = [] { return QDateTime(today, QTime(17, 30, 5)); };
        // The expected name starts with 2026, so a name built from this year would show up as a
        // mismatch.
        session.gcano_aplicacion = 2024;
        session.home.mkpath(carpeta);
    }

    /// An empty folder cancels the chooser.
    void elegirCarpeta(const QString& elegida)
    {
        click("cmdDirectorio");
        // The cast to a reference throws if the front window is not a file chooser, which ends the
        // test at once.
        auto& chooser = dynamic_cast<QFileDialog&>(frontWindow());
        act([&] {
            chooser.setDirectory(elegida);
            // QFileDialog declares accept() as protected while QDialog has it public. The call
            // goes through the base class and still reaches the override, because the function is
            // virtual.
            elegida.isEmpty() ? chooser.reject() : static_cast<QDialog&>(chooser).accept();
        });
    }

    /// Presses the button and waits for the outcome of its task.
    QString realizar(const QString& boton)
    {
        // Counted before the click, or else the outcome of an earlier task could be returned as
        // that of this one.
        const size_t antes = messages.all.size();
        click(boton);
        // Text ending in five dots is taken for a progress notice, so the wait goes on until a
        // later message lacks them.
        waitUntil([&] { return messages.all.size() > antes && !messages.all.back().text.endsWith("....."); });
        return messages.all.back().text;
    }

    /// A digest of every table's rows, and each sequence's value. A backup is logged after it is made.
    static QStringList contenido(db::Connection& base)
    {
        QStringList resumen =
            rowsOf(base.query("SELECT sequencename, last_value FROM pg_sequences ORDER BY 1"));
        for (const Record& tabla :
             base.query("SELECT tablename::text FROM pg_tables WHERE schemaname = 'public' "
                        "AND tablename <> 'file_backup' ORDER BY 1"))
            resumen += rowsOf(
                base.query(QString("SELECT '%1', md5(string_agg(f::text, '' ORDER BY f::text)) FROM %1 f")
                               .arg(tabla["tablename"].text())));
        return resumen;
    }

    // The blanks, the semicolon and $(x) would break a command line that a shell interpreted.
    // archivo is built from this member and must stay declared after it.
    const QString carpeta = home.filePath("mis copias; $(x)");
    const QString archivo = carpeta + '/' + nombre + ".bak";
};

TEST_F(Backup, ABackupRestoresIntoANewDatabaseWithTheSameRows)
{
    open(abrir_wq_rentas_backup);
    elegirCarpeta(carpeta);
    ASSERT_EQ(realizar("Generar"), hecho);
    EXPECT_THAT(gridRows("grdBitacora"), ElementsAre(nombre + "|15/06/2026 17:30:05|" + carpeta + '/'));
    // The mask 0xFF covers the permissions of the group and of others, so the copy is open to its
    // owner alone.
    EXPECT_EQ(QFile::permissions(archivo) & 0xFF, 0);
    EXPECT_EQ(session.gcuserid, "PRUEBA");
    takePicture();

    const QByteArray copia = contentOf(archivo);
    // The clock stands still, so a second backup gets the same name. It must be refused and the
    // first file left as it was.
    EXPECT_THAT(realizar("Generar"), Has("ya existe"));
    EXPECT_EQ(contentOf(archivo), copia);
    // Taken before DESPUES is added: the restored database must match this state, while the live
    // one keeps the new user.
    const QStringList original = contenido(*connection);
    addUser("DESPUES");

    click("pagReponer");
    EXPECT_EQ(text("txtArchivoElegido"), nombre);
    EXPECT_THAT(realizar("Recuperar Backup"), Has("Solo un supervisor"));
    session.glsupervisor = true;
    // The role needs CREATEDB for the new database. It is dropped last, since a role that still
    // owns a database cannot be dropped.
    given("CREATE ROLE vask_copia LOGIN CREATEDB IN ROLE vask_owner");
    install(session.home, database, "usuario_backup=vask_copia");
    // The first click is answered No and starts no task, so only the second one is waited for.
    messages.answers = {Answer::No, Answer::Yes};
    click("Recuperar Backup");
    const QString aviso = realizar("Recuperar Backup");
    ASSERT_THAT(aviso, Has("fue recuperado"));

    db::ConnectionSettings recuperada = database.settings();
    // The last word of the message is the name of the restored database.
    recuperada.database = aviso.section(' ', -1);
    db::Connection base(recuperada);
    EXPECT_EQ(contenido(base), original);
    EXPECT_THAT(rows("SELECT cuser_id FROM users"), Contains("DESPUES"));
    // The connection base is still open and would block a plain DROP DATABASE; FORCE ends it.
    admin->query("DROP DATABASE " + recuperada.database + " WITH (FORCE)");
    given("DROP ROLE vask_copia");
}

TEST_F(Backup, AFailedBackupLeavesNeitherFileNorLog)
{
    open(abrir_wq_rentas_backup);
    elegirCarpeta(carpeta);
    install(session.home, database, "usuario_backup=nadie");
    EXPECT_THAT(realizar("Generar"), Has("Error al conectarse"));

    install(session.home, database);
    // The connection works again by now, so this table makes the task itself fail.
    given("CREATE TABLE ajena ()");
    EXPECT_EQ(realizar("Generar"), problemas);
    EXPECT_TRUE(QDir(carpeta).isEmpty());
    EXPECT_THAT(rows("SELECT * FROM file_backup"), IsEmpty());

    // Cancelling the chooser clears the folder chosen before, so the next backup asks for one.
    elegirCarpeta({});
    EXPECT_EQ(realizar("Generar"), "Falta Ingresar ruta para guardar información");
}

TEST_F(Backup, ABadLogRowOrFileRestoresNothing)
{
    session.now = [] { return QDateTime(today, QTime(9, 0)); };
    session.glsupervisor = true;
    // The rows stand for three failures in grid order: a name that leads out of the folder, one
    // without a file, and one whose file is empty.
    for (const char* registrado : {"../fuera", "perdido", "roto"})
        admin->insert("file_backup",
                      {{"sec_ejec", unit}, {"archivo", registrado}, {"ruta", carpeta}, {"fecha", today}});
    // The temporary QFile creates the empty file and closes it at the end of the statement.
    QFile(carpeta + "/roto.bak").open(QIODevice::WriteOnly);
    open(abrir_wq_rentas_backup);
    alt('R');

    EXPECT_THAT(realizar("Recuperar Backup"), Has("no válido"));
    clickCell("grdBitacora", 1);
    EXPECT_THAT(realizar("Recuperar Backup"), Has("no está en este equipo"));
    clickCell("grdBitacora", 2);
    answer(Answer::Yes);
    EXPECT_EQ(realizar("Recuperar Backup"), problemas);
    // The clock of 09:00:00 gives the ending 090000, which limits the search to databases named at
    // that time.
    EXPECT_THAT(rows("SELECT datname FROM pg_database WHERE datname LIKE 'vask_recuperada%090000'"),
                IsEmpty());
}

} // namespace
} // namespace vask::test
