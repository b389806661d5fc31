/*
 * Tests the library's screens as a clerk uses them: an editing form driven by the shared toolbar,
 * a form made of ready lists and button strips, and a pick list for files. The editing tests click
 * the toolbar of the main window, queue the answers to the boxes they expect, and then compare the
 * screen with the rows in the database. The other two read local tables under session.home, which
 * have to be filled before the screen is opened.
 */
#include "db/local_database.h"
#include "library/bceditform.h"
#include "library/combos.h"
#include "library/findexplic.h"
#include "library/strips.h"
#include "support/clerk.h"
#include "ui/formmanager.h"

namespace vask::test {
namespace {

class Colores final : public bceditform {
public:
    Colores(Opener opener, int top, int left, const QString& caption)
        : bceditform(opener, "colores", top, left, caption)
    {
        // The query fills the cursor, and writtenTo names the table and the key column by which
        // changed rows are written back.
        cargar_cursoradapter(mainCursor.writtenTo({"color", {"id"}}), {"SELECT * FROM color ORDER BY id"});
        Form{{field("id", "Id", {mainCursor, "id"})}, {nombre}}.attachTo(this);
    }

private:
    // Leaving the box is refused while it holds a question mark. The member is initialised before
    // the constructor body runs, so the Form there can already place it.
    bctextbox& nombre =
        field("nombre", "Nombre", {mainCursor, "nombre"}).onLeave([this] { return nombre.text() != "?"; });
};

class EditForm : public ScreenTest {
protected:
    EditForm()
    {
        // The CHECK on nombre gives the tests a value, malo, that the screen accepts and only the
        // database refuses.
        given("CREATE TABLE color (id numeric(2) PRIMARY KEY, nombre varchar(9) CHECK (nombre <> 'malo'));"
              "GRANT ALL ON color TO vask_app; INSERT INTO color VALUES (1, 'rojo'), (2, 'azul')");
        withoutDesk();
        session.mainWindow = &window;
        commands.add("colores", [](Session& s, const Value& top, const Value& left, const Value& caption) {
            openModeless<Colores>(s, top.toInt(), left.toInt(), caption.text());
        });
        // The manager is built last, after the main window and the command have been set, which is
        // why it is held in an optional.
        manager.emplace(session, commands);
    }

    void run()
    {
        act([this] { manager->runform("colores", "Colores"); });
    }

    /// Clicks a button of the real toolbar and goes back to the screen.
    void tool(const QString& name, const QList<Answer>& answers = {})
    {
        // The queue must be empty after the click, so a box that fails to appear breaks the test
        // just as a wrong result does.
        messages.answers = answers;
        act([this] { window.activateWindow(); });
        click(name);
        EXPECT_THAT(messages.answers, IsEmpty()) << name.toStdString();
        // The click may have closed the form, and then there is no screen to go back to.
        if (manager->form())
            act([this] { manager->form()->activateWindow(); });
    }

    QString stored() { return rows("SELECT concat(id, nombre) FROM color ORDER BY id").join(' '); }

