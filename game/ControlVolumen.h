#pragma once

// The volume dialog: three vertical sliders for the master line, the line
// that plays the tunes and the wave-out line of the sound card's mixer, and
// OK. Opening it sets the three lines to 50 %; a slider sets its line at
// once, in steps of 5 % from 0 to 95 %. Nothing is read back from the mixer
// and nothing is kept. A line the start found no volume control for (id 0)
// is left alone: its slider moves, and nothing is sent.
//
// A dialog object serves one showing: create it, Show(forms::Modal), let
// it go. Its sliders and button live from its load to its unload; OK and
// the close box unload it.

#include "game/DatosPrograma.h"
#include "kit/ControlCommand.h"
#include "kit/ControlSlide.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tesk {

class ControlVolumen final : public forms::Form {
public:
    // The mixer ids come from `programa`; the unload arms `PausaAutomatica`
    // again.
    ControlVolumen(const DatosPrograma& programa, bool& PausaAutomatica);

    // The design, in design order.
    forms::PictureBox RanuraGeneral{*this, 28, 55, 46, 170};
    forms::PictureBox RanuraMidi{*this, 77, 56, 46, 170};
    forms::PictureBox RanuraWave{*this, 125, 56, 46, 170};
    forms::PictureBox ImgSlideGeneral{*this, 0, 0, 460, 184};
    forms::PictureBox ImgSlideMidi{*this, 0, 0, 460, 184};
    forms::PictureBox ImgSlideWave{*this, 0, 0, 460, 196};
    forms::Timer TimGeneral{*this, 69, false};
    forms::Timer TimMidi{*this, 69, false};
    forms::Timer TimWave{*this, 69, false};
    forms::PictureBox BotAceptar{*this, 73, 235, 75, 41};
    forms::PictureBox ImgAceptar{BotAceptar, 0, 0, 75, 123};
    forms::Timer TimAceptar{*this, 69, false};

    // The controls, while the dialog is loaded.
    std::unique_ptr<ControlCommand> ComAceptar;
    std::unique_ptr<ControlSlide> General, Midi, Wave;

private:
    // A slider with its track, knob strip, leave-poll timer and mixer line.
    struct Deslizador {
        std::unique_ptr<ControlSlide>& control;
        forms::PictureBox& ranura;
        forms::PictureBox& tira;
        forms::Timer& timer;
        std::int32_t idVolumen;
    };

    void PrepararDiseño();
    void Form_Load();
    void Form_Unload();
    void CrearObjetosVolumen();
    void ConfigurarObjetosVolumen();
    void AplicarVolumenes();
    // A slider's value to its line, and its knob frame: the load does it
    // for each, and each slider's Change for itself.
    static void AplicarVolumen(const Deslizador& deslizador);
    void ComAceptar_Click();

    bool& PausaAutomatica_;
    const std::array<Deslizador, 3> deslizadores_;
};

} // namespace tesk
