/*
 * The dialog builds its fixed design in the constructor. On load it creates its button and three
 * sliders and sets each line from its slider; on unload it destroys them. The array deslizadores_
 * holds, for each slider, a reference to its owning pointer together with its track, strip, timer
 * and mixer id, so a single loop serves all three. Each slider's Change calls AplicarVolumen for
 * that slider alone.
 */
#include "game/ControlVolumen.h"

#include "game/PartesVentanas.h"
#include "platform/media/BibliotecaZRLib.h"

#include <cmath>
#include <tuple>

namespace tesk {

namespace {

// No volume control was found for the line.
constexpr std::int32_t kSinControl = 0;

forms::Picture DiseñoVolumen(const char* control) { return Diseño("ControlVolumen", control); }

// Frames 0 to 19 show 0, 5, ... 95 %.
std::int16_t CuadroDeValor(std::int16_t valor) { return static_cast<std::int16_t>(std::nearbyint(valor / 5.0)); }

} // namespace

// The array refers to General, Midi and Wave while they are still empty; they are filled on load.
ControlVolumen::ControlVolumen(const DatosPrograma& programa, bool& PausaAutomatica)
    : forms::Form(203, 279, forms::BorderStyle::FixedSingle), PausaAutomatica_(PausaAutomatica),
      deslizadores_{{{General, RanuraGeneral, ImgSlideGeneral, TimGeneral, programa.IdVolumenGeneral},
                     {Midi, RanuraMidi, ImgSlideMidi, TimMidi, programa.IdVolumenMidi},
                     {Wave, RanuraWave, ImgSlideWave, TimWave, programa.IdVolumenWave}}} {
    PrepararDiseño();
    LoadEvent.Connect([this] { Form_Load(); });
    UnloadEvent.Connect([this] { Form_Unload(); });
}

void ControlVolumen::PrepararDiseño() {
    Caption("Tesk - Brolan");
    StartUpPosition(forms::StartUpPosition::CenterScreen);
    Icon(DiseñoVolumen("Icon"));
    Picture(DiseñoVolumen("Picture"));
    for (const auto& [ranura, nombre, consejo] : {std::tuple{&RanuraGeneral, "RanuraGeneral", "General"},
                                                  std::tuple{&RanuraMidi, "RanuraMidi", "Midi"},
                                                  std::tuple{&RanuraWave, "RanuraWave", "Wave"}}) {
        ranura->AutoRedraw(true);
        ranura->Picture(DiseñoVolumen(nombre));
        ranura->ToolTipText(consejo);
    }
    PrepararTira(ImgSlideGeneral, DiseñoVolumen("ImgSlideGeneral"));
    PrepararTira(ImgSlideMidi, DiseñoVolumen("ImgSlideMidi"));
    PrepararTira(ImgSlideWave, DiseñoVolumen("ImgSlideWave"));
    BotAceptar.AutoRedraw(true);
    BotAceptar.ToolTipText("OK");
    PrepararTira(ImgAceptar, DiseñoVolumen("ImgAceptar"));
}

void ControlVolumen::Form_Load() {
    CrearObjetosVolumen();
    ConfigurarObjetosVolumen();
    AplicarVolumenes();
}

void ControlVolumen::CrearObjetosVolumen() {
    // The controls are made anew on each load, so every showing starts from new sliders.
    ComAceptar = std::make_unique<ControlCommand>();
    ComAceptar->Click.Connect([this] { ComAceptar_Click(); });
    for (const Deslizador& d : deslizadores_) {
        d.control = std::make_unique<ControlSlide>();
        // The lambda captures the array element by reference, and the array lives as long as the
        // dialog.
        d.control->Change.Connect([&d] { AplicarVolumen(d); });
    }
}

// Each slot runs up the middle of its track: 0 % at the bottom, 95 % at the
// top; a new slider keeps the value 50 it starts with.
void ControlVolumen::ConfigurarObjetosVolumen() {
    Vincular(*ComAceptar, BotAceptar, TimAceptar, ImgAceptar);
    for (const Deslizador& d : deslizadores_) {
        ControlSlide& slider = *d.control;
        slider.CargarImagenRanura(d.ranura);
        slider.CargarImagenTira(d.tira);
        // Two rows of ten frames give the 20 knob frames that CuadroDeValor picks from.
        slider.Filas(2);
        slider.Columnas(10);
        slider.CoordRanura("(23,142)-(23,25)");
        slider.Cuadro(0);
        slider.DeclararTimer(d.timer);
        // A range of 0 to 95 in steps of 5 gives 20 values, one per frame.
        slider.Max(95);
        slider.Min(0);
        slider.SmallChange(5);
    }
}

void ControlVolumen::AplicarVolumenes() {
    for (const Deslizador& d : deslizadores_) AplicarVolumen(d);
}

void ControlVolumen::AplicarVolumen(const Deslizador& deslizador) {
    ControlSlide& slider = *deslizador.control;
    // Example: value 50 sets its line to 50 % and shows frame nearbyint(50 / 5.0) = 10.
    if (deslizador.idVolumen != kSinControl) platform::CambiarPorcentajeFader(deslizador.idVolumen, slider.Value());
    slider.Cuadro(CuadroDeValor(slider.Value()));
}

void ControlVolumen::ComAceptar_Click() {
    Hide();
    Unload();
}

void ControlVolumen::Form_Unload() {
    // The flag belongs to the caller and is reached through the reference, so both OK and the
    // close box re-arm auto-pause.
    PausaAutomatica_ = true;
    ComAceptar.reset();
    // Resetting through each reference empties General, Midi and Wave themselves.
    for (const Deslizador& d : deslizadores_) d.control.reset();
}

} // namespace tesk
