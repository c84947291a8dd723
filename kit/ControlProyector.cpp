/*
 * Turns a picture box into an animated button. Face mouse events and both timer ticks reach the
 * handlers through SiSigue. The handlers track the pointer and press, then raise the control's
 * events through Avisar, which reports whether the control survived them. Each sequencer tick runs
 * Secuenciar: manual mode asks the owner for the frame, automatic mode steps Intro, Bucle and
 * Final over the script's three lists, with indice_ and reversa_ as the cursor. The leave poll
 * catches the pointer leaving when no move event arrives. Every frame change goes through
 * MostrarCuadro, which checks the frame and redraws with Refrescar.
 */
#include "kit/ControlProyector.h"

#include "platform/Window.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tesk {

namespace {

constexpr const char* kSoloManual =
    "zrproyector:Cuadro: no se puede cambiar el cuadro en metodo de proyección automatico";
constexpr const char* kValorInvalido = "valor invalido";
constexpr std::int32_t kMayorCuadro = 255;
constexpr std::int32_t kMaximoCuadros = 32767;

// Runs `accion` for an event of a bound object, unless the control is gone
// or no longer bound to that object.
template <class Objeto, class Accion>
void SiSigue(const std::weak_ptr<bool>& vivo, Objeto* const& ligado, Objeto* objeto, Accion&& accion) {
    const std::shared_ptr<bool> sigue = vivo.lock();
    // ligado is the member pointer read at event time, so after a rebinding the old face's or
    // timer's handlers do nothing; the liveness flag is checked before this is touched.
    if (sigue && *sigue && ligado == objeto) accion();
}

} // namespace

// What an automatic step did: whether it ends the tick (the sequencer is not
// stopped then), and whether the item it showed asks for a notification.
struct ControlProyector::PasoAutomatico {
    bool terminar = false;
    bool notificar = false;
};

ControlProyector::ControlProyector() = default;

// The flag is cleared, not released, so copies held by Avisar calls still running see the control
// is gone.
ControlProyector::~ControlProyector() { *vivo_ = false; }

template <class... Parametros, class... Argumentos>
bool ControlProyector::Avisar(platform::Event<Parametros...>& evento, Argumentos&&... argumentos) {
    // The local copy keeps the flag alive while a handler destroys the control; afterwards only
    // the copy is read.
    const std::shared_ptr<bool> vivo = vivo_;
    evento.Raise(std::forward<Argumentos>(argumentos)...);
    return *vivo;
}

void ControlProyector::Destino(forms::PictureBox& Dest) {
    userControl_ = &Dest;
    const std::weak_ptr<bool> vivo = vivo_;
    Dest.MouseDown.Connect([this, vivo, cara = &Dest](int button, int shift, float x, float y) {
        SiSigue(vivo, userControl_, cara, [&] { AlPresionar(button, shift, x, y); });
    });
    Dest.MouseMove.Connect([this, vivo, cara = &Dest](int button, int shift, float x, float y) {
        SiSigue(vivo, userControl_, cara, [&] { AlMover(button, shift, x, y); });
    });
    Dest.MouseUp.Connect([this, vivo, cara = &Dest](int button, int shift, float x, float y) {
        SiSigue(vivo, userControl_, cara, [&] { AlSoltar(button, shift, x, y); });
    });
}

void ControlProyector::DeclararTimers(forms::Timer& PrimerTimer, forms::Timer& SegundoTimer) {
    timer1_ = &PrimerTimer;
    timer2_ = &SegundoTimer;
    const std::weak_ptr<bool> vivo = vivo_;
    PrimerTimer.Tick.Connect(
        [this, vivo, timer = &PrimerTimer] { SiSigue(vivo, timer1_, timer, [&] { Secuenciar(); }); });
    SegundoTimer.Tick.Connect(
        [this, vivo, timer = &SegundoTimer] { SiSigue(vivo, timer2_, timer, [&] { VigilarSalida(); }); });
}

void ControlProyector::CargarImagen(forms::PictureBox& NuevaImagen) {
    picture1_ = &NuevaImagen;
    AjustarTamCuadro();
    Activar(timer2_, true);
}

void ControlProyector::AjustarTamCuadro() {
    if (!picture1_) return;
    const forms::Picture& tira = picture1_->Picture();
    // Integer sizes truncate: a 250x100 strip in 3 columns and 2 rows gives 83x50 frames.
    tamCuadro_ = CrearVector(tira.Width() / columnas_, tira.Height() / filas_);
    if (!userControl_) return;
    userControl_->Width(tamCuadro_.X);
    userControl_->Height(tamCuadro_.Y);
}

