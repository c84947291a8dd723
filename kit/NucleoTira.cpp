/*
 * Holds the strip logic the check box and push button share: choosing the row to show, sizing the
 * face from the strip, hit testing and raising the owner's events. Liberar clears the event target
 * before the base lets go of the box and timer, so from then on Emitir raises nothing and Dueño
 * gives null.
 */
#include "kit/NucleoTira.h"

#include "platform/forms/PictureBox.h"

namespace tesk {

NucleoTira::NucleoTira(EventosTira& eventos, std::int16_t filasEstado)
    : eventos_(&eventos), filasEstado_(filasEstado) {}

void NucleoTira::Liberar() {
    eventos_ = nullptr;
    NucleoControl::Liberar();
}

void NucleoTira::Refrescar() {
    forms::PictureBox* cara = Caja();
    if (!cara || !imagen_) return;
    // Enabled, the state frame shifts past the disabled row when there is one: frame 1 with a
    // disabled row shows row 2, drawn from y = 2 × altoCuadro_. Disabled, row 0.
    const std::int32_t fila = enabled_ ? cuadroActual_ + filaInhabilitada_ : 0;
    MostrarEnCara(*cara, imagen_->hDC(), CrearVector(0, fila * altoCuadro_), CrearVector(anchoCuadro_, altoCuadro_));
}

bool NucleoTira::CambiarEnabled(bool valor) {
    if (valor == enabled_) return false;
    enabled_ = valor;
    Refrescar();
    return true;
}

void NucleoTira::Dimensionar(bool ancho) {
    if (!imagen_) return;
    const forms::Picture& tira = imagen_->Picture();
    const float filas = float(filasEstado_ + filaInhabilitada_);
    // Example: a 90-pixel strip with 2 state rows and a disabled row gives 30; 100 over 3 rows
    // gives 33.33, which rounds to 33.
    altoCuadro_ = Redondear(float(tira.Height()) / filas);
    if (ancho) anchoCuadro_ = tira.Width();
    forms::PictureBox* cara = Caja();
    if (!cara) return;
    if (ancho) cara->Width(anchoCuadro_);
    cara->Height(altoCuadro_);
}

bool NucleoTira::PuntoDentro(Vector punto) const {
    return PuntoEnRectangulo(punto, VectorCero(), CrearVector(anchoCuadro_, altoCuadro_));
}

bool NucleoTira::PunteroDentro() const {
    const std::optional<Vector> puntero = Puntero();
    return puntero && PuntoDentro(*puntero);
}

// Both overloads check eventos_, which is null after Liberar.
void NucleoTira::Emitir(platform::Event<> EventosTira::*evento) const {
    if (eventos_) (eventos_->*evento).Raise();
}

void NucleoTira::Emitir(EventoRaton EventosTira::*evento, const Raton& raton) const {
    if (eventos_) (eventos_->*evento).Raise(raton.Button, raton.Shift, raton.Punto.X, raton.Punto.Y);
}

} // namespace tesk
