// How the clerk moves in a grid and edits it.

#include "ui/grid.h"

#include "ui/screen.h"

#include <QtWidgets>

namespace vask {

// Turns keys and mouse events into cursor moves, cell edits and menu choices. Keys come through
// handleKey from the grid and through eventFilter from the open editor, and both use
// handleCellKey. m_editedRow is set while the editor holds text not yet stored; goTo, advance,
// openMenu and leave call finishEdit first, which closes the editor and passes changed text to
// storeCell. If finishEdit fails, they go no further.
void Menu::add(const QString& text, Action action, bool enabled)
{
    // A key that two entries share runs neither, even when one of them is disabled.
    QAction* entry = m_menu.addAction(enabled ? text : QString(text).remove('&'));
    entry->setEnabled(enabled);
    m_actions[entry] = std::move(action);
}

void Menu::run(QPoint where)
{
    if (m_actions.isEmpty())
        return;
    // Dismissing the menu makes exec return null, which add never stores as a key, so the Action
    // found is empty and nothing runs.
    if (const Action chosen = m_actions.value(m_menu.exec(where)))
        chosen();
}

bool bcgrid::isEditable(int column) const
{
    const Cursor::Predicate& editable = m_columns[column].m_editable;
    return editable && m_cursor && m_cursor->hasCurrent() && editable(m_cursor->current());
}

// The search starts beside `from`: from 2 with step -1 it tries 1, then 0, then gives -1. The step
// must not be 0.
int bcgrid::nextEditable(int from, int step) const
{
    for (int column = from + step; column >= 0 && column < std::ssize(m_columns); column += step)
        if (isEditable(column))
            return column;
    return -1;
}

void bcgrid::focusCell(const QString& column)
{
    m_column = indexOf(column);
    focus();
}

bool bcgrid::goTo(int row, int column)
{
    if (!finishEdit())
        return false;
    m_column = column;
    // A row out of range still returns true and changes only the column: Down in an empty grid
    // asks for row -1 and ends here.
    if (row == m_cursor->position() || row < 0 || row >= m_cursor->size())
        return true;
    const CursorRow target = m_cursor->at(row);
    if (!m_onLeaveRow())
        return false;
    m_cursor->go(target);
    if (m_onRowChange)
        m_onRowChange();
    return true;
}

void bcgrid::advance(bool forward, bool acrossRows)
{
    // If the count changes while the edit is stored, something has asked for the focus meanwhile,
    // and moving on would override it.
    const int focusRequests = owner().focusRequests();
    if (!finishEdit() || owner().focusRequests() != focusRequests)
        return;
    const int row = m_cursor->position();
    // With 5 rows, Enter in the last editable column of row 3 goes to row 4, column 0; in row 4 it
    // leaves the grid. Tab passes acrossRows as false, so it leaves from any row.
    if (const int column = nextEditable(m_column, forward ? 1 : -1); column >= 0 && isEditable(m_column))
        goTo(row, column);
    else if (acrossRows && isEditable(m_column) && row + 1 < m_cursor->size())
        goTo(row + 1, 0);
    else
        owner().moveOn(forward);
}

void bcgrid::startEdit(QKeyEvent* key)
{
    if (!isEditable(m_column))
        return;
    display();
    const Col& column = m_columns[m_column];
    const Value value = (*m_cursor)[column.m_column];
    const QRect cell = visualRect(currentIndex());

    if (column.m_checkBox) {
        if (!key || key->key() == Qt::Key_Space)
            storeCell(!value.flag());
    } else if (const Cursor* list = column.m_listText.cursor) {
        Menu choices(this);
        // Each action copies its row because the loop variable is gone by the time the menu runs.
        // Doubling '&' shows it as text instead of marking a shortcut.
        for (const CursorRow& row : list->rows())
            choices.add(row[column.m_listText.column].text().replace('&', "&&"),
                        [&, row] { storeCell(row[column.m_codeColumn]); });
        choices.run(viewport()->mapToGlobal(cell.bottomLeft()));
    } else {
        m_editedRow = m_cursor->current();
        m_editor->setGeometry(cell);
        m_editor->setAlignment(formatOf(column).alignment());
        {
            // Filling in the old value must not reach the slots that listen for changes to the
            // text.
            const QSignalBlocker notTyped(m_editor);
            m_editor->setText(formatOf(column).editable(value));
        }
        // With everything selected, the key sent below replaces the old text: 7 typed on 120
        // leaves 7, and Delete leaves nothing.
        m_editor->selectAll();
        m_editor->show();
        m_editor->setFocus();
        if (key)
            QApplication::sendEvent(m_editor, key);
    }
}

Value bcgrid::cellValue() const
{
    if (!m_cursor || !m_cursor->hasCurrent() || m_column >= int(m_columns.size()))
        return {};
    const Col& column = m_columns[m_column];
    return m_editedRow ? formatOf(column).read(m_editor->text()) : (*m_cursor)[column.m_column];
}

void bcgrid::dropEdit()
{
    // Cleared before the focus moves, so that a finishEdit reached from that change finds nothing
    // to store. The editor keeps its text, which finishEdit still reads afterwards.
    m_editedRow.reset();
    if (window()->focusWidget() == m_editor)
        setFocus();
    m_editor->hide();
}

bool bcgrid::finishEdit()
{
    if (!m_editedRow)
        return true;
    const Format format = formatOf(m_columns[m_column]);
    if (!format.isReadable(m_editor->text())) {
        owner().say.flash("Fecha no válida");
        m_editor->selectAll();
        return false;
    }
    dropEdit();
    // Text left as it was is not stored, so m_onEdit does not run for it.
    const bool same = m_editor->text() == format.editable((*m_cursor)[m_columns[m_column].m_column]);
    return same || storeCell(format.read(m_editor->text()));
}

bool bcgrid::storeCell(const Value& value)
{
    const Col& column = m_columns[m_column];
    const CursorRow row = m_cursor->current();
    const Value before = row[column.m_column];
    // Emptying a cell that held a number stores 0, not null.
    row.set(column.m_column, value.isNull() && before.type() == Value::Type::Number ? Value(0) : value);
    const Value stored = row[column.m_column];
    // Runs on refusal and also if m_onEdit throws. If 5 became 8, the cell returns to 5; but if
    // m_onEdit itself wrote 6, the 6 stays.
    QScopeGuard putBack([&] {
        if (row[column.m_column].isIdentical(stored))
            row.set(column.m_column, before);
    });
    // The general warning appears only if m_onEdit refused without showing a message of its own.
    const int said = owner().say.shown();
    if (!column.m_onEdit(before)) {
        if (owner().say.shown() == said)
            owner().say.warning(valorIncorrecto);
        return false;
    }
    putBack.dismiss();
    return true;
}

void bcgrid::openMenu(QPoint where)
{
    if (!m_menu || !finishEdit())
        return;
    owner().refresh();
    Menu menu(this);
    m_menu(menu);
    menu.run(viewport()->mapToGlobal(where));
}

void bcgrid::enter()
{
    if (m_cursor && !m_cursor->hasCurrent())
        goTo(0, m_column);
    Control::enter();
}

bool bcgrid::leave()
{
    return finishEdit() && Control::leave();
}

/// The keys that mean the same whether or not a cell is being edited.
bool bcgrid::handleCellKey(QKeyEvent& key)
{
    const Col& column = m_columns[m_column];
    const int row = m_cursor->position();
    // At least 1, so that the page keys still move when the viewport is lower than one row.
    const int page = std::max(viewport()->height() / verticalHeader()->defaultSectionSize(), 1);

    if (column.m_helpKeys.contains(key.key()) && isEditable(m_column)) {
        // The picked value replaces whatever was being typed, so that text is dropped unread. An
        // empty pick leaves the edit open.
        if (const Value picked = column.m_help(); !picked.isEmpty()) {
            dropEdit();
            storeCell(picked);
        }
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        goTo(std::max(row - (key.key() == Qt::Key_Up ? 1 : page), 0), m_column);
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        goTo(std::min(row + (key.key() == Qt::Key_Down ? 1 : page), m_cursor->size() - 1), m_column);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_onActivate && !m_editedRow && m_cursor->hasCurrent())
            m_onActivate();
        else
            advance(true, true);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (key.modifiers() & Qt::ControlModifier)
            return false;
        advance(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier), false);
        return true;
    default:
        return false;
    }
}

