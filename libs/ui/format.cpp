/*
 * Turns values into text and typed text back into values, by the rules held in a Format.
 * completedBy() fills in a format without a kind from its column. shown() gives the text to read
 * and editable() the text to edit. admits() judges and corrects text while it is being typed, so
 * it accepts unfinished text such as "12/"; isReadable() judges the finished text, and read()
 * converts it.
 */
#include "ui/format.h"

#include "base/text.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace vask {
namespace {

bool isRefused(QChar c)
{
    const char16_t code = c.unicode();
    // Control characters, and the Unicode marks that embed, override or isolate text direction:
    // they would be stored without being seen.
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

bool allDigits(QStringView text)
{
    // ASCII digits only, where QChar::isDigit() would take those of other scripts. Empty text
    // passes, which lets admits() accept "5." on the way to "5.25".
    return std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
}

/// Letter by letter: "ß" would become "SS", and a text that filled its column would no longer fit.
QString inCapitals(QString text)
{
    for (QChar& c : text)
        c = c.toUpper();
    return text;
}

QString inPattern(const QString& text, QString pattern)
{
    // Text with the wrong number of characters is shown bare. With "99-99-9999", "01020003"
    // becomes "01-02-0003".
    if (text.size() != pattern.count('9'))
        return text;
    qsizetype next = 0;
    for (QChar& place : pattern)
        if (place == '9')
            place = text[next++];
    return pattern;
}

/// A year of two digits lies between 1990 and 2089.
QDate typedDate(QString typed)
{
    // 15/03/89 becomes 15/03/2089 and 15/03/90 becomes 15/03/1990. A year of any other length goes
    // to parseDate() as typed.
    if (const QString year = typed.section('/', 2); year.size() == 2)
        typed.insert(typed.size() - 2, year.toInt() >= 90 ? "19" : "20");
    return parseDate(typed);
}

bool admitsDate(QString& typed, int& position)
{
    static const QRegularExpression slashDue(R"(^(\d\d|\d\d?/\d\d)(\d+)$)");
    static const QRegularExpression shape(R"(^[0-9]{0,2}(/[0-9]{0,2}(/[0-9]{0,4})?)?$)");
    // A slash comes in with the digit after it, so Backspace can still remove it: "150" becomes
    // "15/0". The loop serves pasted text: "15032024" becomes "15/032024", then "15/03/2024". With
    // the cursor before the end, nothing is inserted.
    while (position == typed.size() && slashDue.match(typed).hasMatch())
        position = static_cast<int>(typed.replace(slashDue, "\\1/\\2").size());
    return shape.match(typed).hasMatch();
}

} // namespace

namespace formats {

Format money()
{
    // length counts the digits before the point, so 9999999999.99 is the largest amount that
    // admits() takes.
    return {.kind = Format::Amount, .length = 10, .scale = 2};
}

Format whole()
{
    return {.kind = Format::Amount, .length = 10};
}

Format area()
{
    return {.kind = Format::Amount, .length = 10, .scale = 2};
}

Format percentage()
{
    return {.kind = Format::Amount, .length = 3, .scale = 2};
}

Format cadastralCode()
{
    return {.kind = Format::Text, .length = 8, .pattern = "99-99-9999"};
}

Format code(int digits)
{
    return {.kind = Format::Digits, .length = digits, .zeroPadded = true};
}

Format instalment()
{
    return code(2);
}

} // namespace formats

Format Format::completedBy(const ColumnInfo* column) const
{
    // A format that has a kind is kept whole, whatever the column declares.
    if (kind != Unset || !column)
        return *this;
    Format complete = *this;
    if (column->type == Value::Type::Number) {
        // A computed column declares no scale, and is nearly always money.
        complete.scale = column->scale < 0 ? 2 : column->scale;
        complete.kind = complete.scale > 0 ? Amount : Digits;
        // A column of width 12 and scale 2 leaves 10 digits before the point.
        complete.length = column->width > 0 ? column->width - complete.scale : 10;
    } else if (column->type == Value::Type::Date || column->type == Value::Type::DateTime) {
        complete.kind = Date;
        complete.length = 10;
    } else {
        complete.kind = Text;
        // admits() takes a length of 0 as no limit.
        complete.length = std::max(column->width, 0);
    }
    return complete;
}

QString Format::shown(const Value& value) const
{
    const bool isNumber = value.type() == Value::Type::Number;
    if (value.isNull() || (blankWhenZero && value == 0))
        return {};
    if (kind == Amount && isNumber)
        return value.number().grouped(scale);
    QString text = trimmedRight(value.text());
    // Padding comes before the pattern, which is applied only to text of the exact size.
    if (zeroPadded && !text.isEmpty())
        text = zeroPad(text, length);
    return inPattern(upper ? inCapitals(text) : text, pattern);
}

QString Format::editable(const Value& value) const
{
    Format plain = *this;
    plain.pattern.clear();
    // The commas must go: admits() would turn "1,234.50" into "1.234.50" and refuse it for its
    // second point.
    return kind == Amount ? plain.shown(value).remove(',') : plain.shown(value);
}

Value Format::read(const QString& typed) const
{
    switch (kind) {
    case Amount:
        // An amount that does not parse is read as 0, not as null.
        return Decimal::parse(typed).value_or(0).rounded(scale);
    case Date:
        return typedDate(typed);
    default:
        // Digits come back as text, which keeps their leading zeros.
        return zeroPadded && !typed.isEmpty() ? zeroPad(typed, length) : typed;
    }
}

bool Format::isReadable(const QString& typed) const
{
    // Nothing but slashes counts as an empty date, and is readable.
    return kind != Date || QString(typed).remove('/').isEmpty() || typedDate(typed).isValid();
}

bool Format::isFull(const QString& typed) const
{
    // length leaves out the decimals of an amount, so the size of the text can't tell whether one
    // is full.
    return kind != Amount && length > 0 && typed.size() == length;
}

bool Format::admits(QString& typed, int& position) const
{
    if (std::ranges::any_of(typed, isRefused))
        return false;
    if (upper)
        typed = inCapitals(typed);
    // The comma is where a Spanish hand looks for the decimal point.
    if (kind == Amount)
        typed.replace(',', '.');
    // This is a view into typed, so it must be taken after the replacements above.
    const QStringView number = QStringView(typed).mid(negative && typed.startsWith('-') ? 1 : 0);
    switch (kind) {
    case Digits:
        return allDigits(number) && number.size() <= length;
    case Amount: {
        const auto parts = number.split(u'.');
        // Digits before and after the point never pass 18 together: with scale 2, at most 16 stand
        // before it. Without a point, value(1) is empty and passes.
        return parts.size() <= (scale > 0 ? 2 : 1) && std::ranges::all_of(parts, allDigits) &&
               parts[0].size() <= std::min(length, 18 - scale) && parts.value(1).size() <= scale;
    }
    case Date:
        return admitsDate(typed, position);
    default:
        return length == 0 || typed.size() <= length;
    }
}

bool typesRefusedCharacter(const QKeyEvent& key)
{
    // Ctrl with a letter can carry a control character in text(), as can the keys listed below,
    // although the clerk is not typing one.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        return std::ranges::any_of(key.text(), isRefused);
    }
}

int Format::widthInCharacters() const
{
    if (width > 0)
        return width;
    if (!pattern.isEmpty())
        return static_cast<int>(pattern.size());
    // money() gives 10 + 2 + 2 + 1 = 15, cut to 14; percentage() gives 3 + 0 + 2 + 1 = 6, enough
    // for "100.00".
    if (kind == Amount)
        return std::min(length + length / 5 + scale + 1, 14);
    return length > 0 ? std::min(length, 30) : 30;
}

Qt::Alignment Format::alignment() const
{
    return (kind == Amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace vask