void ControlProyector::Refrescar() {
    if (!picture1_ || !userControl_) return;
    // Enabled shows cuadro_; disabled shows frame 0 with CuadroInhabilitado, else the script's
    // first item, the rest frame.
    const std::int16_t cuadro = enabled_ ? cuadro_ : cuadroInhabilitado_ ? 0 : guion_.PrimerElemento().Cuadro;
    MostrarEnCara(*userControl_, picture1_->hDC(), PosicionCuadro(tamCuadro_, cuadro, columnas_, false), tamCuadro_);
}

bool ControlProyector::CuadroValido(std::int32_t n) const {
    // Example: 2 rows by 3 columns allow frames 0 to 5; 300 is refused even on a larger grid.
    return n >= 0 && n <= kMayorCuadro && n < std::int32_t(filas_) * columnas_;
}

bool ControlProyector::GuionMostrable() const {
    for (const auto* lista : {&guion_.Iniciales(), &guion_.Intermedios(), &guion_.Finales()})
        for (const ElementoGuion& elemento : *lista)
            if (!CuadroValido(elemento.Cuadro)) return false;
    return true;
}

bool ControlProyector::MostrarCuadro(std::int16_t n) {
    if (!CuadroValido(n)) return false;
    cuadro_ = n;
    Refrescar();
    return true;
}

void ControlProyector::Enabled(bool vNewValue) {
    if (vNewValue == enabled_) return;
    enabled_ = vNewValue;
    if (enabled_) {
        cuadro_ = guion_.PrimerElemento().Cuadro;
    } else {
        presionado_ = false;
        ratonAdentro_ = false;
        estado_ = 0;
        Activar(timer1_, false);
    }
    Refrescar();
}

void ControlProyector::CuadroInhabilitado(bool vNewValue) {
    cuadroInhabilitado_ = vNewValue;
    Refrescar();
}

void ControlProyector::MetodoProyección(std::int32_t vNewValue) {
    if (vNewValue == metodoProyeccion_) return;
    estado_ = 0;
    metodoProyeccion_ = vNewValue;
    // Switching to automatic shows the rest frame at once.
    if (vNewValue == 0 && !MostrarCuadro(guion_.PrimerElemento().Cuadro)) forms::MsgBox(kCuadroInvalido);
}

void ControlProyector::Estado(std::int32_t vNewValue) {
    // Accepted in every mode except automatic (0).
    if (metodoProyeccion_ == 0) return;
    estado_ = vNewValue;
    indice_ = 0;
    Refrescar();
    Activar(timer1_, vNewValue != 0);
}

void ControlProyector::Secuencia(const std::string& vNewValue) {
    // A non-zero result is a refusal code, turned into its message; nothing is changed then.
    if (const int fallo = guion_.ValidarSecuencia(vNewValue)) {
        forms::MsgBox(SecuenciaCuadros::Mensaje(fallo));
        return;
    }
    indice_ = 0;
    reversa_ = false;
    // Clearing the script stops automatic playback; in other modes the frame stays.
    if (guion_.Secuencia().empty()) return DetenerGuion();
    MostrarCuadro(guion_.PrimerElemento().Cuadro);
    if (!GuionMostrable()) forms::MsgBox(kCuadroInvalido);
}

// An automatic run without a script stops at once, on its rest frame.
void ControlProyector::DetenerGuion() {
    if (metodoProyeccion_ != 0) return;
    estado_ = 0;
    restaurarPrimero_ = false;
    Activar(timer1_, false);
    MostrarCuadro(guion_.PrimerElemento().Cuadro);
}

void ControlProyector::Cuadro(std::int16_t vNewValue) {
    if (metodoProyeccion_ != 1)
        forms::MsgBox(kSoloManual);
    else if (!MostrarCuadro(vNewValue))
        forms::MsgBox(kCuadroInvalido);
}

void ControlProyector::Filas(std::int16_t vNewValue) { Dividir(vNewValue, columnas_); }

void ControlProyector::Columnas(std::int16_t vNewValue) { Dividir(filas_, vNewValue); }

