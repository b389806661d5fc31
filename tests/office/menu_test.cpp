#include "launcher/commands.h"
#include "office.h"

#include <QtWidgets>

namespace vask::test {
namespace {

class WholeMenu : public OfficeTest {
protected:
    explicit WholeMenu(Data data = Data::Demo) : OfficeTest(data, unit) {}

    void enter()
    {
        start(session.now());
        createSupervisor();
        logIn();
        mainWindowTitle = title();
    }

    /// Opens every bar but the exit. A modal screen is closed at once; answers the others, which stay open.
    /// The pictures show each as the clerk sees it, under the main window's bars.
    QStringList openEveryBar(bool pictures = false)
    {
        QStringList open;
        for (const QString& bar : rows(R"(SELECT replace(nombre, '\<', '') FROM users_opcion
                                           WHERE (cuser_id, cmenu_id, tipo) = ('RUZADEVE', '00', 'Barra')
                                             AND comando <> 'VK_SALIR'
                                           ORDER BY titulo, opcion)")) {
            SCOPED_TRACE(bar.toStdString());
            run(bar);
            EXPECT_THAT(said(), IsEmpty());
            EXPECT_THAT(open + QStringList{mainWindowTitle}, Not(Contains(title()))) << "It opens nothing";
            if (pictures)
                takePicture("escritorio-" + front());
            // The about box closes when it is left.
            if (QApplication::activeModalWidget() || front() == "f_acercade")
                escape();
            else
                open << title();
        }
        return open;
    }

    QString mainWindowTitle;
};

TEST_F(WholeMenu, EveryStoredBarNamesACommand)
{
    CommandRegistry commands;
    addMenuCommands(commands);
    const QStringList stored =
        rows("SELECT DISTINCT comando FROM users_opcion WHERE cuser_id = 'RUZADEVE' AND tipo = 'Barra'");
    EXPECT_THAT(stored, Not(IsEmpty()));
    for (const QString& command : stored)
        EXPECT_TRUE(commands.accepts(command)) << command.toStdString();
}

TEST_F(WholeMenu, EveryScreenOpensBesideTheOthersAndCloses)
{
    enter();
    // The smallest desk: 1366 x 768, the window maximised under the title bar that openbox gives it, and
    // the status line shown, as during a mass print.
    act([this] {
        auto& desk = dynamic_cast<QMainWindow&>(frontWindow());
        desk.resize(1366, 768 - 19);
        desk.statusBar()->show();
    });
    QStringList open = openEveryBar(true);
    EXPECT_GT(open.size(), 10);
    while (!open.isEmpty()) {
        press(Qt::Key_F6, Qt::ControlModifier);
        ASSERT_TRUE(open.removeOne(title())) << "Ctrl+F6 does not reach " << open.join(", ").toStdString();
        // Esc does not leave a declaration.
        front() == "wq_predio_llenado" ? alt('S') : escape();
        EXPECT_THAT(said(), IsEmpty());
    }
    EXPECT_EQ(front(), "mainWindow");

    // Each can be opened again, and leaving the application closes them all.
    openEveryBar();
    quit();
}

class EmptyOffice : public WholeMenu {
protected:
    EmptyOffice() : WholeMenu(Data::NewUnit) {}
};

TEST_F(EmptyOffice, EveryScreenOpensWithNothingToShow)
{
    enter();
    openEveryBar();
    quit();
}

} // namespace
} // namespace vask::test
