/*
 * Exercises data-entry screens, their controls, the real message windows and the pick lists as a
 * clerk would, by keys and clicks. Sample binds one of each control to local cursors and returns
 * everything it holds as a single text, so one comparison shows what was really stored. Reader
 * runs a function given by the test while it is being built, which lets a test make that step fail
 * or reach the opener's data. Most tests read messages back through said(); those that need real
 * windows build a session of their own around a WindowMessenger and close everything before it
 * goes out of scope.
 */
#include "support/clerk.h"
#include "ui/ayuda.h"
#include "ui/base_screens.h"
#include "ui/icons.h"

#include <QTest>
#include <QtWidgets>

namespace vask::test {
namespace {

/// One of each control, with a check that refuses the code 13 and a cell that refuses more than 100.
class Sample final : public bcformreg {
public:
    // The members below are initialised before this body runs, so the cursors and controls already
    // exist here and only need rows and a layout.
    explicit Sample(Opener opener) : bcformreg(opener, "sample", "Muestra")
    {
        ficha.append();
        bancos.append({{"banco", 1}, {"nombre", "CREDITO"}});
        bancos.append({{"banco", 2}, {"nombre", "NACION"}});
        lineas.append({{"n", 1}});
        lineas.append({{"n", 2}});
        // Goes back to the first line, since the two appends have moved through the cursor.
        lineas.first();
        pgrabarcambios = true;
        hotKey(Qt::Key_F7, [this] { MGrabarCambios(); });
        Column{
            paginas
                .add("pUno", "&Uno",
                     Column{Group{"Datos", Form{{codigo, fecha}, {importe, banco}, {activo, tipo}, {nombre}}},
                            grilla})
                .add("pDos", "&Dos", Column{notas, Stretch{}}),
            cntBotones}
            .attachTo(this);
    }

private:
    // Returns the fields of ficha joined by bars, followed by the sum of the amounts in lineas.
    // Lines of 12.50 and 30 end the text with 42.50.
    void MGrabarCambios() override
    {
        QStringList values;
        for (const auto& [name, value] : ficha.record())
            values << value.text();
        finish(values.join('|') + '|' + lineas.sum("importe").toString());
    }

    // The cursors are declared ahead of the controls because members are initialised in order and
    // the controls bind to them.
    Cursor& ficha =
        localCursor("ficha", "codigo N(3), fecha D, importe N(9,2), banco N(1), activo C(1), nombre C(40)");
    Cursor& bancos = localCursor("bancos", "banco N(1), nombre C(20)");
    Cursor& lineas = localCursor("lineas", "n N(2), banco N(1), importe N(9,2)");

