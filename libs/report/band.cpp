#include "report/band.h"

#include <QFontMetricsF>

#include <array>

namespace vask::report {
namespace {

/// A word too wide for its box is narrowed this far before it is broken, so that amounts stay whole.
constexpr double tightestSqueeze = 0.6;

/// A font with its widths at hand: measuring through Qt costs as much as drawing.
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

    double widthOf(QChar letter) const
    {
        return letter.unicode() < m_latin.size() ? m_latin[letter.unicode()] : measure(letter);
    }

    QFont font;
    double lineHeight;
    double ascent;

private:
    double measure(QChar letter) const { return QFontMetricsF(font).horizontalAdvance(letter); }

    std::array<double, 256> m_latin;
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
    double width = 0;
};

/// How much of the text goes on its first line.
Fit firstLine(QStringView text, const Face& face, double room)
{
    Fit words;
    Fit letters;
    for (const QChar letter : text) {
        if (letter == ' ')
            words = letters;
        const double width = letters.width + face.widthOf(letter);
        if (words.length > 0 && width > room)
            return words;
        if (letters.length > 0 && width * tightestSqueeze > room)
            return letters;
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
    QString rest = isSimplified(text) ? text : text.simplified();
    do {
        const Fit fit = firstLine(rest, face, width);
        const double slack = std::max(width - fit.width, 0.0);
        const double indent = style.align == Align::Left    ? 0
                              : style.align == Align::Right ? slack
                                                            : slack / 2;
        if (m_drawn && fit.length > 0)
            m_lines.push_back({{x + indent, y + face.ascent},
                               rest.left(fit.length),
                               style,
                               std::min(width / fit.width, 1.0)});
        // Most texts take one line.
        rest = fit.length == rest.size() ? QString() : rest.mid(fit.length).trimmed();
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
