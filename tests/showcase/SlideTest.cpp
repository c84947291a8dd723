// The slider: its layout along the slot, the thumb over the background,
// dragging to a value and the guards around readiness and the range.
#include <vector>

#include "PadrePrueba.h"
#include "showcase/ControlSlide.h"

namespace tesk::showcase {
namespace {

using namespace slide;
using Codigos = std::vector<int>;

// Palette indices for the background and thumb; in the tests below the background's pixels read
// back as kAzul and the thumb's as kRojo.
constexpr uint8_t kIndiceFondo = 1;
constexpr uint8_t kIndicePulgar = 7;

// The parent's background, all blue.
DibEmpaquetado Fondo()
{
    DibEmpaquetado dib = DibEmpaquetado::Crear(300, 200);
    // Every pixel holds one of these palette indices.
    dib.Cabecera().biClrUsed = 256;
    dib.Paleta()[kIndiceFondo] = {255, 0, 0, 0};
    dib.Paleta()[kIndicePulgar] = {0, 0, 255, 0};
    for (int32_t y = 0; y < 200; ++y)
        for (int32_t x = 0; x < 300; ++x) dib.Fila(y)[x] = kIndiceFondo;
    return dib;
}

// A 20 x 20 thumb, its mask row under it stamping nothing.
DibEmpaquetado Pulgar()
{
    // Rows 0 to 19 are the thumb; rows 20 to 39 hold index 3, and the tests see background right
    // beside the thumb's 20 columns.
    DibEmpaquetado dib = DibEmpaquetado::Crear(20, 40);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 20; ++x) dib.Fila(y)[x] = y < 20 ? kIndicePulgar : 3;
    return dib;
}

// x goes in the low word and y in the high word, the same packing the point messages read back.
LPARAM Punto(int x, int y) { return winapi::MAKELPARAM(x, y); }

class SlideTest : public PadrePrueba {
protected:
    void SetUp() override
    {
        PadrePrueba::SetUp();
        slide_ = Crear("CZRSLIDE", 0, 0);
        Enviar(kFijarImagenFondo, reinterpret_cast<LPARAM>(&fondo_));
        Enviar(kFijarTira, reinterpret_cast<LPARAM>(&pulgar_));
        // A slot 100 pixels long makes each pixel one unit of the default range 0 to 100, so the
        // thumb's centre at x 60 is value 50.
        Enviar(kFijarPuntoInicio, Punto(10, 50));
        Enviar(kFijarPuntoFin, Punto(110, 50));
        // The parent moves the thumb when the value changes.
        GrabacionPadre().alNotificar = [](HWND control, int codigo) {
            if (codigo == kClic) winapi::SendMessage(control, kFijarCuadro, 0, 0);
        };
    }

    LRESULT Enviar(UINT mensaje, LPARAM l) { return winapi::SendMessage(slide_, mensaje, 0, l); }
    int32_t Valor() { return static_cast<int32_t>(Enviar(kLeerValue, 0)); }

    win::RECT RectEnPadre()
    {
        win::RECT r;
        winapi::GetWindowRect(slide_, &r);
        // Window rects are in screen coordinates; subtracting kOrigen on both axes gives the
        // parent's client coordinates that the other checks use.
        return {r.left - kOrigen, r.top - kOrigen, r.right - kOrigen, r.bottom - kOrigen};
    }

    // Presses on the thumb's centre, the thumb lying at value 50.
    void ApretarPulgar() { Raton(winapi::WM_LBUTTONDOWN, 60, 50); }

