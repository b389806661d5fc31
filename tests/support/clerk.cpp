/*
 * Works the program's windows as a person would, and records what the program says meanwhile. The
 * lookups of Clerk start from findFront, so a step acts on whatever window the step before left in
 * front; the step then becomes key and mouse events that run through act. What can't be done, such
 * as using a disabled button, throws with a text that names the control. RecordingMessenger stands
 * in for the message boxes and answers from a prepared list, and ScreenTest builds the main
 * window, the session and the menu for them.
 */
#include "support/clerk.h"

#include "prgs/main_menu.h"
#include "prgs/menu_layout.h"
#include "ui/work_area.h"

#include <QTest>
#include <QtWidgets>

namespace vask::test {
namespace {

// As it doesn't return, it can end a function that owes its caller a reference, such as
// frontWindow.
[[noreturn]] void fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

// Qt marks the shortcut letter of a caption with an ampersand, so "&Buscar" is looked up as
// "Buscar".
QString plain(QString text)
{
    return text.remove('&');
}

/// The screen in the main window's work area that has the keyboard, or else the window itself.
QWidget* inside(QWidget* window)
{
    // A window without a work area, or whose current screen is hidden or no longer open, is itself
    // the answer. Null gives null.
    const auto* area = window ? window->findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const QMdiSubWindow* frame = area ? area->currentSubWindow() : nullptr;
    if (auto* screen = frame && frame->isVisible() ? dynamic_cast<Screen*>(frame->widget()) : nullptr;
        screen && screen->isOpen())
        return screen;
    return window;
}

/// The screen or window that holds the widget: what the clerk sees as one window.
const QWidget* holderOf(const QWidget* widget)
{
    // A screen inside the work area is no window to Qt, so the climb has to stop at either of the
    // two.
    while (widget && !widget->isWindow() && !dynamic_cast<const Screen*>(widget))
        widget = widget->parentWidget();
    return widget;
}

/// Offscreen there is no window manager to activate the window underneath when one goes away.
QWidget* findFront()
{
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && active->windowType() != Qt::Popup)
        return inside(active);
    // A modal screen is left to the loop below, which knows how to find the last of its session's
    // screens.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !dynamic_cast<Screen*>(modal))
        return modal;
    QWidget* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        // The open screen leads to its session, and the last one in that list is in front,
        // whichever was met first here.
        if (const auto* screen = dynamic_cast<Screen*>(window); screen && screen->isOpen())
            return screen->session.screens.last();
        // With no open screen among the windows, the last visible one of the list is taken.
        found = window;
    }
    return inside(found);
}

QMenu* openPopupMenu()
{
    // Null when nothing pops up, and also when the popup is no menu, such as the list of a combo
    // box.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QTableView& tableOf(QWidget& widget)
{
    // The cast of a reference throws when the widget is no table, so callers need no check for
    // null.
    return dynamic_cast<QTableView&>(widget);
}

QPoint centreOfCell(QTableView& table, int row, int column)
{
    const QModelIndex index = table.model()->index(row, column);
    if (!index.isValid())
        fail(QString("%1 has no cell %2, %3").arg(table.objectName()).arg(row).arg(column));
    // The rectangle is given in the viewport as it is scrolled now, so a cell out of sight must be
    // brought in first or the click would miss the table.
    table.scrollTo(index);
    return table.visualRect(index).center();
}

/// The window that this one lies over, when that is in sight.
QWidget* beneath(const QWidget& window)
{
    // Null for a window with no parent or with a hidden one, which ends the walk down in
    // picture().
    QWidget* under = window.isWindow() && window.parentWidget() ? window.parentWidget()->window() : nullptr;
    return under && under->isVisible() ? under : nullptr;
}

} // namespace

void Clerk::act(std::function<void()> action)
{
    // Runs the action, then looks for the front window anew, since the action may have opened or
    // closed one. If another window is active, the front one is activated in a turn of its own. An
    // open popup holds this back.
    m_stage.act(std::move(action));
    QWidget* window = findFront() ? findFront()->window() : nullptr;
    if (window && window != QApplication::activeWindow() && !QApplication::activePopupWidget())
        m_stage.act([window] { window->activateWindow(); });
}

