/*
 * Checks the BitBlt, GetPixel and object-selection behaviour of the GDI layer on small
 * test::Surface bitmaps built from rows of letters. Each test draws with BitBlt and compares what
 * it reads back through a letter alphabet with expected rows. Later tests cover context and bitmap
 * lifetimes: the stock objects SelectObject hands back, DeleteObject refusing objects still
 * selected, the live object count, and the messages that end the program on stale or mistyped
 * handles.
 */
#include "platform/Gdi.h"

#include "Surfaces.h"

#include <gtest/gtest.h>

namespace tesk::win {
namespace {

using test::ColourOf;
using test::Surface;

// Every pixel of the 4 x 4 source has its own letter, so each expected row shows exactly which
// source pixel landed where.
const std::vector<std::string> kSource = {"abcd", "efgh", "ijkl", "mnop"};
const std::vector<std::string> kBlank = {"....", "....", "....", "...."};
// The sixteen source letters plus '.', so an untouched target pixel reads back as '.'.
const std::string kLetters = "abcdefghijklmnop.";

// One clipped copy: destination origin x, y, the size, source origin sx, sy, and the target rows
// expected afterwards.
struct CopyCase {
    const char* what;
    int x, y, width, height, sx, sy;
    std::vector<std::string> expected;
};

// Lets gtest print a failing case by its description rather than its raw bytes.
void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.what; }

class ClippedCopy : public testing::TestWithParam<CopyCase> {};

// Replaces every non-alphanumeric character so the description is a valid gtest name, e.g. "off
// the left and top" becomes off_the_left_and_top.
std::string CaseName(const testing::TestParamInfo<CopyCase>& param) {
    std::string name = param.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

TEST_P(ClippedCopy, TouchesOnlyPixelsWhoseSourceAndDestinationExist) {
    const CopyCase& c = GetParam();
    Surface source(kSource);
    Surface target(kBlank);
    // A copy that clips away part or all of its rectangle still counts as success.
    EXPECT_EQ(BitBlt(target.dc(), c.x, c.y, c.width, c.height, source.dc(), c.sx, c.sy, SRCCOPY), TRUE);
    EXPECT_EQ(target.Read(kLetters, 4, 4), c.expected);
}

// Target (tx, ty) reads source (sx + tx - x, sy + ty - y). For "off the left and top", target
// (0,0) reads source (2,1), 'g'. For "both partly outside", target (0,1) reads (3,1), 'h', while
// (1,1) would read (4,1), outside, so it stays '.'. "past the int range" would overflow x + width;
// "empty size" copies nothing.
INSTANTIATE_TEST_SUITE_P(
    Gdi, ClippedCopy,
    testing::Values(
        CopyCase{"whole", 0, 0, 4, 4, 0, 0, {"abcd", "efgh", "ijkl", "mnop"}},
        CopyCase{"off the left and top", -2, -1, 4, 4, 0, 0, {"gh..", "kl..", "op..", "...."}},
        CopyCase{"off the right and bottom", 3, 2, 4, 4, 0, 0, {"....", "....", "...a", "...e"}},
        CopyCase{"source partly outside", 0, 0, 4, 4, 2, -1, {"....", "cd..", "gh..", "kl.."}},
        CopyCase{"both partly outside", -1, 1, 4, 4, 2, 1, {"....", "h...", "l...", "p..."}},
        CopyCase{"far away", 100000, 5, 4, 4, 0, 0, kBlank},
        CopyCase{"past the int range", 2147483600, 0, 100, 4, 0, 0, kBlank},
        CopyCase{"empty size", 0, 0, 0, 4, 0, 0, kBlank}),
    CaseName);

TEST(Gdi, MaskedSpriteShowsTheImageOverTheUntouchedBackground) {
    // A 4 x 2 frame: its image row over its mask row. The mask is black where
    // the sprite is opaque; the image is black where it is transparent.
    Surface strip({"#ab#", "cdef", "W##W", "####"});
    Surface board({"wxyz", "qrst"});
    Surface saved({"....", "...."});

    // Keeps the board under the sprite so it can be put back once the frame is shown.
    ASSERT_EQ(BitBlt(saved.dc(), 0, 0, 4, 2, board.dc(), 0, 0, SRCCOPY), TRUE);
    // ANDing with the mask turns the opaque pixels black and keeps the pixels where the mask is
    // white.
    ASSERT_EQ(BitBlt(board.dc(), 0, 0, 4, 2, strip.dc(), 0, 2, SRCAND), TRUE);
    // XOR with the image fills the blackened pixels with the image, while black image pixels leave
    // the background as it is, so row 0 becomes w, a, b, z.
    ASSERT_EQ(BitBlt(board.dc(), 0, 0, 4, 2, strip.dc(), 0, 0, SRCINVERT), TRUE);
    EXPECT_EQ(board.Read("abcdefwxyzqrst", 4, 2), (std::vector<std::string>{"wabz", "cdef"}));

    ASSERT_EQ(BitBlt(board.dc(), 0, 0, 4, 2, saved.dc(), 0, 0, SRCCOPY), TRUE);
    EXPECT_EQ(board.Read("wxyzqrst", 4, 2), (std::vector<std::string>{"wxyz", "qrst"}));
}

// SRCAND is a bitwise AND of the colour values and SRCINVERT a XOR, so two XORs with the same
// source cancel out.
TEST(Gdi, AndAndXorWorkBitwiseOnThePixelValues) {
    Surface a({"a"});
    Surface b({"b"});
    const COLORREF before = GetPixel(a.dc(), 0, 0);
    BitBlt(a.dc(), 0, 0, 1, 1, b.dc(), 0, 0, SRCAND);
    EXPECT_EQ(GetPixel(a.dc(), 0, 0), before & ColourOf('b'));
    BitBlt(a.dc(), 0, 0, 1, 1, b.dc(), 0, 0, SRCINVERT);
    EXPECT_EQ(GetPixel(a.dc(), 0, 0), (before & ColourOf('b')) ^ ColourOf('b'));
    BitBlt(a.dc(), 0, 0, 1, 1, b.dc(), 0, 0, SRCINVERT);
    EXPECT_EQ(GetPixel(a.dc(), 0, 0), before & ColourOf('b'));
}

TEST(Gdi, OverlappingCopyWithinOneBitmapReadsThePixelsAsTheyWere) {
    Surface s(kSource);
    BitBlt(s.dc(), 1, 1, 3, 3, s.dc(), 0, 0, SRCCOPY);
    // The result must come from the pixels as they were before the copy: row 2 gets e, f, g from
    // the original row 1, not the a, b, c just written there.
    EXPECT_EQ(s.Read(kLetters, 4, 4), (std::vector<std::string>{"abcd", "eabc", "iefg", "mijk"}));
}

TEST(Gdi, BlacknessNeedsNoSource) {
    Surface s({"ab", "cd"});
    // The null source is accepted because BLACKNESS reads none, and the 5 x 5 rectangle is clipped
    // to column 1 of the 2 x 2 surface.
    EXPECT_EQ(BitBlt(s.dc(), 1, 0, 5, 5, HDC(), 0, 0, BLACKNESS), TRUE);
    EXPECT_EQ(s.Read("ac#", 2, 2), (std::vector<std::string>{"a#", "c#"}));
}

TEST(Gdi, CopyFailsWithoutAContextOrWithAnUnknownOperation) {
    Surface s({"ab"});
    // A null destination, a null source for SRCCOPY and an unhandled raster code each fail, and
    // the Read below checks that none of them touched the pixels.
    EXPECT_EQ(BitBlt(HDC(), 0, 0, 1, 1, s.dc(), 0, 0, SRCCOPY), FALSE);
    EXPECT_EQ(BitBlt(s.dc(), 0, 0, 1, 1, HDC(), 0, 0, SRCCOPY), FALSE);
    EXPECT_EQ(BitBlt(s.dc(), 0, 0, 1, 1, s.dc(), 1, 0, 0x00EE0086), FALSE);
    EXPECT_EQ(s.Read("ab", 2, 1), (std::vector<std::string>{"ab"}));
}

TEST(Gdi, GetPixelGivesExactlyZeroForBlackAndInvalidOutside) {
    Surface s({"#W"});
    EXPECT_EQ(GetPixel(s.dc(), 0, 0), 0u);
    EXPECT_EQ(GetPixel(s.dc(), 1, 0), RGB(255, 255, 255));
    // Each point lies one step outside the 2 x 1 surface on one side.
    for (POINT p : {POINT{-1, 0}, POINT{2, 0}, POINT{0, 1}, POINT{0, -1}})
        EXPECT_EQ(GetPixel(s.dc(), p.x, p.y), CLR_INVALID) << p.x << "," << p.y;
    EXPECT_EQ(GetPixel(HDC(), 0, 0), CLR_INVALID);
}

TEST(Gdi, NewContextHoldsStockObjectsThatComeBackWhenReplaced) {
    const HDC dc = CreateCompatibleDC(HDC());
    const HGDIOBJ stockBitmap = GetCurrentObject(dc, OBJ_BITMAP);
    ASSERT_TRUE(stockBitmap);
    EXPECT_TRUE(GetCurrentObject(dc, OBJ_PAL)) << "every context has a palette";
    EXPECT_TRUE(GetCurrentObject(dc, OBJ_FONT));

    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 540, 440);
    // SelectObject returns the previous object, here the stock bitmap the context started with.
    EXPECT_EQ(HGDIOBJ(SelectObject(dc, bitmap)), stockBitmap);
    BITMAP description;
    ASSERT_EQ(GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof description, &description), int(sizeof description));
    EXPECT_EQ(description.bmWidth, 540);
    EXPECT_EQ(description.bmHeight, 440);

