#pragma once

#include "cursor/data_session.h"
#include "report/band.h"
#include "ui/format.h"
#include "ui/session.h"

namespace vask::report {

/// What a layout can read while it runs.
class Scope {
public:
    Scope(const Session& session, const DataSession& cursors) : session(session), cursors(cursors) {}

    /// "Cursor.column" reads that cursor's current row. A bare column is looked for in the cursors being
    /// walked, from the innermost out.
    Value operator[](const QString& column) const;
    /// A bare column, found by its number in each cursor.
    Value operator[](const ColumnName& column) const;

    const Session& session;
    const DataSession& cursors;
    int page = 0;
    /// Of the whole run, when it is known beforehand; 0 when it is not.
    int pages = 0;
    /// Measure, when the pages are only counted.
    Band::Use bands = Band::Use::Draw;

    Band band() const { return Band(bands); }

private:
    friend class Walk;
    std::vector<const Cursor*> m_walked;
};

/// A value to print and how it is written. It converts from a column's name, and from a function of the
/// scope.
class Source {
public:
    using Format = std::function<QString(const Value&)>;

    Source() = default;
    Source(const char* column) : Source(QString(column)) {}
    explicit Source(const QString& column);
    template <std::invocable<const Scope&> Function>
    Source(Function function) : m_read(std::move(function))
    {
    }

    explicit operator bool() const { return bool(m_read); }
    Value value(const Scope& scope) const { return m_read ? m_read(scope) : Value(); }
    /// Null is blank in every format.
    QString written(const Value& value) const;
    QString text(const Scope& scope) const { return written(value(scope)); }
    Align align() const { return m_align; }

    Source formatted(Format format, Align align = Align::Left) const;
    Source centred() const { return formatted(m_format, Align::Centre); }

private:
    std::function<Value(const Scope&)> m_read;
    Format m_format;
    Align m_align = Align::Left;
};

/// Rows to walk. It converts from a cursor's name: all that its filter lets through, in its order.
struct Rows {
    Rows(const char* cursor) : cursor(cursor) {}

    QString cursor;
    bool ofParent = false;
};

/// The rows of a child cursor that belong to its parent's current row.
Rows related(const char* cursor);

/// Moves a cursor over some of its rows, so that its related cursors follow, and puts it back at the end.
class Walk {
public:
    Walk(Scope& scope, const Rows& rows);
    Walk(const Walk&) = delete;
    ~Walk();

    int size() const { return static_cast<int>(m_rows.size()); }
    void go(int row) { m_cursor.go(m_rows[row]); }
    /// Of the rows from `first` up to, and without, `end`.
    Decimal sum(const Source& source, int first, int end);

private:
    Scope& m_scope;
    Cursor& m_cursor;
    CursorRow m_before;
    std::vector<CursorRow> m_rows;
};

Source literal(const QString& text);
/// Written as a box on the screen writes it (ui/format.h); figures stand on the right.
Source shown(const Source& source, const Format& format);
/// "1,234.50", on the right.
Source amount(const Source& source, int decimals = 2);
/// With leading zeros.
Source code(const Source& source, int width);
/// The parts that are not blank.
Source joined(std::vector<Source> parts, const QString& separator = " ");
/// "Lote 12"; blank when the source is.
Source prefixed(const QString& prefix, const Source& source);
/// The name that stands for a stored code; the code itself when there is none.
Source named(const Source& source, Record names);
/// Blank in place of 0.
Source unlessZero(const Source& source);
Source sum(Rows rows, Source source);
Source count(Rows rows);

} // namespace vask::report
