/*
 * Runs the showcase window. WinMain stores the instance and screen size, finds the program's
 * folder and registers the window classes. It then opens about.rf from that folder and creates a
 * main window whose client area is the background picture, centred on the screen, then runs the
 * message loop. Creating the window adds one child button per kBotones row, each given its strip.
 * A product button's click copies the product picture into the background and loads its
 * description, which the next paint draws justified. The close button sends WM_CLOSE. All state
 * lives in one Programa reached through Estado.
 */
#include "VentanaPrincipal.h"

#include <array>
#include <cstdio>
#include <memory>

#include "ArchivoRf.h"
#include "Cadena.h"
#include "ControlDib.h"
#include "Controles.h"
#include "DibujoDib.h"
#include "TablaBotones.h"
#include "TextoJustificado.h"
#include "platform/GdiText.h"
#include "platform/Resources.h"
#include "platform/forms/MsgBox.h"
#include "platform/winapi/RawWindows.h"

namespace tesk::showcase {

namespace {

// The description buffer's size, terminator included, as handed to LoadString.
constexpr int kLargoDescripcion = 1000;
constexpr int32_t kLargoRutaInicial = 260;

struct Programa {
    HINSTANCE instancia = 0;
    Vector pantalla;
    HWND ventana;
    std::unique_ptr<ControlDib> fondo;
    // The `tiras`, `botones` and kBotones arrays share indices. Each strip holder stays alive
    // until destruction, since its button is handed only a pointer to its picture.
    std::array<std::unique_ptr<ControlDib>, kBotones.size()> tiras;
    std::array<HWND, kBotones.size()> botones{};
    std::unique_ptr<ControlDib> producto;
    uint32_t descripcionId = 0;
    char descripcion[kLargoDescripcion] = {};
    bool paletaRealizada = false;
    // The palette that was in the window's context before the first realization, put back on
    // destruction.
    win::HPALETTE paletaGuardada;
};

Programa& Estado()
{
    // A function-local static, built on the first call.
    static Programa programa;
    return programa;
}

// The program's folder, up to and including its last separator.
Cadena& DirectorioExe()
{
    static Cadena directorio(kLargoRutaInicial);
    return directorio;
}

// The whole path, however long: the buffer grows until the path fits it.
void LeerDirectorioExe()
{
    Cadena& d = DirectorioExe();
    int32_t largo = 0;
    for (;;) {
        largo = static_cast<int32_t>(
            winapi::GetModuleFileName(Estado().instancia, d.Buffer(), static_cast<winapi::DWORD>(d.Capacidad())));
        // A path that does not fit fills the whole buffer, so the capacity is doubled and the call
        // repeated. For example, a 300-character path in 260 grows the buffer to 520.
        if (largo + 1 < d.Capacidad()) break;
        d.AjustarLongitud(2 * d.Capacidad());
    }
    // The scan stops above index 0. Without a '/' the whole path is left in place.
    for (int32_t i = largo - 1; i > 0; --i) {
        if (d.Buffer()[i] == '/') {
            d.Buffer()[i + 1] = 0;
            d.AjustarLongitud(i + 2);
            return;
        }
    }
}

void CrearControles(HWND ventana)
{
    Programa& p = Estado();
    p.paletaRealizada = false;
    p.paletaGuardada = {};
    p.producto = std::make_unique<ControlDib>();
    for (size_t i = 0; i < kBotones.size(); ++i) {
        const FilaBoton& fila = kBotones[i];
        p.tiras[i] = std::make_unique<ControlDib>();
        p.tiras[i]->CargarImagenDib(fila.Tira);
        // Hidden buttons get a different style value from the others.
        const winapi::DWORD estilo = fila.Papel == PapelBoton::Oculto ? 0x44000000 : 0x54000000;
        p.botones[i] = winapi::CreateWindowEx(0, "CZRCOMMAND", "", estilo, fila.Posicion.X, fila.Posicion.Y,
                                              50, 50, ventana, 0, p.instancia, nullptr);
        winapi::SendMessage(p.botones[i], kFijarTira, 0, reinterpret_cast<LPARAM>(p.tiras[i]->Dib()));
    }
    p.descripcionId = 0;
    p.descripcion[0] = 0;
}

void RealizarPaletas(win::HDC dc)
{
    Programa& p = Estado();
    p.paletaRealizada = true;
    // The first palette displaced is kept. Any later displaced palette is deleted unless it is the
    // kept one or the background's own.
    const win::HPALETTE desplazada = win::SelectPalette(dc, p.fondo->Paleta(), win::FALSE);
    if (!p.paletaGuardada)
        p.paletaGuardada = desplazada;
    else if (desplazada != p.paletaGuardada && desplazada != p.fondo->Paleta())
        win::DeleteObject(desplazada);
    win::RealizePalette(dc);
    p.fondo->RealizarPaleta();
    for (size_t i = 0; i < kBotones.size(); ++i) {
        // Each button realizes its palette through the message, and then its strip holder realizes
        // its own.
        winapi::SendMessage(p.botones[i], winapi::WM_QUERYNEWPALETTE, 0, 0);
        p.tiras[i]->RealizarPaleta();
    }
}

void Pintar(HWND ventana)
{
    Programa& p = Estado();
    winapi::PAINTSTRUCT ps;
    const win::HDC dc = winapi::BeginPaint(ventana, &ps);
    // The palette is realized lazily, at the first paint after PaletaCambiada clears the flag.
    if (!p.paletaRealizada) RealizarPaletas(dc);
    // The invalid area is filled from the background picture, which already carries any product
    // shown.
    PintarRect(dc, ps.rcPaint, p.fondo->Dib());
    win::SetBkMode(dc, win::TRANSPARENT);
    win::SetTextColor(dc, 0);
    DibujarTextoJustificado(dc, p.descripcion, "Arial", 700, 16, 0xFFFFFF, true, 0x000000, 1, kPosicionTexto.X,
                            kPosicionTexto.Y, kAnchoTexto);
    winapi::EndPaint(ventana, &ps);
}

void PaletaCambiada(HWND ventana)
{
    // The whole window is repainted without erasing, and the palette is realized again on that
    // paint.
    Estado().paletaRealizada = false;
    winapi::InvalidateRect(ventana, nullptr, win::FALSE);
}

void MostrarProducto(HWND ventana, const FilaBoton& fila)
{
    Programa& p = Estado();
    // The description is loaded even when the picture fails to load.
    const bool cargado = p.producto->CargarImagenDib(fila.Producto);
    p.descripcionId = fila.Descripcion;
    // The buffer is cleared first, so a failed LoadString leaves the description empty.
    p.descripcion[0] = 0;
    win::LoadString(static_cast<int>(fila.Descripcion), p.descripcion, kLargoDescripcion);
    // The product becomes part of the background until another replaces it.
    DibEmpaquetado* fondo = p.fondo->Dib();
    const DibEmpaquetado* producto = p.producto->Dib();
    // The product is copied only when its picture loaded.
    if (cargado && fondo != nullptr)
        CopiarDib(*fondo, kPosicionProducto.X, kPosicionProducto.Y, producto->Ancho(), producto->Alto(), *producto,
                  0, 0, kCopiaDirecta);
    winapi::InvalidateRect(ventana, nullptr, win::FALSE);
}

void AtenderNotificacion(HWND ventana, HWND boton, int codigo)
{
    Programa& p = Estado();
    for (size_t i = 0; i < kBotones.size(); ++i) {
        // Only clicks from one of the table's buttons are handled. Other codes, and other senders,
        // fall through.
        if (p.botones[i] != boton || codigo != kClic) continue;
        if (kBotones[i].Papel == PapelBoton::Cerrar) winapi::SendMessage(p.ventana, winapi::WM_CLOSE, 0, 0);
        if (kBotones[i].Papel == PapelBoton::Producto) MostrarProducto(ventana, kBotones[i]);
        return;
    }
}

void DestruirControles(HWND ventana)
{
    Programa& p = Estado();
    // The saved palette is selected back into the window's own context, which CS_OWNDC makes the
    // one GetDC returns.
    if (p.paletaGuardada) win::SelectPalette(winapi::GetDC(ventana), p.paletaGuardada, win::TRUE);
    p.fondo.reset();
    for (auto& tira : p.tiras) tira.reset();
    p.producto.reset();
    // Destroying the main window ends the message loop.
    winapi::PostQuitMessage(0);
}

// A character typed in a child is offered to its parent first.
bool OfrecerAlPadre(const winapi::MSG& msg)
{
    if (msg.message != winapi::WM_CHAR) return false;
    // Only characters aimed at child windows are offered.
    if (!(winapi::GetWindowLongPtr(msg.hwnd, winapi::GWL_STYLE) & winapi::WS_CHILD)) return false;
    // A non-zero answer from the parent consumes the character, so it is neither translated nor
    // dispatched.
    return winapi::SendMessage(winapi::GetParent(msg.hwnd), kOfertaTecla, msg.wParam, msg.lParam) != 0;
}

// What is wrong with the picture file, in the user's words.
const char* ProblemaDelArchivo(AperturaRf apertura)
{
    switch (apertura) {
    case AperturaRf::NoExiste: return "does not exist";
    case AperturaRf::NoEsArchivoNormal: return "is not a regular file";
    case AperturaRf::NoLegible: return "cannot be read";
    case AperturaRf::SinDirectorio: return "is not a picture file: its directory is missing or damaged";
    case AperturaRf::Abierto: break;
    }
    // An opened file reaches this line only when the window could not be made, that is, when
    // picture 361 did not load.
    return "holds no usable background picture (number 361)";
}

// Started from the game there is no terminal: the user is told in a box.
void AvisarArchivoInutil(const std::string& ruta, AperturaRf apertura)
{
    const char* problema = ProblemaDelArchivo(apertura);
    std::fprintf(stderr, "About: the picture file %s %s\n", ruta.c_str(), problema);
    forms::MsgBox("About cannot show its window.\n\nThe picture file\n" + ruta + "\n" + problema + ".",
                  forms::vbCritical, "About!!");
}

}  // namespace

Vector PosicionVentana(Vector pantalla, Vector imagen)
{
    // For example, a 1920 by 1080 screen and a 765 by 590 picture place the window at (577, 245).
    return {(pantalla.X - imagen.X) / 2, (pantalla.Y - imagen.Y) / 2};
}

bool RegistrarVentanaPrincipal(HINSTANCE instancia)
{
    winapi::WNDCLASS wc;
    // An own context keeps the selected palette between paints.
    wc.style = winapi::CS_OWNDC;
    wc.lpfnWndProc = VentanaPrincipalWndProc;
    wc.hInstance = instancia;
    wc.lpszClassName = "CWNDMAIN";
    return winapi::RegisterClass(&wc) != win::FALSE;
}

HWND CrearVentanaPrincipal()
{
    Programa& p = Estado();
    p.fondo = std::make_unique<ControlDib>();
    // Without a background there is no window, and the holder is dropped.
    if (!p.fondo->CargarImagenDib(kImagenFondo)) {
        p.fondo.reset();
        return HWND();
    }
    const Vector imagen = p.fondo->Tamaño();
    win::RECT marco{0, 0, imagen.X, imagen.Y};
    // The picture's size grows to the outer window size, so the client area is exactly the
    // picture.
    winapi::AdjustWindowRect(&marco, kEstiloVentana, win::FALSE);
    const Vector posicion = PosicionVentana(p.pantalla, imagen);
    p.ventana = winapi::CreateWindowEx(0, "CWNDMAIN", "About!!", kEstiloVentana, posicion.X, posicion.Y,
                                       marco.right - marco.left, marco.bottom - marco.top, HWND(), 0, p.instancia,
                                       nullptr);
    return p.ventana;
}

LRESULT VentanaPrincipalWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    switch (mensaje) {
    case winapi::WM_CREATE:
        Estado().ventana = ventana;
        CrearControles(ventana);
        return 0;
    case winapi::WM_DESTROY:
        DestruirControles(ventana);
        return 0;
    case winapi::WM_PAINT:
        Pintar(ventana);
        return 0;
    case winapi::WM_QUERYNEWPALETTE:
        PaletaCambiada(ventana);
        return 0;
    case winapi::WM_PALETTECHANGED:
        // `wParam` is the window that changed the palette; this window's own changes are ignored
        // so it does not react to itself.
        if (winapi::LParamToHandle(static_cast<LPARAM>(wParam)) != ventana) PaletaCambiada(ventana);
        return 0;
    case kNotificacion:
        AtenderNotificacion(ventana, winapi::LParamToHandle(lParam), static_cast<int>(wParam));
        return 0;
    default:
        return winapi::DefWindowProc(ventana, mensaje, wParam, lParam);
    }
}

