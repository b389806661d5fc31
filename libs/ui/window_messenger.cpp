#include "ui/messenger.h"

#include <QtWidgets>

namespace vask {
namespace {

const char* const noteStyle = "QLabel { background: #fff8d6; color: #2b2b2b; border: 1px solid #c9b458; "
                              "padding: 10px 16px; }";

QWidget* frontWindow()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

void placeAtTopRight(QWidget& note)
{
    const QRect area =
        frontWindow() ? frontWindow()->geometry() : QGuiApplication::primaryScreen()->availableGeometry();
    note.adjustSize();
    note.move(std::max(0, area.right() - note.width() - 12), area.top() + 12);
}

void dressAsNote(QLabel& label, const QString& text)
{
    label.setTextFormat(Qt::PlainText);
    label.setStyleSheet(noteStyle);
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
    for (const Answer answer : answers)
        buttons << box.addButton(captions[answer], QMessageBox::ActionRole);
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.value(message.defaultButton)));
    // Esc never says yes, and never goes on after an error.
    const qsizetype escape = answers.front() == Answer::Abort ? 0 : answers.size() - 1;
    box.setEscapeButton(buttons[escape]);
    HeldKeyFilter heldKeys;
    qApp->installEventFilter(&heldKeys);
    box.exec();
    return answers.value(buttons.indexOf(box.clickedButton()), answers[escape]);
}

} // namespace

class WindowMessenger::PassingNote final : public QLabel {
public:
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
        message.kind == Message::Flash ? m_timer.start(1000 * message.seconds) : m_timer.stop();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
            !m_timer.isActive())
            hide();
        return false;
    }

    QTimer m_timer;
};

WindowMessenger::WindowMessenger() : m_note(std::make_unique<PassingNote>()) {}

WindowMessenger::~WindowMessenger() = default;

Answer WindowMessenger::show(const Message& message)
{
    if (!message.waits()) {
        m_note->present(message);
        m_progress = message.kind == Message::Progress;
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

} // namespace vask
