/*
 * Tests of Proyector, which draws frames cut from a strip onto a board through masks. It can save
 * the background under a frame so that Borrar restores it, clips frames at the board's edges,
 * repaints the window only when asked, and works out frame sizes from the strip. The Tablero
 * fixture paints a 6 × 4 letter pattern into a persistent board image and binds a sprite to strip
 * resource 10 with two columns. Board6x4 reads that image back as letters, so the expected boards
 * can be written as strings.
 */
#include "kit/Proyector.h"

#include "platform/EventLoop.h"
#include "platform/Gdi.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "tests/platform/Surfaces.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tesk {
namespace {

// The letters whose colours test::ColourOf gives; Board6x4 maps each pixel back through them,
// writing '?' for any other colour.
const std::string kLetras = "abcdefghwxyz.#W";

// A board picture box 6 x 4 whose persistent image holds the letters below,
// and the strip of bitmap resource 10: two frames of 2 x 2 with masks
// (frame 0 opaque at its top left and bottom right: a, b; frame 1 opaque
// along its top row: c, d).
struct Tablero : forms::Form {
    // The board is painted before the sprite is bound, so any background the sprite saves holds
    // the pattern. Columnas(2) cuts the strip into its two frames.
    Tablero() : Form(20, 20) {
        Board.AutoRedraw(true);
        Loader.AutoRedraw(true);
        Loader.Visible(false);
        test::Surface fondo({"wxyzwx", "yzwxyz", "wxyzwx", "yzwxyz"});
        win::BitBlt(Board.hDC(), 0, 0, 6, 4, fondo.dc(), 0, 0, win::SRCCOPY);
        sprite.ObjetoDestino(Board);
        sprite.CargarTira(Loader, 10);
        sprite.Columnas(2);
    }

    // Reads the persistent image through hDC, not what the window shows.
    std::vector<std::string> Board6x4() const {
        std::vector<std::string> rows;
        for (int y = 0; y < 4; ++y) {
            std::string row;
            for (int x = 0; x < 6; ++x) {
                const win::COLORREF c = win::GetPixel(Board.hDC(), x, y);
                char letter = '?';
                for (char l : kLetras)
                    if (test::ColourOf(l) == c) letter = l;
                row += letter;
            }
            rows.push_back(row);
        }
        return rows;
    }

