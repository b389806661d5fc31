#include "ui/screen.h"

#include "ui/icons.h"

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
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (auto* control = dynamic_cast<Control*>(widget))
            return control;
    return nullptr;
}

bool isUsable(const QWidget* widget)
{
    return widget && widget->isEnabled() && widget->isVisibleTo(widget->window());
}

/// On a Spanish keyboard the keypad's decimal key gives a comma, which an amount would drop: 12,50 as 1250.
bool isKeypadComma(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Comma && key.modifiers() & Qt::KeypadModifier;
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
    setWindowIcon(picture("vask.ico"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
        if (!testAttribute(Qt::WA_Resized))
            resize(sizeHint()
                       .boundedTo(largestScreen)
                       .expandedTo({fontMetrics().horizontalAdvance(windowTitle()) + 120, 0}));
        const QWidget* behind = parentWidget() && parentWidget()->isVisible() ? parentWidget() : nullptr;
        const QPoint corner =
            (behind ? behind->geometry() : screen()->availableGeometry()).center() - rect().center();
        if (!testAttribute(Qt::WA_Moved))
            move(std::max(corner.x(), 0), std::max(corner.y() - 15, 0));
        show();
        windowHandle()->installEventFilter(this);
        activateWindow();
        if (m_firstFocus && isUsable(&m_firstFocus->widget()))
            m_firstFocus->focus();
        else
            stepFrom(nullptr, true);
        opened();
    });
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
    hide();
    if (parentWidget() && parentWidget()->isVisible())
        parentWidget()->activateWindow();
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
    guard([&] { passed = m_current->leave(); });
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
    if (event->type() == QEvent::WindowActivate && isOpen() && QApplication::activeWindow() == this) {
        session.screens.move(session.screens.indexOf(this), session.screens.size() - 1);
        if (m_busy == 0)
            guard([this] { activated(); });
    }
    return Panel::event(event);
}

/// Sees the input before any control does: a mouse press before Qt moves the focus, so that the box being
/// left can still refuse.
bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::KeyPress &&
        !QApplication::activePopupWidget()) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, Qt::KeypadModifier, ".");
        return isKeypadComma(key) ? QApplication::sendEvent(watched, &point) : isIdleAccessKey(key);
    }
    if (watched != windowHandle() || QApplication::activePopupWidget() ||
        (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
        return false;
    QWidget* target = childAt(static_cast<QMouseEvent*>(event)->pos());
    while (target && target != this && !(target->isEnabled() && target->focusPolicy() & Qt::ClickFocus))
        target = target->parentWidget();
    if (!target || target == this || controlOf(target) == m_current)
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
    if (event->key() == Qt::Key_F10 && !event->modifiers()) {
        session.mainWindow->activateWindow();
        QApplication::postEvent(session.mainWindow, event->clone());
    } else if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::ControlModifier) {
        QApplication::postEvent(session.mainWindow, event->clone());
    }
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
