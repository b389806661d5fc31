/*
 * Plays a clerk at the keyboard: navigation is done with key presses, checked against the focused
 * control, the open popup menu and the front window's name. The constructor prepares the
 * workstation's home, start() launches the application in it, and the other methods then work its
 * windows. Navigation that misses its target throws, while failed expectations are recorded and
 * let the test go on.
 */
#include "office.h"

#include "launcher/application.h"

#include <QtWidgets>

namespace vask::test {
namespace {

constexpr int mostTabs = 60;
constexpr int mostTitles = 10;

[[noreturn]] void fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

} // namespace

OfficeTest::OfficeTest(Data data, int workingUnit) : ScreenTest(data)
{
    withoutDesk();
    install(session.home, database);
    QSettings(session.home.filePath("sys/sys_cont.ovr"), QSettings::IniFormat)
        .setValue("sec_ejec", workingUnit);
    qApp->installEventFilter(this);
}

bool OfficeTest::eventFilter(QObject*, QEvent* event)
{
    // Returning false lets every event through, so a click is reported but still delivered.
    EXPECT_NE(event->type(), QEvent::MouseButtonPress);
    return false;
}

void OfficeTest::start(const QDateTime& now)
{
    // PostgreSQL applies such a setting only to sessions opened afterwards, so it has to precede
    // the application's first connection.
    given(QString("ALTER DATABASE %1 SET vask.hoy = '%2'")
              .arg(database.settings().database, now.date().toString(Qt::ISODate)));
    m_exitStatus.reset();
    act([=, this] { m_exitStatus = runApplication(session.home, messages, [now] { return now; }); });
}

void OfficeTest::createSupervisor()
{
    type("jefa\nsecreta\nsecreta\n");
    EXPECT_THAT(said(), ElementsAre(Has("JEFA fue creado")));
}

void OfficeTest::logIn()
{
    type("jefa\nsecreta\n");
    EXPECT_EQ(front(), "mainWindow");
}

void OfficeTest::quit()
{
    run("Salir");
    // An empty status differs from EXIT_SUCCESS, so an application that is still running fails
    // here too.
    EXPECT_EQ(m_exitStatus, EXIT_SUCCESS);
    EXPECT_EQ(front(), "");
    EXPECT_THAT(said(), IsEmpty());
}

/// False when the open menu does not offer it.
bool OfficeTest::pick(const QString& entry)
{
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const auto isEntry = [&](const QAction* action) { return action && action->text().remove('&') == entry; };
    // Refusing before any key is pressed leaves the menu as it was, so run() can move on to the
    // next title.
    if (!menu || std::ranges::none_of(menu->actions(), isEntry))
        return false;
    // With five actions, at most five Downs are pressed. Until something is highlighted
    // activeAction() is null, which isEntry takes as no match.
    for (qsizetype left = menu->actions().size(); !isEntry(menu->activeAction()); --left) {
        if (left == 0)
            return false;
        press(Qt::Key_Down);
    }
    press(Qt::Key_Return);
    return true;
}

void OfficeTest::run(const QString& bar)
{
    press(Qt::Key_F10);
    for (int titles = 0; !pick(bar); ++titles) {
        if (titles == mostTitles)
            fail(QString("From %1 the menu does not lead to '%2'").arg(front(), bar));
        press(Qt::Key_Right);
    }
}

void OfficeTest::runFromGrid(const QString& grid, const QString& entry)
{
    tabTo(grid);
    press(Qt::Key_F10, Qt::ShiftModifier);
    if (!pick(entry))
        fail(QString("%1 does not offer '%2'").arg(grid, entry));
}

void OfficeTest::tabTo(const QString& control)
{
    const QString name = widget(control).objectName();
    for (int tabs = 0; focused() != name; ++tabs) {
        if (tabs == mostTabs)
            fail(QString("Tab does not reach '%1' of %2, and is in '%3' after: %4")
                     .arg(control, front(), focused(), said().join(" / ")));
        // No Tab is pressed when the control already has the focus.
        press(Qt::Key_Tab);
    }
}

void OfficeTest::push(const QString& button)
{
    tabTo(button);
    press(Qt::Key_Return);
}

void OfficeTest::escape()
{
    const QString window = front();
    press(Qt::Key_Escape);
    if (front() == window)
        fail("Esc does not close " + window);
}

} // namespace vask::test
