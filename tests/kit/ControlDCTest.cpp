/*
 * Tests ControlDC, an off-screen drawing context with a bitmap of its own or an outside context it
 * can stand for. The tests cover how AjustarTamaño grows or keeps the bitmap and how CargarImagen
 * copies a picture with its palette. They also cover the switch to an outside context, a one-time
 * Inicializar, and teardown that returns every drawing object. Medida and BitmapDe read the size
 * of the bitmap selected into a context. Origen builds a source memory context with a two-entry
 * palette of its own.
 */
#include "kit/ControlDC.h"

#include "platform/Gdi.h"
#include "platform/forms/Script.h"
#include "tests/platform/Surfaces.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

struct Medida {
    int ancho = 0;
    int alto = 0;
    friend bool operator==(Medida, Medida) = default;
};

Medida BitmapDe(win::HDC dc) {
    win::BITMAP b;
    // Returns 0 x 0 when no bitmap object can be read from the context.
    if (!win::GetObject(win::GetCurrentObject(dc, win::OBJ_BITMAP), sizeof b, &b)) return {};
    return {b.bmWidth, b.bmHeight};
}

// A memory context holding a bitmap of the given size and a palette of its own.
struct Origen {
    Origen(int ancho, int alto) {
        // A null context makes the memory context compatible with the screen.
        dc = win::CreateCompatibleDC(win::HDC());
        bitmap = win::CreateCompatibleBitmap(dc, ancho, alto);
        // The previous bitmap and palette are kept so the destructor can select them back. A GDI
        // object must not be deleted while it is still selected into a context.
        viejo = win::SelectObject(dc, bitmap);
        const win::PALETTEENTRY entradas[2] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
        paleta = win::CreatePalette(entradas, 2);
        paletaVieja = win::SelectPalette(dc, paleta, win::FALSE);
    }
    ~Origen() {
        win::SelectPalette(dc, paletaVieja, win::FALSE);
        win::SelectObject(dc, viejo);
        win::DeleteObject(bitmap);
        win::DeleteObject(paleta);
        win::DeleteDC(dc);
    }
    win::HDC dc;
    win::HBITMAP bitmap, viejo;
    win::HPALETTE paleta, paletaVieja;
};

TEST(ControlDC, TheBitmapOnlyGrowsAxisByAxisUnlessForced) {
    ControlDC superficie;
    ASSERT_TRUE(superficie.AjustarTamaño(100, 50));
    const win::HDC dc = superficie.hdc();
    win::BitBlt(dc, 0, 0, 1, 1, win::HDC(), 0, 0, win::BLACKNESS);

    struct Paso {
        int x, y;
        bool forzar;
        Medida bitmap;
    };
    // Traced: 80 x 40 fits in 100 x 50, so the bitmap stays. 80 x 60 grows only the height, giving
    // 100 x 60. Forcing 20 x 20 gives exactly 20 x 20. Then 10 x 30 grows only the height again,
    // giving 20 x 30.
    const Paso pasos[] = {{80, 40, false, {100, 50}}, {80, 60, false, {100, 60}}, {20, 20, true, {20, 20}},
                          {10, 30, false, {20, 30}}};
    for (const Paso& p : pasos) {
        ASSERT_TRUE(superficie.AjustarTamaño(p.x, p.y, p.forzar));
        EXPECT_EQ(BitmapDe(superficie.hdc()), p.bitmap) << p.x << "x" << p.y;
        // TamX and TamY report the size asked for, not the size of the bitmap behind it.
        EXPECT_EQ(superficie.TamX(), p.x);
        EXPECT_EQ(superficie.TamY(), p.y);
    }
    EXPECT_EQ(superficie.hdc(), dc) << "one context throughout";
}

TEST(ControlDC, AShrinkKeepsTheBitmapAndItsPixels) {
    ControlDC superficie;
    superficie.AjustarTamaño(100, 50);
    test::Surface rojo({"a"});
    // Pixel (70, 30) lies inside both 100 x 50 and 80 x 40, so it must survive the shrink.
    win::BitBlt(superficie.hdc(), 70, 30, 1, 1, rojo.dc(), 0, 0, win::SRCCOPY);
    superficie.AjustarTamaño(80, 40);
    EXPECT_EQ(win::GetPixel(superficie.hdc(), 70, 30), test::ColourOf('a'));
}

