// The spin control: zones, hover, auto-repeat on the virtual clock, the
// handle drag with the pointer wrapping at the screen's edges.
#include <vector>

#include "PadrePrueba.h"
#include "showcase/ControlScroll.h"

namespace tesk::showcase {
namespace {

using namespace scroll;
using Codigos = std::vector<int>;

// Zones of 10, 30 and 10 rows; frame f of zone z filled with index
// 10 * z + f + 1 (normal, hover, pressed), each led by a disabled frame
// of index 10 * z when asked.
DibEmpaquetado TiraZonas(bool conInhabilitado)
{
    // Frames are stacked zone by zone: all of zone 1's frames of 10 rows, then zone 2's of 30,
    // then zone 3's of 10. With three frames per zone the hover frame of zone 2 holds 10 * 2 + 1 +
    // 1 = 22.
    const int32_t alturas[] = {10, 30, 10};
    const int32_t porZona = conInhabilitado ? 4 : 3;
    // Each zone adds porZona frames of its own height and the heights add to 50, so the strip is
    // 150 rows tall without disabled frames and 200 with them.
    DibEmpaquetado dib = TiraGris(20, 50 * porZona, 1);
    int32_t y = 0;
    for (int32_t zona = 1; zona <= 3; ++zona)
        for (int32_t cuadro = 0; cuadro < porZona; ++cuadro)
            for (int32_t fila = 0; fila < alturas[zona - 1]; ++fila, ++y)
                for (int32_t x = 0; x < 20; ++x)
                    dib.Fila(y)[x] = static_cast<uint8_t>(10 * zona + cuadro + (conInhabilitado ? 0 : 1));
    return dib;
}

// Points of the parent's client area inside each zone of the control at (10, 10).
constexpr int kX = 15;
// Indexed by zone number 1 to 3; with the control at y 10 the zones cover parent rows 10 to 19, 20
// to 49 and 50 to 59.
constexpr int kYZona[] = {0, 12, 30, 55};

class ScrollTest : public PadrePrueba {
protected:
    void SetUp() override
    {
        PadrePrueba::SetUp();
        // The heights are set before the strip; the zone heights must add up to one frame of the
        // strip for the control to draw.
        scroll_ = Crear("CZRSROLL", 10, 10);
        Enviar(kFijarAlturaZona1, 10);
        Enviar(kFijarAlturaZona2, 30);
        Enviar(kFijarAlturaZona3, 10);
        // The strip goes by address in the LPARAM; tira_ is a fixture member, so it is alive for
        // every message the test sends.
        Enviar(kFijarTira, reinterpret_cast<LPARAM>(&tira_));
    }

    LRESULT Enviar(UINT mensaje, LPARAM l) { return winapi::SendMessage(scroll_, mensaje, 0, l); }
    int32_t Valor() { return static_cast<int32_t>(Enviar(kLeerValue, 0)); }
    // Reads the parent's pixel inside the zone; comparing it with Gris of a frame index tells
    // which frame the zone shows, and 0 means nothing is drawn.
    uint32_t VistaZona(int zona) { return Pixel(kX, kYZona[zona]); }
    const Codigos& Notificaciones() { return GrabacionPadre().notificaciones; }

