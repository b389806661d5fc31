/*
 * Ties at most one editing screen to the edit toolbar of the main window. runform lets a
 * registered command open the screen, learns from the session's screen list whether one appeared,
 * and only then refreshes the toolbar. The buttons are disabled again when releaseform finishes
 * the screen or when it is destroyed by other means. m_form is followed only after form() has
 * found it in that list. The constructor names the object because oVaskEditWin() finds it by that
 * name among the window's direct children.
 */
#include "ui/formmanager.h"

#include "base/text.h"
#include "db/local_database.h"
#include "ui/icons.h"
#include "ui/screen.h"
#include "ui/work_area.h"

namespace vask {
namespace {

void setWallpaper(QWidget* background, const QPixmap& wallpaper)
{
    if (auto* area = dynamic_cast<WorkArea*>(background))
        return area->setWallpaper(wallpaper);
    if (!background)
        return;
    // Starting from a fresh palette drops an earlier wallpaper, so a null pixmap clears the
    // background, as the destructor needs.
    QPalette palette;
    if (!wallpaper.isNull())
        palette.setBrush(QPalette::Window, wallpaper);
    background->setPalette(palette);
    background->setAutoFillBackground(!wallpaper.isNull());
}

} // namespace

formmanager::formmanager(Session& session, const CommandRegistry& commands)
    : QObject(session.mainWindow), m_session(session), m_commands(commands),
      m_toolBar(
          std::make_unique<bctoolbar>(session, [this](const QString& caption) { releaseform(caption); }))
{
    setObjectName("oVaskEditWin");
    session.editToolBar = m_toolBar.get();
    session.mainWindow->addToolBar(Qt::TopToolBarArea, m_toolBar.get());
    m_toolBar->disableButtons();
    dressMainWindow();
}

formmanager::~formmanager()
{
    m_toolBar->hide();
    setWallpaper(m_session.mainWindow->centralWidget(), {});
}

void formmanager::dressMainWindow()
{
    // Without a settings row every field is empty: no picture loads and the icon falls back to
    // windowIcon().
    const std::optional<Record> settings = db::LocalDatabase(m_session.home).firstRow("settings");
    const auto field = [&](const QString& name) {
        return settings ? (*settings)[name].trimmed() : QString();
    };
    const auto image = [&](const QString& name) { return QPixmap(m_session.home.filePath(field(name))); };

    QMainWindow& window = *m_session.mainWindow;
    const QPixmap icon = image("SetcIcon");
    setWallpaper(window.centralWidget(), image("SetcWallpaper"));
    window.setWindowTitle(QString("%1 (%2)").arg(field("SetcCaption"), zeroPad(m_session.gcano_eje, 4)));
    window.setWindowIcon(icon.isNull() ? windowIcon() : icon);
    window.showMaximized();
}

Screen* formmanager::form() const
{
    // Only the address is compared, since the screen it points to may be gone.
    return m_session.screens.contains(m_form) ? m_form : nullptr;
}

void formmanager::runform(const QString& lcForm, const QString& lcFormCaption)
{
    if (form())
        return;
    m_toolBar->disableButtons();
    // Tells a screen the command has just opened from one that was already last in the list.
    const QList<Screen*> before = m_session.screens;
    m_commands.call(m_session, lcForm, {1, 1, lcFormCaption + ' '});
    if (m_session.screens.isEmpty() || before.contains(m_session.screens.last()))
        return;

    m_form = m_session.screens.last();
    // The captured pointer keeps the late end of an old screen from clearing its successor.
    connect(m_form, &QObject::destroyed, this, [this, gone = m_form] {
        if (m_form == gone) {
            m_form = nullptr;
            m_toolBar->disableButtons();
        }
    });
    m_toolBar->Refresh();
}

void formmanager::releaseform(const QString& lcCaption)
{
    // m_form is emptied before finish(), so the destroyed handler finds no match and the buttons
    // are disabled below.
    if (form() && form()->windowTitle().startsWith(lcCaption))
        std::exchange(m_form, nullptr)->finish();
    if (!form())
        m_toolBar->disableButtons();
}

formmanager* oVaskEditWin(const Session& session)
{
    return session.mainWindow ? dynamic_cast<formmanager*>(session.mainWindow->findChild<QObject*>(
                                    "oVaskEditWin", Qt::FindDirectChildrenOnly))
                              : nullptr;
}

} // namespace vask
