/*
 * Keeps rows in memory with one current row, and signals when they change. A row's id is its place
 * in m_slots; the slot points into a fill or a reader, or holds values of its own once written. A
 * fill replaces the slots and ends in restart(), which picks the current row, while a write redoes
 * the view only if the row may have moved. The view, indexes and relation are worked out when
 * asked for, so code that changes rows must drop what no longer holds and call revised().
 */
#include "cursor/cursor.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <atomic>
#include <mutex>
#include <numeric>

namespace vask {
namespace {

// Reads one declaration at a time, each starting where the last one ended. "via N(4), arancel
// N(6,2)" gives via width 4 and scale 0, since the missing capture reads as 0, and arancel width 6
// and scale 2.
std::vector<ColumnInfo> parseLayout(const QString& layout)
{
    static const QRegularExpression declaration(
        R"(\s*(\w+)\s+([NCDTL])(?:\((\d+)(?:,\s*(\d+))?\))?\s*(?:,|$))");
    static const QHash<QString, Value::Type> types{{"N", Value::Type::Number},
                                                   {"C", Value::Type::Text},
                                                   {"D", Value::Type::Date},
                                                   {"T", Value::Type::DateTime},
                                                   {"L", Value::Type::Flag}};
    std::vector<ColumnInfo> columns;
    for (qsizetype at = 0; at < layout.size();) {
        const auto match = declaration.match(layout, at);
        // The pattern may match further on, or not at all, which gives -1; either way the text
        // here is no declaration.
        if (match.capturedStart() != at)
            throw std::invalid_argument("Columna mal declarada: " + layout.mid(at, 40).toStdString());
        ColumnInfo& column = columns.emplace_back(match.captured(1), types[match.captured(2)]);
        if (match.hasCaptured(3)) {
            column.width = match.captured(3).toInt();
            column.scale = column.type == Value::Type::Number ? match.captured(4).toInt() : -1;
        }
        at = match.capturedEnd();
    }
    return columns;
}

} // namespace

// Numbers run from 0 in the order in which spellings first appear, so they serve as places in
// m_columnByNumber. The lock covers lookup and insertion together, or two threads could give one
// number to two names.
ColumnName::ColumnName(const QString& name) : m_text(name)
{
    // Never destroyed: names are few, and a layout may be built on any thread.
    static auto& numbers = *new QHash<QString, int>;
    static std::mutex guard;
    const std::scoped_lock lock(guard);
    const auto known = numbers.constFind(name);
    m_number = known != numbers.cend() ? *known : *numbers.insert(name, int(numbers.size()));
}

Cursor::Cursor(QString name) : m_name(std::move(name))
{
    revised();
}

Cursor::Cursor(QString name, const QString& layout)
    : m_name(std::move(name)), m_columns(parseLayout(layout)), m_local(true)
{
    revised();
}

// One counter serves all cursors. The first revision is 1, so the 0 in an unused Relation matches
// none.
void Cursor::revised()
{
    static std::atomic<quint64> last = 0;
    m_revision = ++last;
}

// A name that is not found is remembered too, as -1, so assign() must empty both caches when it
// brings new columns.
int Cursor::indexOf(const QString& column) const
{
    if (const auto known = m_columnBySpelling.constFind(column); known != m_columnBySpelling.cend())
        return *known;
    const auto found =
        std::ranges::find_if(m_columns, [&](const ColumnInfo& c) { return sameName(c.name, column); });
    return m_columnBySpelling[column] =
               found == m_columns.end() ? -1 : static_cast<int>(found - m_columns.begin());
}

int Cursor::indexOf(const ColumnName& column) const
{
    const auto number = static_cast<size_t>(column.number());
    if (number >= m_columnByNumber.size())
        m_columnByNumber.resize(number + 1, -2);
    int& index = m_columnByNumber[number];
    if (index == -2)
        index = indexOf(column.text());
    return index;
}

int Cursor::column(const QString& name) const
{
    const int index = indexOf(name);
    if (index < 0 && !m_columns.empty())
        throwUnknown("el campo", m_name + '.' + name);
    return index;
}

int Cursor::column(const ColumnName& name) const
{
    const int index = indexOf(name);
    if (index < 0 && !m_columns.empty())
        throwUnknown("el campo", m_name + '.' + name.text());
    return index;
}

void Cursor::fill(db::Connection& connection, db::Query query)
{
    leaveRow();
    // Kept before the query runs, so that requery() can try again after a failure.
    m_connection = &connection;
    m_query = std::move(query);
    db::Result rows;
    try {
        rows = connection.query(m_query.sql, m_query.parameters);
    } catch (const db::Error&) {
        clear();
        throw;
    }
    assign(std::move(rows));
}

void Cursor::requery(const Record& parameters)
{
    if (!m_connection)
        throwUnknown("la consulta del cursor", m_name);
    fill(*m_connection, {m_query.sql, m_query.parameters.with(parameters)});
}

// Does not leave the current row: a caller that wants its change committed must do so first, as
// fill() does.
void Cursor::assign(db::Result rows)
{
    m_columns = rows.columns();
    m_columnBySpelling.clear();
    m_columnByNumber.clear();
    m_local = false;
    m_slots = std::vector<Slot>(rows.size());
    for (int id = 0; id < rows.size(); ++id)
        m_slots[id].source = id;
    m_sources.clear();
    m_sources.push_back({std::move(rows)});
    restart();
}

void Cursor::clear()
{
    m_slots.clear();
    m_sources.clear();
    restart();
}

void Cursor::release()
{
    revert();
    m_connection = nullptr;
}

void Cursor::restart()
{
    // The new generation makes handles of the earlier fill stale. It and the emptied caches must
    // come before find() or at() picks the current row.
    ++m_generation;
    revised();
    m_relation = {};
    m_view.reset();
    m_indexes.clear();
    m_current = m_parent ? find(parentKey()).m_id : at(0).m_id;
    emit changed();
    emit moved();
}

// A row's own values win over its source, so a written row no longer asks its reader. Neither id
// nor column is checked, so both must exist.
Value Cursor::read(int id, int column) const
{
    const Slot& slot = m_slots[id];
    if (slot.values)
        return slot.values[column];
    const Source& source = m_sources[slot.origin];
    if (!source.reader)
        return source.rows.value(slot.source, column);
    const int place = source.places[column];
    return place < 0 ? source.blanks[column] : conformed(column, source.reader(slot.source, place));
}

// Writes and reader values both pass here, so a row reads alike before and after it gets values of
// its own. For N(6,2), 7.126 becomes 7.13; null stays null.
Value Cursor::conformed(int column, const Value& given) const
{
    const ColumnInfo& info = m_columns[column];
    Value value = given.as(info.type);
    if (value.type() == Value::Type::Number && info.scale >= 0)
        value = value.number().rounded(info.scale);
    return value;
}

Value Cursor::blank(int column) const
{
    const ColumnInfo& info = m_columns[column];
    return m_local && info.type == Value::Type::Number ? Value(Decimal().rounded(std::max(info.scale, 0)))
                                                       : Value();
}

Cursor::Stored Cursor::stored(std::span<const Value> values) const
{
    Stored copy = std::make_unique<Value[]>(m_columns.size());
    std::ranges::copy(values, copy.get());
    return copy;
}

Cursor::Values Cursor::readAll(int id) const
{
    Values values;
    values.reserve(m_columns.size());
    for (int column = 0; column < std::ssize(m_columns); ++column)
        values.push_back(read(id, column));
    return values;
}

void Cursor::write(int id, int column, const Value& given)
{
    Value value = conformed(column, given);
    // An unchanged value causes no signal, no pending change and no new revision. Going from null
    // to 0 does count as a change.
    if (value.isIdentical(read(id, column)))
        return;

    // Ticking a row of a long, ordered list must not sort it again.
    const auto place = [&, row = CursorRow(this, id)] {
        return std::pair(!m_arrangement.filter || m_arrangement.filter(row),
                         m_arrangement.key ? m_arrangement.key(row) : Values());
    };
    // Must be taken before the value changes. Without a view there is no arrangement to save, so
    // nothing is worked out.
    const auto placeBefore = m_view ? std::optional(place()) : std::nullopt;

    revised();
    Slot& slot = m_slots[id];
    // The first write copies the whole row, because from then on read() looks at these values
    // alone.
    if (!slot.values)
        slot.values = stored(readAll(id));
    // Must come before the new value goes in: this keeps the row as it was read, once, and not for
    // rows added here.
    if (m_buffering != Buffering::None && !slot.added && !slot.asRead)
        slot.asRead = stored(all(slot.values));
    slot.values[column] = std::move(value);

    if (!placeBefore || *placeBefore != place())
        return rearranged();
    // The row kept its place, so the view stands. An index on columns 0 and 2 goes when column 2
    // is written, but stays when column 1 is.
    std::erase_if(m_indexes, [&](const auto& index) { return std::ranges::count(index.first, column) > 0; });
    emit changed();
}

CursorRow Cursor::append(const Record& values)
{
    if (m_columns.empty())
        throwUnknown("la estructura del cursor", m_name);
    leaveRow();
    Slot& slot = m_slots.emplace_back();
    slot.added = m_buffering != Buffering::None;
    slot.values = std::make_unique<Value[]>(m_columns.size());
    for (int column = 0; column < std::ssize(m_columns); ++column)
        slot.values[column] = blank(column);

    const CursorRow row(this, static_cast<int>(m_slots.size()) - 1);
    revised();
    // Without filter or order the new row belongs at the end, so an existing view can grow instead
    // of being built again.
    if (m_view && !m_arrangement.filter && !m_arrangement.key)
        m_view->push_back(row.m_id);
    else
        m_view.reset();
    m_indexes.clear();
    {
        // Listeners hear nothing of the half-filled row; moveTo() signals once it is complete.
        const QSignalBlocker wholeRowFirst(this);
        row.set(values);
    }
    moveTo(row.m_id);
    return row;
}

CursorRow Cursor::appendFrom(const Record& values)
{
    Record known;
    for (const auto& [name, value] : values)
        if (indexOf(name) >= 0)
            known.set(name, value);
    return append(known);
}

void Cursor::appendFrom(const db::Result& source)
{
    // A local cursor must convert and round each value, and differing columns must be matched by
    // name, so these rows are appended one by one.
    if (m_local || source.columns() != m_columns) {
        for (const Record& row : source)
            appendFrom(row);
        return;
    }
    if (source.isEmpty())
        return;
    leaveRow();
    const int first = static_cast<int>(m_slots.size());
    for (int row = 0; row < source.size(); ++row) {
        Slot& slot = m_slots.emplace_back();
        slot.origin = static_cast<int>(m_sources.size());
        slot.source = row;
        slot.added = m_buffering != Buffering::None;
    }
    m_sources.push_back({source});
    appended(first);
}

void Cursor::appendFrom(int count, const QStringList& columns, Reader reader)
{
    if (m_columns.empty())
        throwUnknown("la estructura del cursor", m_name);
    // With columns via, nombre and fecha, and only fecha given, places becomes -1, -1, 0. An
    // unknown name throws before any row is added.
    Source source{.reader = std::move(reader), .places = std::vector<int>(m_columns.size(), -1)};
    for (int place = 0; place < columns.size(); ++place)
        source.places[column(columns[place])] = place;
    for (int column = 0; column < std::ssize(m_columns); ++column)
        source.blanks.push_back(blank(column));
    if (count <= 0)
        return;
    leaveRow();
    const int first = static_cast<int>(m_slots.size());
    m_slots.resize(m_slots.size() + count);
    for (int row = 0; row < count; ++row) {
        Slot& slot = m_slots[first + row];
        slot.origin = static_cast<int>(m_sources.size());
        slot.source = row;
        slot.added = m_buffering != Buffering::None;
    }
    m_sources.push_back(std::move(source));
    appended(first);
}

void Cursor::appended(int first)
{
    revised();
    if (m_view && !m_arrangement.filter && !m_arrangement.key)
        for (int id = first; id < std::ssize(m_slots); ++id)
            m_view->push_back(id);
    else
        m_view.reset();
    m_indexes.clear();
    moveTo(static_cast<int>(m_slots.size()) - 1);
}

// Takes the rows that the source's filter shows, in its order. The snapshot lets the loop end even
// when the source is this cursor.
void Cursor::appendFrom(const Cursor& source)
{
    for (const CursorRow& row : source.rows())
        appendFrom(row.record());
}

void Cursor::eraseRow(int id)
{
    // Found while the row is still in the view; once flagged, it has no position.
    const int position = id == m_current ? this->position() : -1;
    // A row added and still pending simply goes; a stored one under buffering is only marked, so
    // that the deletion can be committed or reverted.
    Slot& slot = m_slots[id];
    (m_buffering == Buffering::None || slot.added ? slot.gone : slot.deleted) = true;
    if (m_buffering == Buffering::Row) {
        // A refused deletion would otherwise be sent again at every move, and the row could never be left.
        QScopeGuard bringBack([&] { slot.deleted = false; });
        commit({this, id});
        bringBack.dismiss();
    }
    rearranged();
    // With five rows, erasing position 2 makes the next row current, now at 2; erasing position 4
    // gives min(4, 3), the row before. Erasing the only row gives -1, which is none.
    if (id == m_current)
        moveTo(at(std::min(position, size() - 1)).m_id);
}

// The list is reused until m_view is reset, so a reference to it must not be kept across a change.
// Filter and key must not ask for this cursor's view: it does not exist while it is being built,
// and the calls would never end.
const std::vector<int>& Cursor::view() const
{
    if (m_view)
        return *m_view;

    std::vector<int> ids;
    for (int id = 0; id < std::ssize(m_slots); ++id)
        if (!m_slots[id].gone && !m_slots[id].deleted &&
            (!m_arrangement.filter || m_arrangement.filter({this, id})))
            ids.push_back(id);

    if (m_arrangement.key) {
        std::vector<Values> keys(m_slots.size());
        for (const int id : ids)
            keys[id] = m_arrangement.key({this, id});
        const std::vector<bool>& descending = m_arrangement.descending;
        std::ranges::stable_sort(ids, [&](int a, int b) {
            // The first part that differs decides. Parts beyond the end of `descending` sort
            // upwards, and the keys must have equally many parts.
            for (size_t part = 0; part < keys[a].size(); ++part)
                if (const auto order = keys[a][part] <=> keys[b][part]; order != 0)
                    return part < descending.size() && descending[part] ? order > 0 : order < 0;
            return false;
        });
    }
    return m_view.emplace(std::move(ids));
}

void Cursor::rearranged()
{
    revised();
    m_view.reset();
    m_indexes.clear();
    emit changed();
}

void Cursor::setArrangement(Arrangement arrangement)
{
    m_arrangement = std::move(arrangement);
    rearranged();
    // first() goes through go(), so under row buffering the row now hidden is committed.
    if (hasCurrent() && m_arrangement.filter && !m_arrangement.filter(current()))
        first();
}

void Cursor::setFilter(Predicate filter)
{
    setArrangement({std::move(filter), m_arrangement.key, m_arrangement.descending});
}

void Cursor::setOrderBy(SortKey key)
{
    setArrangement({m_arrangement.filter, std::move(key), {}});
}

void Cursor::setOrder(const QString& columns)
{
    QStringList names;
    std::vector<bool> descending;
    // "sector, manzana DESC" gives both names and the flags false, true; value(1) is empty where
    // no direction is given.
    for (const QString& part : columns.split(',', Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(' ');
        names << words[0];
        descending.push_back(sameName(words.value(1), "DESC"));
    }
    const SortKey key = [names](const CursorRow& row) {
        Values values;
        for (const QString& name : names)
            values.push_back(row[name]);
        return values;
    };
    setArrangement({m_arrangement.filter, names.isEmpty() ? nullptr : key, descending});
}

CursorRow Cursor::at(int position) const
{
    return {this, position >= 0 && position < size() ? view()[position] : -1};
}

std::vector<CursorRow> Cursor::rows() const
{
    return rowsWhere({});
}

std::vector<CursorRow> Cursor::rowsWhere(const Record& key) const
{
    std::vector<int> keyColumns;
    Values wanted;
    for (const auto& [name, value] : key) {
        keyColumns.push_back(column(name));
        wanted.push_back(value);
    }
    const auto keyOf = [&](int id) {
        Values values;
        for (const int keyColumn : keyColumns)
            values.push_back(read(id, keyColumn));
        return values;
    };

    std::vector<CursorRow> found;
    // A few scans cost less than one index. An index is sorted by the column's type, so it can't answer a
    // number asked of a text column.
    bool indexable = !key.isEmpty() && !isEmpty();
    // Null fits an index of any type, since it compares as the blank of the other side. The
    // isEmpty() test above also stops a cursor without columns, whose keyColumns hold -1.
    for (size_t part = 0; indexable && part < wanted.size(); ++part)
        indexable = wanted[part].isNull() || wanted[part].type() == m_columns[keyColumns[part]].type;
    // The first three searches on these columns scan; the fourth builds the index. It is filled in
    // view order, so its rows come out as a scan would give them.
    if (Index* index = indexable ? &m_indexes[keyColumns] : nullptr; index && ++index->uses > 3) {
        if (index->ids.empty())
            for (const int id : view())
                index->ids[keyOf(id)].push_back(id);
        if (const auto match = index->ids.find(wanted); match != index->ids.end())
            for (const int id : match->second)
                found.push_back({this, id});
        return found;
    }
    // Read in place: a scan would otherwise copy the key of every row.
    const auto matches = [&](int id) {
        for (size_t part = 0; part < keyColumns.size(); ++part)
            if (read(id, keyColumns[part]) != wanted[part])
                return false;
        return true;
    };
    for (const int id : view())
        if (matches(id))
            found.push_back({this, id});
    return found;
}

CursorRow Cursor::find(const Record& key) const
{
    const auto found = rowsWhere(key);
    return found.empty() ? CursorRow(this, -1) : found.front();
}

CursorRow Cursor::findIf(const Predicate& predicate) const
{
    // The predicate must not change the cursor, or the list being walked could be dropped.
    const auto found = std::ranges::find_if(view(), [&](int id) { return predicate({this, id}); });
    return {this, found == view().end() ? -1 : *found};
}

Decimal Cursor::sum(const QString& name) const
{
    const int index = column(name);
    return std::accumulate(view().begin(), view().end(), Decimal(),
                           [&](Decimal total, int id) { return total + read(id, index).number(); });
}

Value Cursor::max(const QString& name) const
{
    const int index = column(name);
    return isEmpty() ? Value()
                     : read(std::ranges::max(view(), {}, [&](int id) { return read(id, index); }), index);
}

int Cursor::position() const
{
    const std::vector<int>& ids = view();
    // m_lastPosition is a hint checked at each use, so a new view need not reset it. After a step
    // from 5 to 6, the next place matches at once, and a walk with next() avoids the search.
    if (m_lastPosition >= size() || ids[m_lastPosition] != m_current) {
        if (m_lastPosition + 1 < size() && ids[m_lastPosition + 1] == m_current)
            return ++m_lastPosition;
        const auto found = std::ranges::find(ids, m_current);
        if (found == ids.end())
            return -1;
        m_lastPosition = static_cast<int>(found - ids.begin());
    }
    return m_lastPosition;
}

bool Cursor::go(const CursorRow& row)
{
    const int id = row.m_cursor == this && row && !row.isDeleted() ? row.m_id : -1;
    // Staying on the same row commits and signals nothing. A row that the filter hides can still
    // become current.
    if (id != m_current) {
        leaveRow();
        moveTo(id);
    }
    return id >= 0;
}

void Cursor::moveTo(int id)
{
    m_current = id;
    emit changed();
    emit moved();
}

void Cursor::relateTo(Cursor& parent, const QStringList& links)
{
    if (m_parent)
        m_parent->disconnect(this);
    m_parent = &parent;
    // New links can pick other rows while both revisions stand still, so the kept lists must be
    // dropped here.
    m_relation = {};
    m_links.clear();
    // "via" links via to via; "cod=codigo" links this cursor's cod to the parent's codigo.
    for (const QString& link : links)
        m_links.emplace_back(link.section('=', 0, 0), link.section('=', -1));
    connect(&parent, &Cursor::moved, this, &Cursor::followParent);
    connect(&parent, &QObject::destroyed, this, [this] { m_parent = nullptr; });
    followParent();
}

Record Cursor::parentKey() const
{
    if (!m_parent)
        throwUnknown("la relación del cursor", m_name);
    Record key;
    for (const auto& [own, parents] : m_links)
        key.set(own, (*m_parent)[parents]);
    return key;
}

std::vector<CursorRow> Cursor::related() const
{
    const std::vector<int>* ids = relatedIds();
    if (!ids)
        return rowsWhere(parentKey());
    std::vector<CursorRow> rows;
    rows.reserve(ids->size());
    for (const int id : *ids)
        rows.push_back({this, id});
    return rows;
}

const std::vector<int>* Cursor::relatedIds() const
{
    if (!m_parent)
        throwUnknown("la relación del cursor", m_name);
    if (!m_parent->hasCurrent())
        return nullptr;
    // A long list that is only looked through keeps no more than a few of them.
    constexpr size_t rowsKept = 4096;
    // Lists are kept by the parent's row id: going from row 1 to 2 and back finds the list of 1
    // ready, unless either cursor's revision has moved.
    if (m_relation.parent != m_parent || m_relation.parentRevision != m_parent->m_revision ||
        m_relation.revision != m_revision || m_relation.rows.size() >= rowsKept)
        m_relation = {m_parent, m_parent->m_revision, m_revision, {}};
    // An empty list is kept too, so a parent's row with nothing here is not searched again.
    const auto [kept, isNew] = m_relation.rows.try_emplace(m_parent->m_current);
    if (isNew)
        for (const CursorRow& row : rowsWhere(parentKey()))
            kept->second.push_back(row.m_id);
    return &kept->second;
}

void Cursor::followParent()
{
    const std::vector<int>* ids = relatedIds();
    // go() leaves the old row first, so under row buffering a move of the parent commits it.
    go(ids && !ids->empty() ? CursorRow(this, ids->front()) : CursorRow(this, -1));
}

} // namespace vask
