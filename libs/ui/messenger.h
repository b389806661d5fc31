#pragma once

#include <QString>

#include <exception>
#include <memory>

namespace vask {

inline const QString avisoDelPrograma = "Aviso del Programa";
/// What a refusal says when its own rule gave no reason: the clerk must always learn why nothing happened.
inline const QString valorIncorrecto = "Valor ingresado es incorrecto";

/// A message box or a note. A bare text is the usual warning box.
struct Message {
    enum Kind {
        Plain, ///< a box without an icon
        Information,
        Warning,
        Question,
        Stop,
        Note,     ///< a note that waits for a key
        Flash,    ///< a note that stays for `seconds`
        Progress, ///< a note that goes when its action ends, or at the next key
    };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

    Message(QString text, Kind kind = Warning, QString title = avisoDelPrograma,
            Buttons buttons = Buttons::Ok)
        : text(std::move(text)), kind(kind), title(std::move(title)), buttons(buttons)
    {
    }
    Message(const char* text) : Message(QString(text)) {}

    bool waits() const { return kind != Flash && kind != Progress; }

    QString text;
    Kind kind;
    QString title;
    Buttons buttons;
    int defaultButton = 0;
    int seconds = 1;
};

enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

/// Thrown to stop an action, a save or the opening of a screen. The frame rolls back, then shows the message.
class Refusal : public std::exception {
public:
    /// Stops without a message.
    Refusal() = default;
    explicit Refusal(Message message) : message(std::move(message)) {}

    Message message{""};
};

/// How far a long job has come.
struct Advance {
    QString title;
    /// What is being done, with its "N de M".
    QString text;
    qint64 done = 0;
    qint64 total = 0;
};

/// Everything that the program tells or asks the clerk goes through here; tests replace it.
class Messenger {
public:
    virtual ~Messenger() = default;

    Answer show(const Message& message)
    {
        ++m_shown;
        return present(message);
    }
    /// How many messages have been shown, to tell whether a refusal has said why.
    int shown() const { return m_shown; }
    /// Takes the progress note away.
    virtual void clearNote() = 0;
    /// Called when the action that may have shown a progress note has ended: the note would say that
    /// work is still going on.
    virtual void endProgress() {}
    /// Shows or moves the dialog of a long job, with the time left and a button "Cancelar", and lets the
    /// windows repaint. Answers false once the clerk has pressed the button.
    virtual bool advance(const Advance& advance)
    {
        progress(advance.text);
        return true;
    }
    /// Takes the dialog of the long job away.
    virtual void endAdvance() { clearNote(); }

    void warning(const QString& text, const QString& title = avisoDelPrograma);
    void information(const QString& text, const QString& title = avisoDelPrograma);
    void stop(const QString& text, const QString& title = avisoDelPrograma);
    /// A Yes/No question.
    bool confirm(const QString& text, const QString& title = avisoDelPrograma);

    void note(const QString& text) { show({text, Message::Note}); }
    void flash(const QString& text, int seconds = 1);
    /// Also lets the windows repaint, so a long job calls it as it goes.
    void progress(const QString& text) { show({text, Message::Progress}); }

    /// The standard box for any failure: native number, description and source; or a refusal's own message.
    void error(const std::exception& failure);
    /// The two notes of a cursor that could not be filled.
    void fillFailed(const QString& adapter, const std::exception& failure);
    /// The two notes of a screen that could not be prepared.
    void preparationFailed(const QString& procedure, const std::exception& failure);

protected:
    virtual Answer present(const Message& message) = 0;

private:
    int m_shown = 0;
};

/// Real boxes, with Spanish buttons, and real notes.
class WindowMessenger final : public Messenger {
public:
    WindowMessenger();
    ~WindowMessenger() override;

    void clearNote() override;
    void endProgress() override;
    bool advance(const Advance& advance) override;
    void endAdvance() override;

private:
    Answer present(const Message& message) override;
    class PassingNote;
    class AdvanceDialog;
    std::unique_ptr<PassingNote> m_note;
    std::unique_ptr<AdvanceDialog> m_advance;
    bool m_progress = false;
};

} // namespace vask