    Pages& paginas = pages("paginas");
    // The check answers true to let the focus go. Typing 13 says "trece" and keeps the focus here;
    // 7 passes and is shown as 007.
    bctextbox& codigo =
        field("codigo", "Código", {ficha, "codigo"}).zeroPadded().blankWhenZero().onLeave([this] {
            return !refuse({{codigo.integer() == 13, "trece"}});
        });
    bctextbox& fecha = field("fecha", "Fecha", {ficha, "fecha"});
    bctextbox& importe = field("importe", "Importe", {ficha, "importe"});
    bccombobox& banco = choice("banco", "Banco", {ficha, "banco"}).from(bancos, "nombre", "banco");
    bccheckbox& activo = check("activo", "Activo", {ficha, "activo"}).texts("Si", "No");
    bcoptiongroup& tipo = options("tipo", "Tipo", {"Local", "Foráneo"});
    // Open only while the second option, Foráneo, is chosen.
    bctextbox& nombre = field("nombre", "Nombre", {ficha, "nombre"}).upper().enabledWhen([this] {
        return tipo.value() == 2;
    });
    bceditbox& notas = memo("notas", "Notas").upper();
    // The edit check runs with the new amount already readable in the cursor. 100 passes, 101 is
    // refused with "mucho", and 13 is refused with no message, so the grid has to supply one.
    bcgrid& grilla =
        grid("grilla", lineas,
             {Col("N", "n"), Col("Banco", "banco").dropDown(bancos, "nombre", "banco").editable(),
              Col("Importe", "importe").editable().help([] { return 100; }).onEdit([this](auto) {
                  // Thirteen is refused without a word of its own.
                  return lineas["importe"] != 13 && !refuse({{lineas["importe"] > 100, "mucho"}});
              })})
            .rows(3)
            .frozen(1);
};

Value openSample(Opener opener)
{
    return runModal<Sample>(opener);
}

using Controls = ScreenTest;

TEST_F(Controls, AWholeRecordIsEnteredByKeyboardAndAHotKeyTakesTheCellBeingTyped)
{
    open(openSample);
    type("7\n1/022026");
    EXPECT_EQ(text("codigo") + ' ' + focused(), "007 fecha");
    // The letter x and the third decimal are dropped, which leaves 1,234.56. The name can only be
    // typed because tipo stands at Foráneo by then, and ß stays one character in upper case
    // instead of becoming SS.
    type("\n1x234.567\nN\n \n \nñandúß\n");
    EXPECT_EQ(text("importe") + text("activo"), "1,234.56Si");
    type("\t12,5\n ");
    chooseEntry("NACION");
    // No Enter follows the 30, so the cell is still being typed and the grid shows 0.00 for that
    // line.
    type("\n30");
    takePicture("muestra");
    EXPECT_THAT(gridRows("grilla"), ElementsAre("1||12.50", "2|NACION|0.00"));
    // The hot key must first store the cell being typed: 12.50 + 30 gives the 42.50 at the end of
    // the text.
    press(Qt::Key_F7);
    EXPECT_EQ(returned, "7|01/02/2026|1234.56|2|S|ÑANDÚß|42.50");
}

TEST_F(Controls, ARefusingBoxHoldsTheFocusAgainstEverythingButTheExit)
{
    open(openSample);
    type("13\n\t");
    // None of these may take effect: a click on Foráneo that got through would enable nombre, and
    // one on pDos would show notas.
    for (const QString target : {"fecha", "activo", "Foráneo", "grilla", "pDos", "Grabar"})
        click(target);
    alt('D');
    press(Qt::Key_F7);
    // One refusal for each attempt to leave: Enter, Tab, six clicks, Alt+D and F7 make ten.
    EXPECT_EQ(said(), QStringList(10, "trece"));
    EXPECT_EQ(focused(), "codigo");
    EXPECT_FALSE(ticked("activo") || enabled("nombre") || visible("notas"));

    click("Salir");
    EXPECT_THAT(said(), IsEmpty());
    EXPECT_EQ(returned, Value());
    EXPECT_FALSE(session.GLSalir);
}

TEST_F(Controls, ACellSaysWhyItRefusesAKeyOrAValue)
{
    open(openSample);
    clickCell("grilla", 0, 2);
    // The direction mark and the null character are refused as keys, one message each. What is
    // left is 13, which the cell's check refuses silently, so the general message for a wrong
    // value appears.
    type(QChar(u'\u202E') + QString("1") + QChar(u'\0') + "3\n");
    EXPECT_THAT(said(), ElementsAre(refusedKey, refusedKey, valorIncorrecto));
    EXPECT_EQ(focused(), "grilla");
    EXPECT_EQ(gridRows("grilla").value(0), "1||0.00");
}

TEST_F(Controls, ImpossibleDatesAndRefusedCellsAreNeverStored)
{
    open(openSample);
    type("fecha", "31022026");
    EXPECT_EQ(text("fecha") + focused(), "31/02/2026fecha");
    type("fecha", "");
    clickCell("grilla", 0, 2);
    type("101");
    // Saving also has to leave the cell, so the 101 is checked and refused here.
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre("Fecha no válida", "mucho"));

    // F1 replaces the refused 101 with the help's 100, the highest amount the check lets through.
    // On the next line, Escape drops the 55 before it is stored.
    press(Qt::Key_F1);
    press(Qt::Key_Down);
    type("55");
    press(Qt::Key_Escape);
    EXPECT_THAT(gridRows("grilla"), ElementsAre("1||100.00", "2||0.00"));

