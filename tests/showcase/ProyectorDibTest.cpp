/*
 * Checks ProyectorDib, which cuts a strip into a grid of frames, optionally with a mask band under
 * each row of frames. It draws a chosen frame into a packed DIB or onto a device context. The
 * strip and destination are set first; frames are then drawn directly or through the mask. A draw
 * can save the background it covers, and BorrarDib restores that save once. Rejilla fills each
 * grid cell with its own index, so the result shows which cell was drawn.
 */
#include "showcase/ProyectorDib.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Gdi.h"
#include "showcase/DibujoDib.h"

namespace tesk::showcase {
namespace {

using Filas = std::vector<std::vector<uint8_t>>;

DibEmpaquetado Imagen(const Filas& filas)
{
    DibEmpaquetado dib =
        DibEmpaquetado::Crear(static_cast<int32_t>(filas[0].size()), static_cast<int32_t>(filas.size()));
    for (size_t y = 0; y < filas.size(); ++y)
        for (size_t x = 0; x < filas[y].size(); ++x) dib.Fila(static_cast<int32_t>(y))[x] = filas[y][x];
    return dib;
}

Filas LeerFilas(const DibEmpaquetado& dib)
{
    Filas filas(static_cast<size_t>(dib.Alto()));
    for (int32_t y = 0; y < dib.Alto(); ++y)
        for (int32_t x = 0; x < dib.Ancho(); ++x) filas[static_cast<size_t>(y)].push_back(dib.Indice(x, y));
    return filas;
}

// A strip cut into `columnas` x `bandas` cells, cell (c, b) filled with
// index 1 + b * columnas + c.
DibEmpaquetado Rejilla(int32_t ancho, int32_t alto, int32_t columnas, int32_t bandas)
{
    DibEmpaquetado dib = DibEmpaquetado::Crear(ancho, alto);
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x)
            dib.Fila(y)[x] = static_cast<uint8_t>(1 + (y / (alto / bandas)) * columnas + x / (ancho / columnas));
    return dib;
}

struct CasoRejilla {
    // filas counts rows of frames; with a mask the strip gets twice as many bands.
    int32_t ancho, alto, columnas, filas;
    bool mascara;
    int32_t cuadro;
    Vector tamaño;
    uint8_t indice;  // the cell the frame is taken from
};

class ProyectorRejillaTest : public testing::TestWithParam<CasoRejilla> {};

TEST_P(ProyectorRejillaTest, TakesTheFrameFromItsCell)
{
    const CasoRejilla& c = GetParam();
    const DibEmpaquetado tira = Rejilla(c.ancho, c.alto, c.columnas, c.filas * (c.mascara ? 2 : 1));
    ProyectorDib sprite;
    sprite.FijarColumnas(c.columnas);
    sprite.FijarFilas(c.filas);
    sprite.CargarTiraDib(&tira, c.mascara);
    EXPECT_EQ(sprite.TamañoCuadro().X, c.tamaño.X);
    EXPECT_EQ(sprite.TamañoCuadro().Y, c.tamaño.Y);

    DibEmpaquetado destino = DibEmpaquetado::Crear(c.tamaño.X, c.tamaño.Y);
    sprite.DestinoDib(&destino);
    // The destination is one frame in size, so every pixel must hold the cell's index.
    sprite.DibujarCuadro(c.cuadro, 0, 0, false, false, false, kCopiaDirecta);
    const std::vector<uint8_t> fila(static_cast<size_t>(c.tamaño.X), c.indice);
    const Filas esperado(static_cast<size_t>(c.tamaño.Y), fila);
    EXPECT_EQ(LeerFilas(destino), esperado);
}

// Frame 2 of four side by side is the third cell, index 3. Frame 5 of a 4 x 2 grid without mask is
// row 1, column 1, index 1 + 4 + 1 = 6. On a 3 x 2 grid of 60 x 40, frame 4 is index 1 + 3 + 1 =
// 5.
INSTANTIATE_TEST_SUITE_P(Cuadros, ProyectorRejillaTest,
                         testing::Values(CasoRejilla{200, 100, 4, 1, false, 2, {50, 100}, 3},
                                         // Frame 5 lies at (50, 50), its mask row below at (50, 75).
                                         CasoRejilla{200, 100, 4, 2, true, 5, {50, 25}, 10},
                                         CasoRejilla{200, 100, 4, 2, false, 5, {50, 50}, 6},
                                         CasoRejilla{30, 20, 1, 1, false, 0, {30, 20}, 1},
                                         CasoRejilla{60, 40, 3, 2, false, 4, {20, 20}, 5}));

TEST(ProyectorDibTest, MaskedDrawingStampsSeesThroughAndCopies)
{
    // Image over mask: 255/255 stamps 255, 255/3 lets the destination show,
    // 7 covers it whatever the mask.
    const DibEmpaquetado tira = Imagen({{255, 255, 7, 7}, {255, 3, 255, 3}});
    DibEmpaquetado destino = Imagen({{1, 1, 1, 1, 1}});
    ProyectorDib sprite;
    sprite.CargarTiraDib(&tira, true);
    sprite.DestinoDib(&destino);
    // Drawn at x 1, the frame's four pixels fall on destination 1 to 4, and destination 0 keeps
    // its 1.
    sprite.DibujarTransparente(0, 1, 0, false, false, false);
    EXPECT_EQ(LeerFilas(destino), (Filas{{1, 255, 1, 7, 7}}));
}

TEST(ProyectorDibTest, MaskedDrawingFindsTheMaskUnderItsOwnRowOfFrames)
{
    // Two rows of two frames; frame 3's image is all 255 and its mask stamps
    // only its right pixel.
    const DibEmpaquetado tira = Imagen({{5, 5, 6, 6}, {3, 3, 3, 3}, {7, 7, 255, 255}, {3, 3, 3, 255}});
    DibEmpaquetado destino = Imagen({{1, 1}});
    ProyectorDib sprite;
    sprite.FijarColumnas(2);
    sprite.FijarFilas(2);
    sprite.CargarTiraDib(&tira, true);
    sprite.DestinoDib(&destino);
    // Frames are one row high and two wide. Frame 3 is row 1, column 1: its image is strip row 2,
    // columns 2 and 3, and its mask is strip row 3 beneath, reading 3 and 255.
    sprite.DibujarTransparente(3, 0, 0, false, false, false);
    EXPECT_EQ(LeerFilas(destino), (Filas{{1, 255}}));
}

TEST(ProyectorDibTest, GridSetBeforeTheStripIsOnlyStored)
{
    ProyectorDib sprite;
    EXPECT_TRUE(sprite.FijarColumnas(4));
    EXPECT_TRUE(sprite.FijarFilas(2));
    EXPECT_EQ(sprite.LeerColumnas(), 4);
    EXPECT_EQ(sprite.LeerFilas(), 2);
    // Without a strip the frame size is still 0.
    EXPECT_EQ(sprite.TamañoCuadro().X, 0);
    const DibEmpaquetado tira = Rejilla(200, 100, 4, 2);
    EXPECT_TRUE(sprite.CargarTiraDib(&tira, false));
    // Once the strip is loaded, 200 x 100 over 4 x 2 gives 50 x 50 frames.
    EXPECT_EQ(sprite.TamañoCuadro().X, 50);
    EXPECT_EQ(sprite.TamañoCuadro().Y, 50);
}

TEST(ProyectorDibTest, CountsBelowOneAndAMissingStripAreHarmless)
{
    const DibEmpaquetado tira = Rejilla(40, 20, 2, 1);
    ProyectorDib sprite;
    sprite.FijarColumnas(2);
    sprite.CargarTiraDib(&tira, false);
    for (const int32_t n : {0, -1}) {
        EXPECT_FALSE(sprite.FijarColumnas(n));
        EXPECT_FALSE(sprite.FijarFilas(n));
    }
    // Refused counts leave the earlier values, and the rows, never set, read 1.
    EXPECT_EQ(sprite.LeerColumnas(), 2);
    EXPECT_EQ(sprite.LeerFilas(), 1);

    DibEmpaquetado destino = Imagen({{9, 9}});
    sprite.DestinoDib(&destino);
    // After the refused null strip, none of the draws or the erase changes the destination.
    EXPECT_FALSE(sprite.CargarTiraDib(nullptr, true));
    sprite.DibujarCuadro(0, 0, 0, false, false, true, kCopiaDirecta);
    sprite.DibujarTransparente(0, 0, 0, false, false, true);
    sprite.BorrarDib(false, false);
    EXPECT_EQ(LeerFilas(destino), (Filas{{9, 9}}));
}

TEST(ProyectorDibTest, FramesOutsideTheStripDrawNothing)
{
    const DibEmpaquetado tira = Rejilla(40, 20, 2, 1);
    ProyectorDib sprite;
    sprite.FijarColumnas(2);
    sprite.CargarTiraDib(&tira, false);
    DibEmpaquetado destino = DibEmpaquetado::Crear(20, 20);
    sprite.DestinoDib(&destino);
    // With two frames, 2, 7 and -1 lie outside the strip and draw nothing.
    for (const int32_t cuadro : {2, 7, -1}) sprite.DibujarCuadro(cuadro, 0, 0, false, false, false, kCopiaDirecta);
    EXPECT_EQ(destino.Indice(0, 0), 0);
    EXPECT_EQ(destino.Indice(19, 19), 0);
}

TEST(ProyectorDibTest, EachSaveIsRestoredOnceAndReplacesTheOneBefore)
{
    const DibEmpaquetado tira = Imagen({{7, 7}});
    DibEmpaquetado destino = Imagen({{1, 2, 3, 4, 5, 6}});
    ProyectorDib sprite;
    sprite.CargarTiraDib(&tira, false);
    sprite.DestinoDib(&destino);

    // The last argument saves the background: drawing at x 1 keeps {2, 3}, which BorrarDib puts
    // back.
    sprite.DibujarCuadro(0, 1, 0, false, false, true, kCopiaDirecta);
    EXPECT_EQ(LeerFilas(destino), (Filas{{1, 7, 7, 4, 5, 6}}));
    sprite.BorrarDib(false, false);
    EXPECT_EQ(LeerFilas(destino), (Filas{{1, 2, 3, 4, 5, 6}}));
    destino.Fila(0)[1] = 9;
    // A second erase restores nothing, so the 9 written since stays.
    sprite.BorrarDib(false, false);
    EXPECT_EQ(LeerFilas(destino), (Filas{{1, 9, 3, 4, 5, 6}}));

    sprite.DibujarCuadro(0, 0, 0, false, false, true, kCopiaDirecta);
    sprite.DibujarCuadro(0, 3, 0, false, false, true, kCopiaDirecta);
    // The draw at x 3 saved {4, 5}, replacing the {1, 9} saved at x 0. Only positions 3 and 4 come
    // back, and 7, 7 remain at 0 and 1.
    sprite.BorrarDib(false, false);
    EXPECT_EQ(LeerFilas(destino), (Filas{{7, 7, 3, 4, 5, 6}}));
}

// Onto a device context, as the colours of the strip's palette.
class ProyectorDibDCTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A memory DC holding a 5 x 1 bitmap. The bitmap it held before is kept so TearDown can
        // select it back before deleting the new one.
        dc_ = win::CreateCompatibleDC(win::HDC());
        bitmap_ = win::CreateCompatibleBitmap(win::HDC(), 5, 1);
        inicial_ = win::SelectObject(dc_, bitmap_);
        // Entry 1 of the background reads as kAzul, so entries are read blue first, and every
        // pixel of the DC starts blue.
        fondo_.Paleta()[1] = {255, 0, 0, 0};
        DibujarDib(dc_, 0, 0, 5, 1, &fondo_, 0, 0);
    }

    void TearDown() override
    {
        win::SelectObject(dc_, inicial_);
        win::DeleteObject(bitmap_);
        win::DeleteDC(dc_);
    }

    std::vector<win::COLORREF> Colores() const
    {
        std::vector<win::COLORREF> colores;
        for (int x = 0; x < 5; ++x) colores.push_back(win::GetPixel(dc_, x, 0));
        return colores;
    }

    static DibEmpaquetado TiraDeColores()
    {
        // The same image and mask as the DIB test, coloured so that 7 is red, 255 green and 3
        // white.
        DibEmpaquetado tira = Imagen({{255, 255, 7, 7}, {255, 3, 255, 3}});
        tira.Paleta()[7] = {0, 0, 255, 0};
        tira.Paleta()[255] = {0, 255, 0, 0};
        tira.Paleta()[3] = {255, 255, 255, 0};
        return tira;
    }

    static constexpr win::COLORREF kAzul = win::RGB(0, 0, 255);
    static constexpr win::COLORREF kRojo = win::RGB(255, 0, 0);
    static constexpr win::COLORREF kVerde = win::RGB(0, 255, 0);

    DibEmpaquetado fondo_ = Imagen({{1, 1, 1, 1, 1}});
    win::HDC dc_;
    win::HBITMAP bitmap_;
    win::HBITMAP inicial_;
};

