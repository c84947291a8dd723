// The animated picture: its frame, the frame timer asking the parent for the
// next one, the masked mode over a background context, and the pointer.
#include <vector>

#include "PadrePrueba.h"
#include "platform/Gdi.h"
#include "showcase/ControlAnim.h"
#include "showcase/DibujoDib.h"

namespace tesk::showcase {
namespace {

using namespace anim;
using Codigos = std::vector<int>;


// Two 20 x 20 frames side by side, in greys 10 and 20.
DibEmpaquetado DosCuadros()
{
    // The helper strip's pixels are all overwritten, columns 0-19 with grey 10 and columns 20-39
    // with grey 20.
    DibEmpaquetado dib = TiraGris(40, 20, 1);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 40; ++x) dib.Fila(y)[x] = static_cast<uint8_t>(x < 20 ? 10 : 20);
    return dib;
}

// One 20 x 20 frame over its mask row: its left half see-through, its right
// half red; the mask stamps nothing.
DibEmpaquetado CuadroConMascara()
{
    // Twenty pixels wide and forty tall: rows 0-19 are the frame and rows 20-39 its mask.
    DibEmpaquetado dib = DibEmpaquetado::Crear(20, 40);
    dib.Paleta()[7] = {0, 0, 255, 0};
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 20; ++x) dib.Fila(y)[x] = y >= 20 ? 3 : (x < 10 ? kIndiceTransparente : 7);
    return dib;
}

// A memory context holding a blue bitmap of the given size.
class FondoAzul {
public:
    FondoAzul(int ancho, int alto)
        : dc_(win::CreateCompatibleDC(win::HDC())), bitmap_(win::CreateCompatibleBitmap(win::HDC(), ancho, alto))
    {
        // The context's first bitmap is kept, so it can be put back before the blue one is
        // deleted.
        inicial_ = win::SelectObject(dc_, bitmap_);
        DibEmpaquetado azul = DibEmpaquetado::Crear(ancho, alto);
        azul.Paleta()[0] = {255, 0, 0, 0};
        DibujarDib(dc_, 0, 0, ancho, alto, &azul, 0, 0);
    }
    ~FondoAzul()
    {
        // The bitmap is deselected before it is deleted, then the context is deleted.
        win::SelectObject(dc_, inicial_);
        win::DeleteObject(bitmap_);
        win::DeleteDC(dc_);
    }
    FondoAzul(const FondoAzul&) = delete;
    FondoAzul& operator=(const FondoAzul&) = delete;

    // The context handle is passed as the message's LPARAM for kFijarFondoDC.
    LPARAM Mensaje() const { return LPARAM(dc_.value); }

private:
    win::HDC dc_;
    win::HBITMAP bitmap_;
    win::HBITMAP inicial_;
};

class AnimTest : public PadrePrueba {
protected:
    // The control is created at 10 by 10. A two-frame strip and two columns then give frames of 20
    // by 20.
    void SetUp() override
    {
        PadrePrueba::SetUp();
        anim_ = Crear("CZRANIM", 10, 10);
        Enviar(kFijarTira, reinterpret_cast<LPARAM>(&tira_));
        Enviar(kFijarColumnas, 2);
    }

    LRESULT Enviar(UINT mensaje, LPARAM l) { return winapi::SendMessage(anim_, mensaje, 0, l); }
    // Five pixels into the control, which is inside the frame.
    uint32_t Vista() { return Pixel(15, 15); }
    const Codigos& Notificaciones() { return GrabacionPadre().notificaciones; }

    const DibEmpaquetado tira_ = DosCuadros();
    HWND anim_;
};

TEST_F(AnimTest, ShowsItsFrameAtTheFramesSize)
{
    win::RECT r;
    winapi::GetClientRect(anim_, &r);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 20);
    EXPECT_EQ(Vista(), Gris(10));
    Enviar(kFijarCuadro, 1);
    EXPECT_EQ(Enviar(kLeerCuadro, 0), 1);
    EXPECT_EQ(Vista(), Gris(20));
}