// The frame count is 16-bit: a strip of more than 32767 frames is refused
// like a count below 1.
void ControlProyector::Dividir(std::int16_t filas, std::int16_t columnas) {
    // The product is taken in 32 bits: 200 by 200 gives 40000, which is refused rather than
    // wrapping in 16 bits.
    if (filas < 1 || columnas < 1 || std::int32_t(filas) * columnas > kMaximoCuadros) {
        forms::MsgBox(kValorInvalido);
        return;
    }
    filas_ = filas;
    columnas_ = columnas;
    AjustarTamCuadro();
}

std::int16_t ControlProyector::Interval() const {
    if (!timer1_) return 0;
    using Limites = std::numeric_limits<std::int16_t>;
    return std::int16_t(std::clamp<int>(timer1_->Interval(), Limites::min(), Limites::max()));
}

void ControlProyector::Interval(std::int32_t vNewValue) {
    if (timer1_) timer1_->Interval(vNewValue);
}

void ControlProyector::Activar(forms::Timer* timer, bool valor) {
    if (timer) timer->Enabled(valor);
}

bool ControlProyector::DentroDelCuadro(Vector punto) const {
    return PuntoEnRectangulo(punto, VectorCero(), tamCuadro_);
}

bool ControlProyector::PunteroDentro() const {
    const std::optional<Vector> puntero = userControl_ ? PunteroEn(*userControl_) : std::nullopt;
    return puntero && DentroDelCuadro(*puntero);
}

void ControlProyector::AlPresionar(int button, int shift, float x, float y) {
    if (!enabled_) return;
    presionado_ = true;
    std::int16_t boton = std::int16_t(button), tecla = std::int16_t(shift);
    Avisar(MouseDown, boton, tecla, Redondear(x), Redondear(y));
}

void ControlProyector::AlMover(int button, int shift, float x, float y) {
    std::int16_t boton = std::int16_t(button), tecla = std::int16_t(shift);
    const Vector punto = CrearVector(Redondear(x), Redondear(y));
    // MouseMove is raised even while disabled; hover tracking only runs when enabled and the
    // control survived.
    if (!Avisar(MouseMove, boton, tecla, punto.X, punto.Y) || !enabled_) return;
    const bool dentro = DentroDelCuadro(punto);
    if (!dentro && ratonAdentro_) {
        ratonAdentro_ = false;
        Avisar(MouseOut);
    } else if (dentro && !ratonAdentro_) {
        // ratonAdentro_ is set only after MouseIn survives. Entering starts the sequencer, so
        // automatic playback begins next tick. It also starts the leave poll, which does not watch
        // while a button is held.
        if (!Avisar(MouseIn)) return;
        ratonAdentro_ = true;
        Activar(timer1_, true);
        vigilar_ = !presionado_;
        Activar(timer2_, true);
    }
}

void ControlProyector::AlSoltar(int button, int shift, float x, float y) {
    const Vector punto = CrearVector(Redondear(x), Redondear(y));
    bool clic = false;
    if (enabled_) {
        const bool dentro = DentroDelCuadro(punto);
        // A release outside forgets the pointer without raising MouseOut.
        vigilar_ = dentro;
        if (dentro)
            Activar(timer2_, true);
        else
            ratonAdentro_ = false;
        clic = presionado_ && dentro;
        presionado_ = false;
    }
    std::int16_t boton = std::int16_t(button), tecla = std::int16_t(shift);
    // Click needs the control to survive MouseUp.
    if (Avisar(MouseUp, boton, tecla, punto.X, punto.Y) && clic) Avisar(Click);
}

void ControlProyector::VigilarSalida() {
    // While a button is held the poll stops watching, so it turns itself off below.
    if (presionado_) vigilar_ = false;
    if (vigilar_ && !PunteroDentro()) {
        vigilar_ = false;
        ratonAdentro_ = false;
        // If the MouseOut handler destroyed the control, timer2_ must not be touched.
        if (!Avisar(MouseOut)) return;
    }
    if (!vigilar_) Activar(timer2_, false);
}