void Clerk::waitUntil(const std::function<bool()>& condition)
{
    // The condition is tested before the clock, so one already met passes at once. Each further
    // turn lets the program work through act, for two minutes at most.
    for (const QDeadlineTimer patience(120'000); !condition(); act([] { QThread::yieldCurrentThread(); }))
        if (patience.hasExpired())
            fail("What the test waits for never happened");
}

QWidget& Clerk::frontWindow() const
{
    if (QWidget* window = findFront())
        return *window;
    fail("No window is open");
}

QString Clerk::front() const
{
    return findFront() ? findFront()->objectName() : QString();
}

QWidget& Clerk::widget(const QString& name) const
{
    // Remembers a match that can't be used now, in case no usable one turns up. A visible but
    // disabled control is preferred to a hidden one, so that callers can still ask about its state
    // and its text.
    QWidget* hidden = nullptr;
    for (QWidget* child : frontWindow().findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QAbstractButton*>(child);
        const bool named = sameName(child->objectName(), name) ||
                           (button && (plain(button->text()) == name || button->toolTip() == name));
        // The main window also contains the widgets of screens in its work area, and those belong
        // to another holder.
        if (!named || holderOf(child) != &frontWindow())
            continue;
        if (child->isVisible() && child->isEnabled())
            return *child;
        if (!hidden || child->isVisible())
            hidden = child;
    }
    if (!hidden)
        fail(QString("%1 has no '%2'").arg(front(), name));
    return *hidden;
}

QWidget& Clerk::usable(const QString& name) const
{
    // widget() also returns hidden and disabled controls, so whatever acts on a control comes
    // through here first.
    if (!visible(name) || !enabled(name))
        fail(QString("'%1' of %2 is hidden or disabled").arg(name, front()));
    return widget(name);
}

void Clerk::sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    const QWidget* popup = QApplication::activePopupWidget();
    // The keys go to the window and not to a widget, so Qt itself finds who has the focus. An open
    // popup gets them first. The press may close the window, and the guarded pointer then keeps
    // the release from reaching a deleted one.
    const QPointer<QWindow> window = (popup ? *popup : *frontWindow().window()).windowHandle();
    for (const bool down : {true, false})
        act([=] {
            if (window && window->isVisible())
                QTest::simulateEvent(window, down, key, modifiers, text, false);
        });
}

void Clerk::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The space bar also needs its character, or a text box would receive a key that writes
    // nothing.
    sendKey(key, key == Qt::Key_Space ? " " : "", modifiers);
}

