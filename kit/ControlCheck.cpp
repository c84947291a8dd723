/*
 * The check box's behaviour lives in the private Nucleo, built on NucleoTira with four frame rows.
 * ControlCheck owns it through a shared_ptr, forwards each public member to it and calls Liberar
 * on destruction. Nucleo keeps the checked state in marcado_ and draws every frame through
 * MostrarCuadro, which adds 2 to the base row when the state, optionally inverted, is checked. A
 * press shows the inverted normal frame as a preview. A release inside toggles marcado_ and raises
 * Change, and AlTick drops the hover frame once the pointer has gone.
 */
#include "kit/ControlCheck.h"

namespace tesk {

class ControlCheck::Nucleo final : public NucleoTira {
public:
    explicit Nucleo(ControlCheck& control) : NucleoTira(control, 4) {}

    void CargarImagen(forms::PictureBox& imagen) {
        Imagen(imagen);
        Dimensionar(true);
        MostrarCuadroNormal(false, true);
    }

    using NucleoTira::Enabled;
    void Enabled(bool valor) {
        // Acts only when CambiarEnabled returns true and the box is being disabled: a held press
        // is dropped and Sondeo(false) is called. Enabling changes nothing more here.
        if (!CambiarEnabled(valor) || valor) return;
        presionado_ = false;
        Sondeo(false);
    }

    std::int16_t Estado() const { return marcado_ ? 1 : 0; }

    void Estado(std::int16_t valor) {
        // Any value but 1 unchecks. An unchanged state returns early and keeps a held press, and
        // no Change is raised either way.
        const bool marcado = valor == 1;
        if (marcado == marcado_) return;
        marcado_ = marcado;
        presionado_ = false;
        MostrarCuadroNormal(false, true);
    }

    using NucleoTira::CuadroInhabilitado;
    void CuadroInhabilitado(bool valor) {
        FilaInhabilitada(valor);
        Dimensionar(true);
        MostrarCuadroNormal(false, true);
    }

private:
    void AlPresionar(const Raton& raton) override {
        if (!Enabled() || !ImagenCargada()) return;
        presionado_ = true;
        MostrarCuadroNormal(true, false);
        Emitir(&EventosTira::MouseDown, raton);
    }

    void AlMover(const Raton& raton) override {
        if (presionado_) {
            // While pressed, a pointer inside shows the inverted (previewed) normal frame and one
            // outside shows the real state. MouseIn or MouseOut is emitted only when the frame
            // actually changed.
            const bool dentro = PuntoDentro(raton.Punto);
            if (MostrarCuadroNormal(dentro, false)) Emitir(dentro ? &EventosTira::MouseIn : &EventosTira::MouseOut);
        } else if (Enabled()) {
            if (MostrarCuadroResaltado(false, false)) Emitir(&EventosTira::MouseIn);
            siguiendo_ = true;
            Sondeo(true);
        }
        Emitir(&EventosTira::MouseMove, raton);
    }

    void AlSoltar(const Raton& raton) override {
        if (!Enabled() || !ImagenCargada() || !presionado_) return;
        presionado_ = false;
        // A release outside the face, or one CajaAtiende refuses, leaves marcado_ as it was.
        // Without an owner the box still toggles but raises no Change.
        if (PuntoDentro(raton.Punto) && CajaAtiende()) {
            marcado_ = !marcado_;
            if (ControlCheck* control = Dueño<ControlCheck>()) control->Change.Raise(Estado());
            MostrarCuadroResaltado(false, true);
        } else {
            MostrarCuadroNormal(false, true);
        }
        Emitir(&EventosTira::MouseUp, raton);
    }

    void AlTick() override {
        if (!siguiendo_ || PunteroDentro()) return;
        siguiendo_ = false;
        Sondeo(false);
        if (MostrarCuadroNormal(false, false)) Emitir(&EventosTira::MouseOut);
    }

    // The checked frame (base + 2) when exactly one of the state and
    // `invertir` says checked; redrawn only when forced or changed.
    bool MostrarCuadro(std::int16_t base, bool invertir, bool forzar) {
        // For an unchecked box being pressed, base 0 with invertir true gives 0 + 2 = 2. After the
        // release toggles it, base 1 without inversion gives 1 + 2 = 3.
        const std::int16_t cuadro = std::int16_t(marcado_ != invertir ? base + 2 : base);
        if (!forzar && cuadro == cuadroActual_) return false;
        cuadroActual_ = cuadro;
        Refrescar();
        return true;
    }
    bool MostrarCuadroNormal(bool invertir, bool forzar) { return MostrarCuadro(0, invertir, forzar); }
    bool MostrarCuadroResaltado(bool invertir, bool forzar) { return MostrarCuadro(1, invertir, forzar); }

    bool marcado_ = false;
};

ControlCheck::ControlCheck() : nucleo_(std::make_shared<Nucleo>(*this)) {}

ControlCheck::~ControlCheck() { nucleo_->Liberar(); }

void ControlCheck::CargarImagen(forms::PictureBox& vNewValue) { nucleo_->CargarImagen(vNewValue); }
bool ControlCheck::Enabled() const { return nucleo_->Enabled(); }
void ControlCheck::Enabled(bool BotHabilitado) { nucleo_->Enabled(BotHabilitado); }
void ControlCheck::Refrescar() { nucleo_->Refrescar(); }
std::int16_t ControlCheck::Estado() const { return nucleo_->Estado(); }
void ControlCheck::Estado(std::int16_t vNewValue) { nucleo_->Estado(vNewValue); }
bool ControlCheck::CuadroInhabilitado() const { return nucleo_->CuadroInhabilitado(); }
void ControlCheck::CuadroInhabilitado(bool vNewValue) { nucleo_->CuadroInhabilitado(vNewValue); }
void ControlCheck::DeclararTimer(forms::Timer& Objeto) { nucleo_->EscucharTimer(Objeto); }
void ControlCheck::Destino(forms::PictureBox& Objeto) { nucleo_->EscucharRaton(Objeto); }

} // namespace tesk
