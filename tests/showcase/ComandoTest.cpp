// The push button's frames and notifications, capture, and the key offer of
// the message loop, against a recording parent window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Scheduler.h"
#include "platform/winapi/RawWindows.h"
#include "showcase/ControlComando.h"
#include "showcase/Controles.h"
#include "showcase/VentanaPrincipal.h"

namespace tesk::showcase {
namespace {

struct Grabacion {
    std::vector<int> notificaciones;
    std::vector<winapi::HWND> remitentes;
    std::vector<WPARAM> ofertas;
    std::vector<WPARAM> caracteres;
    LRESULT respuestaOferta = 0;
    bool cerrarAlClic = false;
};

Grabacion grabacion;

LRESULT PadreWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    if (mensaje == kNotificacion) {
        grabacion.notificaciones.push_back(static_cast<int>(wParam));
        grabacion.remitentes.push_back(winapi::LParamToHandle(lParam));
        if (grabacion.cerrarAlClic && wParam == kClic) winapi::DestroyWindow(ventana);
        return 0;
    }
    if (mensaje == kOfertaTecla) {
        grabacion.ofertas.push_back(wParam);
        return grabacion.respuestaOferta;
    }
    return winapi::DefWindowProc(ventana, mensaje, wParam, lParam);
}

LRESULT HijoWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    if (mensaje == winapi::WM_CHAR) grabacion.caracteres.push_back(wParam);
    return winapi::DefWindowProc(ventana, mensaje, wParam, lParam);
}

DibEmpaquetado TiraGris(int32_t ancho, int32_t alto)
{
    DibEmpaquetado dib = DibEmpaquetado::Crear(ancho, alto);
    for (int i = 0; i < 256; ++i) dib.Paleta()[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
    const int32_t altoCuadro = alto / 3;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) dib.Fila(y)[x] = static_cast<uint8_t>(10 * (y / altoCuadro + 1));
    return dib;
}

class ComandoTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::Scheduler::Get().UseVirtualClock();
        static const bool registrado = [] {
            winapi::WNDCLASS padre;
            padre.lpfnWndProc = PadreWndProc;
            padre.lpszClassName = "TESTPADRE";
            winapi::WNDCLASS hijo;
            hijo.lpfnWndProc = HijoWndProc;
            hijo.lpszClassName = "TESTHIJO";
            return RegistrarControles() && winapi::RegisterClass(&padre) && winapi::RegisterClass(&hijo);
        }();
        ASSERT_TRUE(registrado);
    }

    void SetUp() override
    {
        grabacion = {};
        padre_ = winapi::CreateWindowEx(0, "TESTPADRE", "", winapi::WS_POPUP | winapi::WS_VISIBLE, 100, 100, 300,
                                        200, HWND(), 0, 0, nullptr);
        boton_ = winapi::CreateWindowEx(0, "CZRCOMMAND", "", 0x54000000, 10, 10, 50, 50, padre_, 0, 0, nullptr);
        winapi::SendMessage(boton_, kFijarTira, 0, reinterpret_cast<LPARAM>(&tira_));
        platform::PumpRawMessages();
    }

    void TearDown() override
    {
        winapi::DestroyWindow(padre_);
        platform::PumpRawMessages();
    }

    uint32_t PixelBoton()
    {
        platform::PumpRawMessages();
        int ancho = 0;
        const auto pixeles = platform::CaptureRawWindow(padre_, &ancho, nullptr);
        return pixeles.at(static_cast<size_t>(15 * ancho + 15));
    }

    void Raton(UINT mensaje, win::POINT p)
    {
        platform::DeliverMouse(mensaje, p);
        platform::PumpRawMessages();
    }

    const win::POINT sobre_{115, 115};
    const win::POINT fuera_{250, 250};
    const DibEmpaquetado tira_ = TiraGris(20, 30);
    HWND padre_;
    HWND boton_;
};

TEST_F(ComandoTest, ShowsNormalHoverAndPressedFramesAndNotifiesAClick)
{
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
    Raton(winapi::WM_MOUSEMOVE, sobre_);
    EXPECT_EQ(PixelBoton(), 0x141414u);
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    EXPECT_EQ(PixelBoton(), 0x1E1E1Eu);
    EXPECT_EQ(winapi::GetCapture(), boton_);
    Raton(winapi::WM_LBUTTONUP, sobre_);
    EXPECT_EQ(PixelBoton(), 0x141414u);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_EQ(grabacion.notificaciones, (std::vector<int>{kEntro, kPulsado, kSoltado, kClic}));
    for (const HWND remitente : grabacion.remitentes) EXPECT_EQ(remitente, boton_);
}

