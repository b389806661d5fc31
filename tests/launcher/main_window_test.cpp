/*
 * Runs one main window through a clerk's session to show that the menu, a plain dialog and two
 * screens hand the keyboard to each other. The commands are registered first, then the session is
 * held inside vaskrentas until the window closes, while the test goes on pressing keys. The steps
 * share that one window and build on each other, so their order matters.
 */
#include "launcher/main_window.h"
#include "prgs/main_menu.h"
#include "prgs/rutinas.h"
#include "support/clerk.h"

#include <QtWidgets>

namespace vask::test {
namespace {

struct Sample : Screen {
    Sample(Opener opener, const QString& name) : Screen(opener, name, name)
    {
        Column{field("txtNombre", "Nombre").chars(10), field("txtNota", "Nota").chars(10)}.attachTo(this);
    }
};

class MainWindowTest : public ScreenTest {};

TEST_F(MainWindowTest, TheKeyboardGoesBetweenTheMenuAndTheScreens)
{
    CommandRegistry commands;
    addRutinas(commands);
    commands.add("f_acercade", [](Session& s) { openModeless<Sample>(s, "acerca"); });
    commands.add("f_usercla", [](Session& s) { openModeless<Sample>(s, "clave"); });
    MainWindow window;
    withoutDesk();
    session.mainWindow = &window;
    window.serve(session, "VILLA SERENA");
    bool left = false;
    // act comes back while this lambda is still held in vaskrentas, so left turns true only once
    // the closing of the window at the end of the test has let it go on.
    act([&] {
        window.show();
        ver_perfil_new(session, commands);
        vaskrentas(session, commands);
        closeAllScreens(session);
        left = true;
    });
    const QAction* about = window.findChild<QMenu*>("PR_000100")->actions()[1];

    // A box keeps the menu out of reach as a screen does, and the pads must not offer their keys meanwhile.
    const QAction* pad = window.menuBar()->actions()[0];
    EXPECT_EQ(pad->text(), "&Sistema");
    act([&] {
        QDialog box(&window);
        box.setObjectName("box");
        box.exec();
    });
    EXPECT_EQ(front(), "box");
    EXPECT_EQ(pad->text(), "Sistema");
    EXPECT_FALSE(about->isEnabled());
    press(Qt::Key_Escape);
    EXPECT_NE(front(), "box");
    EXPECT_EQ(pad->text(), "&Sistema");
    EXPECT_TRUE(about->isEnabled());

    press(Qt::Key_F10);
    chooseEntry("Acerca de VASK");
    EXPECT_EQ(front(), "acerca");
    EXPECT_FALSE(about->isEnabled());
    // The tab splits the text: ab goes to txtNombre and cd to txtNota, where the caret stays. The
    // e typed much later must land behind it and give cde.
    type("ab\tcd");

    press(Qt::Key_F10);
    EXPECT_TRUE(about->isEnabled());
    chooseEntry("Clave de Acceso");
    EXPECT_EQ(front(), "clave");

    for (const auto& [key, screen] : {std::pair{Qt::Key_F6, "acerca"}, {Qt::Key_Tab, "clave"}}) {
        act([&] { window.activateWindow(); });
        press(key, Qt::ControlModifier);
        EXPECT_EQ(front(), screen);
    }
    press(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(front(), "acerca");
    // The caret is back where it was left, though the menu and the other screen had it since.
    EXPECT_EQ(focused(), "txtNota");
    type("e");
    EXPECT_EQ(text("txtNota"), "cde");

    act([&] { window.close(); });
    EXPECT_TRUE(left);
    EXPECT_THAT(said(), IsEmpty());
    closeEverything();
}

} // namespace
} // namespace vask::test