    // Without disabled frames, zone z shows 10 * z + 1 when normal, + 2 on hover and + 3 when
    // pressed.
    const DibEmpaquetado tira_ = TiraZonas(false);
    HWND scroll_;
};

// The client area is the strip's width by the sum of the heights, 20 by 50; zone 3 at 9 makes the
// sum 49, no longer one frame, so nothing is drawn.
TEST_F(ScrollTest, ReadyWhenTheZonesFillOneFrame)
{
    win::RECT r;
    winapi::GetClientRect(scroll_, &r);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 50);
    EXPECT_EQ(VistaZona(1), Gris(11));
    EXPECT_EQ(VistaZona(2), Gris(21));
    EXPECT_EQ(VistaZona(3), Gris(31));
    Enviar(kFijarAlturaZona3, 9);
    EXPECT_EQ(VistaZona(1), 0u);
    EXPECT_EQ(VistaZona(3), 0u);
    // A height below 1 is ignored.
    Enviar(kFijarAlturaZona3, 0);
    EXPECT_EQ(Enviar(kLeerAlturaZona3, 0), 9);
}

// Leaving the control does not restore the frame at once; only the hover poll after kPeriodoSobre
// does. Zone codes are offset by the zone number minus one, so zone 2 reports kEntroZona + 1.
TEST_F(ScrollTest, HoverFollowsTheZonesAndEndsAtThePoll)
{
    Raton(winapi::WM_MOUSEMOVE, kX, kYZona[1]);
    EXPECT_EQ(VistaZona(1), Gris(12));
    Raton(winapi::WM_MOUSEMOVE, kX, kYZona[2]);
    EXPECT_EQ(VistaZona(1), Gris(11));
    EXPECT_EQ(VistaZona(2), Gris(22));
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    Avanzar(kPeriodoSobre);
    EXPECT_EQ(VistaZona(2), Gris(21));
    EXPECT_EQ(Notificaciones(),
              (Codigos{kEntro, kEntroZona, kSalioZona, kEntroZona + 1, kSalioZona + 1, kSalio}));
}

// Zone 1 steps the value up. Steps land 300 ticks apart at 550, 850 and 1150, taking 50 to 65 with
// one kClic each; the release adds no step.
TEST_F(ScrollTest, HeldArrowStepsAfterTheDelayAtEverySecondRepeat)
{
    Raton(winapi::WM_LBUTTONDOWN, kX, kYZona[1]);
    std::vector<int64_t> pasos;
    int32_t anterior = Valor();
    for (int64_t t = 10; t <= 1200; t += 10) {
        Avanzar(10);
        if (Valor() != anterior) pasos.push_back(t);
        anterior = Valor();
        // Between steps the arrow blinks: pressed after a step, normal before the next.
        if (t == 600) {
            EXPECT_EQ(VistaZona(1), Gris(13));
        } else if (t == 750) {
            EXPECT_EQ(VistaZona(1), Gris(11));
        }
    }
    EXPECT_EQ(pasos, (std::vector<int64_t>{550, 850, 1150}));
    EXPECT_EQ(Valor(), 65);
    Raton(winapi::WM_LBUTTONUP, kX, kYZona[1]);
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado, kPulsoZona, kClic, kClic, kClic, kSoltoZona, kSoltado}));
}

// Released before the first repeat, so the only step, 50 to 45 in zone 3, happens at the release.
TEST_F(ScrollTest, ShortClickStepsOnceAtTheRelease)
{
    Raton(winapi::WM_LBUTTONDOWN, kX, kYZona[3]);
    Avanzar(300);
    EXPECT_EQ(Valor(), 50);
    Raton(winapi::WM_LBUTTONUP, kX, kYZona[3]);
    EXPECT_EQ(Valor(), 45);
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado, kPulsoZona + 2, kClic, kSoltoZona + 2, kSoltado}));
}

// While the pointer is outside, the held arrow shows its normal frame and does not repeat; coming
// back and releasing counts as a click, one step to 55.
TEST_F(ScrollTest, ArrowLeftAndReenteredWhilePressed)
{
    Raton(winapi::WM_LBUTTONDOWN, kX, kYZona[1]);
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    Avanzar(1000);
    EXPECT_EQ(Valor(), 50);
    EXPECT_EQ(VistaZona(1), Gris(11));
    Raton(winapi::WM_MOUSEMOVE, kX, kYZona[1]);
    Raton(winapi::WM_LBUTTONUP, kX, kYZona[1]);
    EXPECT_EQ(Valor(), 55);
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado, kPulsoZona, kSalioZona, kSalio, kEntroZona, kEntro, kClic,
                                         kSoltoZona, kSoltado}));
}

struct CasoAsa {
    // How far the pointer moves in one move after pressing the handle; positive is down.
    int desplazamiento;  // pixels down
    int32_t esperado;
};

TEST_F(ScrollTest, HandleStepsOncePerMoveBeyondTheSensitivity)
{
    // Down lowers the value and up raises it; 5 pixels stay within the sensitivity and 6 pass it,
    // and even 20 pixels give a single step.
    const CasoAsa casos[] = {{6, 45}, {5, 50}, {-6, 55}, {-5, 50}, {20, 45}};
    for (const CasoAsa& c : casos) {
        // Reset before each press so every case starts from 50.
        Enviar(kFijarValue, 50);
        Raton(winapi::WM_LBUTTONDOWN, kX, kYZona[2]);
        Raton(winapi::WM_MOUSEMOVE, kX, kYZona[2] + c.desplazamiento);
        Raton(winapi::WM_LBUTTONUP, kX, kYZona[2] + c.desplazamiento);
        EXPECT_EQ(Valor(), c.esperado) << c.desplazamiento;
    }
}