    EXPECT_EQ(DeleteObject(bitmap), FALSE) << "a selected bitmap stays";
    // Putting the stock bitmap back returns the created one and frees it for deletion.
    EXPECT_EQ(SelectObject(dc, HBITMAP(stockBitmap)), bitmap);
    EXPECT_EQ(DeleteObject(bitmap), TRUE);
    EXPECT_EQ(DeleteDC(dc), TRUE);
}

TEST(Gdi, ABitmapIsSelectedInOneContextAtATime) {
    const HDC first = CreateCompatibleDC(HDC());
    const HDC second = CreateCompatibleDC(HDC());
    const HBITMAP bitmap = CreateCompatibleBitmap(first, 2, 2);
    const HBITMAP stock = SelectObject(first, bitmap);
    // A bitmap already held by another context cannot be selected, so a null handle comes back.
    EXPECT_FALSE(SelectObject(second, bitmap));
    SelectObject(first, stock);
    EXPECT_TRUE(SelectObject(second, bitmap)) << "free again once the first let it go";
    DeleteDC(second); // a deleted context lets its bitmap go
    EXPECT_EQ(DeleteObject(bitmap), TRUE);
    DeleteDC(first);
}

TEST(Gdi, BitmapSizesOutsideTheUsableRangeAreRefused) {
    const HDC dc = CreateCompatibleDC(HDC());
    EXPECT_FALSE(CreateCompatibleBitmap(dc, 0, 10));
    EXPECT_FALSE(CreateCompatibleBitmap(dc, 10, -1));
    // 1 << 20 on each side means 2^40 pixels, refused like the zero and negative sizes.
    EXPECT_FALSE(CreateCompatibleBitmap(dc, 1 << 20, 1 << 20));
    DeleteDC(dc);
}

