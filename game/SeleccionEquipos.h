#pragma once

// How the New Game dialog seats two teams: the rules its team boxes follow,
// on whatever boxes the dialog gives them. A team checked is played by the
// computer until its computer box is unchecked; a third team checked drops
// the seated team checked longest ago; OK is enabled with two teams.

#include "game/rules/Declaraciones.h"

#include <array>
#include <cstdint>

namespace tesk {

// The dialog's boxes as the rules see them: team t's box and team t's
// computer box (t = 1 to 4), and OK. Writing a state raises no Change.
class CasillasEquipos {
public:
    virtual ~CasillasEquipos() = default;
    virtual std::int16_t EstadoEquipo(int equipo) const = 0;
    virtual void EstadoEquipo(int equipo, std::int16_t estado) = 0;
    virtual std::int16_t EstadoComputadora(int equipo) const = 0;
    virtual void EstadoComputadora(int equipo, std::int16_t estado) = 0;
    virtual void ComputadoraHabilitada(int equipo, bool habilitada) = 0;
    virtual void AceptarHabilitado(bool habilitado) = 0;
};

class SeleccionEquipos {
public:
    explicit SeleccionEquipos(CasillasEquipos& casillas) : casillas_(casillas) {}

    // OK is enabled while at least two team boxes are checked.
    void ActualizarAceptar();
    // Team `equipo`'s box was toggled by the user to `NuevoEstado` (1
    // checked, 0 unchecked).
    void CambioEquipo(int equipo, std::int16_t NuevoEstado);
    // The seats the boxes give: 0 not playing, 1 computer, -1 person.
    std::array<int, kJugadores + 1> Tipos() const;

    // Checked team boxes (0 to 2 between toggles).
    int EquiposElegidos() const { return EquiposElegidos_; }
    // The team checked most recently of those still checked, 0 none.
    int UltimoEquipo() const { return UltimoEquipo_; }
    // The other checked team, checked earlier; 0 none.
    int EquipoAnterior() const { return EquipoAnterior_; }

private:
    void Seleccionar(int equipo, bool seleccionado);
    void Descartar(int equipo);

    CasillasEquipos& casillas_;
    int EquiposElegidos_ = 0;
    int UltimoEquipo_ = 0;
    int EquipoAnterior_ = 0;
};

} // namespace tesk
