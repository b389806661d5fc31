/*
 * Fills the main window's menu bar with the logged user's menu, or for a while with a preview that
 * runs no commands. Each menu is a hidden child of the main window that owns its popups, and it is
 * found again by object name. ver_perfil_new reads the rows, lets buildMenu make the actions and
 * puts the pads on the bar. A preview only takes the user's pads off the bar; ending it puts them
 * back from the holder, which stayed alive meanwhile.
 */
#include "prgs/main_menu.h"

#include "prgs/rutinas.h"
#include "ui/screen.h"

#include <QtWidgets>

namespace vask {
namespace {

/// A hidden child of the main window that owns the popups of one menu; its actions are the pads.
class MenuHolder : public QWidget {
public:
    MenuHolder(Session& session, const QString& name) : QWidget(session.mainWindow), m_session(session)
    {
        setObjectName(name);
        hide();
    }

    template <typename Holder>
    static Holder* find(const Session& session)
    {
        return dynamic_cast<Holder*>(
            session.mainWindow->findChild<QWidget*>(Holder::name, Qt::FindDirectChildrenOnly));
    }

    void putOnMenuBar()
    {
        // Clearing only takes the pads off the bar. They belong to the popups, and those to their
        // holder, so a menu can be put back later unchanged.
        m_session.mainWindow->menuBar()->clear();
        m_session.mainWindow->menuBar()->addActions(actions());
    }

    /// Later, because one of its own bars may be what is running.
    void discard()
    {
        // The object lives on until the event loop deletes it. Without its name, find no longer
        // returns it, so a successor can take the same name at once.
        setObjectName({});
        deleteLater();
    }

protected:
    Session& m_session;
};

class UserMenu final : public MenuHolder {
public:
    static constexpr const char* name = "userMenu";

    UserMenu(Session& session, const CommandRegistry& commands)
        : MenuHolder(session, name), m_commands(commands)
    {
        m_menuBar = session.mainWindow->menuBar();
        session.mainWindow->installEventFilter(this);
        // Queued: the focus comes back to the screen as a menu closes, before its chosen bar is run.
        connect(qApp, &QApplication::focusChanged, this, &UserMenu::followActiveWindow, Qt::QueuedConnection);
    }

    // Cut here because the base destructors can still move the focus, when the part of the object
    // that has the slot is already gone.
    ~UserMenu() override { qApp->disconnect(this); }

    void build(const MenuLayout& layout)
    {
        buildMenu(*this, layout, [this](QAction& action, const Record& bar) { return bind(action, bar); });
        for (QAction* pad : actions()) {
            // The popup is brought up to date before it shows. On hiding the call is queued, since
            // aboutToHide comes while the popup is still open and the menu would still count as in
            // use.
            m_titles.insert(pad, pad->text());
            connect(pad->menu(), &QMenu::aboutToShow, this, &UserMenu::followActiveWindow);
            connect(pad->menu(), &QMenu::aboutToHide, this, &UserMenu::followActiveWindow,
                    Qt::QueuedConnection);
        }
        followActiveWindow();
    }

private:
    // Only command bars join m_commandBars; the editing bars stay enabled while a screen is
    // active, as that is where they act. The lambdas copy the row because the layout is gone once
    // ver_perfil_new returns.
    bool bind(QAction& action, const Record& bar)
    {
        if (isOfKind(bar, "BarraSys")) {
            connect(&action, &QAction::triggered, this,
                    [this, bar] { runBuiltIn(bar["comando"].trimmed()); });
        } else if (isOfKind(bar, "Barra")) {
            connect(&action, &QAction::triggered, this, [this, bar] { runCommand(bar); });
            m_commandBars << &action;
        } else {
            m_session.messenger.note("Otro ===> " + bar["tipo"].trimmed().toUpper());
            return false;
        }
        return true;
    }