TEST_F(ComandoTest, LeavingAndComingBackWhilePressed)
{
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    Raton(winapi::WM_MOUSEMOVE, fuera_);
    EXPECT_EQ(PixelBoton(), 0x141414u);
    Raton(winapi::WM_MOUSEMOVE, sobre_);
    Raton(winapi::WM_LBUTTONUP, sobre_);
    EXPECT_EQ(grabacion.notificaciones, (std::vector<int>{kPulsado, kSalio, kEntro, kSoltado, kClic}));

    grabacion = {};
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    Raton(winapi::WM_MOUSEMOVE, fuera_);
    Raton(winapi::WM_LBUTTONUP, fuera_);
    EXPECT_EQ(grabacion.notificaciones, (std::vector<int>{kPulsado, kSalio, kSoltado}));
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
}

TEST_F(ComandoTest, HoverEndsAtTheTimerTickAfterThePointerLeaves)
{
    Raton(winapi::WM_MOUSEMOVE, sobre_);
    Raton(winapi::WM_MOUSEMOVE, fuera_);
    EXPECT_EQ(grabacion.notificaciones, (std::vector<int>{kEntro}));
    platform::Scheduler::Get().Advance(kPeriodoSobre);
    platform::PumpRawMessages();
    EXPECT_EQ(grabacion.notificaciones, (std::vector<int>{kEntro, kSalio}));
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
}

TEST_F(ComandoTest, CaptureTakenByAnotherWindowEndsThePressAsARelease)
{
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    winapi::SetCapture(padre_);
    EXPECT_EQ(grabacion.notificaciones, (std::vector<int>{kPulsado, kSoltado, kClic}));
    winapi::ReleaseCapture();
}

TEST_F(ComandoTest, RemovingTheStripMidPressGivesTheCaptureBack)
{
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    winapi::SendMessage(boton_, kFijarTira, 0, 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    Raton(winapi::WM_LBUTTONUP, sobre_);
    EXPECT_EQ(grabacion.notificaciones, (std::vector<int>{kPulsado}));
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
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
    EXPECT_EQ(grabacion.notificaciones, (std::vector<int>{kEntro}));
}

TEST_F(ComandoTest, SizesItselfToItsFrames)
{
    const DibEmpaquetado grande = TiraGris(60, 150);
    winapi::SendMessage(boton_, kFijarTira, 0, reinterpret_cast<LPARAM>(&grande));
    win::RECT r;
    winapi::GetClientRect(boton_, &r);
    EXPECT_EQ(r.right, 60);
    EXPECT_EQ(r.bottom, 50);
    winapi::SendMessage(boton_, kFijarCuadroInhabilitado, 0, 1);
    winapi::GetClientRect(boton_, &r);
    EXPECT_EQ(r.bottom, 37);
    EXPECT_EQ(winapi::SendMessage(boton_, kLeerCuadroInhabilitado, 0, 0), 1);
}

TEST_F(ComandoTest, UnusedControlMessagesAnswerOneAndChangeNothing)
{
    for (const UINT m : {1328u, 1333u, 1336u, 1424u}) EXPECT_EQ(winapi::SendMessage(boton_, m, 0, 7), 1) << m;
    EXPECT_EQ(PixelBoton(), 0x0A0A0Au);
}

TEST_F(ComandoTest, ParentDestroyedInsideTheButtonsOwnClick)
{
    grabacion.cerrarAlClic = true;
    Raton(winapi::WM_LBUTTONDOWN, sobre_);
    Raton(winapi::WM_LBUTTONUP, sobre_);
    EXPECT_FALSE(winapi::IsWindow(boton_));
    EXPECT_FALSE(winapi::IsWindow(padre_));
    EXPECT_EQ(winapi::SendMessage(boton_, kLeerEnabled, 0, 0), 0);
}

TEST_F(ComandoTest, LoopOffersAChildsCharacterToItsParentFirst)
{
    const HWND hijo = winapi::CreateWindowEx(0, "TESTHIJO", "", 0x54000000, 100, 10, 20, 20, padre_, 0, 0, nullptr);
    winapi::PostMessage(hijo, winapi::WM_CHAR, 'a', 1);
    winapi::PostQuitMessage(3);
    EXPECT_EQ(EjecutarBucleMensajes(), 3);
    EXPECT_EQ(grabacion.ofertas, (std::vector<WPARAM>{'a'}));
    EXPECT_EQ(grabacion.caracteres, (std::vector<WPARAM>{'a'}));

    grabacion = {};
    grabacion.respuestaOferta = 1;
    winapi::PostMessage(hijo, winapi::WM_CHAR, 'b', 1);
    winapi::PostMessage(padre_, winapi::WM_CHAR, 'c', 1);
    winapi::PostQuitMessage(0);
    EXPECT_EQ(EjecutarBucleMensajes(), 0);
    EXPECT_EQ(grabacion.ofertas, (std::vector<WPARAM>{'b'}));
    EXPECT_TRUE(grabacion.caracteres.empty());
}

}  // namespace
}  // namespace tesk::showcase
