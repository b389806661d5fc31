/*
 * Puts messages in front of the clerk in one of three ways. A message that does not wait goes to a
 * single reused note at the top right, and the caller carries on at once. One that waits first
 * clears that note, then blocks in a note or a box until it is answered. A long job calls
 * advance() at each step, which creates its dialog on the first call and keeps it until
 * endAdvance().
 */
#include "ui/messenger.h"

#include "ui/work_area.h"

#include <QtWidgets>

namespace vask {
namespace {

const char* const noteStyle = "QLabel { background: #fff8d6; color: #2b2b2b; border: 1px solid #c9b458; "
                              "padding: 10px 16px; }";

QWidget* frontWindow()
{
    // The modal window is asked for first because activeWindow() is null while another application
    // has the keyboard.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

/// Where the clerk is working, in the coordinates of the desk: the window in front, or inside the main
/// window the screen that has the keyboard, or its work area when none has, so never over the bars.
QRect placeInUse()
{
    QWidget* front = frontWindow();
    if (!front)
        return QGuiApplication::primaryScreen()->availableGeometry();
    const auto* main = qobject_cast<const QMainWindow*>(front);
    const auto* area = main ? dynamic_cast<const WorkArea*>(main->centralWidget()) : nullptr;
    if (!area)
        return front->geometry();
    const QMdiSubWindow* frame = area->currentSubWindow();
    const QWidget& place =
        frame && frame->isVisible() && frame->widget() ? *frame->widget() : *area->viewport();
    return {place.mapToGlobal(QPoint()), place.size()};
}

void placeAtTopRight(QWidget& note)
{
    const QRect area = placeInUse();
    note.adjustSize();
    // In an area whose right edge is 999, a note 300 wide starts at 999 - 300 - 12 = 687. One
    // wider than the area starts at its left edge, so the beginning stays in view.
    note.move(std::max(area.left(), area.right() - note.width() - 12), area.top() + 12);
}

void dressAsNote(QLabel& label, const QString& text)
{
    label.setTextFormat(Qt::PlainText);
    label.setStyleSheet(noteStyle);
    // Wrapping is kept for lines over 800 pixels, since a wrapping label may also fold short text
    // into a narrower shape.
    label.setWordWrap(label.fontMetrics().size(0, text).width() > 800);
    label.setText(text);
}

class WaitingNote final : public QDialog {
public:
    explicit WaitingNote(const QString& text) : QDialog(frontWindow(), Qt::Dialog | Qt::FramelessWindowHint)
    {
        auto* label = new QLabel;
        dressAsNote(*label, text + "\n\nPulse una tecla para continuar");
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(label);
        placeAtTopRight(*this);
    }

private:
    // The base class is not called, so Esc ends the note like any other fresh key.
    void keyPressEvent(QKeyEvent* event) override
    {
        // The Enter that raised the note may still be held down.
        if (!event->isAutoRepeat())
            accept();
    }
    void mousePressEvent(QMouseEvent*) override { accept(); }
};

/// The key that raised a question may still be held down, and must not answer it.
class HeldKeyFilter final : public QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat();
    }
};

QList<Answer> answersOf(Message::Buttons buttons)
{
    using enum Message::Buttons;
    switch (buttons) {
    case OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case YesNo:
        return {Answer::Yes, Answer::No};
    case YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    case AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    default:
        return {Answer::Ok};
    }
}

Answer showBox(const Message& message)
{
    static const QMap<Message::Kind, QMessageBox::Icon> icons{
        {Message::Information, QMessageBox::Information},
        {Message::Warning, QMessageBox::Warning},
        {Message::Question, QMessageBox::Question},
        {Message::Stop, QMessageBox::Critical}};
    static const QMap<Answer, QString> captions{{Answer::Ok, "&Aceptar"},   {Answer::Cancel, "&Cancelar"},
                                                {Answer::Yes, "&Sí"},       {Answer::No, "&No"},
                                                {Answer::Abort, "&Anular"}, {Answer::Retry, "&Reintentar"},
                                                {Answer::Ignore, "&Omitir"}};

    QMessageBox box(icons.value(message.kind, QMessageBox::NoIcon), message.title, message.text, {},
                    frontWindow());
    box.setTextFormat(Qt::PlainText);
    const QList<Answer> answers = answersOf(message.buttons);
    QList<QAbstractButton*> buttons;
    // With every button in the same role, the box cannot tell which one means cancel; the escape
    // button is therefore set by hand below.
    for (const Answer answer : answers)
        buttons << box.addButton(captions[answer], QMessageBox::ActionRole);
    // A default beyond the last button gives null here and does not read past the list.
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.value(message.defaultButton)));
    // Esc never says yes, and never goes on after an error.
    const qsizetype escape = answers.front() == Answer::Abort ? 0 : answers.size() - 1;
    // For Yes, No, Cancel this is index 2, Cancel; for Abort, Retry, Ignore it is 0, Abort.
    box.setEscapeButton(buttons[escape]);
    HeldKeyFilter heldKeys;
    // The filter sits on the application because keys go to the focused button, not to the box. Qt
    // drops it when heldKeys is destroyed on return.
    qApp->installEventFilter(&heldKeys);
    box.exec();
    // If no listed button was clicked, indexOf() gives -1 and the escape answer is returned.
    return answers.value(buttons.indexOf(box.clickedButton()), answers[escape]);
}

} // namespace