    void runCommand(const Record& bar)
    {
        // The key has fixed widths: the owner in 8 characters, then four columns of 2. An
        // eight-letter owner with 01, 02, 00 and 5 gives 16 characters, the last one a blank.
        QString key = bar["cuser_id"].text().leftJustified(8);
        for (const char* column : {"cmenu_id", "titulo", "titulo_sec", "opcion"})
            key += bar[column].text().leftJustified(2);
        // A condition takes precedence: its routine gets the registry and the key, and the bar's
        // own command is not run here. Exceptions stop here, as they must not pass through Qt's
        // signal delivery.
        try {
            if (!bar["condicion"].isEmpty())
                VK_condicion_menu(m_session, m_commands, key);
            else if (!bar["comando"].isEmpty())
                m_commands.run(m_session, bar["comando"].text());
        } catch (const std::exception& failure) {
            m_session.messenger.error(failure);
        }
    }

    /// The built-in bars edit the box that has the focus in the screen last used.
    void runBuiltIn(const QString& builtIn)
    {
        static const QHash<QString, QKeySequence::StandardKey> keys{
            {"deshacer", QKeySequence::Undo}, {"rehacer", QKeySequence::Redo},
            {"cortar", QKeySequence::Cut},    {"copiar", QKeySequence::Copy},
            {"pegar", QKeySequence::Paste},   {"seleccionar_todo", QKeySequence::SelectAll}};
        if (!keys.contains(builtIn.toLower()))
            return m_session.messenger.warning("Comando no reconocido: " + builtIn);
        // focusWidget remembers the screen's box even while the menu has the keyboard. The
        // keystroke is sent straight to that box, so "Copiar" arrives as the platform's copy key.
        if (m_session.screens.isEmpty() || !m_session.screens.last()->focusWidget())
            return;
        Screen* screen = m_session.screens.last();
        const QKeyCombination key = QKeySequence(keys[builtIn.toLower()])[0];
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(screen->focusWidget(), &press);
        screen->bringToFront();
    }

    /// The commands wait while a screen has the keyboard, and so do the pads' access keys, which would
    /// otherwise take the screen's own. Opening the menu leaves the screen. A modal box, which is no screen,
    /// keeps the menu out of reach just as well, and it must not look ready.
    void followActiveWindow()
    {
        const QWidget* popup = QApplication::activePopupWidget();
        // The popups are children of this holder, submenus included, so a combo box's open list
        // does not count as the menu in use.
        const bool menuInUse = (m_menuBar && m_menuBar->activeAction()) || (popup && popup->parent() == this);
        const bool away = !menuInUse && (QApplication::activeModalWidget() ||
                                         std::ranges::any_of(m_session.screens, &Screen::isActive));
        for (QAction* action : m_commandBars)
            action->setEnabled(!away);
        // A pad renamed while the menu is open would close it.
        for (auto [pad, title] : m_titles.asKeyValueRange())
            if (const QString shown = away ? QString(title).remove('&') : title;
                !menuInUse && pad->text() != shown)
                pad->setText(shown);
    }

    // It only watches: false lets the main window handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange)
            followActiveWindow();
        return false;
    }

    // Held by reference, so the registry must outlive the menu.
    const CommandRegistry& m_commands;
    QList<QAction*> m_commandBars;
    // Full titles, since followActiveWindow shows "&Archivo" as "Archivo" while a screen is active
    // and needs the mark back afterwards.
    QHash<QAction*, QString> m_titles;
    // The main window may destroy its bar before this menu; the pointer then turns null.
    QPointer<QMenuBar> m_menuBar;
};

class MenuPreview final : public MenuHolder {
public:
    static constexpr const char* name = "menuPreview";

    MenuPreview(Session& session, QWidget& screen, QString screenName, std::function<void()> enableScreen)
        : MenuHolder(session, name), m_screenName(std::move(screenName)),
          m_enableScreen(std::move(enableScreen))
    {
        // Esc goes to whichever widget has the focus, so the whole application is watched.
        qApp->installEventFilter(this);
        // The empty name matches no profile screen, which keeps m_enableScreen from being called
        // for a screen already destroyed.
        connect(&screen, &QObject::destroyed, this, [this] { end({}); });
    }

    void build(const MenuLayout& layout)
    {
        buildMenu(*this, layout, [this](QAction& action, const Record& bar) {
            if (bar["nombre"].trimmed().startsWith("Salir"))
                connect(&action, &QAction::triggered, this, [this] { end(m_screenName); });
            return true;
        });
    }

