#pragma once
// Where our sound goes: the machine's sound device when one answers, or a
// null output that still runs in real time, so tunes, clips and sounds keep
// their length and the game runs the same without a sound card.
// The choice is made once per process; TESK_AUDIO=null forces the null output.

#include <functional>
#include <string_view>

typedef struct _GstElement GstElement;

namespace tesk::medios {

enum class SalidaAudio { Real, Nula };

// The decision, from the value of TESK_AUDIO (null when unset) and a probe
// of the sound device that is only asked when the variable leaves it open.
SalidaAudio DecidirSalidaAudio(const char* variable, const std::function<bool()>& hayDispositivo);

// The process's choice, made on first use.
SalidaAudio SalidaAudioElegida();

// A new audio sink of the chosen kind, floating, for one pipeline.
GstElement* CrearSumideroAudio();

}  // namespace tesk::medios
