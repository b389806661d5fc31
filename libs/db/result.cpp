/*
 * Wraps a libpq result and turns its text cells into typed Values. The constructor describes the
 * columns once, and decode() then picks the conversion by that type. Cells are decoded on each
 * read, unless the Result came from keepingDecoded(), which stores each column after its first
 * use.
 */
#include "db/result.h"

#include <libpq-fe.h>

namespace vask::db {
namespace {

// The server's built-in type ids; libpq does not publish them.
enum TypeId : Oid {
    Bool = 16,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    Char = 1042,
    Varchar = 1043,
    Date = 1082,
    Timestamp = 1114,
    TimestampTz = 1184,
    Numeric = 1700,
};

ColumnInfo describe(const PGresult* rows, int column)
{
    ColumnInfo info{QString::fromUtf8(PQfname(rows, column))};
    // The server's modifier is 4 more than the declared size, and -1 without one. varchar(30)
    // arrives as 34 and gives 30; numeric(12,2) gives 786434, which is 12 in the high bits and 2
    // in the low 16. An undeclared size gives -5, which the numeric case skips and the text case
    // raises to -1.
    const int modifier = PQfmod(rows, column) - 4;
    switch (PQftype(rows, column)) {
    case Bool:
        info.type = Value::Type::Flag;
        break;
    case Int2:
    case Int4:
    case Int8:
        info.type = Value::Type::Number;
        info.scale = 0;
        break;
    case Numeric:
        info.type = Value::Type::Number;
        if (modifier >= 0) {
            info.width = modifier >> 16;
            info.scale = modifier & 0xffff;
        }
        break;
    case Date:
        info.type = Value::Type::Date;
        break;
    case Timestamp:
    case TimestampTz:
        info.type = Value::Type::DateTime;
        break;
    case Char:
    case Varchar:
        info.width = std::max(modifier, -1);
        break;
    }
    return info;
}

} // namespace

// Takes ownership of `rows`, which PQclear frees.
Result::Result(pg_result* rows) : m_rows(rows, PQclear), m_size(PQntuples(rows))
{
    for (int column = 0; column < PQnfields(rows); ++column)
        m_columns.push_back(describe(rows, column));
}

int Result::affectedRows() const
{
    // A statement without a count gives an empty text, which toInt reads as 0.
    return QByteArray(PQcmdTuples(m_rows.get())).toInt();
}

QString Result::commandTag() const
{
    return PQcmdStatus(m_rows.get());
}

Value Result::value(int row, int column) const
{
    if (!m_decoded)
        return decode(row, column);
    std::vector<Value>& values = m_decoded->values[column];
    // The first read decodes the whole column, and call_once makes other threads wait for it.
    // Afterwards the vector is only read. `row` is not checked here, unlike in operator[].
    std::call_once(m_decoded->once[column], [&] {
        values.reserve(m_size);
        for (int each = 0; each < m_size; ++each)
            values.push_back(decode(each, column));
    });
    return values[row];
}

Result Result::keepingDecoded() const
{
    // The copy shares the server's rows but starts with an empty store; this Result goes on
    // decoding at each read.
    Result copy = *this;
    copy.m_decoded = std::make_shared<Decoded>(m_columns.size());
    return copy;
}

Value Result::decode(int row, int column) const
{
    const char* text = PQgetvalue(m_rows.get(), row, column);
    const int length = PQgetlength(m_rows.get(), row, column);
    // libpq gives length 0 for a null and for an empty text alike, so both read as null.
    if (length == 0)
        return {};
    switch (m_columns[column].type) {
    case Value::Type::Number:
        if (const auto number = Decimal::parse(std::string_view(text, length)))
            return *number;
        // More digits than a Decimal holds: they are still shown in full.
        return text;
    case Value::Type::Date:
        return QDate::fromString(text, Qt::ISODate);
    case Value::Type::DateTime:
        // Keeps the first 19 characters, without fraction or offset: `2024-03-05 14:07:09.12-05`
        // becomes `2024-03-05T14:07:09`.
        return QDateTime::fromString(QString(text).left(19).replace(' ', 'T'), Qt::ISODate);
    case Value::Type::Flag:
        return *text == 't';
    default:
        return QString::fromUtf8(text, length);
    }
}

// The view points into the rows themselves, so it must not outlive them.
std::string_view Result::text(int row, int column) const
{
    return {PQgetvalue(m_rows.get(), row, column), size_t(PQgetlength(m_rows.get(), row, column))};
}

Record Result::operator[](int row) const
{
    if (row < 0 || row >= m_size)
        throwUnknown("la fila", QString::number(row));
    Record record;
    for (int column = 0; column < std::ssize(m_columns); ++column)
        record.set(m_columns[column].name, value(row, column));
    return record;
}

} // namespace vask::db