    click("pDos");
    type("notas", "una\nnota");
    EXPECT_EQ(text("notas"), "UNA\nNOTA");
}

TEST_F(Controls, ARealBoxThatTakesTheFocusDoesNotRunTheCheckAgain)
{
    WindowMessenger real;
    // A session of its own, because a real message box takes the focus away from codigo and could
    // set off the leaving check a second time.
    Session own{*connection, real};
    act([&] { openSample(own); });
    type("13\n");
    EXPECT_EQ(title(), avisoDelPrograma);
    // One click has to be enough: a check run twice would leave a second box in front of the
    // sample.
    click("Aceptar");
    EXPECT_EQ(front() + ' ' + focused(), "sample codigo");
    type("12\n");
    EXPECT_EQ(text("codigo") + focused(), "012fecha");
    closeEverything();
}

TEST_F(Controls, AKeyStillHeldDownDoesNotAnswerAQuestion)
{
    WindowMessenger real;
    // act() comes back while the question is still waiting, so `returned` stays empty until a key
    // answers it.
    act([&] { returned = real.confirm("¿Eliminar?"); });
    act([&] {
        // Built by hand to carry the auto-repeat mark, as when Enter is still down from the
        // previous screen. The fresh Enter below does answer.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", /*autorep=*/true);
        QApplication::sendEvent(frontWindow().focusWidget(), &held);
    });
    ASSERT_EQ(returned, std::nullopt);
    press(Qt::Key_Return);
    EXPECT_EQ(returned, true);
}

/// The notes that are on screen, whatever their kind.
QStringList notesShown()
{
    QStringList texts;
    // Only windows are listed here, so the labels inside a screen are not taken for notes.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* note = qobject_cast<QLabel*>(window); note && note->isVisible())
            texts << note->text();
    return texts;
}

TEST_F(Controls, AProgressNoteGoesWhenItsWorkIsDoneAndAFlashStays)
{
    WindowMessenger real;
    Session own{*connection, real};
    act([&] { runModal<Sample>(own); });
    Screen& sample = dynamic_cast<Screen&>(frontWindow());
    // guard() marks the extent of the work: the progress note is gone when it returns, while the
    // flash in the next call outlives it.
    act([&] { sample.guard([&] { real.progress("Espere un momento por favor"); }); });
    EXPECT_THAT(notesShown(), IsEmpty());
    act([&] { sample.guard([&] { real.flash("Grabado"); }); });
    EXPECT_THAT(notesShown(), ElementsAre("Grabado"));
    // Outside guard() nothing ends the progress note, so it stays; it also takes the place of the
    // flash that was showing.
    act([&] { real.progress("Cargando"); });
    EXPECT_THAT(notesShown(), ElementsAre("Cargando"));
    closeEverything();
}

TEST_F(Controls, ALongJobsDialogSaysHowFarItIsAndItsButtonStopsIt)
{
    WindowMessenger real;
    // The answer says whether to go on. It is true here and turns false on the next call after the
    // button has been clicked.
    EXPECT_TRUE(real.advance({"Impresión masiva", "Declaración 1 de 3", 1, 3}));
    QProgressDialog* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<QProgressDialog*>(window); shown && shown->isVisible())
            dialog = shown;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Impresión masiva");
    EXPECT_THAT(dialog->labelText(), AllOf(Has("Declaración 1 de 3\n"), Has("Tiempo restante")));
    EXPECT_EQ(dialog->value(), 1);
    takePicture("avance");

    auto* cancelar = dialog->findChild<QPushButton*>();
    ASSERT_EQ(cancelar->text(), "&Cancelar");
    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_FALSE(real.advance({"Impresión masiva", "Declaración 2 de 3", 2, 3}));
    real.endAdvance();
    // Hidden dialogs count too, so endAdvance() must delete the dialog and not merely hide it.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog*>(window)) << "it has gone";
}

TEST(Look, QtsOwnMenusAndDialogsSpeakSpanish)
{
    QLineEdit box;
    // Qt hands the ownership of this menu to the caller.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions())
        actions << action->text();
    EXPECT_THAT(actions, Contains(Has("&Copiar")));
}