void Clerk::type(const QString& keys)
{
    for (const QChar c : keys) {
        if (c == '\n' || c == '\t')
            press(c == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            sendKey(c.toUpper().unicode(), c, {});
    }
}

void Clerk::type(const QString& box, const QString& keys)
{
    // Clicks just when the focus is elsewhere. The focus is then checked again, because the box
    // being left may hold on to it and the keys would land there.
    if (!usable(box).hasFocus())
        click(box);
    if (!usable(box).hasFocus())
        fail(QString("The focus stayed in '%1' and did not go to '%2'").arg(focused(), box));
    // Selects and deletes what the box holds, so that the new text replaces the old and isn't
    // added to it.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(keys);
}

void Clerk::clickAt(QWidget& widget, QPoint point, Qt::MouseButton button)
{
    const QPointer<QWindow> window = widget.window()->windowHandle();
    // Worked out before the press, which may move or destroy the widget. The release is dropped if
    // the window has gone meanwhile.
    const QPoint where = widget.mapTo(widget.window(), point);
    act([=] { QTest::mousePress(window, button, {}, where); });
    act([=] {
        if (window)
            QTest::mouseRelease(window, button, {}, where);
    });
}

void Clerk::click(const QString& name)
{
    QWidget& target = widget(name);
    // The page of a tab widget lies in an inner stack, hence the two steps up. A page that isn't
    // current is hidden and would fail as unusable, so its name clicks its tab.
    if (auto* pages = qobject_cast<QTabWidget*>(target.parentWidget()->parentWidget());
        pages && pages->indexOf(&target) >= 0)
        return clickAt(*pages->tabBar(), pages->tabBar()->tabRect(pages->indexOf(&target)).center());
    // Stays within 8 pixels of the left edge, where a check box has its mark: one stretched wider
    // than its caption doesn't react to a click in its empty middle.
    clickAt(usable(name), {std::min(target.width() / 2, 8), target.height() / 2});
}

void Clerk::choose(const QString& list, const QString& text)
{
    auto& combo = dynamic_cast<QComboBox&>(usable(list));
    // Takes the first entry that contains the text, so a part of it is enough if no earlier entry
    // has it too.
    const int index = combo.findText(text, Qt::MatchContains);
    if (index < 0)
        fail(QString("'%1' does not list '%2'").arg(list, text));
    if (combo.hasFocus())
        press(Qt::Key_Space);
    else
        click(list);
    if (!combo.view()->isVisible())
        fail(QString("The focus stayed in '%1' and did not go to '%2'").arg(focused(), list));
    // Marks the entry in the open list and confirms it with Return, so the combo reports the
    // choice as one made by the user.
    combo.view()->setCurrentIndex(combo.model()->index(index, 0));
    press(Qt::Key_Return);
}

void Clerk::clickCell(const QString& grid, int row, int column)
{
    QTableView& table = tableOf(usable(grid));
    clickAt(*table.viewport(), centreOfCell(table, row, column));
}

void Clerk::doubleClickCell(const QString& grid, int row, int column)
{
    clickCell(grid, row, column);
    // The first click takes the usual road. The second is sent straight to the viewport as a
    // double click, so nothing depends on the time between the two.
    QTableView& table = tableOf(usable(grid));
    const QPoint where = centreOfCell(table, row, column);
    act([&table, where] {
        QMouseEvent second(QEvent::MouseButtonDblClick, where, table.viewport()->mapToGlobal(where),
                           Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(table.viewport(), &second);
    });
}

bool Clerk::openMenu(const QString& grid)
{
    QTableView& table = tableOf(usable(grid));
    // Without the focus the menu is opened with the right button, 4 pixels from the left edge on
    // the current row, or near the top if there is none. With the focus it is opened from the
    // keyboard, so both roads get used.
    if (!table.hasFocus()) {
        const int row = currentRow(grid);
        clickAt(*table.viewport(), {4, row < 0 ? 4 : centreOfCell(table, row, 0).y()}, Qt::RightButton);
    } else {
        press(Qt::Key_F10, Qt::ShiftModifier);
    }
    return openPopupMenu();
}

void Clerk::chooseFromMenu(const QString& grid, const QString& entry)
{
    openMenu(grid);
    chooseEntry(entry);
}

void Clerk::chooseEntry(const QString& entry)
{
    // A disabled entry counts as missing. With no menu open the list is empty, and the same
    // failure follows.
    QMenu* menu = openPopupMenu();
    for (QAction* action : menu ? menu->actions() : QList<QAction*>())
        if (plain(action->text()) == entry && action->isEnabled()) {
            menu->setActiveAction(action);
            return press(Qt::Key_Return);
        }
    fail(QString("No open menu offers '%1'").arg(entry));
}

QStringList Clerk::menuOf(const QString& grid)
{
    if (!openMenu(grid))
        return {};
    QStringList entries;
    // Disabled entries are given in parentheses and separators are left out. The menu is closed
    // again with Escape, so that asking leaves nothing open.
    for (const QAction* action : openPopupMenu()->actions())
        if (!action->isSeparator())
            entries << (action->isEnabled() ? plain(action->text()) : '(' + plain(action->text()) + ')');
    press(Qt::Key_Escape);
    return entries;
}

QString Clerk::focused() const
{
    const QWidget* widget = frontWindow().focusWidget();
    // The focus may be on an inner part of a control, such as the editor of a combo box, which has
    // no name or one that starts with qt_. The climb ends at the control that the screen has
    // named.
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

QString Clerk::text(const QString& name) const
{
    const QWidget& control = widget(name);
    // The first property that the control has wins, so a combo box gives its current text and a
    // group box its title. Ampersands are removed from buttons alone, since in a text box they are
    // part of what was written.
    for (const char* property : {"plainText", "currentText", "text", "title"})
        if (const QVariant shown = control.property(property); shown.isValid())
            return qobject_cast<const QAbstractButton*>(&control) ? plain(shown.toString())
                                                                  : shown.toString();
    fail(QString("'%1' shows no text").arg(name));
}

QString Clerk::texts(const QStringList& names) const
{
    QStringList shown;
    for (const QString& name : names)
        shown << text(name);
    return shown.join('|');
}

QStringList Clerk::gridRows(const QString& grid) const
{
    const QAbstractItemModel& model = *tableOf(widget(grid)).model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            // A cell that can be ticked shows its tick and not its text, and a half tick counts as
            // ticked. A row reads like "1|[x]|ANA".
            const QVariant tick = model.index(row, column).data(Qt::CheckStateRole);
            cells << (!tick.isValid() ? model.index(row, column).data().toString()
                      : tick.toInt()  ? "[x]"
                                      : "[ ]");
        }
        rows << cells.join('|');
    }
    return rows;
}

int Clerk::currentRow(const QString& grid) const
{
    return tableOf(widget(grid)).currentIndex().row();
}

void Clerk::takePicture(const QString& name)
{
    QWidget& window = frontWindow();
    const auto* frame = qobject_cast<const QMdiSubWindow*>(window.parentWidget());
    if (frame && frame->mdiArea()) {
        // The main window takes whatever screen it is given; a screen is whole inside its work area.
        const QRect area = frame->mdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(frame->geometry()))
            << front().toStdString() << " does not fit the work area: " << frame->width() << " x "
            << frame->height() << " in " << area.width() << " x " << area.height();
        // Below this size a layout has to squeeze its controls, so a screen must be at least as
        // large both ways.
        const QSize least = window.minimumSizeHint();
        EXPECT_TRUE(window.width() >= least.width() && window.height() >= least.height())
            << front().toStdString() << " is squeezed below its layout: " << window.width() << " x "
            << window.height() << " for " << least.width() << " x " << least.height();
    } else if (window.frameGeometry().size() != window.screen()->availableSize()) {
        // A window that fills the screen is exempt. Others must fit a display of 1366 by 768 with
        // 60 kept free, so 708 is the greatest height.
        EXPECT_LE(window.width(), 1366) << front().toStdString();
        EXPECT_LE(window.height(), 768 - 60)
            << front().toStdString() << " leaves no room for a title and a task bar";
    }
    if (const auto* desk = qobject_cast<const QMainWindow*>(m_desk.data())) {
        EXPECT_TRUE(desk->menuBar()->isVisible() && !desk->menuBar()->actions().isEmpty())
            << "the picture of " << front().toStdString() << " would lack the menu bar";
    }
    // A screen is seen as the clerk sees it: inside the main window, under its bars.
    if (const QString folder = qEnvironmentVariable("VASK_PICTURES");
        !folder.isEmpty() && QDir().mkpath(folder))
        picture().save(QDir(folder).filePath((name.isEmpty() ? front() : name) + ".png"));
}

