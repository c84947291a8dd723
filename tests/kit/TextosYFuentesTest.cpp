/*
 * Tests the text table: the strings of language 1, the exact set of string ids in the resources,
 * language 0, and the program ending on a bad language or a language set before the table. A last
 * test loads the comic font file from the program folder and checks which family the design's face
 * is then drawn with, both loaded and removed.
 */
#include "kit/Manejo_Fuentes.h"
#include "kit/Manejo_de_Texto.h"

#include "platform/Resources.h"
#include "platform/detail/FontFaces.h"

#include <gtest/gtest.h>

#include <set>

namespace tesk {
namespace {

class Textos : public testing::Test {
protected:
    // Every test of this fixture starts with the table initialised and language 1 chosen. The
    // death tests below use plain TEST so they can do this themselves, or not at all.
    Textos() {
        InicializarTextos(1, 100, 100);
        FijarIdiomaTexto(1);
    }
};

TEST_F(Textos, TextNumbersGiveTheStringsOfLanguageOneExactly) {
    const std::pair<std::int16_t, const char*> casos[] = {
        {0, "File"},
        {45, "Do you want to abort this game?"},
        {40, " Who is going to Play?"},
        {56, " Game Over"},
        {61, "    ALL"},
        {62, "      Ok"},
        {72, " Tesk File"},
        {12, "Change Languaje"},
        {66, "The configurated size for your system font is inadequate for the TESK - BROLAN run, please review "
             "this problem and retry"},
    };
    // The comparison is exact, leading blanks included, as in " Game Over".
    for (auto [n, texto] : casos) EXPECT_EQ(Texto(n), texto) << n;
}

// Ids 0 to 999 are scanned for any string the resources hold. The expected ranges hold 23 + 6 + 5
// + 15 = 49 ids.
TEST_F(Textos, TheStringTableHoldsExactlyTheFortyNineTexts) {
    std::set<int> presentes;
    for (int id = 0; id < 1000; ++id)
        if (platform::ResourceString(id)) presentes.insert(id);
    std::set<int> esperados;
    for (int id = 200; id <= 222; ++id) esperados.insert(id);
    for (int id = 240; id <= 245; ++id) esperados.insert(id);
    for (int id : {250, 251, 252, 253, 256}) esperados.insert(id);
    for (int id = 258; id <= 272; ++id) esperados.insert(id);
    EXPECT_EQ(esperados.size(), 49u);
    EXPECT_EQ(presentes, esperados);
}

// Choosing language 0 must not end the program, and every text then reads empty.
TEST_F(Textos, LanguageZeroIsAcceptedAndHasNoStrings) {
    FijarIdiomaTexto(0);
    EXPECT_EQ(Texto(0), "");
}

TEST(TextosDeath, ALanguageAboveTheHighestEndsTheProgram) {
    // In the "threadsafe" style, gtest re-runs the test binary in the child, so the dying call
    // runs in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    InicializarTextos(1, 100, 100);
    EXPECT_DEATH(FijarIdiomaTexto(2), "FijarIdiomaTexto was given language 2, above the highest, 1");
}

// In the fresh child process nothing has called InicializarTextos, so this call must reach the
// "called before" message.
TEST(TextosDeath, SettingTheLanguageBeforeTheTableEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(FijarIdiomaTexto(1), "FijarIdiomaTexto was called before InicializarTextos");
}

// AgregarFuente appends "\\" to the folder it is given. While the font is loaded, "Comic Sans MS"
// is drawn as "Comic Neue". QuitarFuente leaves a folder that already ends in the separator alone,
// and after it the face maps back to its own name.
TEST(Fuentes, TheFolderGetsItsSeparatorAndTheComicFileDrawsTheDesignsFace) {
    std::string carpeta = TESK_PROGRAM_DIR;
    AgregarFuente(carpeta, "comic.ttf");
    EXPECT_EQ(carpeta, std::string(TESK_PROGRAM_DIR) + "\\");
    EXPECT_EQ(platform::detail::FamilyForFace("Comic Sans MS"), "Comic Neue");
    std::string igual = carpeta;
    QuitarFuente(igual, "comic.ttf");
    EXPECT_EQ(igual, carpeta) << "already ends in the separator";
    EXPECT_EQ(platform::detail::FamilyForFace("Comic Sans MS"), "Comic Sans MS");
}

} // namespace
} // namespace tesk