TEST_F(Controls, EveryWindowBearsTheProgramsIconAsItsThemeDrawsIt)
{
    open(openSample);
    const QIcon theme = vask::picture("vask.ico");
    // With no sizes the loop below would compare nothing and still pass.
    ASSERT_FALSE(theme.availableSizes().isEmpty());
    for (const QSize& size : theme.availableSizes())
        EXPECT_EQ(windowIcon().pixmap(size).toImage(), theme.pixmap(size).toImage()) << size.width();
    // One drawing for all, so that no new window draws it again.
    EXPECT_EQ(frontWindow().windowIcon().cacheKey(), windowIcon().cacheKey());
}

/// The kind of control, for those whose focus Fusion marks faintly.
QString kindOf(const QWidget* widget)
{
    // Returns an empty text for any other control, such as a text box. inherits() goes by class
    // name and accepts subclasses too.
    if (dynamic_cast<const bcoptiongroup*>(widget))
        return "options";
    for (const char* kind : {"QPushButton", "QCheckBox", "QComboBox", "QTableView"})
        if (widget->inherits(kind))
            return kind;
    return {};
}

TEST_F(Controls, TheControlWithTheFocusIsRingedWhateverItsKind)
{
    open(openSample);
    QStringList ringed;
    // Tab is pressed in the loop's own step, so `continue` still moves on to the next control.
    for (int stop = 0; stop < 20; ++stop, press(Qt::Key_Tab)) {
        const QWidget* target = QApplication::focusWidget();
        const QString kind = kindOf(target);
        if (kind.isEmpty())
            continue;
        // The ring is a sibling of the control, not its child. Both geometries are thus in the
        // parent's coordinates and can be compared directly.
        const auto* ring =
            target->parentWidget()->findChild<QWidget*>("focusRing", Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(ring && ring->isVisible()) << kind.toStdString() << " has no ring";
        EXPECT_TRUE(ring->geometry().contains(target->geometry())) << kind.toStdString();
        ringed << kind;
    }
    takePicture("anillo");
    EXPECT_THAT(ringed,
                testing::IsSupersetOf({"QPushButton", "QCheckBox", "options", "QComboBox", "QTableView"}));
    // A text box shows its own, and the ring goes.
    while (!qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        press(Qt::Key_Tab);
    const auto* ring = QApplication::focusWidget()->parentWidget()->findChild<QWidget*>("focusRing");
    EXPECT_TRUE(!ring || !ring->isVisible());
}

class Reader final : public sform {
public:
    // Runs `prepare` inside the constructor, so whatever it throws interrupts the building of the
    // screen.
    Reader(Opener opener, const std::function<void(Reader&)>& prepare) : sform(opener, "reader", "Lector")
    {
        Column{field("caja")}.attachTo(this);
        prepare(*this);
    }
};

using Screens = ScreenTest;

TEST_F(Screens, AFailedFillStillOpensButAFailedPreparationDoesNot)
{
    const auto openWith = [this](std::function<void(Reader&)> prepare) {
        act([=, this] { runModal<Reader>(session, prepare); });
    };
    // The message must quote the statement with the name of its parameter but never the value
    // bound to it.
    openWith([](Reader& r) { r.connection.query("SELECT nada WHERE :clave = ''", {{"clave", "secreto"}}); });
    EXPECT_THAT(said(), ElementsAre(AllOf(Has(" Sentencia : SELECT nada WHERE :clave"), Not(Has("secreto"))),
                                    "ERROR"));
    openWith([](Reader&) { throw Refusal("No se puede abrir"); });
    EXPECT_THAT(said(), ElementsAre("No se puede abrir"));
    EXPECT_EQ(front(), "mainWindow");

    // These two loaders report their failures without throwing, so the constructor finishes and
    // the reader opens, unlike after the Refusal above.
    openWith([](Reader& r) {
        r.cargar_cursoradapter("CNada", {"SELECT 1"});
        r.mcargarcursor(r.mcrearcursor("CPersona"), {"SELECT nada"});
    });
    EXPECT_THAT(said(),
                ElementsAre("Cursor CNada no fue creado.....", "Carga del cursor CA_CPersona con ERROR.....",
                            Has("exist\n            ")));
    EXPECT_EQ(front(), "reader");
}

TEST_F(Screens, APictureShowsAModalOverAModalWhereItLies)
{
    open(openSample);
    act([this] { runModal<Reader>(*session.screens.front(), [](Reader&) {}); });
    ASSERT_EQ(front(), "reader");
    QWidget& reader = frontWindow();
    // The reader's place in desk coordinates, used to cut it out of the whole picture. Both images
    // are brought to one format, since images of different formats do not compare equal.
    const QRect seen(reader.mapToGlobal(QPoint()) - desk().mapToGlobal(QPoint()), reader.size());
    EXPECT_EQ(picture().toImage().copy(seen).convertToFormat(QImage::Format_RGB32),
              reader.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Screens, AModelessDialogWorksOverAModalScreenAndClosesWithIt)
{
    open(openSample);
    Screen* sample = session.screens.front();
    // Reader has no cursor of its own; it finds ficha in the screen that opened it, and the 5
    // shows up there as 005.
    act([&] { openModeless<Reader>(*sample, [](Reader& r) { r.cursorNamed("ficha").set("codigo", 5); }); });
    type("hola");
    EXPECT_EQ(text("caja"), "hola");

    act([&] { sample->activateWindow(); });
    EXPECT_EQ(text("codigo"), "005");
    click("Salir");
    EXPECT_THAT(session.screens, IsEmpty());
}

class PickLists : public ScreenTest {
protected:
    PickLists()
    {
        lista.fill(*connection, {consulta});
        // Hides one of the seven rows, so a size of 6 later on proves that this filter is in force
        // again.
        lista.setFilter([](const CursorRow& row) { return row["codigo"] != "07"; });
    }

    const QString consulta =
        R"(SELECT * FROM (VALUES ('01', 'JIRÓN LIMA'), ('02', 'Jiron Ica'), ('03', 'Jirón Puno'),
        ('04', 'AV LIMA'), ('05', 'AV GRAU'), ('10', '1 DE MAYO'), ('07', 'AV OCULTA')) AS t (codigo, nombre))";
    Cursor lista{"lista"};
};

TEST_F(PickLists, SearchByOneOrTwoTexts)
{
    // The keys are the first text, then a joining word (y, o or no) and a second text. Results
    // come in order of name: "grau o lima" gives AV GRAU, AV LIMA and JIRÓN LIMA, hence 05 04 01.
    // Whatever follows a $ is ignored, and a lone $ keeps every row in the cursor's order.
    const std::pair<QString, QString> cases[] = {{"jirón\n\n", "02 01"},
                                                 {"av\nno"
                                                  "lima\n",
                                                  "05"},
                                                 {"av\ny\nlima\n", "04"},
                                                 {"grau\no\nlima\n", "05 04 01"},
                                                 {"av\ny\n$\n", ""},
                                                 {"lima$grande\n\n", "04 01"},
                                                 {"01\n\n", "10 01"},
                                                 {"$\n\n", "01 02 03 04 05 10"}};
    for (const auto& [keys, found] : cases) {
        open(ayuda, PickList{"Vías", lista, "codigo", "nombre", {}, true});
        click("cmdBuscar");
        type(keys);
        EXPECT_EQ(gridRows("lstDev").replaceInStrings(QRegularExpression("\\|.*"), "").join(' '), found)
            << keys.toStdString();
        takePicture();
        click("Aceptar");
        // Accepting returns the code of the first row found: 05 for "05 04 01".
        EXPECT_EQ(returned, found.left(2));
        EXPECT_EQ(lista.size(), 6);
    }
    // Eight searches and one message: only the search that found nothing speaks.
    EXPECT_THAT(said(), ElementsAre("No se encontraron registros"));
}

TEST_F(PickLists, WhatASearchFindsStandsInSpanishOrder)
{
    lista.fill(*connection, {R"(SELECT * FROM (VALUES ('1', 'PESQUERA'), ('2', 'PEÑA'), ('3', 'PENAL'),
                                                ('4', 'CLÍNICA'), ('5', 'CHÁVEZ'), ('6', 'CÁRDENAS')) AS t (codigo, nombre))"});
    open(ayuda, PickList{"Nombres", lista, "codigo", "nombre"});
    click("cmdBuscar");
    type("e\n\n");
    // Accents do not count, so CÁRDENAS comes before CHÁVEZ, and Ñ stands between N and O, so PEÑA
    // falls between PENAL and PESQUERA. Plain character codes would put both accented names later.
    // CLÍNICA has no E and is left out.
    EXPECT_EQ(gridRows("lstDev").join(' '), "6|CÁRDENAS 5|CHÁVEZ 3|PENAL 2|PEÑA 1|PESQUERA");
    press(Qt::Key_Escape);
}

TEST_F(PickLists, CancellingLeavesTheCursorOnTheHighlightedRowWithItsOwnFilter)
{
    // The list's filter replaces the cursor's while the window is open: 04, 05, 10 and also the
    // otherwise hidden 07 make four rows.
    open(ayuda, PickList{"Vías", lista, "codigo", "nombre",
                         [](const CursorRow& row) { return row["codigo"] > "03"; }});
    EXPECT_EQ(gridRows("lstDev").size(), 4);
    press(Qt::Key_Down);
    EXPECT_EQ(text("edtDescripcion"), "AV GRAU");
    press(Qt::Key_Escape);
    EXPECT_EQ(returned, Value());
    EXPECT_EQ(lista["codigo"], "05");
    EXPECT_EQ(lista.size(), 6);
}

TEST_F(PickLists, NewRowsAreShownFromTheTopHoweverFarTheClerkHadScrolled)
{
    lista.fill(*connection, {"SELECT n::text AS codigo, 'X' AS nombre FROM generate_series(100, 300) n"});
    open(ayuda, PickList{"Vías", lista, "codigo", "nombre"});
    QScrollBar& bar = *static_cast<QTableView&>(widget("lstDev")).verticalScrollBar();
    act([&] { bar.setValue(80); });
    act([&] { lista.requery(); });
    EXPECT_EQ(bar.value(), 0);
    press(Qt::Key_Escape);
}

TEST_F(PickLists, ATextCutShortByItsColumnIsReadWholeUnderThePointer)
{
    const QString larga = "AVENIDA " + QString("DE LOS HÉROES ").repeated(8).trimmed();
    lista.fill(*connection, {"SELECT * FROM (VALUES ('01', 'AV GRAU'), ('02', :larga)) AS t (codigo, nombre)",
                             {{"larga", larga}}});
    open(ayuda, PickList{"Vías", lista, "codigo", "nombre"});
    auto& grilla = static_cast<QTableView&>(widget("lstDev"));
    // Sends the tooltip event straight to the viewport instead of waiting for the pointer to rest,
    // and returns the tip's text, or an empty one when none appears.
    const auto tipOver = [&](int row, int column) {
        const QRect cell = grilla.visualRect(grilla.model()->index(row, column));
        QHelpEvent hover(QEvent::ToolTip, cell.center(), grilla.viewport()->mapToGlobal(cell.center()));
        act([&] { QApplication::sendEvent(grilla.viewport(), &hover); });
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        // A tip fades out slowly; each hover is to be read by itself.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("QTipLabel"))
                window->hide();
        return shown;
    };
    EXPECT_EQ(tipOver(1, 1), larga);
    EXPECT_EQ(tipOver(0, 1), "");
    EXPECT_EQ(tipOver(1, 0), "");
    press(Qt::Key_Escape);
}

TEST_F(PickLists, AQuerysRowsAreFirstNarrowedByTheTextAsStored)
{
    open(wq_ayuda_ora, SqlPickList{"Vías", "codigo", "nombre", "Via", {consulta}});
    click("cmdBuscar");
    // Only rows with the first text are fetched, so "o grau" has nothing to add and AV GRAU is
    // missing, unlike in a search over a cursor already loaded.
    type("lima\no\ngrau\n");
    EXPECT_THAT(gridRows("lstDev"), ElementsAre("04|AV LIMA", "01|JIRÓN LIMA"));
    doubleClickCell("lstDev", 1);
    EXPECT_EQ(returned, "JIRÓN LIMA");

    // A query that fails is reported under the cursor's name, C plus Via, and the caller gets an
    // empty value.
    open(wq_ayuda_sql, SqlPickList{"Vías", "codigo", "nombre", "Via", {"SELECT nada"}});
    EXPECT_THAT(said(), ElementsAre("Carga del cursor CVia con ERROR.....", Has(" Error : ")));
    EXPECT_EQ(returned, Value());
}

} // namespace
} // namespace vask::test
