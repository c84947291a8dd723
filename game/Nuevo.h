#pragma once

// The New Game dialog: the user seats two of the four teams, each played by
// a person or by the computer, with the kit's check boxes on the animals'
// portraits and on the computer icons under them; OK writes the seats into
// the players table and reports that it closed the dialog. Cancel and the
// close box write nothing.
//
// A dialog object serves one showing: create it, Show(forms::Modal), read
// NuevoAceptado, let it go. Its check boxes and buttons live from its load
// to its unload; OK and Cancel unload it from their own Click.

#include "game/SeleccionEquipos.h"
#include "kit/ControlCheck.h"
#include "kit/ControlCommand.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tesk {

class Nuevo final : public forms::Form, private CasillasEquipos {
public:
    // `idioma` picks the OK and Cancel pictures; OK writes `TipoJugador`;
    // the unload arms `PausaAutomatica` again.
    Nuevo(std::uint8_t idioma, std::array<int, kJugadores + 1>& TipoJugador, bool& PausaAutomatica);

    // OK closed the dialog (false until then, and after Cancel or the close
    // box).
    bool NuevoAceptado() const { return NuevoAceptado_; }
    const SeleccionEquipos& Seleccion() const { return seleccion_; }

    // The design, in design order. Faces are sized to their strip's frames
    // when their controls are bound.
    forms::PictureBox Picture1{*this, 0, 0, 450, 300};
    forms::Label Label1{Picture1, 0, 24, 1, 1};
    forms::Label Label2{Picture1, 0, 27, 1, 1};
    forms::PictureBox BotPersonaje1{Picture1, 47, 82, 90, 98};
    forms::PictureBox ImgPersonaje1{BotPersonaje1, 0, 0, 90, 392};
    forms::Timer TimPersonaje1{*this, 69, false};
    forms::PictureBox BotPersonaje2{Picture1, 139, 81, 87, 98};
    forms::PictureBox ImgPersonaje2{BotPersonaje2, 0, 0, 87, 392};
    forms::Timer TimPersonaje2{*this, 69, false};
    forms::PictureBox BotPersonaje3{Picture1, 227, 81, 89, 98};
    forms::PictureBox ImgPersonaje3{BotPersonaje3, 0, 0, 89, 392};
    forms::Timer TimPersonaje3{*this, 69, false};
    forms::PictureBox BotPersonaje4{Picture1, 316, 81, 93, 98};
    forms::PictureBox ImgPersonaje4{BotPersonaje4, 0, 0, 93, 392};
    forms::Timer TimPersonaje4{*this, 69, false};
    forms::PictureBox BotComputadora1{Picture1, 63, 181, 64, 59};
    forms::PictureBox ImgComputadora1{BotComputadora1, 0, 0, 64, 295};
    forms::Timer TimComputadora1{*this, 69, false};
    forms::PictureBox BotComputadora2{Picture1, 148, 179, 65, 59};
    forms::PictureBox ImgComputadora2{BotComputadora2, 0, 0, 65, 295};
    forms::Timer TimComputadora2{*this, 69, false};
    forms::PictureBox BotComputadora3{Picture1, 239, 179, 61, 59};
    forms::PictureBox ImgComputadora3{BotComputadora3, 0, 0, 61, 295};
    forms::Timer TimComputadora3{*this, 69, false};
    forms::PictureBox BotComputadora4{Picture1, 329, 180, 61, 59};
    forms::PictureBox ImgComputadora4{BotComputadora4, 0, 0, 61, 295};
    forms::Timer TimComputadora4{*this, 69, false};
    forms::PictureBox BotAceptar{*this, 80, 248, 97, 31};
    forms::PictureBox ImgAceptar{BotAceptar, 0, 0, 97, 124};
    forms::Timer TimAceptar{*this, 69, false};
    forms::PictureBox BotCancelar{*this, 261, 248, 95, 31};
    forms::PictureBox ImgCancelar{BotCancelar, 0, 0, 95, 93};
    forms::Timer TimCancelar{*this, 69, false};

    // The controls, while the dialog is loaded.
    std::unique_ptr<ControlCheck> ChkTigre, ChkCochino, ChkFlamingo, ChkLagarto;
    std::unique_ptr<ControlCheck> ChkComputadora1, ChkComputadora2, ChkComputadora3, ChkComputadora4;
    std::unique_ptr<ControlCommand> ComAceptar, ComCancelar;

private:
    // A check box with its face, leave-poll timer, strip holder and the
    // strip's design picture.
    struct Casilla {
        std::unique_ptr<ControlCheck>& control;
        forms::PictureBox& cara;
        forms::Timer& timer;
        forms::PictureBox& tira;
        const char* dibujo;
    };
    const std::array<Casilla, kJugadores> equipos_{
        {{ChkTigre, BotPersonaje1, TimPersonaje1, ImgPersonaje1, "ImgPersonaje1"},
         {ChkCochino, BotPersonaje2, TimPersonaje2, ImgPersonaje2, "ImgPersonaje2"},
         {ChkFlamingo, BotPersonaje3, TimPersonaje3, ImgPersonaje3, "ImgPersonaje3"},
         {ChkLagarto, BotPersonaje4, TimPersonaje4, ImgPersonaje4, "ImgPersonaje4"}}};
    const std::array<Casilla, kJugadores> computadoras_{
        {{ChkComputadora1, BotComputadora1, TimComputadora1, ImgComputadora1, "ImgComputadora1"},
         {ChkComputadora2, BotComputadora2, TimComputadora2, ImgComputadora2, "ImgComputadora2"},
         {ChkComputadora3, BotComputadora3, TimComputadora3, ImgComputadora3, "ImgComputadora3"},
         {ChkComputadora4, BotComputadora4, TimComputadora4, ImgComputadora4, "ImgComputadora4"}}};
    ControlCheck& Equipo(int equipo) const { return *equipos_[equipo - 1].control; }
    ControlCheck& Computadora(int equipo) const { return *computadoras_[equipo - 1].control; }

    void PrepararDiseño();
    void Form_Load();
    void Form_Unload();
    void PonerTitulos();
    void CrearObjetos();
    void ConfigurarObjetos();
    void ComAceptar_Click();
    void ComCancelar_Click();

    // CasillasEquipos, on the dialog's controls.
    std::int16_t EstadoEquipo(int equipo) const override;
    void EstadoEquipo(int equipo, std::int16_t estado) override;
    std::int16_t EstadoComputadora(int equipo) const override;
    void EstadoComputadora(int equipo, std::int16_t estado) override;
    void ComputadoraHabilitada(int equipo, bool habilitada) override;
    void AceptarHabilitado(bool habilitado) override;

    const std::uint8_t idioma_;
    std::array<int, kJugadores + 1>& TipoJugador_;
    bool& PausaAutomatica_;
    bool NuevoAceptado_ = false;
    SeleccionEquipos seleccion_{*this};
};

} // namespace tesk