int EjecutarBucleMensajes()
{
    winapi::MSG msg;
    // GetMessage returns 0 at WM_QUIT, leaving that message in `msg`.
    while (winapi::GetMessage(&msg, HWND(), 0, 0)) {
        if (OfrecerAlPadre(msg)) continue;
        winapi::TranslateMessage(&msg);
        winapi::DispatchMessage(&msg);
        // After each message, pending paints are dispatched at once. If WM_QUIT comes out here
        // instead, the loop ends with its code.
        while (winapi::PeekMessage(&msg, HWND(), winapi::WM_PAINT, winapi::WM_PAINT, winapi::PM_REMOVE)) {
            if (msg.message == winapi::WM_QUIT) return static_cast<int>(msg.wParam);
            winapi::DispatchMessage(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}

int EjecutarAbout(const std::string& rutaArchivo)
{
    // The file is opened before the window, because the window's background is loaded from it.
    const AperturaRf apertura = AbrirArchivoRf(rutaArchivo.c_str());
    // Window creation is tried only when the file opened; the file is closed on both paths.
    if (apertura != AperturaRf::Abierto || !CrearVentanaPrincipal()) {
        AvisarArchivoInutil(rutaArchivo, apertura);
        CerrarArchivoRf();
        return kSalidaSinImagenes;
    }
    const int salida = EjecutarBucleMensajes();
    CerrarArchivoRf();
    return salida;
}

int WinMain(HINSTANCE instancia, HINSTANCE, const char*, int)
{
    Programa& p = Estado();
    p.instancia = instancia;
    // The screen size is needed before the window is created, to centre it.
    p.pantalla = {winapi::GetSystemMetrics(win::SM_CXSCREEN), winapi::GetSystemMetrics(win::SM_CYSCREEN)};
    LeerDirectorioExe();
    RegistrarControles();
    RegistrarVentanaPrincipal(instancia);
    // The picture file is looked for in the program's own folder.
    return EjecutarAbout(ConcatenarTexto(DirectorioExe(), "about.rf").Texto());
}

HWND VentanaPrincipal() { return Estado().ventana; }

// `fila` must be below kBotones.size().
HWND BotonDeFila(int fila) { return Estado().botones[static_cast<size_t>(fila)]; }

// This is nullptr before the window is created and after it is destroyed.
const DibEmpaquetado* FondoDeVentana() { return Estado().fondo ? Estado().fondo->Dib() : nullptr; }

const char* DescripcionDeVentana() { return Estado().descripcion; }

uint32_t DescripcionIdDeVentana() { return Estado().descripcionId; }

}  // namespace tesk::showcase
