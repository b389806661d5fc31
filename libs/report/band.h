#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <QFont>

#include <vector>

namespace vask::report {

/// Every length on paper is in tenths of a millimetre.
inline constexpr int dotsPerInch = 254;

enum class Font : quint8 { Small, SmallBold, Body, Bold, Large, Title };
enum class Align { Left, Centre, Right };

namespace ink {
inline constexpr QRgb text = 0x000000;
inline constexpr QRgb label = 0x4a515b;
inline constexpr QRgb rule = 0x8d96a2;
inline constexpr QRgb faintRule = 0xd3d8de;
inline constexpr QRgb shade = 0xdfe5ec;
inline constexpr QRgb faintShade = 0xf2f4f7;
} // namespace ink

/// The face that a font is drawn in.
const QFont& fontOf(Font font);

struct TextStyle {
    Font font = Font::Body;
    Align align = Align::Left;
    QRgb colour = ink::text;
};

/// A strip of the page that is never split. Its origin is the left margin at its own top.
class Band {
public:
    /// A band that is only measured keeps nothing to draw, which is all that counting pages needs.
    enum class Use { Draw, Measure };

    explicit Band(Use use = Use::Draw) : m_drawn(use == Use::Draw) {}

    /// Wraps the text to the width and answers the y below it. Nothing is ever cut, and a blank text takes
    /// one line. The band grows to hold whatever is put in it.
    double text(double x, double y, double width, const QString& text, TextStyle style = {});
    void shade(const QRectF& area, QRgb colour = ink::shade);
    void frame(const QRectF& area);
    void rule(double x, double y, double width, QRgb colour = ink::rule, double thickness = 2);
    void growTo(double height) { m_height = std::max(m_height, height); }

    double height() const { return m_height; }

private:
    friend class Page;

    struct Line {
        QPointF baseline;
        QString text;
        TextStyle style;
        double squeeze;
    };
    struct Shade {
        QRectF area;
        QRgb colour;
    };

    std::vector<Shade> m_shades;
    std::vector<QRectF> m_frames;
    std::vector<Line> m_lines;
    double m_height = 0;
    bool m_drawn;
};

} // namespace vask::report
