#pragma once

#include "db/connection.h"

#include <QHash>
#include <QObject>

#include <map>
#include <span>
#include <unordered_map>

namespace vask {

class Cursor;

/// A column's name as a layout reads it many times: it carries a number of its own, the same for the same
/// spelling, so that a cursor finds the column by that number once it has looked it up.
class ColumnName {
public:
    ColumnName(const QString& name);

    const QString& text() const { return m_text; }
    int number() const { return m_number; }

private:
    QString m_text;
    int m_number;
};

/// A handle on one row of a cursor, or on none. Using it does not move the cursor.
/// No row, or a row of an earlier fill, reads as nulls and ignores writes.
class CursorRow {
public:
    explicit operator bool() const;
    bool operator==(const CursorRow&) const = default;

    // Const, so that `row["x"] = 1` does not compile: writing is set().
    const Value operator[](const QString& column) const;
    const Value operator[](const ColumnName& column) const;
    Value at(int column) const;
    Value asRead(const QString& column) const;
    Record record() const;
    /// Every one of these values equals the row's.
    bool holds(const Record& values) const;

    void set(const QString& column, const Value& value) const;
    void set(const Record& values) const;
    /// Takes the values whose names are columns here and ignores the others.
    void copyFrom(const Record& values) const;
    void erase() const;

    bool isAdded() const;
    bool isDeleted() const;
    /// A stored row with some value that differs from the one read.
    bool isChanged() const;
    bool isPending() const { return isAdded() || isDeleted() || isChanged(); }

private:
    friend class Cursor;
    CursorRow(const Cursor* cursor, int id);

    Cursor* m_cursor;
    int m_id;
    int m_generation;
};

enum class Buffering {
    None = 1,  ///< a change is final in the cursor at once and is never written back
    Row = 3,   ///< the current row's change is committed when the cursor leaves the row
    Table = 5, ///< every change waits for commit, accept or revert
};

/// Where a cursor is written back.
struct UpdateTable {
    QString name;
    QStringList key;
    QStringList columns = {}; ///< the updatable ones; empty for all
};

/// A named table in memory, with a current row: what screens show, edit, share with their dialogs and print.
class Cursor : public QObject {
    Q_OBJECT

public:
    using Predicate = std::function<bool(const CursorRow&)>;
    using SortKey = std::function<std::vector<Value>(const CursorRow&)>;
    /// A value of rows kept elsewhere: the row counts from 0, the column is a place among the names given.
    using Reader = std::function<Value(int row, int column)>;

    /// A query cursor: it takes its columns from its first fill, and until then reads as nulls.
    explicit Cursor(QString name);
    /// A local cursor. Layout: "via N(4), nombre C(150), arancel N(6,2), fecha D, marcado L".
    /// Decimals are rounded to their column; nothing is ever cut to a width.
    Cursor(QString name, const QString& layout);

    const QString& name() const { return m_name; }
    /// Changes whenever the rows, their values or their order do, and never with the current row. No two
    /// states of any cursors have the same.
    quint64 revision() const { return m_revision; }
    const std::vector<ColumnInfo>& columns() const { return m_columns; }
    /// -1 when there is no such column.
    int indexOf(const QString& column) const;
    int indexOf(const ColumnName& column) const;
    /// As indexOf, but an unknown column throws once the cursor has its columns.
    int column(const QString& name) const;
    int column(const ColumnName& name) const;

    // Filling. Order, filter, relation and buffering stay; the first row becomes current.

    /// A failure leaves the cursor empty and throws.
    void fill(db::Connection& connection, db::Query query);
    /// Runs the last query again, with these parameters changed.
    void requery(const Record& parameters = {});
    void assign(db::Result rows);
    /// Drops every row, pending or not.
    void clear();
    /// Discards what is pending and forgets the query; the rows stay.
    void release();

    // The rows that the filter lets through, in the cursor's order.

    int size() const { return static_cast<int>(view().size()); }
    bool isEmpty() const { return view().empty(); }
    CursorRow at(int position) const;
    /// A snapshot, so the loop may change or erase rows.
    std::vector<CursorRow> rows() const;
    std::vector<CursorRow> rowsWhere(const Record& key) const;
    /// The first row with these values, through an index that is built when it pays.
    CursorRow find(const Record& key) const;
    CursorRow findIf(const Predicate& predicate) const;
    Decimal sum(const QString& column) const;
    /// Null for an empty cursor.
    Value max(const QString& column) const;

    void setFilter(Predicate filter);
    /// "sector, manzana DESC". Equal rows, and all rows without an order, stand as they came.
    void setOrder(const QString& columns);
    void setOrderBy(SortKey key);

    struct Arrangement {
        Predicate filter;
        SortKey key;
        std::vector<bool> descending;
    };
    const Arrangement& arrangement() const { return m_arrangement; }
    void setArrangement(Arrangement arrangement);

    // The current row. A move that finds no row leaves none current and answers false.

    CursorRow current() const { return {this, m_current}; }
    bool hasCurrent() const { return m_current >= 0; }
    /// -1 without a current row.
    int position() const;
    bool go(const CursorRow& row);
    bool goTo(int position) { return go(at(position)); }
    bool first() { return goTo(0); }
    bool last() { return goTo(size() - 1); }
    bool next() { return hasCurrent() && goTo(position() + 1); }
    bool seek(const Record& key) { return go(find(key)); }

    const Value operator[](const QString& column) const { return current()[column]; }
    const Value operator[](const ColumnName& column) const { return current()[column]; }
    Record record() const { return current().record(); }
    void set(const QString& column, const Value& value) { current().set(column, value); }
    void set(const Record& values) { current().set(values); }
    /// The next row becomes current, or the one before it at the end.
    void erase() { current().erase(); }