TEST(ControlDC, LoadingAPictureCopiesItWithItsPaletteAtItsSize) {
    Origen origen(540, 440);
    test::Surface marca({"z"});
    // Marking the last pixel shows that the copy covers the full 540 x 440.
    win::BitBlt(origen.dc, 539, 439, 1, 1, marca.dc(), 0, 0, win::SRCCOPY);
    ControlDC superficie;
    ASSERT_TRUE(superficie.CargarImagen(origen.dc));
    EXPECT_EQ(superficie.TamX(), 540);
    EXPECT_EQ(superficie.TamY(), 440);
    EXPECT_EQ(win::GetPixel(superficie.hdc(), 539, 439), test::ColourOf('z'));
    // The surface now has the source's own palette handle selected, not a copy of it.
    EXPECT_EQ(win::HPALETTE(win::GetCurrentObject(superficie.hdc(), win::OBJ_PAL)), origen.paleta);
    // A null source is refused and leaves the size from the previous load.
    EXPECT_FALSE(superficie.CargarImagen(win::HDC()));
    EXPECT_EQ(superficie.TamX(), 540) << "nothing changed";
}

TEST(ControlDC, TheOutsideContextIsUsedOnlyAfterASuccessfulSwitch) {
    Origen origen(30, 20);
    ControlDC superficie;
    // Switching on before any outside context is stored has no effect.
    superficie.UsarReferenciaExterna(true);
    EXPECT_FALSE(superficie.UsarReferenciaExterna()) << "nothing stored yet";
    EXPECT_TRUE(superficie.ReferenciaExterna(origen.dc));
    EXPECT_FALSE(superficie.UsarReferenciaExterna()) << "storing does not switch";
    // Storing a null context fails and leaves the one stored before.
    EXPECT_FALSE(superficie.ReferenciaExterna(win::HDC()));
    superficie.UsarReferenciaExterna(true);
    EXPECT_TRUE(superficie.UsarReferenciaExterna()) << "0 kept the stored context";
    EXPECT_EQ(superficie.hdc(), origen.dc);
    EXPECT_EQ(superficie.TamX(), 30);
    EXPECT_EQ(superficie.TamY(), 20);

    superficie.UsarReferenciaExterna(false);
    // The surface never created a context of its own, so switching back is refused and the outside
    // one stays in use.
    EXPECT_TRUE(superficie.UsarReferenciaExterna()) << "no own context to go back to";
    EXPECT_FALSE(superficie.Inicializar()) << "refused while the outside one is in use";
}

TEST(ControlDC, InicializarCreatesTheContextOnlyOnce) {
    ControlDC superficie;
    EXPECT_TRUE(superficie.Inicializar());
    const win::HDC dc = superficie.hdc();
    // A second call is refused and keeps the first context.
    EXPECT_FALSE(superficie.Inicializar());
    EXPECT_EQ(superficie.hdc(), dc);
}

TEST(ControlDC, TearingDownGivesBackEveryObjectAndTheBorrowedPaletteStays) {
    Origen origen(10, 10);
    // Counts the live drawing objects before the surface exists, to compare once the block
    // destroys it.
    const std::size_t antes = platform::LiveDrawingObjects();
    {
        ControlDC superficie;
        superficie.AjustarTamaño(40, 40);
        superficie.AjustarTamaño(80, 80);
        superficie.CargarImagen(origen.dc);
        superficie.SeleccionarPaletaExterna(origen.dc);
    }
    EXPECT_EQ(platform::LiveDrawingObjects(), antes);
    // Teardown must not delete the palette that SeleccionarPaletaExterna took from the source.
    EXPECT_EQ(win::RealizePalette(origen.dc), 2u) << "the picture's palette is still its own";
}

TEST(ControlDCDeath, LoadingWhileStandingForAnOutsideContextShowsAMessageAndEndsTheProgram) {
    // The threadsafe style runs the test again from its start in the child process that is
    // expected to die.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Origen origen(4, 4);
    ControlDC superficie;
    superficie.ReferenciaExterna(origen.dc);
    superficie.UsarReferenciaExterna(true);
    forms::Script::Start();
    // Answers the message box so the program can go on to end; EXPECT_DEATH matches the message
    // text against the dying process's output.
    forms::Script::AnswerMessageBox(1);
    EXPECT_DEATH(superficie.CargarImagen(origen.dc),
                 "ControlDC:CargarImagen:intento cargar una imagen con una referencia externa");
    forms::Script::Stop();
}

} // namespace
} // namespace tesk