    CommandRegistry commands;
    QMainWindow window;
    // Declared last, so it is destroyed before the window and the commands that it was set up
    // with.
    std::optional<formmanager> manager;
};

TEST_F(EditForm, MovingAsksBeforeLeavingAChangedRow)
{
    run();
    type("nombre", "verde");
    // Cancel stays on the row with the edit, Yes saves verde and moves on, and No drops gris
    // before going back to the first row.
    tool("cmdNext", {Answer::Cancel});
    EXPECT_EQ(text("nombre"), "verde");
    tool("cmdNext", {Answer::Yes});
    type("nombre", "gris");
    tool("cmdFirst", {Answer::No});
    EXPECT_EQ(text("nombre"), "verde");

    tool("cmdNew");
    EXPECT_FALSE(manager->oToolBar().cmdNew->isEnabled());
    // No answer is queued here: a new row in which nothing was typed is left without a question
    // and is not stored.
    tool("cmdLast");
    EXPECT_EQ(text("nombre"), "azul");
    EXPECT_EQ(stored(), "1verde 2azul");
}

TEST_F(EditForm, ABoxThatRefusesStopsSaveAndClose)
{
    run();
    type("nombre", "?");
    tool("cmdSave");
    tool("cmdClose");
    EXPECT_EQ(front() + ' ' + stored(), "colores 1rojo 2azul");
    // Restoring puts an accepted value back in place of the question mark, and only then does the
    // form close.
    tool("cmdRestore");
    tool("cmdClose");
    EXPECT_FALSE(manager->form());
}

TEST_F(EditForm, EachKindOfFailureHasItsBoxAndKeepsTheEdit)
{
    run();
    type("nombre", "malo");
    tool("cmdSave");
    EXPECT_THAT(said(), ElementsAre(Has("violates check constraint color_nombre_check")));

    type("nombre", "mio");
    failWrites("color");
    tool("cmdSave");
    EXPECT_THAT(said(), ElementsAre("No se pudo modificar el registro."));
    allowWrites("color");

    // Someone else changes the row between its loading and the save. Cancel leaves suyo in the
    // table, and Yes writes mio over it.
    given("UPDATE color SET nombre = 'suyo' WHERE id = 1");
    tool("cmdSave", {Answer::Cancel});
    EXPECT_EQ(stored(), "1suyo 2azul");
    tool("cmdSave", {Answer::Yes});

    tool("cmdNew");
    // The key 2 is already taken by azul. Both Retry and Ignore leave the form open with the new
    // row, so the second save meets the same failure, and Abort followed by No closes the form
    // without storing it.
    type("id", "2");
    tool("cmdSave", {Answer::Retry, Answer::Ignore});
    tool("cmdSave", {Answer::Abort, Answer::No});
    EXPECT_FALSE(manager->form());
    EXPECT_EQ(stored(), "1mio 2azul");
}

TEST_F(EditForm, DeletionsWaitForTheSaveAndAnEmptyTableOpensOnANewRow)
{
    run();
    tool("cmdDelete", {Answer::Yes});
    // The screen has moved on to azul, but the table still holds both rows, because the deletion
    // is only pending.
    EXPECT_EQ(text("nombre") + ' ' + stored(), "azul 1rojo 2azul");
    tool("cmdDelete", {Answer::Yes, Answer::No, Answer::Yes});
    EXPECT_FALSE(manager->form());
    EXPECT_EQ(stored(), "");

    // Reading the messages also empties them, so the next check sees only those of the second
    // opening.
    said();
    run();
    EXPECT_THAT(said(), ElementsAre(Has("Se agregará uno nuevo")));
    type("7\nlila");
    tool("cmdClose", {Answer::Yes});
    EXPECT_EQ(stored(), "7lila");
}

class Muestrario final : public bcformnew {
public:
    explicit Muestrario(Opener opener) : bcformnew(opener, "muestrario", "Muestrario")
    {
        Column{CntCriterioBusqueda.holding(Row{*new cbomes(*this, "mes", "Mes", {true, true, true}),
                                               *new cbociclo(*this, "ciclo", "Ciclo"),
                                               *new cbofase(*this, "fase", "Fase"),
                                               *new cbotipo_id(*this, "tipo", "Tipo")}),
               *new vcr(*this), *new bccommandvouc(*this), cntBotones}
            .attachTo(this);
    }
};

using Library = ScreenTest;

TEST_F(Library, TheFixedListsAndStrips)
{
    db::LocalDatabase local(session.home);
    local.execute("CREATE TABLE maestro_detalle (cod_maestro TEXT, cod_detalle TEXT, nombre TEXT)");
    // The list of tipo must leave out the row of OTRO, and it shows 1A as 1, in front of the name.
    local.execute("INSERT INTO maestro_detalle VALUES ('OTRO', '9', 'NO'), ('TIPO_ID_X', '1A', 'RUC')");
    act([this] { openModeless<Muestrario>(session); });

    EXPECT_EQ(texts({"mes", "fase", "tipo"}), "Junio|Todas|1 RUC");
    choose("mes", "(Todos)");
    press(Qt::Key_End);
    // Choosing a cycle also changes the phase, which goes from Todas to Complementaria without
    // being touched.
    choose("ciclo", "Complementaria");
    EXPECT_EQ(texts({"mes", "fase"}), "Diciembre|Complementaria");
    EXPECT_TRUE(enabled("cmdBuscar") && !enabled("cmdNuevoRegistro"));

    click("cmdprior");
    EXPECT_THAT(said(), ElementsAre(" Prior"));
    click("Escape");
    EXPECT_EQ(front(), "mainWindow");
}

TEST_F(Library, TheFilePickListFindsOnlyTheSessionsYearAndUnit)
{
    // The local table does not exist yet at this point: the list opens empty and accepting it
    // returns an empty value.
    open(abrir_findexplic);
    EXPECT_THAT(gridRows("grdExpedientes"), IsEmpty());
    click("Aceptar");
    EXPECT_EQ(returned, Value());

    db::LocalDatabase local(session.home);
    local.execute(
        "CREATE TABLE dj_licencia (ano_eje TEXT, sec_ejec TEXT, expediente TEXT, tipo_licencia TEXT, "
        "fecha_recepcion DATE, estado_envio TEXT)");
    local.execute(
        "INSERT INTO dj_licencia VALUES ('2026', '100001', '0000123', 'DEFINITIVA', '2026-03-02', 'P'), "
        "('2025', '100001', '0000007', 'PROVISIONAL', '2025-11-20', 'T'), "
        "('2026', '100001', '0000124', 'DEFINITIVA', '2026-03-09', 'R')");
    open(abrir_findexplic);
    EXPECT_EQ(gridRows("grdExpedientes")[1], "0000123|DEFINITIVA|02/03/2026|P");
    press(Qt::Key_End);
    EXPECT_EQ(text("txtExpediente"), "0000124");
    takePicture();

    // The number 0000007 does exist, but in 2025, so it is refused. The 123 typed next is filled
    // with zeros to 0000123 and accepted.
    type("txtExpediente", "7");
    click("Aceptar");
    EXPECT_THAT(said(), ElementsAre("Expediente no existe"));
    type("txtExpediente", "123\n\n");
    EXPECT_EQ(returned, "0000123");
}

} // namespace
} // namespace vask::test
