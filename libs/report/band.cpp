#include "report/band.h"

#include <QFontMetricsF>

#include <array>
#include <cmath>

namespace vask::report {
namespace {

/// A word too wide for its box is narrowed this far before it is broken, so that amounts stay whole.
constexpr double tightestSqueeze = 0.6;

/// A font with its widths at hand: measuring through Qt costs as much as drawing. The font engine's widths
/// are whole 64ths of a unit, so they are kept and added as whole numbers of those: every sum is exact, the
/// same as the sum of the widths one by one, and far quicker.
class Face {
public:
    Face(int size, QFont::Weight weight)
        : font("Liberation Sans"), lineHeight(size * 1.2), ascent(size * 0.93)
    {
        font.setPixelSize(size);
        font.setWeight(weight);
        // Without these the widths would not add up, nor be the same on screen and on paper.
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferNoShaping);
        for (char16_t code = 0; code < m_latin.size(); ++code)
            m_latin[code] = measure(code);
    }

    /// In 64ths.
    qint64 widthOf(QChar letter) const
    {
        return letter.unicode() < m_latin.size() ? m_latin[letter.unicode()] : measure(letter);
    }

    QFont font;
    double lineHeight;
    double ascent;

private:
    qint64 measure(QChar letter) const
    {
        return std::llround(QFontMetricsF(font).horizontalAdvance(letter) * 64);
    }

    std::array<qint64, 256> m_latin;
};

const Face& faceOf(Font font)
{
    // Never destroyed: a font must not outlive the application object. In tenths of a millimetre, so the
    // smallest is 8.2 points, which reads at arm's length.
    static const auto& faces =
        *new std::array{Face(29, QFont::Normal), Face(29, QFont::Bold), Face(31, QFont::Normal),
                        Face(31, QFont::Bold),   Face(37, QFont::Bold), Face(46, QFont::Bold)};
    return faces[static_cast<size_t>(font)];
}

struct Fit {
    qsizetype length = 0;
    /// In 64ths.
    qint64 width = 0;
};

/// How much of the text goes on its first line.
Fit firstLine(QStringView text, const Face& face, double room)
{
    // Scaling by a power of two is exact, so the comparisons are those of the widths themselves.
    const double roomIn64ths = room * 64;
    Fit words;
    Fit letters;
    for (const QChar letter : text) {
        if (letter == ' ')
            words = letters;
        const qint64 width = letters.width + face.widthOf(letter);
        // Narrowed, a line is no wider than it was, so only one too wide can need narrowing.
        if (width > roomIn64ths) {
            if (words.length > 0)
                return words;
            if (letters.length > 0 && width / 64.0 * tightestSqueeze > room)
                return letters;
        }
        letters = {letters.length + 1, width};
    }
    return letters;
}

/// Whether simplifying the text would leave it as it is, which costs a copy to find out otherwise.
bool isSimplified(QStringView text)
{
    if (text.isEmpty())
        return true;
    if (text.front().isSpace() || text.back().isSpace())
        return false;
    bool afterBlank = false;
    for (const QChar letter : text) {
        // Most letters lie between the blanks of the first 256.
        if (letter.unicode() > u' ' && letter.unicode() < 0x85) {
            afterBlank = false;
            continue;
        }
        const bool isBlank = letter.isSpace();
        if (isBlank && (letter != u' ' || afterBlank))
            return false;
        afterBlank = isBlank;
    }
    return true;
}

} // namespace

const QFont& fontOf(Font font)
{
    return faceOf(font).font;
}

double Band::text(double x, double y, double width, const QString& text, TextStyle style)
{
    const Face& face = faceOf(style.font);
    const QString simplified = isSimplified(text) ? QString() : text.simplified();
    QStringView rest = simplified.isNull() ? QStringView(text) : QStringView(simplified);
    do {
        const Fit fit = firstLine(rest, face, width);
        if (m_drawn && fit.length > 0) {
            const double fitWidth = fit.width / 64.0;
            const double slack = std::max(width - fitWidth, 0.0);
            const double indent = style.align == Align::Left    ? 0
                                  : style.align == Align::Right ? slack
                                                                : slack / 2;
            m_lines.push_back(
                {{x + indent, y + face.ascent},
                 simplified.isNull() && fit.length == text.size() ? text : rest.left(fit.length).toString(),
                 style,
                 std::min(width / fitWidth, 1.0)});
        }
        // Most texts take one line.
        rest = fit.length == rest.size() ? QStringView() : rest.mid(fit.length).trimmed();
        y += face.lineHeight;
    } while (!rest.isEmpty());
    growTo(y);
    return y;
}

void Band::shade(const QRectF& area, QRgb colour)
{
    if (m_drawn)
        m_shades.push_back({area, colour});
    growTo(area.bottom());
}

void Band::frame(const QRectF& area)
{
    if (m_drawn)
        m_frames.push_back(area);
    growTo(area.bottom());
}

void Band::rule(double x, double y, double width, QRgb colour, double thickness)
{
    shade({x, y - thickness, width, thickness}, colour);
}

} // namespace vask::report
