/*
 * Runs the text label's window: the state block holds the text, the font face, size and weights,
 * the colours, the shadow and the background pointer. Every change that can alter the label's size
 * goes through ActualizarTexto, which rebuilds both fonts, measures the text and resizes the
 * window. Listo becomes true only when a text, a face, both fonts and a background exist. Until
 * then the label paints black and ignores the pointer. Pointer messages go first to
 * AtenderPuntero, hover is polled by a timer, and colour changes only repaint.
 */
#include "ControlTexto.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "DibujoDib.h"
#include "ProcedimientoControl.h"
#include "PunteroControl.h"
#include "platform/GdiText.h"

namespace tesk::showcase {

using namespace texto;

namespace {

// Passed to CreateFont as its character-set argument.
constexpr win::DWORD kJuegoCaracteresPorDefecto = 1;
constexpr int32_t kAlturaFuente = 10;
constexpr int32_t kDesplazamientoSombra = 2;
constexpr win::COLORREF kColorInhabilitado = 0xA4A0A0;

// A font the label made and deletes.
class FuentePropia {
public:
    FuentePropia() = default;
    ~FuentePropia() { Soltar(); }
    FuentePropia(const FuentePropia&) = delete;
    FuentePropia& operator=(const FuentePropia&) = delete;

    // Any previous font is deleted first; a failed CreateFont leaves a null handle, which
    // ActualizarTexto checks before measuring.
    void Crear(int32_t alto, int32_t peso, const std::string& cara)
    {
        Soltar();
        fuente_ = win::CreateFont(alto, 0, 0, 0, peso, 0, 0, 0, kJuegoCaracteresPorDefecto, 0, 0, 0, 0, cara.c_str());
    }
    win::HFONT Fuente() const { return fuente_; }

private:
    void Soltar()
    {
        if (fuente_) win::DeleteObject(fuente_);
        fuente_ = {};
    }

