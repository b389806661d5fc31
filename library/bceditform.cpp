/*
 * Walks, edits, deletes and saves the rows of one cursor whose changes stay buffered until Save
 * commits them. Moves, AddNew and Close go through leaveRecord first, which drops an untouched new
 * row, checks the box being edited and asks about pending changes; a refusal keeps the clerk on
 * the row. Save commits inside a transaction and lets Error decide whether to stop, retry or
 * overwrite. Restore discards the buffer and can finish the screen, so code that runs after a
 * question must allow for a form that is no longer open.
 */
#include "library/bceditform.h"

#include "ui/formmanager.h"

#include <QtWidgets>

namespace vask {
namespace {

const QString MSG_SAVECHANGES = "¿Desea guardar los cambios?";
const QString MSG_DELETEREC = "¿Desea eliminar este registro?";
const QString MSG_ADDNEWREC = "No quedan registros. ¿Desea agregar uno?";
const QString MSG_INFSAVED = "Información guardada";
const QString MSG_ENTERADDMODE = "No hay registros. Se agregará uno nuevo.";
const QString MSG_CONFLICT = "Otro usuario modificó este registro. ¿Desea sobrescribir sus cambios?";
const QString MSG_RECCOPIED = "Registro copiado";
const QString MSG_ERRORTITLE = "Error";

const QString checkViolation = "23514";
const QString notNullViolation = "23502";

} // namespace

bceditform::bceditform(Opener opener, const QString& name, int top, int left, const QString& caption)
    : bcform(opener, name, caption), mainCursor(crear_cursoradapter("C" + name, name))
{
    mainCursor.setBuffering(Buffering::Table);
    const QWidget* desktop = session.mainWindow ? session.mainWindow->centralWidget() : nullptr;
    move(desktop ? desktop->mapToGlobal(QPoint(left, top)) : QPoint(left, top));
}

bool bceditform::isnewandempty() const
{
    return mainCursor.current().isAdded() &&
           std::ranges::all_of(mainCursor.record(), &Value::isNull, &Record::Entry::value);
}

// Yes with a failed save comes back as Cancel, so callers need to test only for Cancel to know
// that the row must not be left. After No the changes are already gone.
Answer bceditform::asktosave()
{
    const Answer answer =
        say.show({MSG_SAVECHANGES, Message::Question, avisoDelPrograma, Message::Buttons::YesNoCancel});
    if (answer == Answer::Yes && !Save())
        return Answer::Cancel;
    if (answer == Answer::No)
        Restore();
    return answer;
}

/// False when the clerk must, or wants to, stay on the row.
bool bceditform::leaveRecord()
{
    // Other rows may still have buffered changes, so after an untouched new row is dropped the
    // checks below run all the same.
    if (isnewandempty()) {
        mainCursor.revert(mainCursor.current());
        mainCursor.last();
        enableNew(true);
    }
    return writebuffer() && (!datachanged() || asktosave() != Answer::Cancel);
}

FileResult bceditform::First()
{
    // The position is read after leaveRecord, because dropping an empty new row moves the cursor.
    if (!leaveRecord() || mainCursor.position() <= 0)
        return FILE_CANCEL;
    mainCursor.first();
    return FILE_BOF;
}

FileResult bceditform::Last()
{
    // Taken before leaveRecord, so that a move to the last row made in there still counts as a
    // move and gives FILE_EOF.
    const CursorRow before = mainCursor.current();
    if (!leaveRecord())
        return FILE_CANCEL;
    mainCursor.last();
    return mainCursor.current() == before ? FILE_CANCEL : FILE_EOF;
}

FileResult bceditform::step(int rows, FileResult atEnd)
{
    if (!mainCursor.hasCurrent())
        return atEnd;
    if (!leaveRecord())
        return FILE_CANCEL;
    const CursorRow target = mainCursor.at(mainCursor.position() + rows);
    return target && mainCursor.go(target) ? FILE_OK : atEnd;
}

FileResult bceditform::Next()
{
    return step(1, FILE_EOF);
}

FileResult bceditform::Prior()
{
    return step(-1, FILE_BOF);
}

bool bceditform::AddNew()
{
    // isOpen comes second because answering No can leave the cursor empty and make Restore finish
    // the form.
    if (!leaveRecord() || !isOpen())
        return false;
    enableNew(false);
    mainCursor.append();
    return true;
}

void bceditform::Copy()
{
    say.progress(MSG_RECCOPIED);
}

void bceditform::PrintThis()
{
    say.progress("No print form specified for this screen.");
}

void bceditform::Restore()
{
    const bool wasNew = mainCursor.current().isAdded();
    mainCursor.revert();
    if (wasNew)
        mainCursor.last();
    enableNew(true);
    if (mainCursor.isEmpty())
        finish();
}

bool bceditform::Delete()
{
    if (!say.confirm(MSG_DELETEREC))
        return false;
    // An added row is not in the database yet, so it is discarded with the buffer instead of being
    // erased.
    if (mainCursor.current().isAdded()) {
        Restore();
        return true;
    }
    mainCursor.erase();
    if (mainCursor.isEmpty()) {
        if (say.confirm(MSG_ADDNEWREC))
            AddNew();
        else
            requestClose();
    }
    return true;
}

bool bceditform::Save()
{
    if (!writebuffer())
        return false;
    if (!datachanged())
        return true;

    // Retry only starts the loop: the first commit fails on a conflict. If the clerk then answers
    // Yes, Error returns Overwrite and the second commit forces the changes through; Stop ends the
    // loop and Save returns false.
    for (Recovery next = Recovery::Retry; next != Recovery::Stop;) {
        const auto conflicts =
            next == Recovery::Overwrite ? Cursor::Conflicts::Overwrite : Cursor::Conflicts::Fail;
        if (transact([&](db::Transaction&) { mainCursor.commit(conflicts); },
                     [&](const db::Error& error) { next = Error(error); })) {
            enableNew(true);
            say.progress(MSG_INFSAVED);
            return true;
        }
    }
    enableNew(true);
    return false;
}

bceditform::Recovery bceditform::Error(const db::Error& error)
{
    if (error.number() == db::Error::UpdateConflict) {
        const Answer answer =
            say.show({MSG_CONFLICT, Message::Stop, avisoDelPrograma, Message::Buttons::YesNoCancel});
        if (answer == Answer::No)
            Restore();
        return answer == Answer::Yes ? Recovery::Overwrite : Recovery::Stop;
    }

    QApplication::beep();
    // The position doubles as the index into aErrorMsg: an UPDATE gives 1, the second message.
    // Another statement gives -1 and falls through to the later cases.
    const qsizetype trigger = QStringList{"INSERT", "UPDATE", "DELETE"}.indexOf(error.statement().left(6));
    if (trigger >= 0 &&
        (error.number() == db::Error::Raised || error.number() == db::Error::ReferenceViolation)) {
        say.warning(aErrorMsg.value(trigger));
        // Brings the erased row back; left in the buffer, the same deletion would be sent again
        // with the next save.
        if (error.statement().startsWith("DELETE"))
            Restore();
        return Recovery::Stop;
    }
    if (error.sqlState() == checkViolation || error.sqlState() == notNullViolation) {
        say.warning(error.message().remove('"'));
        return Recovery::Stop;
    }

    const Answer answer =
        say.show({error.message(), Message::Stop, MSG_ERRORTITLE, Message::Buttons::AbortRetryIgnore});
    if (answer == Answer::Abort)
        requestClose();
    return answer == Answer::Retry ? Recovery::Retry : Recovery::Stop;
}

FileResult bceditform::Close()
{
    return leaveRecord() ? FILE_OK : FILE_CANCEL;
}

bool bceditform::QueryUnload()
{
    // A screen without a toolbar closes without the question about pending changes.
    return cToolBar.isEmpty() || leaveRecord();
}

void bceditform::requestClose()
{
    if (QueryUnload())
        finish();
}

void bceditform::moveoffgrid()
{
    if (cmdFocusControl && dynamic_cast<bcgrid*>(current()))
        cmdFocusControl->focus();
}

void bceditform::enableNew(bool enabled)
{
    if (const formmanager* manager = oVaskEditWin(session))
        manager->oToolBar().cmdNew->setEnabled(enabled && lAllowNew);
}

void bceditform::showStatus(const QString& text)
{
    if (auto* bar = session.mainWindow ? session.mainWindow->findChild<QStatusBar*>() : nullptr)
        bar->showMessage(text);
}

void bceditform::activated()
{
    if (const formmanager* manager = oVaskEditWin(session); manager && !cToolBar.isEmpty()) {
        manager->oToolBar().Refresh();
        enableNew(!mainCursor.current().isAdded());
    }
    showStatus(windowTitle());
    // A cursor whose last row was just erased is empty too, but its deletion is still pending and
    // must not lead to add mode here.
    if (mainCursor.isEmpty() && !datachanged()) {
        say.information(MSG_ENTERADDMODE);
        AddNew();
    }
}

void bceditform::closing()
{
    showStatus({});
    if (const formmanager* manager = oVaskEditWin(session))
        manager->oToolBar().disableButtons();
}

bool bceditform::event(QEvent* event)
{
    if (event->type() != QEvent::Close || !isOpen())
        return bcform::event(event);
    // The close event is swallowed and requestClose decides. Once finish has closed the form,
    // isOpen is false and the event goes to the base class.
    event->ignore();
    guard([this] { requestClose(); });
    return true;
}

} // namespace vask
