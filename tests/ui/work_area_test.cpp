/*
 * Checks how a screen lives inside the main window's work area: its size when room is short, its
 * hot keys when the focused panel is locked, and where passing notes appear. Tall is made too high
 * for a small window and counts what reaches it. The fixture finds the frame around it and the
 * area's viewport, whose coordinates the frame's geometry shares, so the two can be compared
 * directly.
 */
#include "support/clerk.h"
#include "ui/base_screens.h"

#include <QtWidgets>

namespace vask::test {
namespace {

/// A tall screen: twelve boxes in a group, a button below them, and a hot key that locks both.
class Tall final : public sform {
public:
    explicit Tall(Opener opener) : sform(opener, "tall", "Alta")
    {
        hotKey(Qt::Key_F5, [this] { datos.setEnabled(false); });
        hotKey(Qt::Key_F6, [this] { ++pulsado; });
        Column{datos, ultimo}.attachTo(this);
    }

    // F6 adds 1 and the button adds 10, so the total tells which of them ran.
    int pulsado = 0;

private:
    QWidget& grupo()
    {
        auto* frame = new TitledBox("Datos");
        frame->hold(Column{field("caja1", "Caja 1"), field("caja2", "Caja 2"), field("caja3", "Caja 3"),
                           field("caja4", "Caja 4"), field("caja5", "Caja 5"), field("caja6", "Caja 6"),
                           field("caja7", "Caja 7"), field("caja8", "Caja 8"), field("caja9", "Caja 9"),
                           field("caja10", "Caja 10"), field("caja11", "Caja 11"),
                           field("caja12", "Caja 12")});
        return *frame;
    }

    // Must come before ultimo, whose condition reads it: locking the group locks the button as
    // well.
    QWidget& datos = grupo();
    bccommandbutton& ultimo = button("cmdUltimo", "Último", [this] { pulsado += 10; }).enabledWhen([this] {
        return datos.isEnabled();
    });
};

class Desk : public ScreenTest {
protected:
    // Requires session.mainWindow to be a QMainWindow, as the cast does not check it.
    QMainWindow& desk() { return static_cast<QMainWindow&>(*session.mainWindow); }
    QMdiSubWindow& frame() { return *desk().findChild<QMdiSubWindow*>("tallFrame"); }
    QRect area() { return desk().findChild<QMdiArea*>()->viewport()->rect(); }
    Tall& tall() { return dynamic_cast<Tall&>(*session.screens.front()); }
};

TEST_F(Desk, AScreenTallerThanTheAreaIsCutOffNeverSqueezedAndComesWholeWhenThereIsRoom)
{
    act([this] {
        desk().showNormal();
        desk().resize(900, 300);
    });
    act([this] { openModeless<Tall>(session); });
    const QWidget& screen = *frame().widget();
    // The screen keeps at least its minimum height, so the frame outgrows the area and is cut off
    // instead of being squeezed.
    EXPECT_GE(screen.height(), screen.minimumSizeHint().height());
    EXPECT_GT(frame().height(), area().height());
    type("caja5", "ok");
    EXPECT_EQ(text("caja5"), "ok");

    // The status line takes room from a screen that just fits, which moves up to stay whole.
    act([this] { desk().showMaximized(); });
    // Sets the frame on the bottom edge, so that any loss of height forces it to move.
    act([this] { frame().move(0, area().height() - frame().height()); });
    const QRect placed = frame().geometry();
    act([this] { desk().statusBar()->show(); });
    EXPECT_TRUE(area().contains(frame().geometry()));
    click("Último");
    EXPECT_EQ(tall().pulsado, 10);
    // Where it was, once the status line has gone again.
    act([this] { desk().statusBar()->hide(); });
    EXPECT_EQ(frame().geometry(), placed);
}

TEST_F(Desk, AScreenKeepsItsHotKeysWhenThePanelThatHeldTheCaretIsLocked)
{
    open([](Session& s) { openModeless<Tall>(s); });
    type("caja3", "x");
    // Disabling the group takes the focus away from caja3, yet F6 must still reach the screen.
    press(Qt::Key_F5);
    EXPECT_FALSE(enabled("caja3") || enabled("cmdUltimo"));
    press(Qt::Key_F6);
    EXPECT_EQ(tall().pulsado, 1);
}

TEST_F(Desk, APassingNoteStandsAtTheTopRightOfTheScreenInUseAndNeverOverTheBars)
{
    WindowMessenger real;
    Session own{*connection, real};
    own.mainWindow = session.mainWindow;
    const auto note = [&](const QString& text) {
        act([&] { real.flash(text); });
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QLabel*>(window); shown && shown->isVisible())
                return shown->geometry();
        // Not FAIL(), which returns without a value and so cannot be used in a function that has a
        // result.
        ADD_FAILURE() << "No note is shown";
        return QRect();
    };
    // Notes are windows with global geometry, so the others are brought to global coordinates too.
    const auto onDesk = [](const QWidget& widget) {
        return QRect(widget.mapToGlobal(QPoint()), widget.size());
    };

    act([&] { openModeless<Tall>(own); });
    // Keeps the screen 40 pixels off the area's right edge and 30 below its top; otherwise a note
    // placed by the area's corner would pass as well.
    act([this] { frame().move(area().width() - frame().width() - 40, 30); });
    const QRect screen = onDesk(*frame().widget());
    const QRect shown = note("Grabado");
    EXPECT_TRUE(screen.contains(shown));
    EXPECT_LT(screen.right() - shown.right(), 20);
    EXPECT_LT(shown.top() - screen.top(), 20);

    // With no screen left, the note has to fall back on the work area.
    closeEverything();
    const QRect area = onDesk(*desk().findChild<QMdiArea*>()->viewport());
    EXPECT_TRUE(area.contains(note("Sin pantallas")));
}

} // namespace
} // namespace vask::test
