/*
 * Checks that registering the program folder's comic.ttf with AddFontResource makes the face
 * "Comic Sans MS" resolve to the Comic Neue family, and that removing it undoes that. Render draws
 * the same text in a face and maps each pixel to ink or background, so two faces compare equal
 * only when they draw alike.
 */
#include "platform/FontRegistry.h"

#include "platform/GdiText.h"
#include "platform/detail/FontFaces.h"

#include "Surfaces.h"

#include <gtest/gtest.h>

#include <string>

namespace tesk::win {
namespace {

// The program folder's comic.ttf, as the game names it: with "\".
const std::string kComic = std::string(TESK_PROGRAM_DIR) + "\\comic.ttf";

std::vector<std::string> Render(const char* face) {
    test::Surface surface(std::vector<std::string>(30, std::string(120, '.')));
    const HFONT font = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, face);
    const HFONT old = SelectObject(surface.dc(), font);
    SetBkMode(surface.dc(), TRANSPARENT);
    TextOut(surface.dc(), 2, 2, "Tesk ga", 7);
    SelectObject(surface.dc(), old);
    DeleteObject(font);
    std::vector<std::string> ink;
    for (int y = 0; y < 30; ++y) {
        std::string row;
        for (int x = 0; x < 120; ++x) row += GetPixel(surface.dc(), x, y) == test::ColourOf('.') ? '.' : '#';
        ink.push_back(row);
    }
    return ink;
}

TEST(FontRegistry, ARegisteredComicNeueDrawsTheComicSansFace) {
    // Runs before the registration below; the test removes the font again at its end.
    EXPECT_EQ(platform::detail::FamilyForFace("Comic Sans MS"), "Comic Sans MS") << "nothing registered yet";
    ASSERT_GT(AddFontResource(kComic.c_str()), 0);
    // The face is matched without regard to case.
    EXPECT_EQ(platform::detail::FamilyForFace("comic sans ms"), "Comic Neue");
    EXPECT_EQ(Render("Comic Sans MS"), Render("Comic Neue"));
    // Shows that Render tells faces apart, so the equality above is not trivial.
    EXPECT_NE(Render("Comic Sans MS"), Render("DejaVu Serif"));

    EXPECT_EQ(RemoveFontResource(kComic.c_str()), TRUE);
    EXPECT_EQ(platform::detail::FamilyForFace("Comic Sans MS"), "Comic Sans MS");
    EXPECT_EQ(RemoveFontResource(kComic.c_str()), FALSE) << "removed already";
}

TEST(FontRegistry, AFileThatIsNoFontRegistersNothing) {
    EXPECT_EQ(AddFontResource((std::string(TESK_PROGRAM_DIR) + "/no such font.ttf").c_str()), 0);
    EXPECT_EQ(AddFontResource(nullptr), 0);
}

} // namespace
} // namespace tesk::win
