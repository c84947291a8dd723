/*
 * Builds the fixture for the control tests. One process-wide Grabacion records the notifications
 * and key offers sent to TESTPADRE windows and the characters sent to TESTHIJO windows. The suite
 * setup switches to the virtual clock and registers the classes once. Each test then clears the
 * recording and gets a fresh parent; tear-down clears it again, destroys the parent and pumps what
 * follows. The pointer, clock and pixel helpers pump raw messages, so each step has taken effect
 * before the test looks.
 */
#include "PadrePrueba.h"

#include "platform/Scheduler.h"

namespace tesk::showcase {

namespace {

LRESULT PadreWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    Grabacion& g = GrabacionPadre();
    // wParam carries the code and lParam the sending control. The hook runs only after both are
    // recorded, so it sees this notification in the lists.
    if (mensaje == kNotificacion) {
        g.notificaciones.push_back(static_cast<int>(wParam));
        g.remitentes.push_back(winapi::LParamToHandle(lParam));
        if (g.alNotificar) g.alNotificar(winapi::LParamToHandle(lParam), static_cast<int>(wParam));
        return 0;
    }
    if (mensaje == kOfertaTecla) {
        g.ofertas.push_back(wParam);
        // This answer decides whether the loop still passes the character on; it is 0 unless a
        // test sets it.
        return g.respuestaOferta;
    }
    return winapi::DefWindowProc(ventana, mensaje, wParam, lParam);
}

LRESULT HijoWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    if (mensaje == winapi::WM_CHAR) GrabacionPadre().caracteres.push_back(wParam);
    return winapi::DefWindowProc(ventana, mensaje, wParam, lParam);
}

}  // namespace

Grabacion& GrabacionPadre()
{
    // One recording for the whole process; tests reset it by assigning an empty Grabacion.
    static Grabacion grabacion;
    return grabacion;
}

bool RegistrarControlesUnaVez()
{
    // The static is initialised once, so later calls return the first result without registering
    // again.
    static const bool registrados = RegistrarControles();
    return registrados;
}

DibEmpaquetado TiraGris(int32_t ancho, int32_t alto, int32_t cuadros)
{
    DibEmpaquetado dib = DibEmpaquetado::Crear(ancho, alto);
    dib.Cabecera().biClrUsed = 256;
    for (int i = 0; i < 256; ++i) dib.Paleta()[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
    // For example, 40 rows over 4 frames give 10-row frames, so row 25 is in frame 2 and holds
    // index 30.
    const int32_t altoCuadro = alto / cuadros;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) dib.Fila(y)[x] = static_cast<uint8_t>(10 * (y / altoCuadro + 1));
    return dib;
}

void ComprobarPropiedades(HWND control, std::initializer_list<CasoPropiedad> casos)
{
    for (const CasoPropiedad& c : casos) {
        winapi::SendMessage(control, c.fijar, 0, c.valor);
        // Each read message is numbered one below its set message.
        EXPECT_EQ(winapi::SendMessage(control, c.fijar - 1, 0, 0), c.esperado) << c.fijar << " " << c.valor;
    }
}

void PadrePrueba::SetUpTestSuite()
{
    platform::Scheduler::Get().UseVirtualClock();
    // The lambda runs once per process, so a later suite does not register the classes again.
    static const bool registrado = [] {
        winapi::WNDCLASS padre;
        padre.lpfnWndProc = PadreWndProc;
        padre.lpszClassName = "TESTPADRE";
        winapi::WNDCLASS hijo;
        hijo.lpfnWndProc = HijoWndProc;
        hijo.lpszClassName = "TESTHIJO";
        return RegistrarControlesUnaVez() && winapi::RegisterClass(&padre) && winapi::RegisterClass(&hijo);
    }();
    ASSERT_TRUE(registrado);
}

void PadrePrueba::SetUp()
{
    GrabacionPadre() = {};
    padre_ = winapi::CreateWindowEx(0, "TESTPADRE", "", winapi::WS_POPUP | winapi::WS_VISIBLE, kOrigen, kOrigen, 300,
                                    200, HWND(), 0, 0, nullptr);
}

void PadrePrueba::TearDown()
{
    GrabacionPadre() = {};
    winapi::DestroyWindow(padre_);
    // Pumping handles what the destruction sends before the next test begins.
    platform::PumpRawMessages();
}

HWND PadrePrueba::Crear(const char* clase, int x, int y, winapi::DWORD estilo)
{
    return winapi::CreateWindowEx(0, clase, "", estilo, x, y, 50, 50, padre_, 0, 0, nullptr);
}

void PadrePrueba::Raton(UINT mensaje, int x, int y)
{
    platform::DeliverMouse(mensaje, EnPantalla(x, y));
    platform::PumpRawMessages();
}

void PadrePrueba::Avanzar(int64_t ms, int64_t paso)
{
    for (int64_t hecho = 0; hecho < ms; hecho += paso) {
        // The last step is shortened: 25 ms in steps of 10 advance 10, 10 and then 5.
        platform::Scheduler::Get().Advance(std::min(paso, ms - hecho));
        platform::PumpRawMessages();
    }
}

uint32_t PadrePrueba::Pixel(int x, int y)
{
    // Pumps first so that pending paints appear in the capture.
    platform::PumpRawMessages();
    int ancho = 0;
    const std::vector<uint32_t> pixeles = platform::CaptureRawWindow(padre_, &ancho, nullptr);
    // Row-major index into the captured parent; at() throws for a point outside it.
    return pixeles.at(static_cast<size_t>(y * ancho + x));
}

}  // namespace tesk::showcase
