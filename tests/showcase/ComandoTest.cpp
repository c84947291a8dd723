// The push button's frames and notifications, capture, and the key offer of
// the message loop, against a recording parent window.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <vector>

#include "PadrePrueba.h"
#include "platform/Scheduler.h"
#include "platform/Window.h"
#include "platform/winapi/RawWindows.h"
#include "showcase/BotonTira.h"
#include "showcase/ControlComando.h"
#include "showcase/Controles.h"
#include "showcase/VentanaPrincipal.h"

namespace tesk::showcase {
namespace {

// Each test gets a CZRCOMMAND button at (10, 10) of the parent, handed three frames of 10 rows.
// Their greys 10, 20 and 30 capture as 0x0A0A0A (normal), 0x141414 (hover) and 0x1E1E1E (pressed).
// The messages that setup causes are pumped before the test starts.
class ComandoTest : public PadrePrueba {
protected:
    void SetUp() override
    {
        PadrePrueba::SetUp();
        boton_ = Crear("CZRCOMMAND", 10, 10);
        winapi::SendMessage(boton_, kFijarTira, 0, reinterpret_cast<LPARAM>(&tira_));
        platform::PumpRawMessages();
    }

    uint32_t PixelBoton() { return Pixel(15, 15); }

    // Takes a screen point and subtracts kOrigen, so sobre_ (115, 115) becomes (15, 15) in the
    // parent, inside the button. fuera_ becomes (150, 150), still inside the 300 x 200 parent but
    // off the button.
    void Raton(UINT mensaje, win::POINT p) { PadrePrueba::Raton(mensaje, p.x - kOrigen, p.y - kOrigen); }

    const win::POINT sobre_{115, 115};
    const win::POINT fuera_{250, 250};
    const DibEmpaquetado tira_ = TiraGris(20, 30, 3);
    HWND boton_;
};

TEST_F(ComandoTest, ShowsNormalHoverAndPressedFramesAndNotifiesAClick)
{
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
    Raton(winapi::WM_MOUSEMOVE, sobre_);
    EXPECT_EQ(PixelBoton(), 0x141414u);
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    // Pressing shows the pressed frame and takes the capture, so the release reaches the button
    // wherever it happens.
    EXPECT_EQ(PixelBoton(), 0x1E1E1Eu);
    EXPECT_EQ(winapi::GetCapture(), boton_);
    Raton(winapi::WM_LBUTTONUP, sobre_);
    EXPECT_EQ(PixelBoton(), 0x141414u);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kEntro, kPulsado, kSoltado, kClic}));
    // Every notification carries the button as its sender.
    for (const HWND remitente : GrabacionPadre().remitentes) EXPECT_EQ(remitente, boton_);
}

TEST_F(ComandoTest, LeavingAndComingBackWhilePressed)
{
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    Raton(winapi::WM_MOUSEMOVE, fuera_);
    // Pressed but off the button, the hover frame shows, not the pressed one.
    EXPECT_EQ(PixelBoton(), 0x141414u);
    Raton(winapi::WM_MOUSEMOVE, sobre_);
    Raton(winapi::WM_LBUTTONUP, sobre_);
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kPulsado, kSalio, kEntro, kSoltado, kClic}));

    GrabacionPadre() = {};
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    Raton(winapi::WM_MOUSEMOVE, fuera_);
    Raton(winapi::WM_LBUTTONUP, fuera_);
    // A release off the button ends the press without kClic and shows the normal frame.
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kPulsado, kSalio, kSoltado}));
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
}

TEST_F(ComandoTest, HoverEndsAtTheTimerTickAfterThePointerLeaves)
{
    Raton(winapi::WM_MOUSEMOVE, sobre_);
    Raton(winapi::WM_MOUSEMOVE, fuera_);
    // Moving off the button while still inside the parent reports nothing yet.
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kEntro}));
    // The leave is noticed only at the next hover tick, kPeriodoSobre later.
    platform::Scheduler::Get().Advance(kPeriodoSobre);
    platform::PumpRawMessages();
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kEntro, kSalio}));
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
}

