/*
 * Checks resource lookup through both of its interfaces: the Win32-style LoadString and LoadBitmap
 * calls, and the platform ResourceString and ResourceData calls, run against the resources the
 * test build supplies. Strings must come back character for character. Custom data must be found
 * by its type name in any letter case. Bitmaps stored in differing image formats must report the
 * same size and the same pixels.
 */
#include "platform/Resources.h"

#include "platform/Gdi.h"

#include <gtest/gtest.h>

namespace tesk::win {
namespace {

TEST(Resources, StringsComeExactlyAsWritten) {
    char buffer[64];
    // LoadString returns the number of characters copied, not counting the terminator, so "File"
    // gives 4.
    EXPECT_EQ(LoadString(200, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "File");
    EXPECT_EQ(platform::ResourceString(261), "    ALL") << "leading blanks kept";
    EXPECT_EQ(platform::ResourceString(5), "five with\ttab") << "only the first tab separates";
    // A missing id gives nullopt here, and LoadString copies nothing and returns 0 for it.
    EXPECT_EQ(platform::ResourceString(6), std::nullopt);
    EXPECT_EQ(LoadString(6, buffer, sizeof buffer), 0);
}

TEST(Resources, AStringLongerThanTheBufferIsCut) {
    char buffer[3] = {'x', 'x', 'x'};
    // A three-byte buffer holds two characters plus the terminator, so the count is 2 and the x
    // filling is overwritten.
    EXPECT_EQ(LoadString(200, buffer, sizeof buffer), 2);
    EXPECT_STREQ(buffer, "Fi");
}

TEST(Resources, CustomResourcesAreFoundByTypeWithoutRegardToCase) {
    for (const char* type : {"Wave", "WAVE", "wave"}) {
        const auto data = platform::ResourceData(type, 2);
        ASSERT_TRUE(data) << type;
        // Every spelling of the type finds the same 12-byte resource for id 2.
        EXPECT_EQ(data->size(), 12u);
        EXPECT_EQ(std::string(data->begin(), data->begin() + 4), "RIFF");
    }
    EXPECT_FALSE(platform::ResourceData("Wave", 3));
    EXPECT_FALSE(platform::ResourceData("Midi", 2));
}

struct Pixel {
    int x, y;
    COLORREF colour;
};

// The bitmap is read back by selecting it into a memory context made compatible with the null
// context. The old bitmap is restored before the context and bitmap are deleted, so the bitmap is
// never deleted while still selected.
void ExpectBitmap(int id, int width, int height, std::initializer_list<Pixel> pixels) {
    const HBITMAP bitmap = LoadBitmap(id);
    ASSERT_TRUE(bitmap) << id;
    BITMAP description;
    GetObject(bitmap, sizeof description, &description);
    EXPECT_EQ(description.bmWidth, width);
    EXPECT_EQ(description.bmHeight, height);
    const HDC dc = CreateCompatibleDC(HDC());
    const HBITMAP old = SelectObject(dc, bitmap);
    for (const Pixel& p : pixels) EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour) << id << " at " << p.x << "," << p.y;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST(Resources, BitmapsLoadFromPngAndEightBitBmpAlike) {
    ExpectBitmap(5, 3, 2, {{0, 0, RGB(255, 0, 0)}, {2, 0, RGB(0, 0, 255)}, {1, 1, 0}, {2, 1, RGB(10, 20, 30)}});
    ExpectBitmap(6, 2, 2, {{0, 0, RGB(200, 100, 50)}, {1, 0, 0}, {0, 1, 0}, {1, 1, RGB(200, 100, 50)}});
}

TEST(Resources, AMissingBitmapGivesNoHandle) { EXPECT_FALSE(LoadBitmap(7)); }

} // namespace
} // namespace tesk::win
