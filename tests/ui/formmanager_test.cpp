/*
 * Drives formmanager through a fake record editor and checks the main window's look, the one
 * running screen and the toolbar buttons. The fixture registers a command that opens the editor;
 * runform() reaches it by name, and each toolbar click then ends in one of the editor's overrides.
 * Those write to a list that the fixture owns and answer with a result the test has chosen, from
 * which the buttons are enabled or disabled.
 */
#include "db/local_database.h"
#include "support/clerk.h"
#include "ui/formmanager.h"

#include <QtWidgets>

namespace vask::test {
namespace {

/// Notes what the toolbar asks of it, and answers `result`.
struct Editor final : Screen, RecordEditor {
    Editor(Opener opener, const QString& caption, QStringList& calls)
        : Screen(opener, "editor", caption), calls(calls)
    {
        lAllowDelete = false;
    }

    // Notes the call before answering, so the list keeps the order of the calls. Save() throws
    // instead and therefore leaves no entry.
    FileResult note(const char* operation)
    {
        calls << operation;
        return result;
    }
    FileResult First() override { return note("First"); }
    FileResult Prior() override { return note("Prior"); }
    FileResult Next() override { return note("Next"); }
    FileResult Last() override { return note("Last"); }
    bool AddNew() override { return note("AddNew"); }
    void Copy() override { note("Copy"); }
    void RegView(bool) override { note("RegView"); }
    void Restore() override { note("Restore"); }
    bool Delete() override { return note("Delete"); }
    void PrintThis() override { note("PrintThis"); }
    bool Save() override { throw Refusal("No se puede"); }
    FileResult Close() override { return note("Close"); }
    bool isBeforeFirst() const override { return false; }
    bool isPastLast() const override { return false; }

    // Refers to the fixture's list, which can still be read after the editor has closed.
    QStringList& calls;
    FileResult result = FILE_OK;
};

class FormManager : public ScreenTest {
protected:
    FormManager()
    {
        withoutDesk();
        session.mainWindow = &window;
        window.setCentralWidget(new QWidget);
        // Each run of the command points `editor` at the newest screen; the QPointer turns null
        // once that screen is deleted.
        commands.add("editor", [this](Session& s, const Value&, const Value&, const Value& caption) {
            editor = openModeless<Editor>(s, caption.text(), calls);
        });
    }

    QString enabledButtons() const
    {
        QStringList names;
        for (const auto* button : session.editToolBar->findChildren<QToolButton*>(QRegularExpression("^cmd")))
            if (button->isEnabled())
                names << button->objectName().mid(3);
        return names.join(' ');
    }

    // Needs a live editor. The answer is set before the click because note() reads it while the
    // click is being handled.
    void clickTool(const QString& name, FileResult result = FILE_OK)
    {
        editor->result = result;
        act([&] { window.activateWindow(); });
        click(name);
    }

    CommandRegistry commands;
    QMainWindow window;
    QPointer<Editor> editor;
    QStringList calls;
};

TEST_F(FormManager, DressesTheMainWindowFromTheLocalSettings)
{
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(session.home.filePath("fondo.png")));
    db::LocalDatabase(session.home)
        .execute("UPDATE settings SET setccaption = ' Rentas ', setcwallpaper = 'fondo.png '");
    {
        // The manager has its own scope so that the wallpaper can be seen to go with it. The image
        // is 4 pixels wide, hence the texture's width.
        const formmanager manager(session, commands);
        EXPECT_EQ(oVaskEditWin(session), &manager);
        EXPECT_EQ(window.windowTitle(), "Rentas (2026)");
        EXPECT_EQ(window.centralWidget()->palette().window().texture().width(), 4);
        EXPECT_EQ(enabledButtons(), "");
    }
    EXPECT_TRUE(window.centralWidget()->palette().window().texture().isNull());
}

TEST_F(FormManager, RunsOneScreenAndTheToolbarFollowsItsAnswers)
{
    formmanager manager(session, commands);
    act([&] { manager.runform("editor", "Vías"); });
    // Neither a second runform() nor a release under another caption disturbs the running screen.
    act([&] { manager.runform("editor", "Otra"); });
    act([&] { manager.releaseform("Otra"); });
    ASSERT_EQ(session.screens.size(), 1);
    EXPECT_EQ(editor->windowTitle(), "Vías ");
    EXPECT_EQ(enabledButtons(), "First Prior Next Last New Restore Save Close");

    // FILE_BOF turns off First and Prior, FILE_EOF turns off Next and Last, FILE_CANCEL leaves the
    // buttons as they were, and FILE_OK brings all four back.
    clickTool("cmdFirst", FILE_BOF);
    EXPECT_EQ(enabledButtons(), "Next Last New Restore Save Close");
    clickTool("cmdNext", FILE_CANCEL);
    EXPECT_EQ(enabledButtons(), "Next Last New Restore Save Close");
    clickTool("cmdLast", FILE_EOF);
    EXPECT_EQ(enabledButtons(), "First Prior New Restore Save Close");
    clickTool("cmdPrior");
    EXPECT_EQ(enabledButtons(), "First Prior Next Last New Restore Save Close");

    // A cancelled Close leaves the screen open, which the cmdClose click further down relies on.
    for (const char* name : {"cmdNew", "cmdRestore", "cmdSave", "cmdClose"})
        clickTool(name, FILE_CANCEL);
    EXPECT_EQ(calls.join(' '), "First Next Last Prior AddNew RegView Restore Close");
    EXPECT_THAT(said(), ElementsAre("No se puede"));

    clickTool("cmdClose");
    EXPECT_THAT(session.screens, IsEmpty());
    EXPECT_EQ(enabledButtons(), "");

    // A screen that closes by itself frees the manager too.
    act([&] { manager.runform("editor", "Otra"); });
    act([&] { editor->finish(); });
    EXPECT_EQ(enabledButtons(), "");
}

} // namespace
} // namespace vask::test
