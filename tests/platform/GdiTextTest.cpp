/*
 * Checks text drawing and font sizing on test::Surface bitmaps. The Text fixture selects a
 * 20-pixel DejaVu Sans font into a 200 x 40 blank surface, then restores the previous font before
 * deleting it, since a font still selected cannot be deleted. Tests draw with TextOut and measure
 * with GetTextExtentPoint32 or by scanning for pixels that are not blank; the Fonts tests cover
 * the sign of the height, point conversion and deleting a selected font.
 */
#include "platform/GdiText.h"

#include "Surfaces.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tesk::win {
namespace {

using test::ColourOf;
using test::Surface;

std::vector<std::string> Blank(int width, int height) {
    return std::vector<std::string>(std::size_t(height), std::string(std::size_t(width), '.'));
}

// The rightmost column holding a pixel that is not the blank colour; -1 if none.
int RightmostInk(HDC dc, int width, int height) {
    // Scans columns from the right and stops at the first one holding any changed pixel.
    for (int x = width - 1; x >= 0; --x)
        for (int y = 0; y < height; ++y)
            if (GetPixel(dc, x, y) != ColourOf('.')) return x;
    return -1;
}

class Text : public testing::Test {
protected:
    // Runs after surface_ and font_ are initialised in declaration order; old_ keeps the surface's
    // previous font for the destructor.
    Text() { old_ = SelectObject(surface_.dc(), font_); }
    ~Text() override {
        SelectObject(surface_.dc(), old_);
        DeleteObject(font_);
    }

    Surface surface_{Blank(200, 40)};
    // The negative height asks for a character height of 20 pixels, per the Fonts test below.
    HFONT font_ = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "DejaVu Sans");
    HFONT old_;
};

TEST_F(Text, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    SetBkColor(surface_.dc(), RGB(0, 0, 255));
    SetTextColor(surface_.dc(), RGB(255, 0, 0));
    ASSERT_EQ(TextOut(surface_.dc(), 5, 5, "Hi", 2), TRUE);
    SIZE extent;
    GetTextExtentPoint32(surface_.dc(), "Hi", 2, &extent);
    // The first and last pixels of the measured cell both hold the background colour.
    EXPECT_EQ(GetPixel(surface_.dc(), 5, 5), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(surface_.dc(), 5 + extent.cx - 1, 5 + extent.cy - 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(surface_.dc(), 5 + extent.cx, 5), ColourOf('.')) << "nothing beyond the cell";
}

TEST_F(Text, TransparentTextLeavesTheBackgroundAndDrawsInTheTextColour) {
    SetBkMode(surface_.dc(), TRANSPARENT);
    SetTextColor(surface_.dc(), RGB(255, 0, 0));
    TextOut(surface_.dc(), 5, 5, "H", 1);
    // The cell's top-left corner lies outside the glyph, so in transparent mode it stays blank.
    EXPECT_EQ(GetPixel(surface_.dc(), 5, 5), ColourOf('.'));
    bool red = false;
    // Searches a box large enough for one 20-pixel glyph for any pixel in the text colour.
    for (int x = 5; x < 25; ++x)
        for (int y = 5; y < 30; ++y) red = red || GetPixel(surface_.dc(), x, y) == RGB(255, 0, 0);
    EXPECT_TRUE(red);
}

TEST_F(Text, JustificationSpreadsTheExtraPixelsOverTheBlanks) {
    SetBkMode(surface_.dc(), TRANSPARENT);
    TextOut(surface_.dc(), 0, 0, "a b c", 5);
    const int plain = RightmostInk(surface_.dc(), 200, 40);
    Surface other(Blank(200, 40));
    SelectObject(other.dc(), font_);
    SetBkMode(other.dc(), TRANSPARENT);
    // Eleven extra pixels spread over the two blanks of "a b c"; only the total shift of the last
    // letter, exactly 11, is checked.
    SetTextJustification(other.dc(), 11, 2);
    TextOut(other.dc(), 0, 0, "a b c", 5);
    EXPECT_EQ(RightmostInk(other.dc(), 200, 40), plain + 11);
    // Takes font_ out of other so it is no longer held there when the fixture deletes it.
    SelectObject(other.dc(), old_);
}

TEST_F(Text, ExtentsGrowWithTheText) {
    SIZE short_, long_;
    GetTextExtentPoint32(surface_.dc(), "Tesk", 4, &short_);
    GetTextExtentPoint32(surface_.dc(), "Tesk Brolan", 11, &long_);
    EXPECT_GT(short_.cx, 0);
    EXPECT_GT(long_.cx, short_.cx);
    EXPECT_EQ(long_.cy, short_.cy);
}

TEST(Fonts, APositiveHeightIsTheCellHeightANegativeOneTheCharacterHeight) {
    const HDC dc = CreateCompatibleDC(HDC());
    for (int height : {12, 16, 27, 48}) {
        const HFONT cell = CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "DejaVu Sans");
        const HFONT character = CreateFont(-height, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "DejaVu Sans");
        SIZE a, b;
        const HFONT old = SelectObject(dc, cell);
        GetTextExtentPoint32(dc, "Ag", 2, &a);
        SelectObject(dc, character);
        GetTextExtentPoint32(dc, "Ag", 2, &b);
        SelectObject(dc, old);
        // A positive height is the whole cell, so the measured height lands within 2 pixels below
        // the request.
        EXPECT_LE(a.cy, height);
        EXPECT_GE(a.cy, height - 2) << height;
        EXPECT_GT(b.cy, height) << "the cell holds more than the characters";
        DeleteObject(cell);
        DeleteObject(character);
    }
    DeleteDC(dc);
}

TEST(Fonts, PointSizesBecomeCharacterHeightsInPixels) {
    // The pairs fit points × 96 / 72 rounded to the nearest pixel: 8 gives 10.67, so 11.
    const std::pair<double, int> cases[] = {{9.75, 13}, {14.25, 19}, {20.25, 27}, {26.25, 35}, {36, 48}, {8, 11}};
    for (auto [points, pixels] : cases) EXPECT_EQ(platform::PointsToPixels(points), pixels) << points;
}

TEST(Fonts, AFontSelectedInAContextIsNotDeleted) {
    const HDC dc = CreateCompatibleDC(HDC());
    const HFONT font = platform::CreatePointFont("DejaVu Sans", 9.75, true);
    const HFONT old = SelectObject(dc, font);
    EXPECT_EQ(DeleteObject(font), FALSE);
    SelectObject(dc, old);
    EXPECT_EQ(DeleteObject(font), TRUE);
    DeleteDC(dc);
}

} // namespace
} // namespace tesk::win