void ControlProyector::Secuenciar() {
    // Set when a loop ends without an outro, so this tick shows the rest frame.
    if (restaurarPrimero_) {
        restaurarPrimero_ = false;
        if (MostrarReposo().notificar && !Avisar(Notificación)) return;
    }
    // Pointer over an idle automatic button with a script: the intro starts from its first item.
    if (ratonAdentro_ && estado_ == 0 && metodoProyeccion_ == 0 && !guion_.Secuencia().empty()) {
        estado_ = 1;
        indice_ = 0;
    }
    if (estado_ > 0 && metodoProyeccion_ == 1 && timerEnabled_) {
        std::int16_t cuadro = cuadro_;
        // The handler may change the frame and estado_; a frame it leaves that cannot be shown is
        // passed over without a message.
        if (Avisar(Timer, cuadro, estado_, ratonAdentro_)) MostrarCuadro(cuadro);
        return;
    }
    PasoAutomatico paso;
    if (!guion_.Secuencia().empty() && metodoProyeccion_ == 0) {
        switch (estado_) {
        case 1: paso = Intro(); break;
        case 2: paso = Bucle(); break;
        case 3: paso = Final(); break;
        default: break;
        }
    }
    // The sequencer stops only when idle with no rest frame pending; a step that ended the tick
    // keeps it running for one more.
    if (!paso.terminar && estado_ == 0 && !restaurarPrimero_) Activar(timer1_, false);
    if (paso.notificar) Avisar(Notificación);
}

ControlProyector::PasoAutomatico ControlProyector::MostrarElemento(ElementoGuion elemento) {
    // An item notifies only if its frame could be shown.
    return {false, MostrarCuadro(elemento.Cuadro) && elemento.Notificar};
}

ControlProyector::PasoAutomatico ControlProyector::MostrarReposo() { return MostrarElemento(guion_.PrimerElemento()); }

ControlProyector::PasoAutomatico ControlProyector::Intro() {
    const auto& iniciales = guion_.Iniciales();
    // Example: three intro items are shown on three ticks, indice_ going 1, 2, 3; the fourth tick
    // moves on.
    if (indice_ < iniciales.size()) return MostrarElemento(iniciales[indice_++]);
    indice_ = 0;
    if (!guion_.Intermedios().empty()) {
        estado_ = 2;
        reversa_ = false;
        // The loop's first item is shown in the same tick the intro ends, so no tick is empty.
        return Bucle();
    }
    // Without a loop the list starts again while the pointer stays: its first
    // item is the rest frame shown now.
    if (ratonAdentro_)
        indice_ = 1;
    else
        estado_ = 0;
    PasoAutomatico paso = MostrarReposo();
    paso.terminar = true;
    return paso;
}

// A back-and-forth loop looks for its end only when it is back at its first
// item; the item shown in the tick that ends a loop notifies nothing.
ControlProyector::PasoAutomatico ControlProyector::Bucle() {
    const auto& bucle = guion_.Intermedios();
    if (bucle.empty()) return TerminarBucle(); // a script without a loop was set meanwhile
    const PasoAutomatico paso = MostrarElemento(bucle[indice_]);
    bool fin = false;
    // With bounce, a loop a, b, c plays a b c b a and repeats while the pointer stays.
    if (indice_ == bucle.size() - 1) {
        if (guion_.Rebote()) {
            reversa_ = true;
            --indice_;
        } else {
            indice_ = 0;
            // Without bounce the loop can only end when it wraps to its start, and only once the
            // pointer has left.
            fin = !ratonAdentro_;
        }
    } else if (indice_ == 0 && reversa_) {
        if (ratonAdentro_) {
            reversa_ = false;
            indice_ = 1;
        } else {
            fin = true;
        }
    } else if (reversa_) {
        --indice_;
    } else {
        ++indice_;
    }
    return fin ? TerminarBucle() : paso;
}

ControlProyector::PasoAutomatico ControlProyector::TerminarBucle() {
    // With an outro the next tick plays it; without one the next tick shows the rest frame.
    if (!guion_.Finales().empty()) {
        estado_ = 3;
    } else {
        restaurarPrimero_ = true;
        estado_ = 0;
    }
    return {true, false};
}

// The rest frame that ends the outro notifies once, like any item shown.
ControlProyector::PasoAutomatico ControlProyector::Final() {
    const auto& finales = guion_.Finales();
    if (indice_ < finales.size()) return MostrarElemento(finales[indice_++]);
    indice_ = 0;
    // The pointer came back during the outro: nothing is shown now and the intro restarts next
    // tick.
    if (ratonAdentro_) {
        estado_ = 1;
        return {};
    }
    estado_ = 0;
    // Estado 0 with terminar false lets Secuenciar stop the sequencer after this tick.
    return MostrarReposo();
}

} // namespace tesk
