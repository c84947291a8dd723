/*
 * Tests of kit/Modulo_Basico: typed INI reads and writes, where the kind held in the default
 * ValorIni decides how stored text converts; how the settings path is built from XDG_CONFIG_HOME
 * and a folder; window centring by screen size; and the random number source. The Ini fixture
 * gives each test a fresh folder holding Partida.TSK that it can write and read back. The path
 * tests set XDG_CONFIG_HOME for the whole process, and each sets it before it depends on it.
 */
#include "kit/Modulo_Basico.h"

#include "platform/Window.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "tests/platform/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tesk {
namespace {

namespace fs = std::filesystem;

// archivo_ is declared after carpeta_, so it is initialised from a folder that already exists.
class Ini : public testing::Test {
protected:
    void Escribir(const std::string& texto) const { carpeta_.Write("Partida.TSK", texto); }
    std::string Contenido() const { return carpeta_.Read("Partida.TSK"); }

    test::TestFolder carpeta_;
    std::string archivo_ = carpeta_.File("Partida.TSK");
};

struct Lectura {
    const char* guardado; // the line under [S], or nullptr for no key
    ValorIni predeterminado;
    ValorIni esperado;
};

// A bool default turns only "-1" into true, so "1" and "True" read false. A number default takes
// the leading number, so " 12abc" gives 12. A string keeps the text without its leading space. An
// empty value gives monostate whatever the default is. A missing key gives the default, except
// that an empty string default also gives monostate. "1e999" overflows to HUGE_VAL.
TEST_F(Ini, ReadingConvertsByTheKindOfTheDefault) {
    using std::string;
    const Lectura casos[] = {
        {"k=1", true, false},
        {"k=-1", true, true},
        {"k=True", false, false},
        {"k= 12abc", 0.0, 12.0},
        {"k=abc", 0.0, 0.0},
        {"k= 12abc", string("x"), string("12abc")},
        {"k=", 5.0, std::monostate{}},
        {"k=", true, std::monostate{}},
        {nullptr, 7.0, 7.0},
        {nullptr, -3.0, -3.0},
        {nullptr, true, true},
        {nullptr, string(""), std::monostate{}},
        {nullptr, std::monostate{}, std::monostate{}},
        {"k=-2.5e1x", 0.0, -25.0},
        {"k=+5", 0.0, 5.0},
        {"k=1e999", 0.0, HUGE_VAL},
    };
    for (const Lectura& c : casos) {
        Escribir(std::string("[S]\n") + (c.guardado ? c.guardado : "") + "\n");
        EXPECT_EQ(LeerIni("S", "k", c.predeterminado, archivo_), c.esperado)
            << (c.guardado ? c.guardado : "(missing)");
    }
}

// A number starts with digits, after a sign or a point: words a float
// parser would take for infinity or NaN read as no number at all.
TEST_F(Ini, ANumberThatDoesNotStartWithDigitsReadsZero) {
    // The key exists in every case, so the default 3.0 never comes back. A leading point or sign
    // still needs digits after it: ".5x" gives 0.5 and "." gives 0, and "7inf" stops at the
    // letters and gives 7.
    const std::pair<const char*, double> casos[] = {
        {"inf", 0.0},      {"-inf", 0.0},      {"+INF", 0.0},  {"infinity", 0.0}, {"Infinity7", 0.0},
        {"nan", 0.0},      {"-nan", 0.0},      {"NaN(1)", 0.0}, {"+-5", 0.0},     {"-", 0.0},
        {".", 0.0},        {".e5", 0.0},       {"-.5", -0.5},  {".5x", 0.5},      {"7inf", 7.0},
    };
    for (const auto& [guardado, esperado] : casos) {
        Escribir(std::string("[S]\nk=") + guardado + "\n");
        EXPECT_EQ(LeerIni("S", "k", 3.0, archivo_), ValorIni(esperado)) << guardado;
    }
}

// A 60-character value comes back as its first 49 characters.
TEST_F(Ini, AValueLongerThan49CharactersIsReadCut) {
    Escribir("[S]\nk=" + std::string(60, 'v') + "\n");
    EXPECT_EQ(LeerIni("S", "k", std::string(), archivo_), ValorIni(std::string(49, 'v')));
}

// true is stored as -1 and false as 0, numbers are stored without trailing zeros, and a string is
// stored as given, leading space included. Writing an empty ValorIni removes "nada", so it is
// missing from the file. Reading "-1" back with a bool default gives true.
TEST_F(Ini, WritingStoresBooleansAndNumbersAsTextAndAMissingValueDeletes) {
    EscribirIni("S", "verdad", true, archivo_);
    EscribirIni("S", "falso", false, archivo_);
    EscribirIni("S", "uno", 1.0, archivo_);
    EscribirIni("S", "menos", -3.0, archivo_);
    EscribirIni("S", "medio", 2.5, archivo_);
    EscribirIni("S", "texto", std::string(" 5, 300, 40, 2"), archivo_);
    EscribirIni("S", "nada", 1.0, archivo_);
    EscribirIni("S", "nada", ValorIni(), archivo_);
    EXPECT_EQ(Contenido(), "[S]\nverdad=-1\nfalso=0\nuno=1\nmenos=-3\nmedio=2.5\ntexto= 5, 300, 40, 2\n");
    EXPECT_EQ(LeerIni("S", "uno", 0.0, archivo_), ValorIni(1.0));
    EXPECT_EQ(LeerIni("S", "verdad", false, archivo_), ValorIni(true));
}

// An empty folder puts the file under DirectorioWindows, joined with a backslash, yet the file is
// still created inside the real folder. The calls without a file name use this default file.
TEST_F(Ini, TheSettingsFileIsTheDefaultFile) {
    setenv("XDG_CONFIG_HOME", carpeta_.path().c_str(), 1);
    FijarArchivoIni("TeskGorte.INI", "");
    EXPECT_EQ(ArchivoIni(), carpeta_.path().string() + "\\TeskGorte.INI");
    EscribirIni("TESK - BROLAN", "Idioma", 1.0);
    EXPECT_EQ(LeerIni("TESK - BROLAN", "Idioma", 0.0), ValorIni(1.0));
    EXPECT_TRUE(fs::exists(carpeta_.path() / "TeskGorte.INI"));
}

// No separator is added between the folder and the name: "/games/tesk" gives
// "/games/teskTeskGorte.INI".
TEST(Modulo_Basico, TheSettingsPathJoinsFolderAndNameAsTheyAre) {
    setenv("XDG_CONFIG_HOME", "/home/u/.config", 1);
    EXPECT_EQ(DirectorioWindows(), "/home/u/.config\\");
    FijarArchivoIni("TeskGorte.INI", "/games/tesk");
    EXPECT_EQ(ArchivoIni(), "/games/teskTeskGorte.INI");
    FijarArchivoIni("TeskGorte.INI", "/games/tesk\\");
    EXPECT_EQ(ArchivoIni(), "/games/tesk\\TeskGorte.INI");
    FijarArchivoIni("TeskGorte.INI", "");
    EXPECT_EQ(ArchivoIni(), "/home/u/.config\\TeskGorte.INI");
}

// A 201-character config directory does not fit, and only the separator is returned.
TEST(Modulo_Basico, AWindowsDirectoryThatDoesNotFitGivesOnlyTheSeparator) {
    const std::string larga = "/" + std::string(200, 'd');
    setenv("XDG_CONFIG_HOME", larga.c_str(), 1);
    EXPECT_EQ(DirectorioWindows(), "\\");
}

// The box is placed by the screen size and its own size: (800 − 640) / 2 = 80 and (600 − 442) / 2
// = 79; on a 640 × 480 screen, 0 and 19. The borderless 200 × 100 form lands at (300, 250).
TEST(Modulo_Basico, CentringPlacesTheWindowByTheScreenSizeKeepingItsSize) {
    struct Caso {
        int pantallaX, pantallaY;
        int x, y;
    };
    forms::Form form(900, 700);
    forms::PictureBox tablero(form, 119, 121, 640, 442);
    for (auto [px, py, x, y] : {Caso{800, 600, 80, 79}, Caso{1024, 768, 192, 163}, Caso{640, 480, 0, 19}}) {
        platform::OverrideScreenSize(px, py);
        CentrarVentana(tablero.hWnd());
        EXPECT_EQ(tablero.Left(), x) << px << "x" << py;
        EXPECT_EQ(tablero.Top(), y) << px << "x" << py;
        EXPECT_EQ(tablero.Width(), 640);
        EXPECT_EQ(tablero.Height(), 442);
    }

    platform::OverrideScreenSize(800, 600);
    forms::Form ventana(200, 100, forms::BorderStyle::None);
    CentrarVentana(ventana.hWnd());
    win::RECT r;
    win::GetWindowRect(ventana.hWnd(), &r);
    EXPECT_EQ(r, (win::RECT{300, 250, 500, 350}));
    platform::OverrideScreenSize(0, 0);
}

// Over 2000 draws each value lies in [0, 1) and no two in a row are equal.
TEST(Modulo_Basico, RandomNumbersLieInTheUnitIntervalAndQuickCallsDiffer) {
    float anterior = -1;
    int repetidos = 0;
    for (int i = 0; i < 2000; ++i) {
        const float r = NumeroAleatorio();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        repetidos += r == anterior;
        anterior = r;
    }
    EXPECT_EQ(repetidos, 0) << "a caller that draws again while equal never spins";
}

} // namespace
} // namespace tesk