    void end(const QString& screenName)
    {
        // An empty name means that the preview has ended; a second call before the deletion does
        // nothing.
        if (objectName().isEmpty())
            return;
        discard();
        qApp->removeEventFilter(this);
        // The screen may be going because the main window is.
        if (!qobject_cast<QMainWindow*>(parent()))
            return;
        // Reached only while the parent is still a whole QMainWindow; during its base destructors
        // the cast above gives null.
        m_session.mainWindow->menuBar()->clear();
        if (auto* own = find<UserMenu>(m_session))
            own->putOnMenuBar();
        // Another screen's name ends the preview too, but enables nothing.
        if (screenName == m_screenName)
            m_enableScreen();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!isKey || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape ||
            QApplication::activePopupWidget() || QApplication::activeModalWidget())
            return false;
        event->accept();
        // ShortcutOverride comes first and only claims the key. Ending there would remove the
        // filter, and the KeyPress that follows would reach the screen.
        if (event->type() == QEvent::KeyPress)
            end(m_screenName);
        return true;
    }

    QString m_screenName;
    std::function<void()> m_enableScreen;
};

// Each template row comes with whether the user's own copy grants it.
const char* const titlesOfUser = R"(
    SELECT t.*, u.estado = 1 AS concedido
      FROM users_menu t
      LEFT JOIN users_menu u ON (u.cuser_id, u.cmenu_id, u.titulo, u.titulo_sec)
                              = (:usuario, t.cmenu_id, t.titulo, t.titulo_sec)
     WHERE t.cuser_id = :plantilla AND t.cmenu_id = :menu AND t.estado = 1
     ORDER BY t.orden NULLS FIRST, t.titulo, t.titulo_sec)";

// A user without a copy of the row has a null u.estado: under title 01 the OR still gives true,
// under 02 it gives null.
const char* const barsOfUser = R"(
    SELECT t.*, t.titulo = '01' OR u.estado = 1 AS concedido
      FROM users_opcion t
      LEFT JOIN users_opcion u ON (u.cuser_id, u.cmenu_id, u.titulo, u.titulo_sec, u.opcion)
                                = (:usuario, t.cmenu_id, t.titulo, t.titulo_sec, t.opcion)
     WHERE t.cuser_id = :plantilla AND t.cmenu_id = :menu AND t.estado = 1
     ORDER BY t.orden NULLS FIRST, t.opcion)";

bool readRows(Session& session, const QString& adapter, const QString& sql, std::vector<Record>& rows)
{
    try {
        for (Record row : session.GoConnDataSource.query(
                 sql,
                 {{"plantilla", templateUser}, {"usuario", session.gcuserid}, {"menu", session.gcmenu_id}}))
            rows.push_back(std::move(row));
        return true;
    } catch (const db::Error& failure) {
        session.messenger.fillFailed(adapter, failure);
        return false;
    }
}

} // namespace

bool ver_perfil_new(Session& session, const CommandRegistry& commands)
{
    // The old menu goes before the rows are read, so after a failure the end of a preview can't
    // bring it back.
    session.mainWindow->menuBar()->clear();
    if (auto* former = MenuHolder::find<UserMenu>(session))
        former->discard();

    const auto granted = [](const Record& row) { return row["concedido"].flag(); };
    MenuLayout layout{.showsTitle = granted, .showsBar = granted};
    if (!readRows(session, "Cusers_menu", titlesOfUser, layout.titles) ||
        !readRows(session, "Cusers_opcion", barsOfUser, layout.bars))
        return false;

    auto* menu = new UserMenu(session, commands);
    menu->build(layout);
    menu->putOnMenuBar();
    return true;
}

bool previewMenu(Session& session, const MenuLayout& layout, QWidget& screen, const QString& name,
                 std::function<void()> enableScreen)
{
    // Previews share one object name, so find could not tell two apart.
    if (MenuHolder::find<MenuPreview>(session)) {
        session.messenger.warning("Ya se está mostrando otro menú. Pulse Esc para terminarlo.");
        return false;
    }
    auto* preview = new MenuPreview(session, screen, name, std::move(enableScreen));
    preview->build(layout);
    preview->putOnMenuBar();
    session.mainWindow->activateWindow();
    return true;
}

void VK_MENU_DEFAUL(Session& session, const QString& name)
{
    if (auto* preview = MenuHolder::find<MenuPreview>(session))
        preview->end(name);
}

} // namespace vask