QPixmap Clerk::picture() const
{
    // Each window is drawn where it lies on the one at the bottom, whose picture this is.
    QWidget* bottom = frontWindow().window();
    QList<QWidget*> over;
    // Walks down from the front window and puts each one passed at the head of the list, which so
    // runs from the lowest to the highest. With box B over dialog A over the main window, the list
    // is A, B, and B is painted last.
    for (QWidget* under = beneath(*bottom); under; under = beneath(*bottom)) {
        over.prepend(bottom);
        bottom = under;
    }
    QPixmap picture = bottom->grab();
    QPainter painter(&picture);
    for (QWidget* window : over)
        painter.drawPixmap(window->mapToGlobal(QPoint()) - bottom->mapToGlobal(QPoint()), window->grab());
    return picture;
}

void Clerk::closeEverything()
{
    // The main window counts as nothing in front, so the rounds stop when it alone is left.
    const auto front = [this]() -> QWidget* {
        QWidget* window = findFront();
        return window != m_desk ? window : nullptr;
    };
    // Popups go first, then the front window. A screen is told to finish, and a window that
    // refuses to close is hidden. The rounds go on while the stage still waits, and their limit
    // keeps a window that reopens itself from holding the test for good.
    for (int round = 0; round < 50 && (front() || m_stage.isWaiting()); ++round)
        act([&] {
            QWidget* window = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : front();
            if (auto* screen = dynamic_cast<Screen*>(window))
                screen->finish();
            else if (window && !window->close())
                window->hide();
        });
    // Widgets that were to be deleted later go now, while what they refer to still exists.
    act([] { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
}

RecordingMessenger::~RecordingMessenger()
{
    // Looks just at the messages that the test has not taken, so a test that expects an error must
    // take it before it ends.
    for (const QString& text : take())
        if (text.startsWith("Número de Error") || text.startsWith(" Error : "))
            ADD_FAILURE() << "An error was shown that the test did not expect:\n" << text.toStdString();
}

Answer RecordingMessenger::present(const Message& message)
{
    all.push_back(message);
    // A message that waits for the clerk would keep the transaction and its locks open for as long
    // as nobody answers.
    if (message.waits() && m_connection && m_connection->transaction())
        ADD_FAILURE() << "Shown while a transaction was open: " << message.text.toStdString();
    if (message.waits() && m_advancing)
        ADD_FAILURE() << "Shown over a job's dialog that is still up: " << message.text.toStdString();
    if (message.buttons == Message::Buttons::Ok)
        return Answer::Ok;
    // Answers are used up in the order the test gave them. When none is left, the test fails and
    // Cancel lets the program go on.
    if (!answers.isEmpty())
        return answers.takeFirst();
    ADD_FAILURE() << "A question that the test has no answer for: " << message.text.toStdString();
    return Answer::Cancel;
}

bool RecordingMessenger::advance(const Advance& advance)
{
    if (advance.done < 1 || advance.done > advance.total)
        ADD_FAILURE() << "A job's dialog out of its range: " << advance.done << " of " << advance.total;
    // Noted before the count is compared: with cancelAt at 3 the first two calls return true and
    // the third returns false. Zero cancels nothing.
    advances << advance.text;
    m_advancing = true;
    return cancelAt == 0 || advances.size() < cancelAt;
}

QStringList RecordingMessenger::take(bool withProgress)
{
    QStringList texts;
    // m_taken moves past what was read, so a message is handed out once. Progress messages left
    // out of one call are passed over too, and a later call won't return them.
    for (; m_taken < all.size(); ++m_taken)
        if (withProgress || all[m_taken].kind != Message::Progress)
            texts << all[m_taken].text;
    return texts;
}

QString outline(const QWidget& menu)
{
    // Submenus are written inside parentheses after their title, by a call on the submenu, as in
    // "Archivo(Nuevo - Salir)".
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator() ? "-"
                    : action->menu()      ? action->text() + '(' + outline(*action->menu()) + ')'
                                          : action->text());
    return entries.join(' ');
}

void placeInTheTestUnit(Session& session)
{
    session.gcsec_ejec = unit;
    session.gcano_eje = session.gcano_aplicacion = workingYear;
    // Made once: a long print asks the time for every page.
    session.now = [moment = QDateTime(today, QTime(10, 30))] { return moment; };
}

// Builds the desk in the order its parts need: the unit and the user in the session, then the main
// window with its work area, then the edit window, which is given that session, and at last the
// menu, once its rows are in the tables.
ScreenTest::ScreenTest(Data data) : DatabaseTest(data)
{
    placeInTheTestUnit(session);
    session.gcuserid = "PRUEBA";
    session.gcmenu_id = "00";
    m_mainWindow->setObjectName("mainWindow");
    m_mainWindow->setCentralWidget(new WorkArea);
    session.mainWindow = m_mainWindow.get();
    m_desk = m_mainWindow.get();
    // Docks the edit toolbar and shows the window maximised, as the program does.
    m_editWindow = std::make_unique<formmanager>(session, m_deskCommands);
    // The clerk has the whole menu, as a unit's first supervisor is given it. Written on the session's
    // connection, whose reads of the menu then find the tables known to it, which halves the cost.
    const Record user{{"id", session.gcuserid}, {"menu", session.gcmenu_id}, {"plantilla", templateUser}};
    // Copies titles and options in a single statement. PostgreSQL carries out the INSERT inside
    // WITH even though the outer one doesn't read from it.
    connection->execute(R"(
        WITH titulos AS (
            INSERT INTO users_menu (cuser_id, cmenu_id, titulo, titulo_sec, tipo, estado)
            SELECT :id, cmenu_id, titulo, titulo_sec, tipo, 1
              FROM users_menu
             WHERE cuser_id = :plantilla AND cmenu_id = :menu AND upper(trim(tipo)) = 'MENU')
        INSERT INTO users_opcion (cuser_id, cmenu_id, titulo, titulo_sec, opcion, tipo, orden, estado)
        SELECT :id, cmenu_id, titulo, titulo_sec, opcion, tipo, orden, 1
          FROM users_opcion
         WHERE cuser_id = :plantilla AND cmenu_id = :menu)",
                        user);
    if (!ver_perfil_new(session, m_deskCommands))
        ADD_FAILURE() << "The clerk's menu could not be built";
    // Active, as the program's window is once shown, so that a box shown before any screen lies over it;
    // and at its maximised size, which comes only once the window system has answered.
    act([this] { m_mainWindow->activateWindow(); });
}

void ScreenTest::withoutDesk()
{
    // The edit window was set up on the main window and goes before it.
    m_editWindow.reset();
    m_mainWindow.reset();
}

} // namespace vask::test
