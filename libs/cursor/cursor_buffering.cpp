/*
 * Moves edited cursor rows from pending to settled, by sending them to a table, or back to what
 * was read. A slot keeps flags for added and deleted plus the values as read; commit() turns these
 * into an insert, a delete or an update and settle() then drops them, while revert() puts them
 * back. Without an update table, committing only settles the row.
 */
#include "cursor/cursor.h"

#include <QPointer>

namespace vask {

void Cursor::setBuffering(Buffering buffering)
{
    // Must come before the assignment: leaveRow() looks at the old mode to decide whether the
    // current row is committed.
    leaveRow();
    if (buffering == Buffering::None)
        accept();
    m_buffering = buffering;
}

Cursor& Cursor::writtenTo(UpdateTable table)
{
    m_table = std::move(table);
    return *this;
}

std::vector<CursorRow> Cursor::pending() const
{
    std::vector<CursorRow> found;
    for (int id = 0; id < std::ssize(m_slots); ++id)
        if (const CursorRow row(this, id); row.isPending())
            found.push_back(row);
    return found;
}

void Cursor::leaveRow()
{
    if (m_buffering == Buffering::Row)
        commit(current());
}

void Cursor::commit(Conflicts conflicts)
{
    for (const CursorRow& row : pending())
        commit(row, conflicts);
}

void Cursor::commit(const CursorRow& row, Conflicts conflicts)
{
    if (!row.isPending())
        return;
    if (m_table)
        send(row, conflicts);

    if (db::Transaction* transaction = m_table ? m_connection->transaction() : nullptr) {
        const Slot& slot = m_slots[row.m_id];
        std::optional<Values> asRead;
        if (slot.asRead)
            asRead.emplace(all(slot.asRead).begin(), all(slot.asRead).end());
        // settle() below discards the flags and the values as read, so copies travel with the
        // transaction. After a rollback the row has its old flags and values as read again; a
        // deleted cursor or a new generation makes the slot number meaningless.
        transaction->onRollback([cursor = QPointer(this), row, added = slot.added, deleted = slot.deleted,
                                 asRead = std::move(asRead)] {
            if (!cursor || cursor->m_generation != row.m_generation)
                return;
            Slot& again = cursor->m_slots[row.m_id];
            again.added = added;
            again.deleted = deleted;
            again.gone = false;
            again.asRead = asRead ? cursor->stored(*asRead) : nullptr;
            cursor->rearranged();
        });
    }
    // Reached only if send() did not throw, so a refused row stays pending.
    settle(row.m_id);
    emit changed();
}

void Cursor::send(const CursorRow& row, Conflicts conflicts)
{
    if (!m_connection)
        throwUnknown("la consulta del cursor", m_name);
    const Record values = m_table->columns.isEmpty() ? row.record() : row.record().only(m_table->columns);
    if (row.isAdded())
        return m_connection->insert(m_table->name, values);

    // Keys as read, so that a row whose key was itself edited is still found.
    Record where;
    for (const QString& key : m_table->key)
        where.set(key, row.asRead(key));

    if (row.isDeleted())
        return m_connection->removeRow(m_table->name, where);
    Record changes;
    for (const auto& [name, value] : values) {
        // As stored, not as a clerk reads: null to 0, "07" to 7 and trailing blanks are changes too.
        if (value.isIdentical(row.asRead(name)))
            continue;
        changes.set(name, value);
        if (conflicts == Conflicts::Fail)
            where.set(name, row.asRead(name));
    }
    if (!changes.isEmpty())
        m_connection->updateRow(m_table->name, changes, where);
}

void Cursor::settle(int id)
{
    Slot& slot = m_slots[id];
    slot.gone = slot.deleted;
    slot.added = slot.deleted = false;
    slot.asRead.reset();
}

// Gone slots are skipped because settle() would set gone from deleted, by then false, and bring
// them back.
void Cursor::accept()
{
    // Not only the pending rows: one that was changed and changed back still keeps its values as read.
    for (int id = 0; id < std::ssize(m_slots); ++id)
        if (!m_slots[id].gone)
            settle(id);
    emit changed();
}

int Cursor::revert()
{
    const auto rows = pending();
    for (const CursorRow& row : rows)
        revert(row);
    return static_cast<int>(rows.size());
}

int Cursor::revert(const CursorRow& row)
{
    if (!row.isPending())
        return 0;
    Slot& slot = m_slots[row.m_id];
    // An added row has nothing to go back to and disappears; a deleted one reappears.
    slot.gone = slot.added;
    slot.added = slot.deleted = false;
    if (slot.asRead)
        slot.values = std::move(slot.asRead);
    rearranged();
    if (!current())
        moveTo(at(0).m_id);
    return 1;
}

} // namespace vask
