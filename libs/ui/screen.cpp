#include "ui/screen.h"

#include "ui/icons.h"
#include "ui/work_area.h"

#include <QtWidgets>

namespace vask {
namespace {

constexpr QSize largestScreen(1340, 690);

QWidget* parentFor(const Opener& opener)
{
    return opener.screen ? static_cast<QWidget*>(opener.screen) : opener.session.mainWindow.data();
}

Control* controlOf(QWidget* widget)
{
    for (; widget && !widget->isWindow() && !dynamic_cast<Screen*>(widget); widget = widget->parentWidget())
        if (auto* control = dynamic_cast<Control*>(widget))
            return control;
    return nullptr;
}

bool isUsable(const QWidget* widget)
{
    return widget && widget->isEnabled() && widget->isVisibleTo(widget->window());
}

/// An access key that nothing took, as that of a disabled button, would type its letter over the box's text.
bool isIdleAccessKey(const QKeyEvent& key)
{
    return key.modifiers() == Qt::AltModifier && !key.text().isEmpty() && key.text()[0].isLetter();
}

void turnPagesTo(QWidget& widget)
{
    for (QWidget* holder = &widget; !holder->isWindow(); holder = holder->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(holder))
            for (int page = 0; page < pages->count(); ++page)
                if (pages->widget(page)->isAncestorOf(&widget))
                    pages->setCurrentIndex(page);
}

Screen* prepare(const Opener& opener, const std::function<Screen*()>& create)
{
    try {
        return create();
    } catch (const std::exception& failure) {
        opener.session.messenger.preparationFailed("Apertura de la pantalla", failure);
        return nullptr;
    }
}

} // namespace

Screen::Screen(Opener opener, const QString& name, const QString& title)
    : Panel(*this, opener.session, parentFor(opener)),
      cursors(opener.screen ? &opener.screen->cursors : nullptr), m_opener(opener.screen)
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowIcon(windowIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && isAncestorOf(now))
            m_caret = now;
    });
}

