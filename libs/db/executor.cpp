/*
 * Builds the plain write statements and the small read shortcuts that connections and transactions
 * share, all ending in the virtual query(). The single-row writes get their text from insertion,
 * updating and removal, free functions that run nothing, so a caller can also send the statement
 * by another way. updateRow and removeRow turn a count of zero into an error. wireText and arrayOf
 * give the text form of values.
 */
#include "db/executor.h"

namespace vask::db {
namespace {

// The `where_` prefix lets a column be both changed and matched: changing nombre from A to B gives
// `SET nombre = :nombre WHERE nombre = :where_nombre`. Null needs IS NULL, as `= NULL` matches no
// row. An empty `where` gives an empty condition, which the server rejects as a syntax error
// instead of touching the whole table.
QString matching(const Record& where, Record& parameters)
{
    QStringList tests;
    for (const auto& [column, value] : where) {
        tests << (value.isNull() ? column + " IS NULL" : QString("%1 = :where_%1").arg(column));
        parameters.set("where_" + column, value);
    }
    return tests.join(" AND ");
}

} // namespace

int Executor::execute(const QString& sql, const Record& parameters)
{
    return query(sql, parameters).affectedRows();
}

std::optional<Record> Executor::one(const QString& sql, const Record& parameters)
{
    const Result rows = query(sql, parameters);
    return rows.isEmpty() ? std::nullopt : std::optional(rows[0]);
}

Value Executor::scalar(const QString& sql, const Record& parameters)
{
    const Result rows = query(sql, parameters);
    // No row and a null in the first column give the same answer here.
    return rows.isEmpty() ? Value() : rows.value(0, 0);
}

bool Executor::exists(const QString& sql, const Record& parameters)
{
    // `sql` becomes a subquery, so it must not end in a semicolon.
    return scalar("SELECT EXISTS (" + sql + ")", parameters).flag();
}

qint64 Executor::nextValue(const QString& sequence)
{
    return scalar("SELECT nextval(:sequence)", {{"sequence", sequence}}).integer();
}

void Executor::insert(const QString& table, const Record& row)
{
    const Query statement = insertion(table, row);
    query(statement.sql, statement.parameters);
}

int Executor::update(const QString& table, const Record& changes, const Record& where)
{
    const Query statement = updating(table, changes, where);
    return execute(statement.sql, statement.parameters);
}

int Executor::remove(const QString& table, const Record& where)
{
    const Query statement = removal(table, where);
    return execute(statement.sql, statement.parameters);
}

Query insertion(const QString& table, const Record& row)
{
    QStringList columns;
    for (const auto& entry : row)
        columns << entry.name;
    // The template holds the first colon and the join adds the others: columns a and b give `(a,
    // b) VALUES (:a, :b)`.
    return {QString("INSERT INTO %1 (%2) VALUES (:%3)").arg(table, columns.join(", "), columns.join(", :")),
            row};
}

Query updating(const QString& table, const Record& changes, const Record& where)
{
    QStringList assignments;
    for (const auto& entry : changes)
        assignments << QString("%1 = :%1").arg(entry.name);
    Record parameters = changes;
    const QString condition = matching(where, parameters);
    return {QString("UPDATE %1 SET %2 WHERE %3").arg(table, assignments.join(", "), condition), parameters};
}

Query removal(const QString& table, const Record& where)
{
    Record parameters;
    const QString condition = matching(where, parameters);
    return {QString("DELETE FROM %1 WHERE %2").arg(table, condition), parameters};
}

void Executor::updateRow(const QString& table, const Record& changes, const Record& where)
{
    // The server counts a matched row even when its values stay the same, so zero means that no
    // row matched.
    if (update(table, changes, where) == 0)
        throw rowGone(table);
}

void Executor::removeRow(const QString& table, const Record& where)
{
    if (remove(table, where) == 0)
        throw rowGone(table);
}

Error rowGone(const QString& table)
{
    return {Error::UpdateConflict,
            "Conflicto de actualización: otro usuario cambió o eliminó el registro de " + table +
                " mientras usted lo tenía en pantalla. No se grabó nada."};
}

Value arrayOf(const std::vector<Value>& values)
{
    QByteArrayList items;
    // An unquoted NULL is a null element, while a quoted one would be the word. Backslashes are
    // doubled before quotes are escaped, or the backslash added for a quote would be doubled too:
    // `a"b` becomes `"a\"b"`.
    for (const Value& value : values)
        items << (value.isNull() ? "NULL"
                                 : '"' + wireText(value).replace('\\', "\\\\").replace('"', "\\\"") + '"');
    return QString::fromUtf8('{' + items.join(',') + '}');
}

QByteArray wireText(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Date:
        return value.date().toString(Qt::ISODate).toUtf8();
    case Value::Type::DateTime:
        // This format stops at whole seconds, so fractions are not sent.
        return value.dateTime().toString(Qt::ISODate).toUtf8();
    case Value::Type::Flag:
        return value.flag() ? "true" : "false";
    default:
        return value.text().toUtf8();
    }
}

} // namespace vask::db