TEST(Gdi, PalettesAreTokensThatSelectAndRealize) {
    const PALETTEENTRY entries[3] = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}};
    const HPALETTE palette = CreatePalette(entries, 3);
    const HDC dc = CreateCompatibleDC(HDC());
    const HPALETTE stock = SelectPalette(dc, palette, TRUE);
    EXPECT_TRUE(stock);
    EXPECT_EQ(RealizePalette(dc), 3u);
    EXPECT_EQ(HPALETTE(GetCurrentObject(dc, OBJ_PAL)), palette);
    WORD count = 0;
    // GetObject on a palette with a WORD-sized buffer yields its entry count.
    EXPECT_EQ(GetObject(palette, sizeof count, &count), int(sizeof count));
    EXPECT_EQ(count, 3);
    PALETTEENTRY second;
    // Index 1 is the second entry, {4, 5, 6}, so its green is 5.
    EXPECT_EQ(GetPaletteEntries(palette, 1, 1, &second), 1u);
    EXPECT_EQ(second.peGreen, 5);
    EXPECT_EQ(DeleteObject(palette), FALSE) << "still selected";
    EXPECT_EQ(SelectPalette(dc, stock, TRUE), palette);
    EXPECT_EQ(DeleteObject(palette), TRUE);
    DeleteDC(dc);
}

TEST(Gdi, OwnersThatGiveBackWhatTheyTookLeaveNoObjectAlive) {
    const std::size_t before = platform::LiveDrawingObjects();
    {
        Surface s({"ab"});
        const HDC screen = GetDC(HWND());
        ReleaseDC(HWND(), screen);
    }
    // The Surface's objects and the screen context are all given back by here, so the count must
    // match the one taken before.
    EXPECT_EQ(platform::LiveDrawingObjects(), before);
}

TEST(Gdi, TheScreenContextDrawsNowhere) {
    Surface s({"ab"});
    const HDC screen = GetDC(HWND());
    // Drawing to the screen context succeeds but stores nothing, so reading it back gives
    // CLR_INVALID.
    EXPECT_EQ(BitBlt(screen, 0, 0, 2, 1, s.dc(), 0, 0, SRCCOPY), TRUE);
    EXPECT_EQ(GetPixel(screen, 0, 0), CLR_INVALID);
    EXPECT_EQ(ReleaseDC(HWND(), screen), 1);
}

using GdiDeath = testing::Test;

TEST_F(GdiDeath, AStaleContextEndsTheProgramWithAMessage) {
    // The threadsafe style re-executes the test binary for the child, so the program ends in a
    // fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const HDC dc = CreateCompatibleDC(HDC());
    DeleteDC(dc);
    // dc still holds the value of the deleted handle, which BitBlt must detect.
    EXPECT_DEATH(BitBlt(dc, 0, 0, 1, 1, dc, 0, 0, SRCCOPY), "BitBlt was given a stale device context handle");
}

TEST_F(GdiDeath, AHandleOfAnotherKindEndsTheProgramWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const HDC dc = CreateCompatibleDC(HDC());
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 1, 1);
    // The bitmap's handle value, taken as an HDC, must be caught as the wrong kind of handle.
    EXPECT_DEATH(GetPixel(HDC(bitmap.value), 0, 0), "GetPixel was given handle .* which is not a device context");
    DeleteObject(bitmap);
    DeleteDC(dc);
}

} // namespace
} // namespace tesk::win
