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

/// Where a text breaks in a width: each line's place in the text, simplified, and its width in 64ths.
struct Breaks {
    struct Line {
        qsizetype start;
        qsizetype length;
        qint64 width;
    };

    /// As given: the copy holds its letters where they are.
    QString text;
    Font font;
    double width;
    /// Null when the text was simplified already.
    QString simplified;
    /// At least one, which a blank text leaves empty.
    std::vector<Line> lines;
};

Breaks breaking(const QString& text, Font font, double width)
{
    const Face& face = faceOf(font);
    Breaks breaks{text, font, width, isSimplified(text) ? QString() : text.simplified(), {}};
    const QStringView wrapped =
        breaks.simplified.isNull() ? QStringView(text) : QStringView(breaks.simplified);
    QStringView rest = wrapped;
    do {
        const Fit fit = firstLine(rest, face, width);
        breaks.lines.push_back({rest.data() - wrapped.data(), fit.length, fit.width});
        // Most texts take one line.
        rest = fit.length == rest.size() ? QStringView() : rest.mid(fit.length).trimmed();
    } while (!rest.isEmpty());
    return breaks;
}

/// The same texts come on every page, a label, a heading, a letterhead, each in the same width: the breaks of
/// the last few are kept, each known by where its letters lie, which its kept copy holds in place. A text
/// whose letters the string does not own may not keep them there, and is broken each time.
const Breaks& breaksOf(const QString& text, Font font, double width)
{
    thread_local std::array<Breaks, 512> kept;
    thread_local Breaks once;
    if (!text.data_ptr().isMutable())
        return once = breaking(text, font, width);
    const size_t slot =
        qHashMulti(0, quintptr(text.constData()), text.size(), width, static_cast<int>(font)) % kept.size();
    Breaks& breaks = kept[slot];
    if (breaks.text.constData() != text.constData() || breaks.text.size() != text.size() ||
        breaks.font != font || breaks.width != width)
        breaks = breaking(text, font, width);
    return breaks;
}

} // namespace

const QFont& fontOf(Font font)
{
    return faceOf(font).font;
}

double Band::text(double x, double y, double width, const QString& text, TextStyle style)
{
    const Face& face = faceOf(style.font);
    const Breaks& breaks = breaksOf(text, style.font, width);
    const QString& wrapped = breaks.simplified.isNull() ? text : breaks.simplified;
    for (const Breaks::Line& line : breaks.lines) {
        if (m_drawn && line.length > 0) {
            const double lineWidth = line.width / 64.0;
            const double slack = std::max(width - lineWidth, 0.0);
            const double indent = style.align == Align::Left    ? 0
                                  : style.align == Align::Right ? slack
                                                                : slack / 2;
            m_lines.push_back({{x + indent, y + face.ascent},
                               line.length == wrapped.size() ? wrapped : wrapped.mid(line.start, line.length),
                               style,
                               std::min(width / lineWidth, 1.0)});
        }
        y += face.lineHeight;
    }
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