    /// Adds a row and makes it current. The other columns are null, but a local cursor's numbers are 0.
    CursorRow append(const Record& values = {});
    /// As append, ignoring the names that are not columns here.
    CursorRow appendFrom(const Record& values);
    /// Rows of another fill with the same columns are kept as they came, so a long read in parts copies
    /// nothing.
    void appendFrom(const db::Result& source);
    void appendFrom(const Cursor& source);
    /// As many rows as `count`, as append() would leave them but for the named columns, which are read
    /// through `reader` whenever they are read, as a write would store them: a long list that is mostly
    /// looked through copies nothing. A row holds values of its own once written. The reader must answer
    /// alike every time, and outlive the rows; it is asked only for rows in its count.
    void appendFrom(int count, const QStringList& columns, Reader reader);

    /// From now on, the current row follows the parent's. Each link is a column of both cursors, or
    /// "own=parent's". The relation hides no rows.
    void relateTo(Cursor& parent, const QStringList& links);
    /// The rows that belong to the parent's current row.
    std::vector<CursorRow> related() const;

    // Pending changes.

    Buffering buffering() const { return m_buffering; }
    /// Switching to Buffering::None accepts what is pending.
    void setBuffering(Buffering buffering);
    Cursor& writtenTo(UpdateTable table);
    const UpdateTable& updateTable() const { return m_table.value(); }

    /// Added, changed and deleted rows, filtered out or not, in the order they came.
    std::vector<CursorRow> pending() const;
    bool hasPending() const { return !pending().empty(); }

    enum class Conflicts { Fail, Overwrite };
    /// Writes every pending row back; without an update table it only accepts them. The first failure or
    /// conflict throws db::Error. Rows written in a transaction are pending again if it rolls back.
    void commit(Conflicts conflicts = Conflicts::Fail);
    void commit(const CursorRow& row, Conflicts conflicts = Conflicts::Fail);
    /// Makes what is pending final in the cursor, and sends nothing.
    void accept();
    /// Answers the number of rows reverted.
    int revert();
    int revert(const CursorRow& row);
    /// Under row buffering, commits the current row.
    void leaveRow();

signals:
    /// Anything that a screen might show has changed: rows, values, order or the current row.
    void changed();
    /// Another row, or none, has become current, or the cursor was filled.
    void moved();

private:
    friend class CursorRow;
    using Values = std::vector<Value>;
    /// A row's own values, one for each column, in a single block: a long local list holds many.
    using Stored = std::unique_ptr<Value[]>;

    /// A row as it came from the server, or as a reader has it, is only its place in one of m_sources, so a
    /// fill copies nothing.
    struct Slot {
        int origin = 0;  ///< which of m_sources holds the row
        int source = -1; ///< the row's place there; -1 for a row appended here
        bool added = false;
        bool deleted = false;
        bool gone = false;
        Stored values;
        Stored asRead; ///< kept from the first buffered change
    };
    /// Rows of a fill, or rows read through a reader.
    struct Source {
        db::Result rows;
        Reader reader;
        /// Of each column, its place among the reader's, or -1 for the value in `blanks`.
        std::vector<int> places;
        Values blanks;
    };
    struct Index {
        int uses = 0;
        std::map<Values, std::vector<int>> ids;
    };

    Value read(int id, int column) const;
    /// The value as the column stores it.
    Value conformed(int column, const Value& given) const;
    /// What a column of a new row holds until it is written.
    Value blank(int column) const;
    Values readAll(int id) const;
    std::span<const Value> all(const Stored& values) const { return {values.get(), m_columns.size()}; }
    Stored stored(std::span<const Value> values) const;
    void write(int id, int column, const Value& value);
    void eraseRow(int id);
    /// After the rows from `first` on have joined: the last becomes current.
    void appended(int first);
    void send(const CursorRow& row, Conflicts conflicts);
    void settle(int id);
    void restart();
    void rearranged();
    void revised();
    void moveTo(int id);
    const std::vector<int>& view() const;
    Record parentKey() const;
    /// Null when the parent has no current row.
    const std::vector<int>* relatedIds() const;
    void followParent();

    QString m_name;
    std::vector<ColumnInfo> m_columns;
    mutable QHash<QString, int> m_columnBySpelling;
    /// By ColumnName::number(); -2 where it has not been looked up.
    mutable std::vector<int> m_columnByNumber;
    bool m_local = false;

    db::Connection* m_connection = nullptr;
    db::Query m_query;
    std::vector<Source> m_sources;
    std::vector<Slot> m_slots;
    int m_generation = 0;
    /// Moves with every change of the rows, their values or their order, and never with the current row:
    /// what is worked out from them holds while it stands.
    quint64 m_revision;
    int m_current = -1;

    Arrangement m_arrangement;
    mutable std::optional<std::vector<int>> m_view;
    mutable int m_lastPosition = 0;
    mutable std::map<std::vector<int>, Index> m_indexes;

    Cursor* m_parent = nullptr;
    /// Each link as its own column and its parent's.
    std::vector<std::pair<QString, QString>> m_links;
    /// The rows of each parent's row that has been current, while neither cursor changes: a walk of the
    /// parent moves this cursor at every row.
    struct Relation {
        const Cursor* parent = nullptr;
        quint64 parentRevision = 0;
        quint64 revision = 0;
        std::unordered_map<int, std::vector<int>> rows;
    };
    mutable Relation m_relation;

    Buffering m_buffering = Buffering::None;
    std::optional<UpdateTable> m_table;
};

} // namespace vask
