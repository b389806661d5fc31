/*
 * Reads, formats and totals the values that bands print. A Source pairs a reader, run against a
 * Scope, with a format and an alignment, and the functions at the end build new sources out of
 * others. A Walk steps through the rows of a cursor and registers it in the scope, which is how a
 * column named without its cursor is found.
 */
#include "report/source.h"

#include "base/text.h"

namespace vask::report {

Value Scope::operator[](const QString& column) const
{
    if (const qsizetype dot = column.indexOf('.'); dot >= 0)
        return cursors[column.left(dot)][column.mid(dot + 1)];
    // The innermost walk comes first, so a column of a detail row hides one of the same name in
    // its master. With no walk under way, a bare name is unknown.
    for (const Cursor* cursor : m_walked | std::views::reverse)
        if (const int index = cursor->indexOf(column); index >= 0)
            return cursor->current().at(index);
    throwUnknown("el campo", column);
}

Value Scope::operator[](const ColumnName& column) const
{
    for (const Cursor* cursor : m_walked | std::views::reverse)
        if (const int index = cursor->indexOf(column); index >= 0)
            return cursor->current().at(index);
    throwUnknown("el campo", column.text());
}

Source::Source(const QString& column)
{
    // Split and numbered once, not at every reading.
    if (const qsizetype dot = column.indexOf('.'); dot >= 0)
        m_read = [cursor = column.left(dot), name = ColumnName(column.mid(dot + 1))](const Scope& scope) {
            return scope.cursors[cursor][name];
        };
    else
        m_read = [column = ColumnName(column)](const Scope& scope) { return scope[column]; };
}

QString Source::written(const Value& value) const
{
    // A null is written as nothing and does not reach the format.
    if (value.isNull())
        return {};
    if (m_format)
        return m_format(value);
    return value.type() == Value::Type::Date ? formatDate(value.date()) : value.text();
}

Source Source::formatted(Format format, Align align) const
{
    // The copy keeps the reader; a second call replaces the earlier format instead of wrapping it.
    Source copy = *this;
    copy.m_format = std::move(format);
    copy.m_align = align;
    return copy;
}

Rows related(const char* cursor)
{
    Rows rows(cursor);
    rows.ofParent = true;
    return rows;
}

Walk::Walk(Scope& scope, const Rows& rows)
    : m_scope(scope), m_cursor(scope.cursors[rows.cursor]), m_before(m_cursor.current()),
      m_rows(rows.ofParent ? m_cursor.related() : m_cursor.rows())
{
    // Leaving a row may write it back and fail, which the destructor could not report.
    m_cursor.leaveRow();
    // Registered after leaveRow(), which may throw: the destructor would not run then, and the
    // entry would stay behind.
    m_scope.m_walked.push_back(&m_cursor);
}

Walk::~Walk()
{
    // Removes the newest entry, so walks over one scope must end in the reverse order of their
    // start.
    m_scope.m_walked.pop_back();
    m_cursor.go(m_before);
}

// The end is excluded: 2 and 5 add rows 2, 3 and 4. The cursor stays on the last row added until
// it is moved or the walk ends.
Decimal Walk::sum(const Source& source, int first, int end)
{
    Decimal total;
    for (int row = first; row < end; ++row) {
        go(row);
        total += source.value(m_scope).number();
    }
    return total;
}

Source literal(const QString& text)
{
    return [text](const Scope&) { return text; };
}

Source shown(const Source& source, const Format& format)
{
    const bool isFigure = format.kind == Format::Amount;
    // A figure that a column holds as text is written as the number that it is.
    return source.formatted(
        [format, isFigure](const Value& value) { return format.shown(isFigure ? value.number() : value); },
        isFigure ? Align::Right : Align::Left);
}

Source amount(const Source& source, int decimals)
{
    Format format = formats::money();
    format.scale = decimals;
    return shown(source, format);
}

Source code(const Source& source, int width)
{
    return shown(source, formats::code(width));
}

Source joined(std::vector<Source> parts, const QString& separator)
{
    return [parts = std::move(parts), separator](const Scope& scope) {
        QStringList texts;
        for (const Source& part : parts)
            texts << part.text(scope);
        return joinFilled(texts, separator);
    };
}

// A blank text stays empty, without the prefix: "Tel. " gives "Tel. 555" for " 555 " and nothing
// for spaces.
Source prefixed(const QString& prefix, const Source& source)
{
    return [prefix, source](const Scope& scope) {
        const QString text = source.text(scope).trimmed();
        return text.isEmpty() ? text : prefix + text;
    };
}

// Looked up without surrounding spaces; a value that has no name is written as it is.
Source named(const Source& source, Record names)
{
    return source.formatted([names = std::move(names)](const Value& value) {
        const Value* name = names.find(value.trimmed());
        return (name ? *name : value).text();
    });
}

// It passes on the value and not the source's format, so a format has to be applied around it, as
// in amount(unlessZero(source), 2).
Source unlessZero(const Source& source)
{
    return [source](const Scope& scope) { return source.value(scope).orNull(); };
}

Source sum(Rows rows, Source source)
{
    // The scope is taken by value because a Walk adds to its list of walked cursors; the copy
    // still finds the columns of the outer walks, and the caller's list stays as it was. The Walk
    // puts the cursor's row back.
    return [rows = std::move(rows), source = std::move(source)](Scope scope) {
        Walk walk(scope, rows);
        return walk.sum(source, 0, walk.size());
    };
}

Source count(Rows rows)
{
    return [rows = std::move(rows)](Scope scope) { return Walk(scope, rows).size(); };
}

} // namespace vask::report
