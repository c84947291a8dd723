/*
 * The modal new-game dialog: one check control per team and per computer option, plus Accept and
 * Cancel buttons, each drawn through a picture box, a strip and a timer bound by Vincular.
 * Form_Load loads the language pictures and texts, creates the controls with their sounds and
 * handlers, and starts with the computer boxes and Accept disabled; seleccion_ reacts to team
 * changes, and the accessors at the end expose the boxes' states and enabling. Accept copies
 * seleccion_.Tipos into the caller's TipoJugador; either button unloads the form, and the unload
 * frees the controls and sets the caller's PausaAutomatica.
 */
#include "game/Nuevo.h"

#include "game/PartesVentanas.h"
#include "kit/Manejo_de_Texto.h"
#include "kit/media/Sonido_WAVE.h"
#include "platform/WinTypes.h"

namespace tesk {

namespace {

constexpr int kTextoTitulo = 40;
constexpr int kTextoCaption = 43;
constexpr int kBitmapAceptar = 504;
constexpr int kBitmapCancelar = 505;
constexpr int kSonidoEncima = 3;
constexpr int kSonidoClic = 4;

forms::Picture DiseñoNuevo(const char* control) { return Diseño("Nuevo", control); }

// The fixed sound is loaded and played at once.
void Sonar(int fijo) {
    CargarSonido(fijo);
    ReproducirSonido(false);
}

void PrepararCara(forms::PictureBox& cara, forms::PictureBox& tira, const char* dibujo) {
    cara.BackColor(win::RGB(255, 255, 255));
    cara.AutoRedraw(true);
    PrepararTira(tira, DiseñoNuevo(dibujo));
}

void PrepararTitulo(forms::Label& titulo, win::COLORREF color) {
    titulo.Transparent(true);
    titulo.ForeColor(color);
    titulo.Font({"Comic Sans MS", 26.25, true});
    titulo.AutoSize(true);
}

} // namespace

// References to the caller's state: written on Accept and on unload.
Nuevo::Nuevo(std::uint8_t idioma, std::array<int, kJugadores + 1>& TipoJugador, bool& PausaAutomatica)
    : forms::Form(450, 299, forms::BorderStyle::FixedDialog), idioma_(idioma), TipoJugador_(TipoJugador),
      PausaAutomatica_(PausaAutomatica) {
    PrepararDiseño();
    LoadEvent.Connect([this] { Form_Load(); });
    UnloadEvent.Connect([this] { Form_Unload(); });
}

void Nuevo::PrepararDiseño() {
    StartUpPosition(forms::StartUpPosition::CenterScreen);
    ShowInTaskbar(false);
    Icon(DiseñoNuevo("Icon"));
    Picture1.Picture(DiseñoNuevo("Picture1"));
    PrepararTitulo(Label1, win::RGB(0, 128, 0));
    PrepararTitulo(Label2, win::RGB(0, 0, 0));
    for (const auto* casillas : {&equipos_, &computadoras_})
        for (const Casilla& c : *casillas) PrepararCara(c.cara, c.tira, c.dibujo);
    PrepararCara(BotAceptar, ImgAceptar, "ImgAceptar");
    PrepararCara(BotCancelar, ImgCancelar, "ImgCancelar");
}

void Nuevo::Form_Load() {
    NuevoAceptado_ = false;
    // Language pictures follow 504 + 10 x language: language 2 uses 524 and 525.
    ImgAceptar.Picture(forms::LoadResPicture(kBitmapAceptar + 10 * idioma_));
    ImgCancelar.Picture(forms::LoadResPicture(kBitmapCancelar + 10 * idioma_));
    PonerTitulos();
    Caption(Texto(kTextoCaption));
    CrearObjetos();
    ConfigurarObjetos();
    // Runs after ConfigurarObjetos has disabled Accept, so the state the selection implies wins.
    seleccion_.ActualizarAceptar();
}

// The title in the middle of the backdrop, its shadow 3 pixels right of it
// (and 3 lower, by design).
void Nuevo::PonerTitulos() {
    const float ancho = static_cast<float>(Picture1.Width());
    Label1.Caption(Texto(kTextoTitulo));
    Label1.Left((ancho - Label1.Width()) / 2);
    Label2.Caption(Texto(kTextoTitulo));
    Label2.Left((ancho - Label2.Width()) / 2 + 3);
}

void Nuevo::CrearObjetos() {
    for (int t = 1; t <= kJugadores; ++t) {
        std::unique_ptr<ControlCheck>& equipo = equipos_[t - 1].control;
        equipo = std::make_unique<ControlCheck>();
        // t is captured by value, so each handler reports its own team, 1 to kJugadores.
        equipo->Change.Connect([this, t](std::int16_t NuevoEstado) {
            Sonar(kSonidoClic);
            seleccion_.CambioEquipo(t, NuevoEstado);
        });
        equipo->MouseIn.Connect([] { Sonar(kSonidoEncima); });
    }
    for (const Casilla& computadora : computadoras_) {
        computadora.control = std::make_unique<ControlCheck>();
        // Computer boxes only sound on change; seleccion_.Tipos gives the types on Accept.
        computadora.control->Change.Connect([](std::int16_t) { Sonar(kSonidoClic); });
        computadora.control->MouseIn.Connect([] { Sonar(kSonidoEncima); });
    }
    ComAceptar = std::make_unique<ControlCommand>();
    ComAceptar->Click.Connect([this] { ComAceptar_Click(); });
    ComAceptar->MouseIn.Connect([] { Sonar(kSonidoEncima); });
    ComCancelar = std::make_unique<ControlCommand>();
    ComCancelar->Click.Connect([this] { ComCancelar_Click(); });
    ComCancelar->MouseIn.Connect([] { Sonar(kSonidoEncima); });
}

void Nuevo::ConfigurarObjetos() {
    for (const auto* casillas : {&equipos_, &computadoras_})
        for (const Casilla& c : *casillas) Vincular(*c.control, c.cara, c.timer, c.tira);
    Vincular(*ComAceptar, BotAceptar, TimAceptar, ImgAceptar);
    Vincular(*ComCancelar, BotCancelar, TimCancelar, ImgCancelar);
    for (const Casilla& computadora : computadoras_) {
        // The computer boxes and Accept start disabled.
        computadora.control->CuadroInhabilitado(true);
        computadora.control->Enabled(false);
    }
    ComAceptar->CuadroInhabilitado(true);
    ComAceptar->Enabled(false);
}

void Nuevo::Form_Unload() {
    for (const auto* casillas : {&equipos_, &computadoras_})
        for (const Casilla& c : *casillas) c.control.reset();
    ComAceptar.reset();
    ComCancelar.reset();
    // Set on every close, accepted or cancelled.
    PausaAutomatica_ = true;
}

void Nuevo::ComAceptar_Click() {
    Sonar(kSonidoClic);
    const auto tipos = seleccion_.Tipos();
    // Index 0 of TipoJugador is skipped; teams 1 to kJugadores are copied.
    for (int t = 1; t <= kJugadores; ++t) TipoJugador_[t] = tipos[t];
    // Set before Unload, so the caller reads it once Show returns.
    NuevoAceptado_ = true;
    Unload();
}

void Nuevo::ComCancelar_Click() {
    Sonar(kSonidoClic);
    Unload();
}

std::int16_t Nuevo::EstadoEquipo(int equipo) const { return Equipo(equipo).Estado(); }
void Nuevo::EstadoEquipo(int equipo, std::int16_t estado) { Equipo(equipo).Estado(estado); }
std::int16_t Nuevo::EstadoComputadora(int equipo) const { return Computadora(equipo).Estado(); }
void Nuevo::EstadoComputadora(int equipo, std::int16_t estado) { Computadora(equipo).Estado(estado); }
void Nuevo::ComputadoraHabilitada(int equipo, bool habilitada) { Computadora(equipo).Enabled(habilitada); }
void Nuevo::AceptarHabilitado(bool habilitado) { ComAceptar->Enabled(habilitado); }

} // namespace tesk
