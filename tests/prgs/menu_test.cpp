#include "prgs/rutinas.h"
#include "support/clerk.h"

#include <QtWidgets>

namespace vask::test {
namespace {

class Menu : public ScreenTest {
protected:
    Menu()
    {
        withoutDesk();
        session.mainWindow = &window;
        addRutinas(commands);
        commands.add("abrir",
                     [this](Session&, const Value& a, const Value& b) { ran << a.text() + '|' + b.text(); });
        commands.add("rota", [](Session& s) { s.GoConnDataSource.query("SELECT 1 / 0"); });
        for (const char* dialog : {"f_usercla", "f_userclasp"})
            commands.add(dialog, [=, this](Session&) { ran << dialog; });
        given("DELETE FROM users_menu; DELETE FROM users_opcion");
        title("0100", "Sistema", notCopied);
    }

    static constexpr int notCopied = -1;

    /// A template row whose key is `code`, and the user's copy of it with the state `granted`.
    void addRow(const QString& table, const QString& code, Record row, int granted)
    {
        Record key{{"cmenu_id", "00"}, {"titulo", code.left(2)}, {"titulo_sec", code.mid(2, 2)}};
        if (code.size() > 4)
            key.set("opcion", code.mid(4));
        admin->insert(table, key.with(row).set("cuser_id", templateUser));
        if (granted != notCopied)
            admin->insert(table, key.with({{"cuser_id", session.gcuserid},
                                           {"tipo", row["tipo"]},
                                           {"nombre", "propio"},
                                           {"estado", granted}}));
    }
    void title(const QString& code, const QString& name, int granted = 1, const Record& more = {})
    {
        addRow("users_menu", code,
               Record{{"tipo", "Menu"}, {"orden", code.left(2)}, {"nombre", name}}.with(more), granted);
    }
    void bar(const QString& code, const QString& name, int granted = 1, const Record& more = {})
    {
        addRow(
            "users_opcion", code,
            Record{{"tipo", name == "\\-" ? "Separador" : "barra"}, {"orden", code.mid(4)}, {"nombre", name}}
                .with(more),
            granted);
    }

    QString built()
    {
        EXPECT_TRUE(ver_perfil_new(session, commands));
        return shown();
    }
    QString shown() const { return outline(*window.menuBar()); }
    void trigger(int position) { window.menuBar()->actions()[0]->menu()->actions()[position]->trigger(); }

    CommandRegistry commands;
    QMainWindow window;
    QStringList ran;
};

TEST_F(Menu, TheTemplateGivesTheShapeAndTheUsersCopiesWhatIsShown)
{
    bar("010001", "\\<Todos & más", 0);
    bar("010002", "Retirada", 1, {{"estado", 0}});
    title("0200", "Segundo", 1, {{"orden", "09"}, {"tipo", "MENU"}});
    bar("020001", "B", 1, {{"orden", "07"}});
    bar("020002", "A");
    bar("020003", "Negada", 0);
    bar("020004", "Ajena", notCopied);
    bar("020005", "Rara", 1, {{"tipo", "Boton"}});
    title("0300", "Primero");
    bar("030001", "Sub", 1, {{"tipo", "Submenu"}, {"titulo1", "03"}, {"titulo_sec1", "01"}});
    title("0301", "", notCopied, {{"tipo", "Submenu"}, {"orden", {}}});
    bar("030101", "Honda");
    bar("030102", "Ciclo", 1, {{"tipo", "Submenu"}, {"titulo1", "03"}, {"titulo_sec1", "00"}});
    title("0400", "Negado", 0);
    bar("040001", "Concedida");
    title("0500", "Ajeno", notCopied);
    title("0600", "Retirado", 1, {{"estado", 0}});

    EXPECT_EQ(built(), "Sistema(&Todos && más) Primero(Sub(Honda Ciclo)) Segundo(A B)");
    EXPECT_THAT(said(), ElementsAre("Otro ===> BOTON"));
    session.gcuserid = "OTRA";
    EXPECT_EQ(built(), "Sistema(&Todos && más)");
    session.gcmenu_id = "13";
    EXPECT_EQ(built(), "");

    given("REVOKE ALL ON users_opcion FROM vask_app");
    EXPECT_FALSE(ver_perfil_new(session, commands));
    EXPECT_THAT(said(), ElementsAre("Carga del cursor Cusers_opcion con ERROR.....", Has(" Error : ")));
}

TEST_F(Menu, ASeparatorNeedsAShownBarBeforeTheNext)
{
    title("0200", "T");
    int number = 10;
    for (const QString name : {"A", "\\-", "\\-", "B", "\\-", "no", "\\-", "no", "C", "\\-", "no", "\\-"})
        bar("0200" + QString::number(++number), name, name == "\\-" ? notCopied : name != "no");
    EXPECT_EQ(built(), "Sistema() T(A - B - C)");
}

TEST_F(Menu, OnlyRegisteredCommandsWithLiteralArgumentsRun)
{
    for (const char* text :
         {"abrir", " ABRIR ( ) ", "abrir(2)", R"c(abrir(-1.5, "a, 'b')"))c", "rutinas.VK_CLAVE('1')"})
        EXPECT_TRUE(commands.run(session, text)) << text;
    session.glsupervisor = true;
    commands.run(session, "VK_CLAVE");
    EXPECT_THAT(std::exchange(ran, {}),
                ElementsAre("|", "|", "2|", "-1.5|a, 'b')", "f_usercla", "f_userclasp"));

