/*
 * Steps and types in two spinners on a small modal screen, one bounded and open to typing, the
 * other moved only by its arrows. The fixture opens the screen before each test, and leaving it
 * returns the sum of both values.
 */
#include "support/clerk.h"
#include "ui/spinner.h"

#include <QTest>

namespace vask::test {
namespace {

class Years final : public Screen {
public:
    explicit Years(Opener opener) : Screen(opener, "years", "Años")
    {
        Row{typed, stepped, salir}.attachTo(this);
    }

private:
    bcspinner& typed = spinner(*this, "typed", "Año").between(2024, 2026).setValue(2025);
    bcspinner& stepped =
        spinner(*this, "stepped").arrowsOnly().setValue(2000).onClick([this] { salir.focus(); });
    // Also pressed by Escape, so that key returns the sum instead of nothing.
    bccommandbutton& salir =
        button("salir", "Salir", [this] { finish(typed.integer() + stepped.integer()); }).cancels();
};

class Spinner : public ScreenTest {
protected:
    Spinner()
    {
        open([](Session& opener) { return runModal<Years>(opener); });
    }
};

TEST_F(Spinner, TheArrowsKeepToTheBoundsAndTypingDoesNot)
{
    for (const auto& [key, year] : {std::pair{Qt::Key_Up, "2026"},
                                    {Qt::Key_Up, "2026"},
                                    {Qt::Key_Down, "2025"},
                                    {Qt::Key_Down, "2024"},
                                    {Qt::Key_Down, "2024"}}) {
        press(key);
        EXPECT_EQ(text("typed"), year);
    }
    // The x is no digit and the 1 would be a fifth one, so both are refused. The 2030 left over
    // stands, although the arrows stop at 2026.
    type("20x301\n");
    EXPECT_THAT(said(), ElementsAre(refusedKey, refusedKey));
    EXPECT_EQ(text("typed"), "2030");
    EXPECT_EQ(focused(), "stepped");
    press(Qt::Key_Escape);
    EXPECT_EQ(returned, 2030 + 2000);
}

TEST_F(Spinner, OneThatTakesNoTypingIsSteppedByKeyOrClick)
{
    type("\t1999");
    // Gives 2001, one more than the initial 2000, so the digits typed before were ignored.
    press(Qt::Key_Up);
    EXPECT_EQ(text("stepped"), "2001");

    QWidget& box = widget("stepped");
    // The point lies near the right edge at the top, on the up arrow; the click also runs onClick,
    // which moves the focus to salir.
    act([&] { QTest::mouseClick(&box, Qt::LeftButton, {}, {box.width() - 6, 5}); });
    EXPECT_EQ(text("stepped"), "2002");
    EXPECT_EQ(focused(), "salir");
}

} // namespace
} // namespace vask::test