Screen::~Screen()
{
    m_state = State::Closed;
    session.screens.removeAll(this);
    // The controls go while this is still a Screen that they can ask.
    hide();
    while (auto* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

void Screen::present()
{
    m_state = State::Open;
    session.screens << this;
    guard([this] {
        refresh();
        place();
        m_host = window()->windowHandle();
        m_host->installEventFilter(this);
        bringToFront();
        if (m_firstFocus && isUsable(&m_firstFocus->widget()))
            m_firstFocus->focus();
        else
            stepFrom(nullptr, true);
        holdKeyboard();
        opened();
    });
}

/// A modeless screen opens in the main window's work area, over the frame of its opener. A modal one, and
/// what it opens, is a window on top of its opener, kept to the work area, so that none covers the main
/// window's bars.
void Screen::place()
{
    QSize wanted = testAttribute(Qt::WA_Resized)
                       ? size()
                       : sizeHint()
                             .boundedTo(largestScreen)
                             .expandedTo({fontMetrics().horizontalAdvance(windowTitle()) + 120, 0});
    WorkArea* area = WorkArea::of(session);
    QWidget* over = m_opener ? &m_opener->frame() : nullptr;
    // Over a modal opener, a modeless screen is a window too, or the opener would hide it.
    if (area && !m_modalLoop && (!m_opener || m_opener->m_frame)) {
        m_frame = &area->host(*this, wanted,
                              over && over->parentWidget() == area->viewport() ? over : nullptr, m_closeBox);
        connect(area, &QMdiArea::subWindowActivated, this,
                [this](const QMdiSubWindow* active) { noteActivation(active == m_frame && isActive()); });
        m_frame->show();
        return;
    }

    // The window system adds a title bar above what is placed.
    constexpr int titleBar = 30;
    QRect room = screen()->availableGeometry();
    if (area && area->isVisible())
        room = QRect(area->viewport()->mapToGlobal(QPoint()), area->viewport()->size())
                   .adjusted(0, 0, 0, -titleBar);
    const QWidget* behind = over && over->isVisible()                                ? over
                            : parentWidget() && parentWidget()->isVisible() && !area ? parentWidget()
                                                                                     : nullptr;
    if (!testAttribute(Qt::WA_Resized))
        resize(area ? wanted.boundedTo(room.size()) : wanted);
    QRect placed(QPoint(), size());
    placed.moveCenter(behind ? QRect(behind->mapToGlobal(QPoint()), behind->size()).center() : room.center());
    if (area) {
        placed.moveTop(std::min(placed.top(), room.bottom() + 1 - placed.height()));
        placed.moveLeft(std::min(placed.left(), room.right() + 1 - placed.width()));
        placed.moveTop(std::max(placed.top(), room.top()));
        placed.moveLeft(std::max(placed.left(), room.left()));
    } else {
        placed.translate(0, -15);
    }
    if (!testAttribute(Qt::WA_Moved))
        move(std::max(placed.left(), 0), std::max(placed.top(), 0));
    show();
}

QWidget& Screen::frame()
{
    return m_frame ? *static_cast<QWidget*>(m_frame) : *this;
}

bool Screen::isActive() const
{
    if (!m_frame)
        return isActiveWindow();
    const QMdiArea* area = m_frame->mdiArea();
    return window()->isActiveWindow() && area && area->currentSubWindow() == m_frame && m_frame->isVisible();
}

void Screen::bringToFront()
{
    if (!m_frame) {
        raise();
        activateWindow();
        return;
    }
    if (QMdiArea* area = m_frame->mdiArea())
        area->setActiveSubWindow(m_frame);
    window()->activateWindow();
    restoreCaret();
}

/// Qt forgets where the caret was in a frame that lost the keyboard to the menu, or to another frame, so
/// the screen puts it back itself: where the clerk left it, or else on the first stop that can take it.
void Screen::restoreCaret()
{
    const QWidget* focused = window()->focusWidget();
    if (!isOpen() || (focused != this && isAncestorOf(focused)))
        return;
    if (isUsable(m_caret) && m_caret != this)
        m_caret->setFocus();
    else
        stepFrom(nullptr, true);
    holdKeyboard();
}

/// With nothing to type into, the screen itself takes the keys, so that its hot keys and Esc still work.
/// The main window's own focus counts, not the application's: while another window is active, as a box
/// that is closing, the caret placed in the screen stays where it is.
void Screen::holdKeyboard()
{
    const QWidget* focused = window()->focusWidget();
    const bool current = m_frame && m_frame->mdiArea() && m_frame->mdiArea()->currentSubWindow() == m_frame;
    if (current && isOpen() && focused != this && !isAncestorOf(focused))
        setFocus();
}

/// Runs activated() each time the keyboard comes to the screen, and keeps the open screens in the order
/// in which they had it.
void Screen::noteActivation(bool active)
{
    if (!isOpen() || std::exchange(m_active, active) == active)
        return;
    if (!active) {
        deactivated();
        return;
    }
    session.screens.move(session.screens.indexOf(this), session.screens.size() - 1);
    if (m_frame)
        restoreCaret();
    if (m_busy == 0)
        guard([this] { activated(); });
}

/// To the screen that had the keyboard before, or to the main window when none is left, so that the next
/// key goes where the clerk sees the caret.
void Screen::handKeyboardBack()
{
    if (!session.screens.isEmpty()) {
        session.screens.last()->bringToFront();
    } else if (session.mainWindow && session.mainWindow->isVisible()) {
        session.mainWindow->activateWindow();
        if (QWidget* focused = session.mainWindow->focusWidget(); focused && !focused->isVisible())
            focused->clearFocus();
    } else if (parentWidget() && parentWidget()->isVisible()) {
        parentWidget()->activateWindow();
    }
}

void Screen::finish(const Value& result)
{
    if (m_state == State::Preparing)
        throw Refusal();
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    m_result = result;
    for (Screen* other : QList(session.screens))
        if (other->m_opener == this)
            other->finish();
    try {
        closing();
        cursors.leaveRows();
    } catch (const std::exception& failure) {
        say.error(failure);
    }

    session.screens.removeAll(this);
    m_active = false;
    hide();
    if (m_frame)
        m_frame->hide();
    handKeyboardBack();
    if (m_modalLoop)
        m_modalLoop->quit();
    else if (m_busy == 0)
        deleteLater();
}

bool Screen::guard(const Action& action)
{
    if (!isOpen())
        return false;
    bool done = false;
    ++m_busy;
    try {
        action();
        done = true;
    } catch (const std::exception& failure) {
        say.error(failure);
    }
    refresh();
    if (--m_busy == 0) {
        say.endProgress();
        followFocus();
        // Only now is none of this screen's code waiting further up the stack.
        if (m_state == State::Closed && !m_modalLoop)
            deleteLater();
    }
    return done;
}

void Screen::refresh()
{
    if (!isOpen() || m_refreshing)
        return;
    try {
        const QScopedValueRollback refreshing(m_refreshing, true);
        for (Control* control : QList(m_controls))
            control->display();
    } catch (const std::exception& failure) {
        // The next refresh would fail alike, and the boxes would never end.
        if (!std::exchange(m_refreshFailed, true))
            say.error(failure);
    }
}

void Screen::refreshLater()
{
    if (std::exchange(m_refreshQueued, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        guard([] {});
    });
}

bool Screen::leaveCurrent()
{
    if (!m_current || m_leaving || session.GLSalir || !isUsable(&m_current->widget()))
        return isOpen();
    const QScopedValueRollback leaving(m_leaving, true);
    bool passed = false;
    const int said = say.shown();
    guard([&] { passed = m_current->leave(); });
    if (!passed && isOpen() && say.shown() == said)
        say.warning(valorIncorrecto);
    return passed && isOpen();
}

void Screen::moveOn(bool forward)
{
    guard([&] {
        QWidget* from = m_current ? &m_current->widget() : focusWidget();
        const int requests = m_focusRequests;
        if (leaveCurrent() && m_focusRequests == requests)
            stepFrom(from, forward);
    });
}

void Screen::moveOnByItself(const QWidget& from)
{
    const int said = say.shown();
    const int dialogs = m_dialogsClosed;
    moveOn();
    // A message or a dialog on the way has taken keys of its own, and the clerk starts afresh.
    const bool interrupted = say.shown() != said || m_dialogsClosed != dialogs;
    m_movedTo = !interrupted && focusWidget() != &from ? focusWidget() : nullptr;
}

bool Screen::confirmsMove(const QWidget& widget, const QKeyEvent& key)
{
    if (std::exchange(m_movedTo, nullptr) != &widget)
        return false;
    const bool confirming =
        key.key() == Qt::Key_Tab || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return confirming && !(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

void Screen::stepFrom(QWidget* widget, bool forward)
{
    const QWidgetList stops = tabStops(*this);
    const qsizetype count = stops.size();
    qsizetype at = stops.indexOf(widget);
    if (at < 0 && !forward)
        at = 0;
    for (qsizetype tried = 0; tried < count; ++tried) {
        at = (at + (forward ? 1 : count - 1)) % count;
        if (isUsable(stops[at]))
            return stops[at]->setFocus();
    }
}

bool Screen::focusNextPrevChild(bool next)
{
    stepFrom(focusWidget(), next);
    return true;
}

void Screen::focus(Control& control)
{
    ++m_focusRequests;
    if (m_state == State::Preparing) {
        m_firstFocus = &control;
        return;
    }
    refresh();
    turnPagesTo(control.widget());
    if (!isUsable(&control.widget()))
        return;
    control.widget().setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(&control.widget()))
        box->selectAll();
}

/// The clerk enters a control only once the running action is over, so that the places through which Qt
/// passes the focus while boxes are being disabled do not count as entered.
void Screen::followFocus()
{
    if (m_busy > 0 || m_refreshing || !isOpen())
        return;
    if (!isUsable(focusWidget())) {
        const QScopedValueRollback busy(m_busy, 1);
        stepFrom(focusWidget(), true);
        // Qt drops the caret when a panel that holds it is disabled, and there may be nowhere to go.
        holdKeyboard();
    }
    Control* focused = isUsable(focusWidget()) ? controlOf(focusWidget()) : nullptr;
    if (std::exchange(m_current, focused) != focused)
        guard([&] {
            if (focused)
                focused->enter();
        });
}

void Screen::forget(Control& control)
{
    m_controls.removeAll(&control);
    if (m_current == &control)
        m_current = nullptr;
}

Value Screen::Ayuda(const Value& value, const QString&)
{
    say.flash("Campo no necesita ayuda");
    return value;
}

void Screen::hotKey(const QKeySequence& key, Action action)
{
    auto* shortcut = new QShortcut(key, this, [this, action = std::move(action)] {
        if (leaveCurrent())
            guard(action);
    });
    shortcut->setAutoRepeat(false);
}

void Screen::allowCloseBox()
{
    m_closeBox = true;
    setWindowFlag(Qt::WindowCloseButtonHint);
}

void Screen::cancel()
{
    for (Control* control : std::as_const(m_controls))
        if (auto* button = dynamic_cast<bccommandbutton*>(control); isUsable(button) && button->isCancel())
            return button->click();
    if (m_closeBox)
        finish();
}

bool Screen::event(QEvent* event)
{
    if (event->type() == QEvent::Close && isOpen()) {
        event->ignore();
        cancel();
        return true;
    }
    // Inside the work area these come when the main window gains or loses the keyboard.
    if (event->type() == QEvent::WindowActivate)
        noteActivation(isActive());
    if (event->type() == QEvent::WindowDeactivate)
        noteActivation(false);
    // The main window's own keys, as the edit toolbar's Esc, give way to the screen that has the keyboard.
    if (event->type() == QEvent::ShortcutOverride && m_frame) {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
            key.accept();
            return true;
        }
    }
    return Panel::event(event);
}

/// Sees the input before any control does: a mouse press before Qt moves the focus, so that the box being
/// left can still refuse.
bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_host || QApplication::activePopupWidget() || !isOpen())
        return false;
    // The main window's input is seen by every screen in it; each takes only what comes to it.
    if (event->type() == QEvent::KeyPress) {
        if (!isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != this)
            return false;
        return isIdleAccessKey(*static_cast<QKeyEvent*>(event));
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    QWidget* target = window()->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (!target || !isAncestorOf(target))
        return false;
    while (target && target != this && !(target->isEnabled() && target->focusPolicy() & Qt::ClickFocus))
        target = target->parentWidget();
    if (!target || target == this || controlOf(target) == m_current)
        return false;
    // A click into a screen that has not the keyboard only brings it forward.
    if (!isActive())
        return false;
    const int requests = m_focusRequests;
    return !leaveCurrent() || m_focusRequests != requests;
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat())
        return cancel();
    if (!session.mainWindow || QApplication::activeModalWidget())
        return;
    const bool toMainWindow = (event->key() == Qt::Key_F10 && !event->modifiers()) ||
                              ((event->key() == Qt::Key_F6 || event->key() == Qt::Key_Tab) &&
                               event->modifiers() == Qt::ControlModifier);
    if (!toMainWindow)
        return;
    // Inside the main window at once, so that the keys typed after it go where it leads.
    if (m_frame)
        return void(QApplication::sendEvent(session.mainWindow, event));
    if (event->key() == Qt::Key_F10)
        session.mainWindow->activateWindow();
    QApplication::postEvent(session.mainWindow, event->clone());
}

Value runModalScreen(Opener opener, const std::function<Screen*()>& create)
{
    const std::unique_ptr<Screen> screen(prepare(opener, create));
    if (!screen)
        return {};
    QEventLoop loop;
    screen->m_modalLoop = &loop;
    screen->setWindowModality(Qt::ApplicationModal);
    screen->present();
    if (screen->isOpen())
        loop.exec(QEventLoop::DialogExec);
    screen->finish();
    if (opener.screen)
        ++opener.screen->m_dialogsClosed;
    return screen->m_result;
}

Screen* openModelessScreen(Opener opener, const std::function<Screen*()>& create)
{
    Screen* screen = prepare(opener, create);
    if (screen)
        screen->present();
    return screen && screen->isOpen() ? screen : nullptr;
}

void closeAllScreens(Session& session)
{
    for (Screen* screen : QList(session.screens))
        screen->finish();
}

} // namespace vask