    win::HFONT fuente_;
};

// Lives in the window's user data through ProcedimientoControl, so both fonts are deleted with the
// block; Fuente stays empty until a face is set, and without one no font is made.
struct EstadoTexto : BloqueControl {
    PunteroControl Puntero{.ApretarEsEncima = false};
    const DibEmpaquetado* ImagenFondo = nullptr;
    std::string Leyenda;
    bool Sombra = false;
    std::optional<std::string> Fuente;
    int32_t AlturaFuente = kAlturaFuente;
    win::COLORREF ColorSombra = 0x000000;
    win::COLORREF ColorTexto = 0xFFFFFF;
    win::COLORREF ColorInhabilitado = kColorInhabilitado;
    int32_t DesplazamientoSombra = kDesplazamientoSombra;
    bool Listo = false;
    int32_t PesoNormal = win::FW_NORMAL;
    int32_t PesoResaltado = win::FW_BOLD;
    FuentePropia Normal;
    FuentePropia Resaltada;
};

// The previous font is selected back so the context is returned as it came.
win::SIZE Medir(win::HDC dc, win::HFONT fuente, const std::string& texto)
{
    const win::HFONT previa = win::SelectObject(dc, fuente);
    win::SIZE tamaño{};
    win::GetTextExtentPoint32(dc, texto.c_str(), static_cast<int>(texto.size()), &tamaño);
    win::SelectObject(dc, previa);
    return tamaño;
}

// The label is as large as its text in the heavier of its two fonts, plus
// the shadow's offset.
void Medir(HWND ventana, EstadoTexto& e)
{
    const win::HDC dc = winapi::GetDC(ventana);
    const win::SIZE normal = Medir(dc, e.Normal.Fuente(), e.Leyenda);
    const win::SIZE resaltada = Medir(dc, e.Resaltada.Fuente(), e.Leyenda);
    winapi::ReleaseDC(ventana, dc);
    const int32_t ancho = std::max(normal.cx, resaltada.cx);
    const int32_t alto = std::max(normal.cy, resaltada.cy);
    // For example, "Ok" measuring 14 x 12 in the normal font and 16 x 13 in the bold one gives a
    // window of 18 x 15 with the default offset of 2; a text under 2 pixels either way or no
    // background leaves Listo false and the size unchanged.
    if (ancho < 2 || alto < 2 || e.ImagenFondo == nullptr) return;
    e.Listo = true;
    AjustarTamañoVentana(ventana, ancho + e.DesplazamientoSombra, alto + e.DesplazamientoSombra);
}

// Any change of text, face, size, weights, shadow or background comes here.
void ActualizarTexto(HWND ventana, EstadoTexto& e)
{
    // Cleared first, so a failure at any later step leaves the label inactive and painted black.
    e.Listo = false;
    if (!e.Leyenda.empty() && e.Fuente) {
        e.Normal.Crear(e.AlturaFuente, e.PesoNormal, *e.Fuente);
        e.Resaltada.Crear(e.AlturaFuente, e.PesoResaltado, *e.Fuente);
        if (e.Normal.Fuente() && e.Resaltada.Fuente()) Medir(ventana, e);
    }
    // Not ready, it ignores the pointer: a press or hover must not linger.
    if (!e.Listo) {
        TerminarPulsacion(e.Puntero);
        winapi::KillTimer(ventana, kTimerSobre);
        e.Puntero.Encima = false;
    }
    Invalidar(ventana);
}

LRESULT LeerLeyenda(const EstadoTexto& e, WPARAM tamaño, LPARAM buffer)
{
    // Answers 0 only without a buffer, and 1 otherwise even when nothing is copied.
    if (buffer == 0) return 0;
    // The stored length counts the terminating zero; no text stores nothing.
    const size_t largo = e.Leyenda.empty() ? 0 : e.Leyenda.size() + 1;
    // With the text "Hola" the length is 5; a buffer of 3 receives "Hol" and no terminating zero.
    std::memcpy(reinterpret_cast<char*>(buffer), e.Leyenda.c_str(), std::min<size_t>(largo, tamaño));
    return 1;
}

// A zero-terminated text of `minimo` to `maximo` characters, or nothing.
std::optional<std::string> TextoDeMensaje(LPARAM l, size_t minimo, size_t maximo)
{
    const char* texto = reinterpret_cast<const char*>(l);
    if (texto == nullptr) return std::nullopt;
    // Reads at most maximo + 1 characters, so a longer text shows up as maximo + 1 and is refused
    // without being scanned to its end; with 199 and a 250-character text, strnlen gives 200.
    const size_t largo = strnlen(texto, maximo + 1);
    if (largo < minimo || largo > maximo) return std::nullopt;
    return std::string(texto, largo);
}

// Stores the value, rebuilds fonts and size, and always answers 1.
template <class Campo, class Valor>
LRESULT FijarYActualizar(HWND ventana, EstadoTexto& e, Campo& campo, Valor valor)
{
    campo = valor;
    ActualizarTexto(ventana, e);
    return 1;
}

// Colours change neither the fonts nor the size, so a repaint is enough.
LRESULT FijarColor(HWND ventana, win::COLORREF& campo, LPARAM l)
{
    campo = static_cast<win::COLORREF>(l);
    Invalidar(ventana);
    return 1;
}

// Where the label lies in its parent's client area.
Vector PosicionEnPadre(HWND ventana)
{
    // The screen position of the window's top-left corner, converted to the parent's client
    // coordinates; the label's piece of the background starts there.
    win::RECT r;
    winapi::GetWindowRect(ventana, &r);
    win::POINT p{r.left, r.top};
    winapi::ScreenToClient(winapi::GetParent(ventana), &p);
    return {p.x, p.y};
}

void EscribirLeyenda(win::HDC dc, const EstadoTexto& e)
{
    const PunteroControl& p = e.Puntero;
    // Sunk only while pressed with the pointer still over the label.
    const bool hundido = p.Pulsado && p.Encima;
    const int32_t d = e.DesplazamientoSombra;
    // The heavier font follows hover alone, pressed or not.
    const win::HFONT previa = win::SelectObject(dc, p.Encima ? e.Resaltada.Fuente() : e.Normal.Fuente());
    win::SetBkMode(dc, win::TRANSPARENT);
    const int largo = static_cast<int>(e.Leyenda.size());
    // The shadow goes first at (d, d) and the text over it at the origin; sunk, the shadow is left
    // out and the text itself moves to (d, d).
    if (e.Sombra && !hundido) {
        win::SetTextColor(dc, e.ColorSombra);
        win::TextOut(dc, d, d, e.Leyenda.c_str(), largo);
    }
    win::SetTextColor(dc, p.Enabled ? e.ColorTexto : e.ColorInhabilitado);
    win::TextOut(dc, hundido ? d : 0, hundido ? d : 0, e.Leyenda.c_str(), largo);
    win::SelectObject(dc, previa);
}

void Pintar(HWND ventana, const EstadoTexto& e)
{
    winapi::PAINTSTRUCT ps;
    const win::HDC dc = winapi::BeginPaint(ventana, &ps);
    // Black through PintarRect when there is no background to draw.
    if (!e.Listo) {
        PintarRect(dc, ps.rcPaint, nullptr);
    } else {
        win::RECT cliente;
        winapi::GetClientRect(ventana, &cliente);
        const Vector posicion = PosicionEnPadre(ventana);
        // The background area at the label's own place in the parent is copied under the text, so
        // the label blends into the parent's picture.
        DibujarDib(dc, 0, 0, cliente.right, cliente.bottom, e.ImagenFondo, posicion.X, posicion.Y);
        EscribirLeyenda(dc, e);
    }
    winapi::EndPaint(ventana, &ps);
}

LRESULT Atender(HWND ventana, EstadoTexto& e, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    PunteroControl& p = e.Puntero;
    // The pointer counts only when the label is enabled and ready.
    const bool activo = p.Enabled && e.Listo;
    // While pressed, the window under the pointer decides whether it is over the label.
    const auto dentro = [ventana](LPARAM) { return PunteroSobre(ventana); };
    // A message that AtenderPuntero answers ends here with its answer.
    if (const auto respuesta = AtenderPuntero(ventana, p, activo, mensaje, lParam, dentro)) return *respuesta;
    // lParam cut to 32 bits for the integer setters.
    const auto valor = static_cast<int32_t>(lParam);
    switch (mensaje) {
    case winapi::WM_TIMER:
        // Hover is polled only while no press is under way.
        if (activo && wParam == kTimerSobre && !p.Pulsado) VigilarPuntero(ventana, p);
        return 0;
    case kLeerEnabled: return e.Puntero.Enabled ? 1 : 0;
    case kFijarEnabled:
        // The text's colour and weight follow Enabled and hover.
        return FijarEnabled(ventana, e.Puntero, lParam != 0, true);
    case kLeerImagenFondo: return reinterpret_cast<LRESULT>(e.ImagenFondo);
    // The pointer itself is stored; a null one leaves the label not ready.
    case kFijarImagenFondo: return FijarYActualizar(ventana, e, e.ImagenFondo, TiraDeMensaje(lParam));
    case kLeerSombra: return e.Sombra ? 1 : 0;
    case kFijarSombra: return FijarYActualizar(ventana, e, e.Sombra, lParam != 0);
    case kLeerColorSombra: return e.ColorSombra;
    case kFijarColorSombra: return FijarColor(ventana, e.ColorSombra, lParam);
    case kLeerColorTexto: return e.ColorTexto;
    case kFijarColorTexto: return FijarColor(ventana, e.ColorTexto, lParam);
    case kLeerColorInhabilitado: return e.ColorInhabilitado;
    case kFijarColorInhabilitado: return FijarColor(ventana, e.ColorInhabilitado, lParam);
    case kLeerDesplazamientoSombra: return e.DesplazamientoSombra;
    case kFijarDesplazamientoSombra: return FijarYActualizar(ventana, e, e.DesplazamientoSombra, valor);
    case kLeerAlturaFuente: return e.AlturaFuente;
    case kFijarAlturaFuente: return FijarYActualizar(ventana, e, e.AlturaFuente, valor);
    case kLeerPesoNormal: return e.PesoNormal;
    case kFijarPesoNormal: return FijarYActualizar(ventana, e, e.PesoNormal, valor);
    case kLeerPesoResaltado: return e.PesoResaltado;
    case kFijarPesoResaltado: return FijarYActualizar(ventana, e, e.PesoResaltado, valor);
    case kLeerLeyenda: return LeerLeyenda(e, wParam, lParam);
    case kFijarLeyenda: {
        // At least one character is required, so a null or empty text returns 0 and keeps the
        // previous one.
        const auto texto = TextoDeMensaje(lParam, 1, kLargoMaximoLeyenda);
        if (!texto) return 0;
        return FijarYActualizar(ventana, e, e.Leyenda, *texto);
    }
    case kFijarFuente: {
        // Unlike the text, a face of 0 characters is accepted; a null or too long one returns 0
        // and keeps the previous face.
        const auto cara = TextoDeMensaje(lParam, 0, kLargoMaximoFuente);
        if (!cara) return 0;
        return FijarYActualizar(ventana, e, e.Fuente, cara);
    }
    case winapi::WM_PAINT:
        Pintar(ventana, e);
        return 0;
    default:
        // Any other control-range message answers 1.
        return RespuestaPorDefecto(ventana, mensaje, wParam, lParam);
    }
}

}  // namespace

// ProcedimientoControl creates and frees the EstadoTexto and hands every other message to Atender.
LRESULT TextoWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    return ProcedimientoControl<EstadoTexto>(ventana, mensaje, wParam, lParam, Atender);
}

}  // namespace tesk::showcase