// The last move the button sees is over it: the pointer then leaves the
// parent window altogether, which only the hover poll can tell.
TEST_F(ComandoTest, HoverEndsWhenThePointerLeavesTheWindowStraightFromTheButton)
{
    Raton(winapi::WM_MOUSEMOVE, sobre_);
    EXPECT_EQ(PixelBoton(), 0x141414u);
    // Screen point (50, 50) lies outside the parent, which is placed at (100, 100).
    win::SetCursorPos(kOrigen - 50, kOrigen - 50);
    Avanzar(kPeriodoSobre);
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kEntro, kSalio}));
    // The poll has stopped: no further tick reports the pointer gone again.
    Avanzar(10 * kPeriodoSobre);
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kEntro, kSalio}));
}

TEST_F(ComandoTest, CaptureTakenByAnotherWindowEndsThePressAsARelease)
{
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    // The parent taking the capture counts as a release over the button, so kClic follows.
    winapi::SetCapture(padre_);
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kPulsado, kSoltado, kClic}));
    // Gives the capture back so the next test starts without it.
    winapi::ReleaseCapture();
}

TEST_F(ComandoTest, RemovingTheStripMidPressGivesTheCaptureBack)
{
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    winapi::SendMessage(boton_, kFijarTira, 0, 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    Raton(winapi::WM_LBUTTONUP, sobre_);
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kPulsado}));
    // Without a strip it paints black.
    winapi::InvalidateRect(boton_, nullptr, win::FALSE);
    EXPECT_EQ(PixelBoton(), 0u);
}

TEST_F(ComandoTest, DisabledButtonShowsFrameZeroAndIgnoresThePointer)
{
    Raton(winapi::WM_MOUSEMOVE, sobre_);
    EXPECT_EQ(winapi::SendMessage(boton_, kFijarEnabled, 0, 0), 1);
    EXPECT_EQ(winapi::SendMessage(boton_, kLeerEnabled, 0, 0), 0);
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    // The earlier hover is dropped: disabled, the button shows frame 0, and the press records
    // nothing after kEntro.
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kEntro}));
}

TEST_F(ComandoTest, SizesItselfToItsFrames)
{
    const DibEmpaquetado grande = TiraGris(60, 150, 3);
    winapi::SendMessage(boton_, kFijarTira, 0, reinterpret_cast<LPARAM>(&grande));
    win::RECT r;
    winapi::GetClientRect(boton_, &r);
    // 150 rows over three frames give 50.
    EXPECT_EQ(r.right, 60);
    EXPECT_EQ(r.bottom, 50);
    winapi::SendMessage(boton_, kFijarCuadroInhabilitado, 0, 1);
    winapi::GetClientRect(boton_, &r);
    // With a disabled frame the 150 rows split into four: 150 / 4 = 37, with the remainder
    // dropped.
    EXPECT_EQ(r.bottom, 37);
    EXPECT_EQ(winapi::SendMessage(boton_, kLeerCuadroInhabilitado, 0, 0), 1);
}

TEST_F(ComandoTest, UnusedControlMessagesAnswerOneAndChangeNothing)
{
    // The lParam of 7 changes nothing for any of these messages.
    for (const UINT m : {1328u, 1333u, 1336u, 1424u}) EXPECT_EQ(winapi::SendMessage(boton_, m, 0, 7), 1) << m;
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
}

TEST_F(ComandoTest, ParentDestroyedInsideTheButtonsOwnClick)
{
    // The parent destroys itself in answer to kClic, while the button is still handling its own
    // release.
    GrabacionPadre().alNotificar = [this](HWND, int codigo) {
        if (codigo == kClic) winapi::DestroyWindow(padre_);
    };
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    Raton(winapi::WM_LBUTTONUP, sobre_);
    // Destroying the parent takes the child button with it, and a message to the dead handle
    // answers 0.
    EXPECT_FALSE(winapi::IsWindow(boton_));
    EXPECT_FALSE(winapi::IsWindow(padre_));
    EXPECT_EQ(winapi::SendMessage(boton_, kLeerEnabled, 0, 0), 0);
}

