/*
 * Runs the edit toolbar, whose buttons pass a click on to the last screen in the session's list.
 * That screen is looked up at the moment of the click, and nothing happens when it is not a
 * RecordEditor. After a move the buttons are set again from its result, and a screen that agrees
 * to close is handed to the release function by its caption.
 */
#include "ui/bctoolbar.h"

#include "ui/icons.h"
#include "ui/screen.h"

namespace vask {

bctoolbar::bctoolbar(Session& session, std::function<void(const QString&)> release)
    : QToolBar("Herramientas de edición"), m_session(session), m_release(std::move(release))
{
    setMovable(false);
    setIconSize({22, 22});
    // Takes the toolbar's entry out of the menus in which Qt would offer to hide it.
    toggleViewAction()->setVisible(false);

    cmdFirst = addButton("cmdFirst", "first.bmp", "Primer registro",
                         [this](RecordEditor& editor) { refreshAfterMove(editor.First(), {FILE_BOF}); });
    cmdPrior = addButton("cmdPrior", "prior.bmp", "Registro anterior", [this](RecordEditor& editor) {
        refreshAfterMove(editor.Prior(), {FILE_BOF, FILE_OK});
    });
    cmdNext = addButton("cmdNext", "next.bmp", "Registro siguiente", [this](RecordEditor& editor) {
        refreshAfterMove(editor.Next(), {FILE_EOF, FILE_OK});
    });
    cmdLast = addButton("cmdLast", "bottom.bmp", "Ultimo registro",
                        [this](RecordEditor& editor) { refreshAfterMove(editor.Last(), {FILE_EOF}); });
    addSeparator();
    // A member function fits the handler type directly; the bool that AddNew, Delete and Save
    // answer is dropped.
    cmdNew = addButton("cmdNew", "new.bmp", "Nuevo registro", &RecordEditor::AddNew);
    cmdCopy = addButton("cmdCopy", "copy.bmp", "Copia registro", &RecordEditor::Copy);
    cmdRestore = addButton("cmdRestore", "undo.bmp", "Deshacer cambios", [](RecordEditor& editor) {
        editor.RegView(true);
        editor.Restore();
    });
    addSeparator();
    cmdDelete = addButton("cmdDelete", "delete.bmp", "Eliminar registro", &RecordEditor::Delete);
    addSeparator();
    cmdPrint = addButton("cmdPrint", "print.bmp", "Imprimir", &RecordEditor::PrintThis);
    addSeparator();
    cmdSave = addButton("cmdSave", "save.bmp", "Guardar cambios", &RecordEditor::Save);
    addSeparator();
    cmdClose = addButton("cmdClose", "close.bmp", "Cerrar",
                         [this](RecordEditor& editor) { closeActiveScreen(editor); });
    cmdClose->setShortcut(Qt::Key_Escape);
}

QAction* bctoolbar::addButton(const QString& name, const QString& pictureName, const QString& tip,
                              std::function<void(RecordEditor&)> click)
{
    QAction* action = addAction(picture(pictureName), tip, this, [this, click = std::move(click)] {
        // Exceptions must not pass through Qt's event loop, so a failure ends here as a message.
        try {
            if (RecordEditor* editor = activeEditor())
                click(*editor);
        } catch (const std::exception& failure) {
            m_session.messenger.error(failure);
        }
    });
    widgetForAction(action)->setObjectName(name);
    return action;
}

RecordEditor* bctoolbar::activeEditor() const
{
    return m_session.screens.isEmpty() ? nullptr : dynamic_cast<RecordEditor*>(m_session.screens.last());
}

void bctoolbar::refreshAfterMove(FileResult result, const QList<FileResult>& moved)
{
    // A result outside the list, such as FILE_CANCEL, leaves the buttons as they were. For First()
    // and Last() even FILE_OK refreshes nothing, as they list only their own end.
    if (moved.contains(result))
        Refresh(result);
}

void bctoolbar::closeActiveScreen(RecordEditor& editor)
{
    // Read first: closing an empty screen may already release it.
    const QString caption = m_session.screens.last()->windowTitle();
    if (editor.Close() == FILE_OK)
        m_release(caption);
}

void bctoolbar::Refresh(FileResult condition)
{
    const RecordEditor* editor = activeEditor();
    // Both the result given and the cursor's own state count. An empty cursor is at both ends, so
    // all four buttons go off. FILE_BOF on a cursor that is not past its last row disables
    // cmdFirst and cmdPrior and leaves cmdNext and cmdLast enabled.
    const bool atStart = condition == FILE_BOF || (editor && editor->isBeforeFirst());
    const bool atEnd = condition == FILE_EOF || (editor && editor->isPastLast());
    cmdFirst->setEnabled(!atStart);
    cmdPrior->setEnabled(!atStart);
    cmdNext->setEnabled(!atEnd);
    cmdLast->setEnabled(!atEnd);

    // Without an editor these buttons keep the state they had.
    if (editor) {
        cmdNew->setEnabled(editor->lAllowNew);
        cmdSave->setEnabled(editor->lAllowEdits);
        cmdRestore->setEnabled(editor->lAllowEdits);
        cmdDelete->setEnabled(editor->lAllowDelete);
    }
    if (!m_session.screens.isEmpty())
        cmdClose->setEnabled(true);
}

void bctoolbar::disableButtons()
{
    for (QAction* action : actions())
        action->setEnabled(action->isSeparator());
}

} // namespace vask