TEST_F(AnimTest, AnimatingAsksForTheNextFrameEveryPeriodUntilTheGridChanges)
{
    // The parent answers each request by flipping the frame between 0 and 1.
    GrabacionPadre().alNotificar = [](HWND control, int codigo) {
        if (codigo != kPedirCuadro) return;
        const LRESULT cuadro = winapi::SendMessage(control, kLeerCuadro, 0, 0);
        winapi::SendMessage(control, kFijarCuadro, 0, 1 - cuadro);
    };
    Enviar(kFijarPeriodo, 100);
    Enviar(kFijarAnimando, 1);
    EXPECT_EQ(Enviar(kLeerAnimando, 0), 1);
    // A 100 ms period over 350 ms gives three requests, and after an odd count frame 1 shows grey
    // 20. Setting the rows then stops the animation, and no request follows.
    Avanzar(350);
    EXPECT_EQ(Notificaciones(), (Codigos{kPedirCuadro, kPedirCuadro, kPedirCuadro}));
    EXPECT_EQ(Vista(), Gris(20));

    Enviar(kFijarFilas, 1);
    EXPECT_EQ(Enviar(kLeerAnimando, 0), 0);
    Avanzar(500);
    EXPECT_EQ(Notificaciones().size(), 3u);
}

TEST_F(AnimTest, AnimatingIsRefusedWhileNotReady)
{
    // With no strip the control is not ready: animation is refused and nothing is drawn.
    Enviar(kFijarTira, 0);
    Enviar(kFijarAnimando, 1);
    EXPECT_EQ(Enviar(kLeerAnimando, 0), 0);
    Avanzar(500);
    EXPECT_TRUE(Notificaciones().empty());
    EXPECT_EQ(Vista(), 0u);
}

TEST_F(AnimTest, MaskedFrameShowsItsBackgroundThroughIt)
{
    const DibEmpaquetado conMascara = CuadroConMascara();
    const FondoAzul fondo(20, 20);
    Enviar(kFijarColumnas, 1);
    Enviar(kFijarConMascara, 1);
    // One column makes the whole 20-by-20 frame one picture.
    Enviar(kFijarTira, reinterpret_cast<LPARAM>(&conMascara));
    // Without its background a masked picture is not ready.
    EXPECT_EQ(Pixel(15, 15), 0u);
    EXPECT_EQ(Enviar(kFijarFondoDC, fondo.Mensaje()), 1);
    // Pixel (15, 15) falls in the see-through left half and shows the blue background; (25, 25)
    // falls in the red right half.
    EXPECT_EQ(Pixel(15, 15), kAzul);
    EXPECT_EQ(Pixel(25, 25), kRojo);
}

TEST_F(AnimTest, BackgroundOfAnotherSizeOrNoneIsNotReady)
{
    const DibEmpaquetado conMascara = CuadroConMascara();
    const FondoAzul otroTamaño(30, 20);
    Enviar(kFijarColumnas, 1);
    Enviar(kFijarTira, reinterpret_cast<LPARAM>(&conMascara));
    Enviar(kFijarConMascara, 1);
    // A 30-by-20 background is accepted, but it does not match the frame, so nothing is drawn. A
    // null context is refused and reads back as 0.
    EXPECT_EQ(Enviar(kFijarFondoDC, otroTamaño.Mensaje()), 1);
    EXPECT_EQ(Pixel(25, 25), 0u);
    EXPECT_EQ(Enviar(kFijarFondoDC, 0), 0);
    EXPECT_EQ(Enviar(kLeerFondoDC, 0), 0);
}