TEST_F(ScrollTest, HandleDragWrapsThePointerAtTheScreensEdges)
{
    const int alto = winapi::GetSystemMetrics(win::SM_CYSCREEN);
    Raton(winapi::WM_LBUTTONDOWN, kX, kYZona[2]);
    // Reaching the screen's top row steps up once and moves the pointer to the row above the
    // bottom, alto - 2.
    Raton(winapi::WM_MOUSEMOVE, kX, -kOrigen);  // the screen's top row
    EXPECT_EQ(Valor(), 55);
    win::POINT p;
    winapi::GetCursorPos(&p);
    EXPECT_EQ(p.y, alto - 2);
    // Going on upwards from the bottom edge keeps stepping up.
    Raton(winapi::WM_MOUSEMOVE, kX, alto - 2 - kOrigen - 6);
    EXPECT_EQ(Valor(), 60);
    // The bottom row wraps the pointer to row 1 and, being a move down, steps back to 55.
    Raton(winapi::WM_MOUSEMOVE, kX, alto - 1 - kOrigen);
    winapi::GetCursorPos(&p);
    EXPECT_EQ(p.y, 1);
    EXPECT_EQ(Valor(), 55);
    Raton(winapi::WM_LBUTTONUP, kX, 1 - kOrigen);
    // Released outside the control, so the zone and control leave codes follow kSoltado.
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado, kPulsoZona + 1, kClic, kClic, kClic, kSoltoZona + 1, kSoltado,
                                         kSalioZona + 1, kSalio}));
}

TEST_F(ScrollTest, ParentDestroyingItOnAValueChangeEndsTheNotifications)
{
    // Destroying the control inside its own first kClic: the test expects the capture released and
    // no release codes after it.
    GrabacionPadre().alNotificar = [](HWND control, int codigo) {
        if (codigo == kClic) winapi::DestroyWindow(control);
    };
    Raton(winapi::WM_LBUTTONDOWN, kX, kYZona[1]);
    Raton(winapi::WM_LBUTTONUP, kX, kYZona[1]);
    EXPECT_FALSE(winapi::IsWindow(scroll_));
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado, kPulsoZona, kClic}));
}

TEST_F(ScrollTest, DisabledShowsEachZonesDisabledFrameAndIgnoresThePointer)
{
    const DibEmpaquetado conInhabilitado = TiraZonas(true);
    // Frame 1 is the normal one once each zone leads with its disabled frame, so zone 2 still
    // shows 21 before disabling.
    Enviar(kFijarCuadroInhabilitado, 1);
    Enviar(kFijarTira, reinterpret_cast<LPARAM>(&conInhabilitado));
    EXPECT_EQ(VistaZona(2), Gris(21));
    Raton(winapi::WM_LBUTTONDOWN, kX, kYZona[1]);
    // Disabling mid-press gives the capture back; each zone then shows its disabled frame, 10 * z,
    // and later time or the release changes nothing.
    Enviar(kFijarEnabled, 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_EQ(VistaZona(1), Gris(10));
    EXPECT_EQ(VistaZona(2), Gris(20));
    EXPECT_EQ(VistaZona(3), Gris(30));
    Avanzar(1000);
    Raton(winapi::WM_LBUTTONUP, kX, kYZona[1]);
    EXPECT_EQ(Valor(), 50);
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado, kPulsoZona}));
}

TEST_F(ScrollTest, RemovingTheStripMidPressGivesTheCaptureBack)
{
    Raton(winapi::WM_LBUTTONDOWN, kX, kYZona[1]);
    // An LPARAM of 0 removes the strip; the press ends without stepping and nothing is drawn.
    Enviar(kFijarTira, 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    Avanzar(1000);
    EXPECT_EQ(Valor(), 50);
    EXPECT_EQ(VistaZona(1), 0u);
}

TEST_F(ScrollTest, PropertiesReadBackWhatWasSet)
{
    // Each entry is a message, the value sent and the value read back. Sensitivity 0 is ignored.
    // After 40 and 3, value 4 snaps toward zero past the min and stays 3; step 100 over a range of
    // 37 halves to 18; 41 clamps to 40 unrounded; step 0 is kept and 38 stays unsnapped. Disabled
    // frame 7 reads back as 1.
    ComprobarPropiedades(scroll_, {
        {kFijarSensibilidad, 9, 9},           {kFijarSensibilidad, 0, 9},
        {kFijarRetardoInicial, 250, 250},     {kFijarPeriodoRepeticion, 80, 80},
        {kFijarMax, 40, 40},                  {kFijarMin, 3, 3},
        {kFijarValue, 4, 3},                  {kFijarSmallChange, 100, 18},
        {kFijarValue, 41, 40},                {kFijarSmallChange, 0, 0},
        {kFijarValue, 38, 38},
        {kFijarCuadroInhabilitado, 7, 1},
    });
    EXPECT_EQ(Enviar(1356, 5), 1);
}

}  // namespace
}  // namespace tesk::showcase
