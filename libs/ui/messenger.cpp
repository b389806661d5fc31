/*
 * Words the standard messages and sends them through show(), which counts each one before
 * present() displays it. In error() and preparationFailed() a Refusal keeps its own message, while
 * another exception is first turned into a db::Error so that one layout fits all.
 */
#include "ui/messenger.h"

#include "db/error.h"

namespace vask {
namespace {

// A db::Error is copied with its details; another exception becomes one numbered Other, carrying
// its what() text.
db::Error asDatabaseError(const std::exception& failure)
{
    const auto* error = dynamic_cast<const db::Error*>(&failure);
    return error ? *error : db::Error(db::Error::Other, failure.what());
}

} // namespace

void Messenger::warning(const QString& text, const QString& title)
{
    show({text, Message::Warning, title});
}

void Messenger::information(const QString& text, const QString& title)
{
    show({text, Message::Information, title});
}

void Messenger::stop(const QString& text, const QString& title)
{
    show({text, Message::Stop, title});
}

bool Messenger::confirm(const QString& text, const QString& title)
{
    return show({text, Message::Question, title, Message::Buttons::YesNo}) == Answer::Yes;
}

void Messenger::flash(const QString& text, int seconds)
{
    Message note{text, Message::Flash};
    note.seconds = seconds;
    show(note);
}

void Messenger::error(const std::exception& failure)
{
    if (const auto* refusal = dynamic_cast<const Refusal*>(&failure)) {
        // An empty refusal leaves shown() unchanged, which is how Screen::leaveCurrent() knows
        // that no reason was given yet.
        if (!refusal->message.text.isEmpty())
            show(refusal->message);
        return;
    }
    const db::Error error = asDatabaseError(failure);
    warning(QString("Número de Error: %1\nDescripción Error: %2\nOrigen del Error: %3")
                .arg(QString::number(error.number()), error.message(), error.source()));
}

void Messenger::fillFailed(const QString& adapter, const std::exception& failure)
{
    const QString text = failure.what();
    note("Carga del cursor " + adapter + " con ERROR.....");
    // A text of 130 characters gives a line of 100 and an indented one of 30.
    note(" Error : " + text.left(100) + '\n' + QString(12, ' ') + text.mid(100));
}

void Messenger::preparationFailed(const QString& procedure, const std::exception& failure)
{
    if (dynamic_cast<const Refusal*>(&failure))
        return error(failure);
    const db::Error error = asDatabaseError(failure);
    // One arg() call fills all four places, so a "%1" inside the statement is not replaced.
    note(QString(" Error : %1 Linea : 0\n Procedimiento : %2\n Sentencia : %3\n Mensaje : %4")
             .arg(QString::number(error.number()), procedure, error.statement().simplified(),
                  error.message()));
    note("ERROR");
}

} // namespace vask