    for (const char* text : {"", "otro", "abrir(1, 2, 3)", "abrir(gcuserid)", "abrir(1 + 1)", "abrir(1,)",
                             "abrir(1", "abrir; abrir", "abrir 1", "VK_ERASESND('/', 'x', 'N')"}) {
        EXPECT_FALSE(commands.accepts(text)) << text;
        EXPECT_FALSE(commands.run(session, text));
        EXPECT_THAT(said(), ElementsAre(Has("Comando no reconocido")));
    }
    EXPECT_THAT(ran, IsEmpty());

    EXPECT_FALSE(commands.run(session, "rota"));
    EXPECT_THAT(said(), ElementsAre(errorBox));
}

TEST_F(Menu, ABarWithAConditionRunsOnlyWhileItHolds)
{
    bar("010001", "Libre", 1, {{"comando", "abrir(1)"}});
    bar("010002", "Vacía");
    bar("010003", "Del año", 1, {{"comando", "abrir(3)"}, {"condicion", "gcano_aplicacion = 2026"}});
    bar("010004", "Ilegible", 1, {{"comando", "abrir(4)"}, {"condicion", "abrir()"}});
    built();
    for (const int position : {0, 1, 2, 3})
        trigger(position);
    session.gcano_aplicacion = 2025;
    trigger(2);
    EXPECT_THAT(ran, ElementsAre("1|", "3|"));
    EXPECT_THAT(said(), ElementsAre("Opción no disponible", "Opción no disponible"));
}

TEST_F(Menu, ABuiltInBarEditsTheScreenLastUsedAndStaysEnabled)
{
    struct Sample : Screen {
        explicit Sample(Opener opener) : Screen(opener, "sample", "Muestra")
        {
            Column{field("txtNombre").chars(10)}.attachTo(this);
        }
    };
    bar("010001", "Pegar", 1, {{"tipo", "BarraSys"}, {"comando", "pegar"}});
    built();
    act([&] { openModeless<Sample>(session); });
    QApplication::clipboard()->setText("PEÑA");
    act([&] { trigger(0); });
    EXPECT_EQ(text("txtNombre"), "PEÑA");
}

TEST_F(Menu, APreviewRunsNothingAndEveryWayOutGivesTheOwnMenuBack)
{
    bar("010001", "Propia");
    const QString own = built();
    const auto row = [](const char* kind, const char* name) {
        return Record{{"cmenu_id", "03"}, {"titulo", "01"}, {"titulo_sec", "00"},
                      {"tipo", kind},     {"nombre", name}, {"comando", "abrir"}};
    };
    const MenuLayout layout{{row("Menu", "Vista")},
                            {row("Barra", "salir"), row("Barra", "Oculta"), row("Barra", "Salir ya")},
                            [](const Record&) { return false; },
                            [](const Record& bar) { return bar["nombre"] != "Oculta"; }};
    auto screen = std::make_unique<QWidget>();
    int enabledAgain = 0;
    const auto preview = [&] {
        return previewMenu(session, layout, *screen, "MENU", [&] { ++enabledAgain; });
    };
    act([&] { window.show(); });

    const Action waysOut[] = {[&] { trigger(1); }, [&] { press(Qt::Key_Escape); },
                              [&] { commands.run(session, "VK_MENU_DEFAUL('MENU')"); },
                              [&] { screen.reset(); }};
    for (const Action& wayOut : waysOut) {
        ASSERT_TRUE(preview());
        EXPECT_FALSE(preview());
        trigger(0);
        EXPECT_EQ(shown(), "Vista(salir Salir ya)");
        wayOut();
        EXPECT_EQ(shown(), own);
    }
    EXPECT_EQ(enabledAgain, 3);
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(Menu, TheMainRoutineOpensItsScreenUnlessVkSalirEndedIt)
{
    session.gcsec_ejec = 1;
    const Action run = [&] { vaskrentas(session, commands, "abrir", "07"); };
    act(run);
    EXPECT_THAT(window.windowTitle(), Has("VASK (2026 -      1) - \""));
    act([&] { VK_SALIR(session); });
    EXPECT_THAT(ran, IsEmpty());

    act(run);
    act([&] { window.findChild<QEventLoop*>()->quit(); });
    EXPECT_THAT(ran, ElementsAre("07|"));

    act(run);
    act([&] { vk_space(session, 1); });
    EXPECT_THAT(said(), IsEmpty());
    act([&] { vk_space(session, std::numeric_limits<qint64>::max()); });
    EXPECT_THAT(said(), ElementsAre("Espacio Insuficiente"));
    EXPECT_FALSE(window.findChild<QEventLoop*>());
}

} // namespace
} // namespace vask::test
