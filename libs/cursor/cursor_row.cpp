/*
 * Reads and writes one cursor row through a handle made of a slot number and the cursor's
 * generation. The handle caches no values: it goes to the cursor's slots, and once its generation
 * has passed or its slot is gone it yields empty values and false flags and ignores writes.
 */
#include "cursor/cursor.h"

namespace vask {

// A handle taken from a const cursor can still write: constness guards the position, not the values.
CursorRow::CursorRow(const Cursor* cursor, int id)
    : m_cursor(const_cast<Cursor*>(cursor)), m_id(id), m_generation(cursor->m_generation)
{
}

CursorRow::operator bool() const
{
    return m_id >= 0 && m_generation == m_cursor->m_generation && !m_cursor->m_slots[m_id].gone;
}

// The const result keeps a plain assignment to row["name"] from compiling, since it would change
// only a temporary; set() is what writes.
const Value CursorRow::operator[](const QString& column) const
{
    return at(m_cursor->column(column));
}

const Value CursorRow::operator[](const ColumnName& column) const
{
    return at(m_cursor->column(column));
}

Value CursorRow::at(int column) const
{
    return *this && column >= 0 ? m_cursor->read(m_id, column) : Value();
}

Value CursorRow::asRead(const QString& name) const
{
    const int column = m_cursor->column(name);
    if (!*this || isAdded())
        return {};
    // Without a separate copy of old values, the present ones are still as read.
    const auto& before = m_cursor->m_slots[m_id].asRead;
    return before ? before[column] : at(column);
}

Record CursorRow::record() const
{
    Record values;
    for (int column = 0; column < std::ssize(m_cursor->m_columns); ++column)
        values.set(m_cursor->m_columns[column].name, at(column));
    return values;
}

bool CursorRow::holds(const Record& values) const
{
    return std::ranges::all_of(values,
                               [this](const auto& entry) { return (*this)[entry.name] == entry.value; });
}

void CursorRow::set(const QString& name, const Value& value) const
{
    const int column = m_cursor->column(name);
    if (*this)
        m_cursor->write(m_id, column, value);
}

void CursorRow::set(const Record& values) const
{
    for (const auto& [name, value] : values)
        set(name, value);
}

// Unlike set(), passes over names that the cursor lacks, so a record from a wider source can be
// given.
void CursorRow::copyFrom(const Record& values) const
{
    for (const auto& [name, value] : values)
        if (m_cursor->indexOf(name) >= 0)
            set(name, value);
}

void CursorRow::erase() const
{
    if (*this && !isDeleted())
        m_cursor->eraseRow(m_id);
}

bool CursorRow::isAdded() const
{
    return *this && m_cursor->m_slots[m_id].added;
}

bool CursorRow::isDeleted() const
{
    return *this && m_cursor->m_slots[m_id].deleted;
}

bool CursorRow::isChanged() const
{
    if (!*this || isAdded())
        return false;
    const Cursor::Slot& slot = m_cursor->m_slots[m_id];
    // Compares contents, so a row edited from 5 to 6 and back to 5 is not changed although its old
    // values are still kept.
    return slot.asRead &&
           !std::ranges::equal(m_cursor->all(slot.asRead), m_cursor->all(slot.values), &Value::isIdentical);
}

} // namespace vask
