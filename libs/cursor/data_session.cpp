/*
 * Keeps a screen's cursors by name and looks a missing name up along the chain of openers.
 */
#include "cursor/data_session.h"

namespace vask {

Cursor& DataSession::create(const QString& name, const QString& layout)
{
    // Only the session's own names count, so a cursor may hide one of the same name in an opener.
    if (findOwn(name))
        throw std::invalid_argument(QString("El cursor '%1' ya existe").arg(name).toStdString());
    auto* cursor = layout.isEmpty() ? new Cursor(name) : new Cursor(name, layout);
    cursor->setParent(this);
    return *m_open.emplace_back(cursor);
}

Cursor* DataSession::findOwn(const QString& name) const
{
    const auto found =
        std::ranges::find_if(m_open, [&](const Cursor* open) { return sameName(open->name(), name); });
    return found == m_open.end() ? nullptr : *found;
}

Cursor* DataSession::find(const QString& name) const
{
    Cursor* own = findOwn(name);
    return own || !m_opener ? own : m_opener->find(name);
}

Cursor& DataSession::operator[](const QString& name) const
{
    if (Cursor* cursor = find(name))
        return *cursor;
    throwUnknown("el cursor", name);
}

void DataSession::leaveRows()
{
    for (Cursor* cursor : m_open)
        cursor->leaveRow();
}

void DataSession::closeAll()
{
    // The list is emptied before clearing begins, so the names are already free; the cursors
    // remain children of the session, which deletes them.
    for (Cursor* cursor : std::exchange(m_open, {}))
        cursor->clear();
}

} // namespace vask
