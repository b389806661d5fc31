#include "report/band.h"

#include <gmock/gmock.h>

namespace vask::test {
namespace {

using report::Band;
using report::Font;

// Pages are counted with measured bands and printed with drawn ones, so both must break every text alike.
TEST(BandTest, AMeasuredBandIsAsTallAsTheDrawnOne)
{
    struct Case {
        QString text;
        double width;
        Font font;
    };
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
        EXPECT_EQ(measuredBottom, drawnBottom) << text.toStdString();
        EXPECT_EQ(measured.height(), drawn.height()) << text.toStdString();
    }
}

} // namespace
} // namespace vask::test
