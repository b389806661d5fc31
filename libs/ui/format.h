#pragma once

#include "base/record.h"

#include <QValidator>

class QKeyEvent;

namespace vask {

/// What the wrong key flashes, as also what could never stand in a box: a control character or a change of
/// writing direction, which would hide what the text holds.
inline const QString refusedKey = "Carácter no permitido";
/// A key that would type such a character; Tab, Enter and the editing keys do not.
bool typesRefusedCharacter(const QKeyEvent& key);

/// How a box or a cell shows a value and what may be typed into it.
struct Format {
    enum Kind { Unset, Text, Digits, Amount, Date };

    Kind kind = Unset;
    int length = 0; ///< characters, or digits before the point; 0 for no limit
    int scale = 0;
    bool upper = false;
    bool zeroPadded = false;
    bool blankWhenZero = false;
    bool negative = false;
    QString pattern;
    int width = 0;

    /// This format, with what it leaves open taken from the column.
    Format completedBy(const ColumnInfo* column) const;

    /// A value wider than the format is shown in full.
    QString shown(const Value& value) const;
    QString editable(const Value& value) const;
    Value read(const QString& typed) const;
    /// False for a date that does not exist.
    bool isReadable(const QString& typed) const;
    bool isFull(const QString& typed) const;
    /// Judges a keystroke or a paste; it may put the text in capitals, read a comma as the decimal point or
    /// add a date's slashes.
    bool admits(QString& typed, int& position) const;

    int widthInCharacters() const;
    Qt::Alignment alignment() const;
};

/// How the office writes each kind of value. Boxes, grids and paper take them from here, so that a value
/// reads the same wherever a clerk meets it.
namespace formats {
/// 1,234.50
Format money();
/// 1,234
Format whole();
/// Square metres: 180.50
Format area();
/// 17.00
Format percentage();
/// 01-03-0003
Format cadastralCode();
/// Filled with zeros to its digits: 0007
Format code(int digits);
/// An instalment's number: 01
Format instalment();
} // namespace formats

class FormatValidator final : public QValidator {
public:
    FormatValidator(std::function<Format()> format, QObject* parent)
        : QValidator(parent), m_format(std::move(format))
    {
    }
    State validate(QString& text, int& position) const override
    {
        return m_format().admits(text, position) ? Acceptable : Invalid;
    }

private:
    std::function<Format()> m_format;
};

/// The words in which boxes and grid columns declare their format. They may be said again at any time.
template <typename Self>
class Formatted {
public:
    Self& chars(int length) { return kind(Format::Text, length); }
    Self& digits(int length) { return kind(Format::Digits, length); }
    /// 9,999,999.99 is amount(7, 2).
    Self& amount(int wholeDigits = 10, int scale = 2) { return kind(Format::Amount, wholeDigits, scale); }
    Self& dateOnly() { return kind(Format::Date, 10); }

    Self& upper() { return setting(&Format::upper, true); }
    Self& zeroPadded() { return setting(&Format::zeroPadded, true); }
    Self& blankWhenZero() { return setting(&Format::blankWhenZero, true); }
    Self& allowNegative() { return setting(&Format::negative, true); }
    /// Shows the characters in the places of the nines: "99-99-9999".
    Self& pattern(const QString& pattern) { return setting(&Format::pattern, pattern); }
    /// The room on the screen, in characters, where the length does not give it.
    Self& wide(int characters) { return setting(&Format::width, characters); }
    /// One of the office's `formats`.
    Self& as(const Format& format)
    {
        m_format = format;
        return static_cast<Self&>(*this);
    }

protected:
    Format m_format;

private:
    Self& kind(Format::Kind kind, int length, int scale = 0)
    {
        m_format.length = length;
        m_format.scale = scale;
        return setting(&Format::kind, kind);
    }
    template <typename T>
    Self& setting(T Format::*member, const T& value)
    {
        m_format.*member = value;
        return static_cast<Self&>(*this);
    }
};

} // namespace vask
