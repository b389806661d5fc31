/*
 * Checks bands and pages without a printer: heights are compared between a measured and a drawn
 * band, and a page is painted on a small image whose pixels are then read.
 */
#include "report/flow.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

namespace vask::test {
namespace {

using report::Band;
using report::Font;
using report::Page;

// Pages are counted with measured bands and printed with drawn ones, so both must break every text alike.
TEST(BandTest, AMeasuredBandIsAsTallAsTheDrawnOne)
{
    struct Case {
        QString text;
        double width;
        Font font;
    };
    // The texts differ in how they break: none at all, a single word, wrapping between words, runs
    // of blanks with a tab, an amount, and a long word that offers no blank to break at.
    for (const auto& [text, width, font] : {
             Case{"", 300, Font::Body},
             Case{"Expediente", 300, Font::Small},
             Case{"ALARCÓN BENITES ROSA MARÍA DE LOS ÁNGELES Y SUCESIÓN INDIVISA DEL CAUSANTE", 300,
                  Font::Body},
             Case{"  dos   blancos\ty   un tabulador  ", 120, Font::Bold},
             Case{"1,234,567,890.00", 90, Font::Large},
             Case{"UNAPALABRAMUYLARGAQUENOCABEENNINGUNACAJAESTRECHA", 150, Font::Title},
         }) {
        Band drawn;
        Band measured(Band::Use::Measure);
        const double drawnBottom = drawn.text(10, 20, width, text, {font});
        const double measuredBottom = measured.text(10, 20, width, text, {font});
        // Compared exactly, with no tolerance: near the foot of a page even a slight difference
        // can send a row to the next page in one run and not in the other.
        EXPECT_EQ(measuredBottom, drawnBottom) << text.toStdString();
        EXPECT_EQ(measured.height(), drawn.height()) << text.toStdString();
    }
}

// A page keeps its bands' shapes and texts in arrays of its own: each must still stand at its band's place.
TEST(BandTest, APageDrawsEachBandAtItsPlace)
{
    Band top;
    top.shade({0, 0, 40, 20}, 0xff0000);
    top.frame({60, 0, 40, 20});
    Band bottom;
    bottom.shade({0, 0, 40, 20}, 0x0000ff);
    bottom.text(60, 0, 200, "I", {.font = Font::Title});
    Page page;
    page.put(top, {10, 10});
    // The offset is added to the band's own coordinates: the blue shade runs from 10 to 50 across
    // and from 100 to 120 down, so the point (30, 110) lies inside it.
    page.put(bottom, {10, 100});

    QImage paper(200, 200, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    page.paint(painter);
    painter.end();
    // pixel() carries the alpha in its top byte, and the mask leaves the colour alone.
    const auto at = [&](int x, int y) { return paper.pixel(x, y) & 0xffffff; };
    EXPECT_EQ(at(30, 20), 0xff0000u);
    EXPECT_EQ(at(30, 110), 0x0000ffu);
    EXPECT_EQ(at(5, 5), 0xffffffu);
    EXPECT_NE(at(70, 10), 0xffffffu) << "the frame";
    const auto inked = [&](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (at(x, y) != 0xffffffu)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked({70, 100, 30, 50})) << "the text";
    // The same columns between the bands, from 40 to 89 down: the frame above ends at about 30 and
    // the second band begins at 100, so ink here would be a text out of its place.
    EXPECT_FALSE(inked({70, 40, 30, 50})) << "the text";
}

} // namespace
} // namespace vask::test