    forms::PictureBox Board{*this, 0, 0, 6, 4};
    forms::PictureBox Loader{*this, 10, 10, 1, 1};
    Proyector sprite;
};

const std::vector<std::string> kLimpio = {"wxyzwx", "yzwxyz", "wxyzwx", "yzwxyz"};

// Frame 0 at (1, 1) puts 'a' at (1, 1) and 'b' at (2, 2); frame 1 at (3, 2) puts "cd" at x 3 and 4
// of row 2; every other pixel is unchanged.
TEST(Proyector, AFrameShowsItsOpaquePixelsOverTheUntouchedBoard) {
    Tablero t;
    EXPECT_EQ(t.sprite.CuadroTamX(), 2);
    EXPECT_EQ(t.sprite.CuadroTamY(), 2);
    t.sprite.Transparencia(0, 1, 1, false, true);
    t.sprite.Transparencia(1, 3, 2, false, false);
    EXPECT_EQ(t.Board6x4(), (std::vector<std::string>{"wxyzwx", "yawxyz", "wxbcdx", "yzwxyz"}));
}

// The last argument saves the background; a draw without it leaves nothing for Borrar to restore.
TEST(Proyector, BorrarPutsTheSavedBackgroundBackOnce) {
    Tablero t;
    t.sprite.Transparencia(0, 1, 1, false, true);
    t.sprite.Borrar(false);
    EXPECT_EQ(t.Board6x4(), kLimpio);
    t.sprite.Transparencia(1, 0, 0, false, false); // drawn without saving
    t.sprite.Borrar(false);
    EXPECT_EQ(t.Board6x4()[0], "cdyzwx") << "nothing saved: nothing restored";
}

// Drawing without saving keeps the earlier save, so Borrar restores only (0, 0) and "cd" stays on
// row 2. After IgnorarFondo the save is forgotten and the 'a' stays.
TEST(Proyector, WithoutSavingTheEarlierSavedBackgroundStaysForBorrar) {
    Tablero t;
    t.sprite.Transparencia(0, 0, 0, false, true);
    t.sprite.Transparencia(1, 4, 2, false, false);
    t.sprite.Borrar(false);
    EXPECT_EQ(t.Board6x4(), (std::vector<std::string>{"wxyzwx", "yzwxyz", "wxyzcd", "yzwxyz"}));
    t.sprite.IgnorarFondo();
    t.sprite.Transparencia(0, 0, 0, false, true);
    t.sprite.IgnorarFondo();
    t.sprite.Borrar(false);
    EXPECT_EQ(t.Board6x4()[0], "axyzwx") << "forgotten: not restored";
}

// At (−1, −1) only frame 0's bottom right pixel 'b' falls on the board, and at (5, 3) only the 'c'
// of frame 1. Borrar still restores exactly the clipped area.
TEST(Proyector, SpritesPartlyOffTheBoardAreClippedAndRestoredExactly) {
    Tablero t;
    t.sprite.Transparencia(0, -1, -1, false, true);
    EXPECT_EQ(t.Board6x4()[0], "bxyzwx");
    t.sprite.Borrar(false);
    t.sprite.Transparencia(1, 5, 3, false, true);
    EXPECT_EQ(t.Board6x4()[3], "yzwxyc");
    t.sprite.Borrar(false);
    EXPECT_EQ(t.Board6x4(), kLimpio);
}

// A draw with refresh false changes the image but not the window; refresh true repaints only the
// drawn rectangle, so (0, 0) still shows 'w' although the image now holds 'a' there.
TEST(Proyector, OnlyARefreshRepaintsTheBoxWindow) {
    Tablero t;
    t.Show();
    platform::ProcessPendingEvents();
    auto shown = [&](int x, int y) {
        const win::HDC dc = win::GetDC(t.Board.hWnd());
        const win::COLORREF c = win::GetPixel(dc, x, y);
        win::ReleaseDC(t.Board.hWnd(), dc);
        return c;
    };
    t.sprite.Transparencia(0, 0, 0, false, true);
    platform::ProcessPendingEvents();
    EXPECT_EQ(shown(0, 0), test::ColourOf('w'));
    t.sprite.Transparencia(0, 2, 0, true, false);
    platform::ProcessPendingEvents();
    EXPECT_EQ(shown(2, 0), test::ColourOf('a'));
    EXPECT_EQ(shown(0, 0), test::ColourOf('w')) << "only the refreshed rectangle";
    t.sprite.Borrar(true);
    platform::ProcessPendingEvents();
    EXPECT_EQ(shown(0, 0), test::ColourOf('w'));
}

// A blank strip surface of the given size, used only for its dimensions.
struct Tira {
    explicit Tira(int ancho, int alto) : surface(std::vector<std::string>(std::size_t(alto), std::string(std::size_t(ancho), '.'))) {}
    test::Surface surface;
};

// Frame width is strip width / columns, rounded halves to even, so 100 / 8 = 12.5 gives 12. Unless
// incompleta is true, the height is halved for the mask rows: 148 / (2 × 1) = 74 and 200 / (2 × 2)
// = 50. With no Columnas call, one frame spans the whole width.
TEST(Proyector, FrameSizesComeFromTheStripRoundedHalvesToEven) {
    struct Caso {
        int ancho, alto;
        std::int16_t filas, columnas;
        bool incompleta;
        int cuadroX, cuadroY;
    };
    const Caso casos[] = {{600, 200, 2, 12, false, 50, 50}, {192, 32, 1, 6, true, 32, 32},
                          {298, 148, 1, 2, false, 149, 74}, {940, 284, 1, 4, false, 235, 142},
                          {100, 10, 1, 8, true, 12, 10}};
    for (const Caso& c : casos) {
        Tira tira(c.ancho, c.alto);
        Proyector sprite;
        sprite.UsarExtDC(tira.surface.dc(), c.incompleta);
        sprite.Filas(c.filas);
        sprite.Columnas(c.columnas);
        EXPECT_EQ(sprite.CuadroTamX(), c.cuadroX) << c.ancho << "x" << c.alto;
        EXPECT_EQ(sprite.CuadroTamY(), c.cuadroY) << c.ancho << "x" << c.alto;
    }
    Tira ancha(940, 284);
    Proyector sprite;
    sprite.UsarExtDC(ancha.surface.dc());
    EXPECT_EQ(sprite.CuadroTamX(), 940);
    sprite.Columnas(4);
    EXPECT_EQ(sprite.CuadroTamX(), 235);
    // Zero rows is rejected, and a 70000-wide alternative size does not fit the frame width.
    EXPECT_THROW(sprite.Filas(0), std::invalid_argument);
    sprite.TamañoAlternativo(70000, 10);
    sprite.Columnas(1);
    EXPECT_THROW(sprite.CuadroTamX(), std::overflow_error);
}

// Pass 0 ANDs face 4 ('e') onto the white board and leaves the face colour. Pass 7 copies nothing,
// so face 1 never shows and (0, 0) keeps its 'e'.
TEST(Proyector, APartialPassAndsAFacePictureWithoutMasksOntoTheBoard) {
    // Six 32 x 32 faces in a row, face k filled with letter 'a' + k.
    std::vector<std::string> caras(32);
    for (std::string& fila : caras)
        for (int k = 0; k < 6; ++k) fila += std::string(32, char('a' + k));
    test::Surface tira(caras);
    test::Surface tablero(std::vector<std::string>(32, std::string(32, 'W')));
    forms::Form form(40, 40);
    forms::PictureBox board(form, 0, 0, 32, 32);
    board.AutoRedraw(true);
    win::BitBlt(board.hDC(), 0, 0, 32, 32, tablero.dc(), 0, 0, win::SRCCOPY);
    Proyector caraEsquina;
    caraEsquina.ObjetoDestino(board);
    caraEsquina.UsarExtDC(tira.dc(), true);
    caraEsquina.Columnas(6);
    caraEsquina.TransparenciaParcial(4, 0, 0, false, false, 0);
    EXPECT_EQ(win::GetPixel(board.hDC(), 31, 31), test::ColourOf('e')) << "white AND the face: the face";
    caraEsquina.TransparenciaParcial(1, 0, 0, false, false, 7);
    EXPECT_EQ(win::GetPixel(board.hDC(), 0, 0), test::ColourOf('e')) << "any other pass copies nothing";
}

// With a single row the mask is read from below the strip, outside it, so the pixel ends up as the
// board colour XOR the image colour.
TEST(Proyector, TransparenciaReadsTheMaskOneFrameLowerEvenWithoutMasks) {
    // A strip loaded without masks: 2 x 2, one frame; the "mask" row lies
    // below the strip, outside it, so only the XOR of the image shows.
    test::Surface tira({"ab", "cd"});
    Tablero t;
    Proyector sprite;
    sprite.ObjetoDestino(t.Board);
    sprite.UsarExtDC(tira.dc(), true);
    sprite.Transparencia(0, 0, 0, false, false);
    const win::COLORREF esperado = test::ColourOf('w') ^ test::ColourOf('a');
    EXPECT_EQ(win::GetPixel(t.Board.hDC(), 0, 0), esperado);
}

// With the third argument true, the loader box gives its picture up and is left holding a 1-pixel
// bitmap, but frame 1 still draws from the strip.
TEST(Proyector, ReleasingTheHostsPictureKeepsTheStrip) {
    Tablero t;
    Proyector otro;
    otro.ObjetoDestino(t.Board);
    otro.CargarTira(t.Loader, 10, true);
    otro.Columnas(2);
    win::BITMAP b;
    win::GetObject(win::GetCurrentObject(t.Loader.hDC(), win::OBJ_BITMAP), sizeof b, &b);
    EXPECT_EQ(b.bmWidth, 1) << "the host holds no picture any more";
    otro.Transparencia(1, 0, 0, false, false);
    EXPECT_EQ(t.Board6x4()[0], "cdyzwx");
}

// After drawing into the window and erasing it, two more drawing objects are live, the saved
// background's context and bitmap; Terminar frees those and the strip's, back to the starting
// count.
TEST(Proyector, DrawingIntoAWindowTakesAndReleasesItsContext) {
    Tablero t;
    t.Show();
    platform::ProcessPendingEvents();
    const std::size_t antes = platform::LiveDrawingObjects();
    Proyector directo;
    directo.HwndDestino(t.Board.hWnd());
    directo.CargarTira(t.Loader, 10);
    directo.Columnas(2);
    const std::size_t conTira = platform::LiveDrawingObjects();
    directo.Transparencia(0, 0, 0, true, true);
    directo.Borrar(true);
    EXPECT_EQ(platform::LiveDrawingObjects(), conTira + 2) << "the saved background's context and bitmap only";
    directo.Terminar();
    EXPECT_EQ(platform::LiveDrawingObjects(), antes);
}

} // namespace
} // namespace tesk
