#pragma once

#include "base/text.h"
#include "ui/panel.h"

class QEventLoop;
class QMdiSubWindow;
class QWindow;

namespace vask {

/// Who opens a screen: another screen (or one of its panels), or the menu.
struct Opener {
    Opener(Session& session) : session(session) {}
    Opener(const Panel& panel) : session(panel.session), screen(&panel.owner()) {}

    Session& session;
    Screen* screen = nullptr;
};

/// A window of the application. Its constructor reads what it needs and lays it out; throwing there refuses
/// the opening. Every rule of its controls runs inside guard(), so a screen needs no try and no refresh.
class Screen : public Panel {
public:
    Screen(Opener opener, const QString& name, const QString& title);
    ~Screen() override;

    DataSession cursors;
    /// The last key pressed in a box; 0 on entering one. Both Enter keys are Qt::Key_Return.
    int lnlastkey = 0;

    Screen* opener() const { return m_opener; }
    bool isOpen() const { return m_state == State::Open; }
    /// Whether the keyboard is the screen's: its window, or its frame in the work area, is the active one.
    bool isActive() const;
    /// Raises the screen over the others and gives it the keyboard, where it last had the caret.
    void bringToFront();
    /// Where the screen is seen: its frame in the work area, or the screen itself.
    QWidget& frame();

    /// Closes the screen and those it opened. A modal screen hands the value back.
    void finish(const Value& result = {});

    /// Runs an action, shows what it throws, and refreshes. False when it threw or the screen is not open.
    bool guard(const Action& action);
    /// Asks every control for its value and conditions again.
    void refresh();
    void refreshLater();

    /// The control that the clerk is in.
    Control* current() const { return m_current; }
    /// Runs the current control's check; false when it refuses.
    bool leaveCurrent();
    /// As Tab: leaves the current control and goes to the next, unless its check has chosen where to go.
    void moveOn(bool forward = true);
    /// Counts calls of Control::focus, to tell whether a rule has placed the focus itself.
    int focusRequests() const { return m_focusRequests; }
    /// As moveOn, for a box that the clerk has filled: the Tab or Enter pressed next, in the place where it
    /// went, confirms that move and does not make another.
    void moveOnByItself(const QWidget& from);
    /// Counts the modal screens opened over this one that have closed again.
    int dialogsClosed() const { return m_dialogsClosed; }

    /// F1 in a box without a pick-list of its own asks Ayuda, when this is set.
    bool Permite_ayuda = false;
    /// Shows "Campo no necesita ayuda" and answers the value, so that a filled box is confirmed.
    virtual Value Ayuda(const Value& value, const QString& box);

protected:
    /// A key of the whole screen. The box or cell being edited is left first.
    void hotKey(const QKeySequence& key, Action action);
    /// Gives the window a close box, which presses the cancel button or else just closes. So does Esc.
    void allowCloseBox();

    /// Once, when the window has appeared.
    virtual void opened() {}
    /// Each time the keyboard comes to it.
    virtual void activated() {}
    /// Each time the keyboard leaves it for another screen, a box or the main window.
    virtual void deactivated() {}
    /// When it closes, however that came about. It cannot refuse.
    virtual void closing() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Control;
    friend Value runModalScreen(Opener, const std::function<Screen*()>&);
    friend Screen* openModelessScreen(Opener, const std::function<Screen*()>&);
    enum class State { Preparing, Open, Closed };

    void present();
    void cancel();
    void focus(Control& control);
    void stepFrom(QWidget* widget, bool forward);
    void followFocus();
    /// True for the key that confirms a move that a full box made by itself; every key ends the wait.
    bool confirmsMove(const QWidget& widget, const QKeyEvent& key);
    void forget(Control& control);
    void place();
    void noteActivation(bool active);
    void handKeyboardBack();
    void holdKeyboard();
    void restoreCaret();

    QPointer<Screen> m_opener;
    QPointer<QMdiSubWindow> m_frame;
    /// The window whose input the screen sees first: its own, or the main window's.
    QPointer<QWindow> m_host;
    State m_state = State::Preparing;
    QList<Control*> m_controls;
    Control* m_current = nullptr;
    Control* m_firstFocus = nullptr;
    QEventLoop* m_modalLoop = nullptr;
    Value m_result;
    int m_busy = 0;
    int m_focusRequests = 0;
    int m_dialogsClosed = 0;
    QPointer<QWidget> m_movedTo;
    /// The control that last had the caret.
    QPointer<QWidget> m_caret;
    bool m_leaving = false;
    bool m_refreshing = false;
    bool m_refreshQueued = false;
    bool m_refreshFailed = false;
    bool m_closeBox = false;
    bool m_active = false;
};

Value runModalScreen(Opener opener, const std::function<Screen*()>& create);
Screen* openModelessScreen(Opener opener, const std::function<Screen*()>& create);

/// Waits until the screen closes and answers what it hands back; null when it could not be opened.
template <std::derived_from<Screen> S, typename... Arguments>
Value runModal(Opener opener, Arguments&&... arguments)
{
    return runModalScreen(opener, [&] { return new S(opener, std::forward<Arguments>(arguments)...); });
}

/// Returns at once, also over a modal opener; null when the screen could not be opened. A screen without
/// arguments that this opener has open already is brought to the front instead.
template <std::derived_from<Screen> S, typename... Arguments>
S* openModeless(Opener opener, Arguments&&... arguments)
{
    for (Screen* open : opener.session.screens)
        if (sizeof...(Arguments) == 0 && typeid(*open) == typeid(S) && open->opener() == opener.screen) {
            open->bringToFront();
            return static_cast<S*>(open);
        }
    return static_cast<S*>(
        openModelessScreen(opener, [&] { return new S(opener, std::forward<Arguments>(arguments)...); }));
}

void closeAllScreens(Session& session);

} // namespace vask