    const DibEmpaquetado fondo_ = Fondo();
    const DibEmpaquetado pulgar_ = Pulgar();
    HWND slide_;
};

TEST_F(SlideTest, CoversTheSlotPlusOneThumbWithTheThumbAtItsValue)
{
    // The slot 10 to 110 plus half a thumb on each side gives x 0 to 120, and the 20-pixel height
    // centred on y 50 gives 40 to 60. At value 50 the thumb covers x 50 to 69.
    EXPECT_EQ(RectEnPadre(), (win::RECT{0, 40, 120, 60}));
    EXPECT_EQ(Pixel(50, 40), kRojo);
    EXPECT_EQ(Pixel(69, 59), kRojo);
    EXPECT_EQ(Pixel(49, 50), kAzul);
    EXPECT_EQ(Pixel(70, 50), kAzul);
    EXPECT_EQ(Enviar(kLeerPuntoFin, 0), Punto(110, 50));
}

TEST_F(SlideTest, MovingTheStartKeepsTheEnd)
{
    Enviar(kFijarPuntoInicio, Punto(30, 60));
    EXPECT_EQ(Enviar(kLeerPuntoInicio, 0), Punto(30, 60));
    EXPECT_EQ(Enviar(kLeerPuntoFin, 0), Punto(110, 50));
    // Left 30 - 10 = 20, right 110 + 10 = 120, top min(50, 60) - 10 = 40 and bottom max(50, 60) +
    // 10 = 70.
    EXPECT_EQ(RectEnPadre(), (win::RECT{20, 40, 120, 70}));
}

TEST_F(SlideTest, DraggingSnapsToTheNearestStep)
{
    ApretarPulgar();
    EXPECT_EQ(winapi::GetCapture(), slide_);
    Raton(winapi::WM_MOUSEMOVE, 63, 50);  // 53 % of the slot
    // Unlike the spin control this rounds to the nearest step: 53 goes up to 55, 52 down to 50;
    // each change sends one kClic.
    EXPECT_EQ(Valor(), 55);
    Raton(winapi::WM_MOUSEMOVE, 62, 50);  // 52 %
    EXPECT_EQ(Valor(), 50);
    Raton(winapi::WM_LBUTTONUP, 62, 50);
    EXPECT_EQ(GrabacionPadre().notificaciones, (Codigos{kPulsado, kClic, kClic, kSoltado}));
}

TEST_F(SlideTest, DraggingBeyondTheEndsGivesMaxAndMinAndTheThumbFollows)
{
    ApretarPulgar();
    // Beyond the end clamps to 100 and the thumb moves to x 100 to 119; the y of 80, off the slot,
    // does not stop the drag.
    Raton(winapi::WM_MOUSEMOVE, 250, 80);
    EXPECT_EQ(Valor(), 100);
    EXPECT_EQ(Pixel(100, 40), kRojo);
    EXPECT_EQ(Pixel(60, 50), kAzul);
    Raton(winapi::WM_MOUSEMOVE, -50, 50);
    EXPECT_EQ(Valor(), 0);
    EXPECT_EQ(Pixel(0, 40), kRojo);
    EXPECT_EQ(Pixel(100, 40), kAzul);
    Raton(winapi::WM_LBUTTONUP, -50, 50);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    // Released outside the control, so kSalio follows kSoltado.
    EXPECT_EQ(GrabacionPadre().notificaciones, (Codigos{kPulsado, kClic, kClic, kSoltado, kSalio}));
}

TEST_F(SlideTest, PressOffTheThumbDoesNothing)
{
    // x 20 is outside the thumb's 50 to 69, so no capture and no notification.
    Raton(winapi::WM_LBUTTONDOWN, 20, 50);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_TRUE(GrabacionPadre().notificaciones.empty());
}

TEST_F(SlideTest, HoverIsTheThumbAndEndsAtThePollAfterLeaving)
{
    // Over the slot but off the thumb does not count as hover.
    Raton(winapi::WM_MOUSEMOVE, 20, 50);
    EXPECT_TRUE(GrabacionPadre().notificaciones.empty());
    Raton(winapi::WM_MOUSEMOVE, 60, 50);
    Raton(winapi::WM_MOUSEMOVE, 20, 50);
    Avanzar(kPeriodoSobre);
    EXPECT_EQ(GrabacionPadre().notificaciones, (Codigos{kEntro, kSalio}));
}

struct CasoValor {
    UINT mensaje;
    int32_t valor;
    int32_t esperado;
};

TEST_F(SlideTest, ValueMessagesFollowTheRangeRules)
{
    const CasoValor casos[] = {
        {kFijarValue, 47, 45}, {kFijarValue, 130, 100}, {kFijarMax, 5, 5}, {kFijarMin, 80, 80},
    };
    for (const CasoValor& c : casos) {
        Enviar(c.mensaje, c.valor);
        EXPECT_EQ(Valor(), c.esperado) << c.mensaje << " " << c.valor;
    }
    EXPECT_EQ(Enviar(kLeerMin, 0), 80);
    EXPECT_EQ(Enviar(kLeerMax, 0), 80);
    EXPECT_EQ(Enviar(kLeerSmallChange, 0), 1);
}

TEST_F(SlideTest, RangesOfZeroAndOneNeitherDivideByZeroNorStall)
{
    // Over a range of 1 the step becomes 1 and value 1 puts the thumb at the slot's end, x 110,
    // where the press lands.
    Enviar(kFijarMax, 1);
    Enviar(kFijarValue, 1);
    EXPECT_EQ(Valor(), 1);
    Raton(winapi::WM_LBUTTONDOWN, 110, 50);
    // x 20 is 10 % of a range of 1, 0.1, which rounds to 0.
    Raton(winapi::WM_MOUSEMOVE, 20, 50);
    EXPECT_EQ(Valor(), 0);
    Raton(winapi::WM_LBUTTONUP, 20, 50);

    // Range 0 with step 0: the value 7 clamps to 0 and no division by the range or step happens.
    Enviar(kFijarMax, 0);
    Enviar(kFijarSmallChange, 0);
    Enviar(kFijarValue, 7);
    EXPECT_EQ(Valor(), 0);
    // With no range the thumb sits in the middle of the slot.
    EXPECT_EQ(Pixel(50, 40), kRojo);
}

TEST_F(SlideTest, NegativeValuesRoundToTheNearestStepToo)
{
    Enviar(kFijarMin, -100);
    Enviar(kFijarMax, 0);
    // The default value 50 was clamped to Max 0, which puts the thumb at the slot's end, x 110.
    Raton(winapi::WM_LBUTTONDOWN, 110, 50);
    // -100 + 52 = -48 rounds to -50, and -100 + 53 = -47 rounds to -45: nearest step for negative
    // values too.
    Raton(winapi::WM_MOUSEMOVE, 62, 50);  // 52 %: -48
    EXPECT_EQ(Valor(), -50);
    Raton(winapi::WM_MOUSEMOVE, 63, 50);  // 53 %: -47
    EXPECT_EQ(Valor(), -45);
    Raton(winapi::WM_LBUTTONUP, 63, 50);
}

TEST_F(SlideTest, ValueIsNotSetWhileDragging)
{
    ApretarPulgar();
    // A value set during a drag is dropped, not queued: after the release the same message takes
    // effect.
    Enviar(kFijarValue, 90);
    EXPECT_EQ(Valor(), 50);
    Raton(winapi::WM_LBUTTONUP, 60, 50);
    Enviar(kFijarValue, 90);
    EXPECT_EQ(Valor(), 90);
}

TEST_F(SlideTest, SlotOfLengthZeroIsNotReady)
{
    // Start and end coincide, so the slot has no length: the window sits at the start point, 50 by
    // 50, draws nothing and takes no press.
    Enviar(kFijarPuntoFin, Punto(10, 50));
    EXPECT_EQ(RectEnPadre(), (win::RECT{10, 50, 60, 100}));
    EXPECT_EQ(Pixel(20, 60), 0u);
    Raton(winapi::WM_LBUTTONDOWN, 20, 60);
    EXPECT_EQ(winapi::GetCapture(), HWND());
}

TEST_F(SlideTest, LosingTheBackgroundOrStripMidDragGivesTheCaptureBack)
{
    ApretarPulgar();
    // Removing the background returns 0, ends the drag by giving the capture back and clears the
    // drawing.
    EXPECT_EQ(Enviar(kFijarImagenFondo, 0), 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_EQ(Pixel(60, 50), 0u);

    Enviar(kFijarImagenFondo, reinterpret_cast<LPARAM>(&fondo_));
    ApretarPulgar();
    // Removing the thumb strip also ends the drag, and the window falls back to the same 50 by 50
    // rect as a slot of length zero. Neither ending sends kSoltado.
    Enviar(kFijarTira, 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_EQ(RectEnPadre(), (win::RECT{10, 50, 60, 100}));
    EXPECT_EQ(GrabacionPadre().notificaciones, (Codigos{kPulsado, kPulsado}));
}

TEST_F(SlideTest, DisablingEndsADragAndEnablingBringsThePointerBack)
{
    ApretarPulgar();
    // Disabling mid-drag gives the capture back, and the later release sends nothing; after
    // re-enabling, a press captures again.
    Enviar(kFijarEnabled, 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_EQ(Enviar(kLeerEnabled, 0), 0);
    Raton(winapi::WM_LBUTTONUP, 60, 50);
    Enviar(kFijarEnabled, 1);
    EXPECT_EQ(Enviar(kLeerEnabled, 0), 1);
    ApretarPulgar();
    EXPECT_EQ(winapi::GetCapture(), slide_);
    EXPECT_EQ(GrabacionPadre().notificaciones, (Codigos{kPulsado, kPulsado}));
}

TEST_F(SlideTest, GridCountsBelowOneAreRefused)
{
    // Counts below 1 return 0 and are not stored; both still read 1 and the thumb is drawn as
    // before.
    EXPECT_EQ(Enviar(kFijarFilas, 0), 0);
    EXPECT_EQ(Enviar(kFijarColumnas, -2), 0);
    EXPECT_EQ(Enviar(kLeerFilas, 0), 1);
    EXPECT_EQ(Enviar(kLeerColumnas, 0), 1);
    EXPECT_EQ(Pixel(50, 40), kRojo);
}

}  // namespace
}  // namespace tesk::showcase