TEST_F(ComandoTest, LoopOffersAChildsCharacterToItsParentFirst)
{
    // A TESTHIJO child, whose procedure records each WM_CHAR it receives.
    const HWND hijo = winapi::CreateWindowEx(0, "TESTHIJO", "", 0x54000000, 100, 10, 20, 20, padre_, 0, 0, nullptr);
    winapi::PostMessage(hijo, winapi::WM_CHAR, 'a', 1);
    winapi::PostQuitMessage(3);
    // The loop returns the code given to PostQuitMessage.
    EXPECT_EQ(EjecutarBucleMensajes(), 3);
    // The parent is offered 'a' first; its default answer of 0 lets the character go on to the
    // child.
    EXPECT_EQ(GrabacionPadre().ofertas, (std::vector<WPARAM>{'a'}));
    EXPECT_EQ(GrabacionPadre().caracteres, (std::vector<WPARAM>{'a'}));

    GrabacionPadre() = {};
    // Answering 1 to the offer keeps the character from the child.
    GrabacionPadre().respuestaOferta = 1;
    winapi::PostMessage(hijo, winapi::WM_CHAR, 'b', 1);
    winapi::PostMessage(padre_, winapi::WM_CHAR, 'c', 1);
    winapi::PostQuitMessage(0);
    EXPECT_EQ(EjecutarBucleMensajes(), 0);
    // 'c', posted to the parent itself, is not offered.
    EXPECT_EQ(GrabacionPadre().ofertas, (std::vector<WPARAM>{'b'}));
    EXPECT_TRUE(GrabacionPadre().caracteres.empty());
}

// The pointer and the keys as the screen gives them, through the windows
// the raw windows sit on.
TEST_F(ComandoTest, ScreenInputReachesTheButtonAndTheLoop)
{
    // The screen widget under the button's screen point is the one the raw windows are drawn in.
    QWidget* pantalla = QApplication::topLevelAt(QPoint(sobre_.x, sobre_.y));
    ASSERT_NE(pantalla, nullptr);
    QWindow* ventana = pantalla->windowHandle();
    // Window coordinates, found by subtracting kOrigen, where the parent lies.
    const QPoint enVentana(sobre_.x - kOrigen, sobre_.y - kOrigen);
    // The screen's pointer is where its events happen.
    win::SetCursorPos(sobre_.x, sobre_.y);
    QTest::mouseMove(ventana, enVentana);
    QTest::mousePress(ventana, Qt::LeftButton, Qt::NoModifier, enVentana);
    QTest::mouseRelease(ventana, Qt::LeftButton, Qt::NoModifier, enVentana);
    platform::PumpRawMessages();
    EXPECT_EQ(GrabacionPadre().notificaciones, (std::vector<int>{kEntro, kPulsado, kSoltado, kClic}));

    // With the focus on the button, the key reaches the loop as character 'q' and is offered to
    // the parent.
    winapi::SetFocus(boton_);
    QTest::keyClick(ventana, Qt::Key_Q);
    winapi::PostQuitMessage(0);
    EjecutarBucleMensajes();
    EXPECT_EQ(GrabacionPadre().ofertas, (std::vector<WPARAM>{'q'}));
}

TEST_F(ComandoTest, AllSixClassesAreRegisteredOnceOnly)
{
    for (const char* clase : {"CZRCOMMAND", "CZRCHECK", "CZRSLIDE", "CZRSROLL", "CZRANIM", "CZRTXT"}) {
        // Each class can create a window, and WM_CLOSE destroys it.
        const HWND control = Crear(clase, 200, 100);
        EXPECT_TRUE(winapi::IsWindow(control)) << clase;
        winapi::SendMessage(control, winapi::WM_CLOSE, 0, 0);
        EXPECT_FALSE(winapi::IsWindow(control)) << clase;
    }
    // A second registration fails because the fixture has already registered the six classes.
    EXPECT_FALSE(RegistrarControles());
}

}  // namespace
}  // namespace tesk::showcase
