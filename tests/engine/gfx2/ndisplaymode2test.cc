//------------------------------------------------------------------------------
//  tests/engine/gfx2/ndisplaymode2test.cc
//------------------------------------------------------------------------------
#include "gfx2/ndisplaymode2.h"

#include <gtest/gtest.h>

// Builds a display mode, checks each default it reads back, then checks that assignment makes an
// independent copy. A second test drives the setters past their limits and expects their
// assertions to stop the process.
TEST(DisplayModeTest, DefaultsAndCopies)
{
    nDisplayMode2 mode;
    EXPECT_STREQ(mode.GetWindowTitle().Get(), "Halcyr2 Window");
    EXPECT_STREQ(mode.GetIcon().Get(), "Icon");
    EXPECT_EQ(mode.GetType(), nDisplayMode2::Windowed);
    EXPECT_EQ(mode.GetXPos(), 0);
    EXPECT_EQ(mode.GetYPos(), 0);
    EXPECT_EQ(mode.GetWidth(), 640);
    EXPECT_EQ(mode.GetHeight(), 480);
    EXPECT_EQ(mode.GetBpp(), nDisplayMode2::Bpp32);
    EXPECT_EQ(mode.GetAntiAliasSamples(), 0);
    EXPECT_FALSE(mode.GetVerticalSync());
    EXPECT_FALSE(mode.GetDialogBoxMode());
    EXPECT_EQ(mode.GetAdapter(), nDisplayMode2::Primary);
    EXPECT_FLOAT_EQ(mode.GetRelSize(), 1.0f);

    // The text is too long for the string's local buffer, so a copy that merely shared the text
    // would change along with the source below.
    mode.SetWindowTitle("A title longer than the local buffer of the string");
    mode.SetWidth(1920);
    mode.SetAntiAliasSamples(16);
    nDisplayMode2 copy;
    // Assigning to an already built object exercises operator= rather than the copy constructor.
    copy = mode;
    mode.SetWindowTitle("changed");
    EXPECT_STREQ(copy.GetWindowTitle().Get(), "A title longer than the local buffer of the string");
    EXPECT_EQ(copy.GetWidth(), 1920);
    EXPECT_EQ(copy.GetAntiAliasSamples(), 16);
}

TEST(DisplayModeDeathTest, SizesAndSamplesOutsideTheLimitsFail)
{
    nDisplayMode2 mode;
    EXPECT_DEATH(mode.SetWidth(0), "w > 0");
    EXPECT_DEATH(mode.SetHeight(0), "h > 0");
    // The expected text is a regular expression, so the parentheses of the assertion are escaped.
    // One sample is refused although 0 and 2 satisfy the condition.
    EXPECT_DEATH(mode.SetAntiAliasSamples(1), "\\(s >= 0\\) && \\(s != 1\\) && \\(s <= 16\\)");
    EXPECT_DEATH(mode.SetAntiAliasSamples(17), "\\(s >= 0\\) && \\(s != 1\\) && \\(s <= 16\\)");
    EXPECT_DEATH(mode.SetAntiAliasSamples(-2), "\\(s >= 0\\) && \\(s != 1\\) && \\(s <= 16\\)");
}
