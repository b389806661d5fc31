#include "report/band.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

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

/// A text broken into lines of a face and a width, each line with the width that it takes.
struct Broken {
    struct Piece {
        QString text;
        double width;
    };
    std::vector<Piece> pieces;
};

Broken breakIntoLines(const QString& text, const Face& face, double width)
{
    Broken broken;
    QString rest = text.simplified();
    while (!rest.isEmpty()) {
        const Fit fit = firstLine(rest, face, width);
        broken.pieces.push_back({rest.left(fit.length), fit.width});
        rest = rest.mid(fit.length).trimmed();
    }
    return broken;
}

struct BreakKey {
    QString text;
    Font font;
    double width;

    bool operator==(const BreakKey&) const = default;
};

size_t qHash(const BreakKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, static_cast<int>(key.font), key.width);
}

/// The same captions, and many of the same values, come back on every page: each is broken once.
const Broken& brokenIntoLines(const QString& text, const Face& face, Font font, double width)
{
    // Bounded, so that the names and figures of a whole town do not pile up.
    constexpr qsizetype mostKept = 8192;
    thread_local QHash<BreakKey, Broken> kept;
    BreakKey key{text, font, width};
    if (const auto known = kept.constFind(key); known != kept.cend())
        return *known;
    if (kept.size() >= mostKept)
        kept.clear();
    return *kept.insert(std::move(key), breakIntoLines(text, face, width));
}

} // namespace

double Band::text(double x, double y, double width, const QString& text, TextStyle style)
{
    const Face& face = faceOf(style.font);
    const Broken& broken = brokenIntoLines(text, face, style.font, width);
    for (const Broken::Piece& piece : broken.pieces) {
        const double slack = std::max(width - piece.width, 0.0);
        const double indent = style.align == Align::Left    ? 0
                              : style.align == Align::Right ? slack
                                                            : slack / 2;
        m_lines.push_back(
            {{x + indent, y + face.ascent}, piece.text, style, std::min(width / piece.width, 1.0)});
        y += face.lineHeight;
    }
    // A blank text takes one line.
    if (broken.pieces.empty())
        y += face.lineHeight;
    growTo(y);
    return y;
}

void Band::shade(const QRectF& area, QRgb colour)
{
    m_shades.push_back({area, colour});
    growTo(area.bottom());
}

void Band::frame(const QRectF& area)
{
    m_frames.push_back(area);
    growTo(area.bottom());
}

void Band::rule(double x, double y, double width, QRgb colour, double thickness)
{
    shade({x, y - thickness, width, thickness}, colour);
}

void Band::paint(QPainter& painter, QPointF origin) const
{
    for (const Shade& shade : m_shades)
        painter.fillRect(shade.area.translated(origin), QColor(shade.colour));

    if (!m_frames.empty())
        painter.setPen(QPen(QColor(ink::rule), 2));
    for (const QRectF& frame : m_frames)
        painter.drawRect(frame.translated(origin));

    const TextStyle* inUse = nullptr;
    for (const Line& line : m_lines) {
        if (!inUse || inUse->font != line.style.font)
            painter.setFont(faceOf(line.style.font).font);
        if (!inUse || inUse->colour != line.style.colour)
            painter.setPen(QColor(line.style.colour));
        inUse = &line.style;

        if (line.squeeze == 1) {
            painter.drawText(origin + line.baseline, line.text);
        } else {
            painter.save();
            painter.translate(origin + line.baseline);
            painter.scale(line.squeeze, 1);
            painter.drawText(QPointF(), line.text);
            painter.restore();
        }
    }
}

} // namespace vask::report