class WindowMessenger::PassingNote final : public QLabel {
public:
    // A tooltip window does not take the keyboard, so the clerk can go on typing beneath it.
    PassingNote() : QLabel(nullptr, Qt::ToolTip)
    {
        m_timer.setSingleShot(true);
        m_timer.callOnTimeout(this, &QWidget::hide);
        qApp->installEventFilter(this);
    }

    void present(const Message& message)
    {
        dressAsNote(*this, message.text);
        placeAtTopRight(*this);
        show();
        // A flash of 2 seconds runs for 2000 ms. Stopping the timer for the other kinds also ends
        // a countdown left by an earlier flash, which would hide the new text.
        message.kind == Message::Flash ? m_timer.start(1000 * message.seconds) : m_timer.stop();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // While a flash is counting down, keys and clicks leave it up, so fast typing does not
        // wipe it unread. The event is passed on in either case.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
            !m_timer.isActive())
            hide();
        return false;
    }

    QTimer m_timer;
};

/// A long job's bar, its time left, and the button that stops it at its next step.
class WindowMessenger::AdvanceDialog final : public QProgressDialog {
public:
    AdvanceDialog() : QProgressDialog(frontWindow())
    {
        setWindowModality(Qt::ApplicationModal);
        setCancelButtonText("&Cancelar");
        setMinimumDuration(0);
        // Otherwise reaching the maximum would reset and hide the dialog before endAdvance() is
        // called.
        setAutoReset(false);
        setAutoClose(false);
        setMinimumWidth(480);
        m_since.start();
    }

    // False once the clerk has cancelled; the caller must then stop the job itself. The first call
    // draws at once, as m_drawn has not been started, and calls within the next 100 ms just report
    // the button.
    bool step(const Advance& advance)
    {
        // Drawing it at every step would cost a long job more than its own work.
        if (m_drawn.isValid() && !m_drawn.hasExpired(100))
            return !wasCanceled();
        m_drawn.start();
        setWindowTitle(advance.title);
        setLabelText(advance.text + "\n" + timeLeft(advance));
        // A maximum of 0 would turn the bar into a busy indicator, so an empty job counts as 1. It
        // is set before the value, which is clamped to it.
        setMaximum(static_cast<int>(std::max<qint64>(advance.total, 1)));
        setValue(static_cast<int>(std::clamp<qint64>(advance.done, 0, maximum())));
        // Lets the windows repaint, and the button be pressed.
        QApplication::processEvents();
        return !wasCanceled();
    }

private:
    /// From the pace so far, once it has been measured for a few seconds.
    QString timeLeft(const Advance& advance) const
    {
        const qint64 elapsed = m_since.elapsed() / 1000;
        if (advance.done <= 0 || elapsed < 3)
            return "Tiempo restante: calculando";
        // With 200 of 1000 done in 30 s, 30 * 800 / 200 leaves 120 s, shown as 2 min 0 s.
        // Multiplying first keeps the precision that whole-number division would lose.
        const qint64 left = elapsed * (advance.total - advance.done) / advance.done;
        if (left >= 3600)
            return QString("Tiempo restante: %1 h %2 min").arg(left / 3600).arg(left % 3600 / 60);
        if (left >= 60)
            return QString("Tiempo restante: %1 min %2 s").arg(left / 60).arg(left % 60);
        return QString("Tiempo restante: %1 s").arg(left);
    }

    QElapsedTimer m_since;
    QElapsedTimer m_drawn;
};

WindowMessenger::WindowMessenger() : m_note(std::make_unique<PassingNote>()) {}

// Defined here because the owned note and dialog types are complete only in this file.
WindowMessenger::~WindowMessenger() = default;

Answer WindowMessenger::present(const Message& message)
{
    if (!message.waits()) {
        m_note->present(message);
        // Set for each passing message, so a flash that replaces a progress note is not taken down
        // by endProgress().
        m_progress = message.kind == Message::Progress;
        // The job is still running, so the note is painted while keys and clicks wait; they could
        // otherwise start another action in the middle of it.
        if (message.kind == Message::Progress)
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return Answer::Ok;
    }
    clearNote();
    if (message.kind != Message::Note)
        return showBox(message);
    WaitingNote(message.text).exec();
    return Answer::Ok;
}

void WindowMessenger::clearNote()
{
    m_note->hide();
    m_progress = false;
}

void WindowMessenger::endProgress()
{
    if (m_progress)
        clearNote();
}

bool WindowMessenger::advance(const Advance& advance)
{
    if (!m_advance)
        m_advance = std::make_unique<AdvanceDialog>();
    return m_advance->step(advance);
}

void WindowMessenger::endAdvance()
{
    // Destroying the dialog gives the next job a new clock and an unpressed cancel button.
    m_advance.reset();
}

} // namespace vask
