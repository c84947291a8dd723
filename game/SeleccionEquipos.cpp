/*
 * Applies the seating rules to the dialog's boxes through CasillasEquipos. Each toggle updates OK
 * and the team's computer box, and keeps the two most recent checked teams, dropping the older one
 * when a third is checked. Tipos reads the boxes back as seats.
 */
#include "game/SeleccionEquipos.h"

namespace tesk {

void SeleccionEquipos::ActualizarAceptar() {
    int marcados = 0;
    // Only state 1 counts as checked.
    for (int t = 1; t <= kJugadores; ++t) marcados += casillas_.EstadoEquipo(t) == 1 ? 1 : 0;
    casillas_.AceptarHabilitado(marcados >= 2);
}

// A newly seated team starts as a computer player; an unseated one's
// computer box is disabled before it is cleared.
void SeleccionEquipos::Seleccionar(int equipo, bool seleccionado) {
    if (seleccionado) {
        casillas_.EstadoComputadora(equipo, 1);
        casillas_.ComputadoraHabilitada(equipo, true);
    } else {
        casillas_.ComputadoraHabilitada(equipo, false);
        casillas_.EstadoComputadora(equipo, 0);
    }
}

void SeleccionEquipos::Descartar(int equipo) {
    casillas_.EstadoEquipo(equipo, 0);
    Seleccionar(equipo, false);
}

void SeleccionEquipos::CambioEquipo(int equipo, std::int16_t NuevoEstado) {
    // OK is judged before a third team is dropped; two or three checked both enable it.
    ActualizarAceptar();
    const bool marcado = NuevoEstado == 1;
    Seleccionar(equipo, marcado);
    EquiposElegidos_ += marcado ? 1 : -1;
    // Checking 1, then 3, then 2: after 1, EquipoAnterior_ is 1; after 3, UltimoEquipo_ is 3;
    // after 2, team 1 is dropped, EquipoAnterior_ is 3 and UltimoEquipo_ is 2.
    switch (EquiposElegidos_) {
    case 3:
        Descartar(EquipoAnterior_);
        EquiposElegidos_ = 2;
        EquipoAnterior_ = UltimoEquipo_;
        UltimoEquipo_ = equipo;
        break;
    case 2:
        if (UltimoEquipo_ != 0) EquipoAnterior_ = UltimoEquipo_;
        UltimoEquipo_ = equipo;
        break;
    case 1:
        // After an uncheck from two, both fields end on the team still checked; a first check from
        // none sets only EquipoAnterior_.
        if (EquipoAnterior_ == 0)
            EquipoAnterior_ = equipo;
        else if (EquipoAnterior_ == equipo)
            EquipoAnterior_ = UltimoEquipo_;
        else
            UltimoEquipo_ = EquipoAnterior_;
        break;
    default:
        // No team checked: both fields go back to 0.
        EquipoAnterior_ = 0;
        UltimoEquipo_ = 0;
        break;
    }
}

std::array<int, kJugadores + 1> SeleccionEquipos::Tipos() const {
    // Index 0 stays 0; teams are 1 to kJugadores.
    std::array<int, kJugadores + 1> tipos{};
    for (int t = 1; t <= kJugadores; ++t) {
        if (casillas_.EstadoEquipo(t) != 1)
            tipos[t] = kTipoNoJuega;
        else
            tipos[t] = casillas_.EstadoComputadora(t) == 1 ? kTipoComputadora : kTipoHumano;
    }
    return tipos;
}

} // namespace tesk