TEST_F(AnimTest, AFailedBackgroundLeavesEvenAnUnmaskedPictureNotReady)
{
    EXPECT_EQ(Vista(), Gris(10));
    // The refused background blanks even an unmasked picture. Pointer moves then notify nothing,
    // and a grid change does not bring the picture back.
    EXPECT_EQ(Enviar(kFijarFondoDC, 0), 0);
    EXPECT_EQ(Vista(), 0u);
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    EXPECT_TRUE(Notificaciones().empty());
    // A later change of the frame grid does not forget the failed background.
    Enviar(kFijarFilas, 1);
    EXPECT_EQ(Vista(), 0u);
}

// Its look does not change, so nothing is repainted.
TEST_F(AnimTest, DisablingEndsTheHoverAndItsPollWithoutRepainting)
{
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    Enviar(kFijarEnabled, 0);
    EXPECT_EQ(Enviar(kLeerEncima, 0), 0);
    winapi::MSG msg;
    // Disabling must queue no paint message.
    EXPECT_FALSE(winapi::PeekMessage(&msg, anim_, winapi::WM_PAINT, winapi::WM_PAINT, winapi::PM_NOREMOVE));
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    // Waiting a full second past the exit yields no exit notice, since disabling ended the hover
    // poll.
    Avanzar(1000);
    EXPECT_EQ(Notificaciones(), (Codigos{kEntro}));
}

TEST_F(AnimTest, PointerNotificationsAndHoverRead)
{
    // Leaving while pressed reports kSalio, and coming back reports kEntro. The release inside
    // reports kSoltado and then kClic. The last exit is reported by the time kPeriodoSobre has
    // passed.
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    EXPECT_EQ(Enviar(kLeerEncima, 0), 1);
    Raton(winapi::WM_LBUTTONDOWN, 15, 15);
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    EXPECT_EQ(Enviar(kLeerEncima, 0), 0);
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    Raton(winapi::WM_LBUTTONUP, 15, 15);
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    Avanzar(kPeriodoSobre);
    EXPECT_EQ(Notificaciones(), (Codigos{kEntro, kPulsado, kSalio, kEntro, kSoltado, kClic, kSalio}));
}

// Hover comes from moves: a press alone leaves it off.
TEST_F(AnimTest, APressWithoutAMoveSetsNoHover)
{
    Raton(winapi::WM_LBUTTONDOWN, 15, 15);
    EXPECT_EQ(Enviar(kLeerEncima, 0), 0);
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    EXPECT_EQ(Enviar(kLeerEncima, 0), 1);
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado, kEntro}));
}

// A grid change ends the hover without an exit notice, so leaving afterwards reports nothing.
TEST_F(AnimTest, ChangingTheGridEndsTheHoverAndItsPoll)
{
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    Enviar(kFijarFilas, 1);
    EXPECT_EQ(Enviar(kLeerEncima, 0), 0);
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    Avanzar(500);
    EXPECT_EQ(Notificaciones(), (Codigos{kEntro}));
}

// Both refusals return 0 and keep two columns, and the first frame still shows grey 10.
TEST_F(AnimTest, GridCountsBelowOneAreRefused)
{
    EXPECT_EQ(Enviar(kFijarFilas, 0), 0);
    EXPECT_EQ(Enviar(kFijarColumnas, -1), 0);
    EXPECT_EQ(Enviar(kLeerColumnas, 0), 2);
    EXPECT_EQ(Vista(), Gris(10));
}

// The press captures the pointer, and removing the strip gives the capture back. The later release
// then sends no notification.
TEST_F(AnimTest, RemovingTheStripMidPressGivesTheCaptureBack)
{
    Raton(winapi::WM_LBUTTONDOWN, 15, 15);
    EXPECT_EQ(winapi::GetCapture(), anim_);
    Enviar(kFijarTira, 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    Raton(winapi::WM_LBUTTONUP, 15, 15);
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado}));
}

TEST_F(AnimTest, KeepsTheOwnersValue)
{
    Enviar(kFijarDato, -42);
    EXPECT_EQ(Enviar(kLeerDato, 0), -42);
    EXPECT_EQ(Enviar(1351, 5), 1);
}

}  // namespace
}  // namespace tesk::showcase
