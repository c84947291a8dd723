/*
 * The push button's behaviour lives in the private Nucleo, built on NucleoTira with three frame
 * rows. ControlCommand forwards each public member to it through a shared_ptr and calls Liberar on
 * destruction. Nucleo moves cuadroActual_ among the three frame numbers below and calls Refrescar
 * after each change. A press shows kPresionado and dragging off shows kResaltado. A release inside
 * shows kResaltado, starts the poll and raises Click before MouseUp, and AlTick returns to kNormal
 * once the pointer has left.
 */
#include "kit/ControlCommand.h"

namespace tesk {

namespace {

constexpr std::int16_t kNormal = 0;
constexpr std::int16_t kResaltado = 1;
constexpr std::int16_t kPresionado = 2;

} // namespace

class ControlCommand::Nucleo final : public NucleoTira {
public:
    explicit Nucleo(ControlCommand& control) : NucleoTira(control, 3) {}

    void CargarImagen(forms::PictureBox& imagen) {
        Imagen(imagen);
        Dimensionar(true);
        cuadroActual_ = kNormal;
        Refrescar();
    }

    using NucleoTira::CuadroInhabilitado;
    void CuadroInhabilitado(bool valor) {
        FilaInhabilitada(valor);
        Dimensionar(false);
        Refrescar();
    }

    using NucleoTira::Enabled;
    void Enabled(bool valor) {
        // Only a change to disabled while a press is held goes past this line.
        if (!CambiarEnabled(valor) || valor || !presionado_) return;
        // A press the button can no longer finish is forgotten.
        presionado_ = false;
        cuadroActual_ = kNormal;
    }

private:
    void AlPresionar(const Raton& raton) override {
        if (!Enabled() || !ImagenCargada()) return;
        presionado_ = true;
        cuadroActual_ = kPresionado;
        Refrescar();
        Emitir(&EventosTira::MouseDown, raton);
    }

    void AlMover(const Raton& raton) override {
        if (presionado_) {
            const bool dentro = PuntoDentro(raton.Punto);
            // Frames change only when the pointer crosses the face's edge, so repeated moves on
            // one side redraw nothing and emit no extra MouseIn or MouseOut.
            if (dentro && cuadroActual_ == kResaltado) {
                cuadroActual_ = kPresionado;
                Refrescar();
                Emitir(&EventosTira::MouseIn);
            } else if (!dentro && cuadroActual_ == kPresionado) {
                cuadroActual_ = kResaltado;
                Emitir(&EventosTira::MouseOut);
                Refrescar();
            }
        } else if (Enabled() && cuadroActual_ == kNormal) {
            // This is reached only from kNormal, so MouseIn is emitted once per entry, and the
            // hover poll starts here.
            Emitir(&EventosTira::MouseIn);
            cuadroActual_ = kResaltado;
            Refrescar();
            EmpezarSondeo();
        }
        Emitir(&EventosTira::MouseMove, raton);
    }

    void AlSoltar(const Raton& raton) override {
        if (!Enabled() || !ImagenCargada() || !presionado_) return;
        presionado_ = false;
        // A release counts only inside the face and when CajaAtiende agrees. Click follows the
        // redraw and is raised only then, and only if the owner is found.
        const bool dentro = PuntoDentro(raton.Punto) && CajaAtiende();
        if (dentro) {
            cuadroActual_ = kResaltado;
            EmpezarSondeo();
        } else {
            cuadroActual_ = kNormal;
        }
        Refrescar();
        if (ControlCommand* control = Dueño<ControlCommand>(); control && dentro) control->Click.Raise();
        Emitir(&EventosTira::MouseUp, raton);
    }

    void AlTick() override {
        // A held press stops hover tracking. Sondeo(siguiendo_) at the end then keeps or stops the
        // poll on each tick, and a release inside restarts it through EmpezarSondeo.
        if (presionado_) siguiendo_ = false;
        if (siguiendo_ && !PunteroDentro()) {
            siguiendo_ = false;
            cuadroActual_ = kNormal;
            Emitir(&EventosTira::MouseOut);
            Refrescar();
        }
        Sondeo(siguiendo_);
    }

    void EmpezarSondeo() {
        siguiendo_ = true;
        Sondeo(true);
    }
};

ControlCommand::ControlCommand() : nucleo_(std::make_shared<Nucleo>(*this)) {}

ControlCommand::~ControlCommand() { nucleo_->Liberar(); }

void ControlCommand::CargarImagen(forms::PictureBox& vNewValue) { nucleo_->CargarImagen(vNewValue); }
bool ControlCommand::CuadroInhabilitado() const { return nucleo_->CuadroInhabilitado(); }
void ControlCommand::CuadroInhabilitado(bool vNewValue) { nucleo_->CuadroInhabilitado(vNewValue); }
bool ControlCommand::Enabled() const { return nucleo_->Enabled(); }
void ControlCommand::Enabled(bool BotHabilitado) { nucleo_->Enabled(BotHabilitado); }
void ControlCommand::Refrescar() { nucleo_->Refrescar(); }
void ControlCommand::Destino(forms::PictureBox& Objeto) { nucleo_->EscucharRaton(Objeto); }
void ControlCommand::DeclararTimer(forms::Timer& Objeto) { nucleo_->EscucharTimer(Objeto); }

} // namespace tesk