TEST_F(ProyectorDibDCTest, MaskedDrawingLetsTheBackgroundShowThrough)
{
    const DibEmpaquetado tira = TiraDeColores();
    ProyectorDib sprite;
    sprite.CargarTiraDib(&tira, true);
    sprite.DestinoDC(dc_);
    sprite.DibujarTransparente(0, 1, 0, false, false, false);
    // Pixel 0 keeps the background, 1 is stamped green, 2 shows the background through mask 3, and
    // 3 and 4 are covered red.
    EXPECT_EQ(Colores(), (std::vector<win::COLORREF>{kAzul, kVerde, kAzul, kRojo, kRojo}));
}

TEST_F(ProyectorDibDCTest, SavedBackgroundComesBack)
{
    const DibEmpaquetado tira = TiraDeColores();
    ProyectorDib sprite;
    sprite.CargarTiraDib(&tira, false);
    sprite.DestinoDC(dc_);
    sprite.DibujarCuadro(0, 1, 0, false, false, true, kCopiaDirecta);
    // Without a mask every strip pixel is copied from x 1: green, green, red, red.
    EXPECT_EQ(Colores(), (std::vector<win::COLORREF>{kAzul, kVerde, kVerde, kRojo, kRojo}));
    sprite.BorrarDib(false, false);
    // The saved background brings the blue back.
    EXPECT_EQ(Colores(), (std::vector<win::COLORREF>(5, kAzul)));
}

}  // namespace
}  // namespace tesk::showcase