bool bcgrid::handleKey(QKeyEvent& key)
{
    bool handled = true;
    owner().guard([&] {
        const bool typed = !key.text().isEmpty() && key.text()[0].isPrint() &&
                           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!typed)
            m_typed.clear();
        if (!m_cursor || handleCellKey(key))
            return;
        // In a column that cannot be edited, the character goes on to the search below.
        if (typesRefusedCharacter(key) && isEditable(m_column)) {
            owner().say.flash(refusedKey);
            return;
        }
        const int step = key.key() == Qt::Key_Left ? -1 : key.key() == Qt::Key_Right ? 1 : 0;

        if (key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier))
            openMenu(visualRect(currentIndex()).bottomLeft());
        else if (key.key() == Qt::Key_Home || key.key() == Qt::Key_End)
            goTo(key.key() == Qt::Key_Home ? 0 : m_cursor->size() - 1, m_column);
        else if (step != 0 && nextEditable(m_column, step) >= 0)
            m_column = nextEditable(m_column, step);
        else if (step != 0)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + 80 * step);
        else if (isEditable(m_column) && (key.key() == Qt::Key_F2 || key.key() == Qt::Key_F4))
            startEdit();
        else if (isEditable(m_column) &&
                 (typed || key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace))
            startEdit(&key);
        else if (typed && m_findsAsTyped)
            findTyped(key.text());
        else
            handled = false;
    });
    return handled;
}

void bcgrid::findTyped(const QString& letters)
{
    // After "ma", typing "r" looks for "mar" from the first row, and only if no row matches starts
    // afresh with "r".
    for (const QString& sought : {m_typed + letters, letters})
        for (int row = 0; row < m_cursor->size(); ++row)
            if (m_findsAsTyped(m_cursor->at(row), sought)) {
                m_typed = sought;
                goTo(row, m_column);
                return;
            }
    m_typed.clear();
    QApplication::beep();
}

bool bcgrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return Declared::eventFilter(watched, event);
    auto& key = static_cast<QKeyEvent&>(*event);
    // Returning true keeps the key from the editor; what handleCellKey does not take is typed as
    // usual.
    bool handled = true;
    owner().guard([&] {
        if (key.key() == Qt::Key_Escape)
            dropEdit();
        else if (typesRefusedCharacter(key))
            owner().say.flash(refusedKey);
        else
            handled = handleCellKey(key);
    });
    return handled;
}

void bcgrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    m_typed.clear();
    owner().guard([&] {
        // goTo comes before the button test, so a right click also moves to the row whose menu it
        // opens.
        if (!index.isValid() || !goTo(index.row(), index.column()) || event->button() != Qt::LeftButton)
            return;
        const Col& column = m_columns[index.column()];
        // Callbacks run by goTo may have changed m_column, and startEdit works on m_column, not on
        // the clicked index.
        if (m_column == index.column() && (column.m_checkBox || column.m_listText.cursor))
            startEdit();
    });
}

void bcgrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || index.row() != m_cursor->position() || event->button() != Qt::LeftButton)
        return;
    owner().guard([&] {
        // A check box is left out because the first press of the double click has already toggled
        // it, and a second toggle would undo that.
        if (!isEditable(index.column()) && m_onActivate)
            m_onActivate();
        else if (!m_columns[m_column].m_checkBox)
            startEdit();
    });
}

void bcgrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The Menu key also arrives as a key.
    if (event->reason() == QContextMenuEvent::Mouse && owner().current() == this)
        owner().guard([&] { openMenu(event->pos()); });
}

} // namespace vask
