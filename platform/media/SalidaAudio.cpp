/*
 * Chooses once per process where sound goes. It picks the first real sink whose device opens, or a
 * fakesink when TESK_AUDIO is "null" or no real sink opens. CrearSumideroAudio then makes a new
 * element from that choice.
 */
#include "platform/media/SalidaAudio.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/media/MotorGStreamer.h"

namespace tesk::medios {
namespace {

// Sound servers first, then the card itself.
constexpr std::array<const char*, 2> kSumiderosReales{"pulsesink", "alsasink"};

// True when the sink can open its device (the NULL to READY step opens it).
bool AbreDispositivo(const char* fabrica) {
  GstElement* sumidero = gst_element_factory_make(fabrica, nullptr);
  if (sumidero == nullptr) return false;
  // The floating reference is sunk so that the unref below frees the element.
  gst_object_ref_sink(sumidero);
  // A factory can exist with no usable device, so the state change is the real test; the element
  // goes back to NULL before release.
  const bool abre = gst_element_set_state(sumidero, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
  gst_element_set_state(sumidero, GST_STATE_NULL);
  gst_object_unref(sumidero);
  return abre;
}

std::optional<std::string> SumideroRealQueAbre() {
  IniciarGStreamer();
  for (const char* fabrica : kSumiderosReales) {
    if (AbreDispositivo(fabrica)) return std::string(fabrica);
  }
  return std::nullopt;
}

struct Eleccion {
  SalidaAudio salida = SalidaAudio::Nula;
  std::string fabricaReal;
};

// Made once, on first use.
const Eleccion& LaEleccion() {
  static const Eleccion eleccion = [] {
    Eleccion e;
    std::optional<std::string> real;
    const auto sondear = [&real] {
      real = SumideroRealQueAbre();
      return real.has_value();
    };
    // The probe runs only when the variable does not ask for null, and it records which factory
    // opened. That is why the factory name is read only for Real.
    e.salida = DecidirSalidaAudio(std::getenv("TESK_AUDIO"), sondear);
    if (e.salida == SalidaAudio::Real) e.fabricaReal = *real;
    return e;
  }();
  return eleccion;
}

}  // namespace

SalidaAudio DecidirSalidaAudio(const char* variable, const std::function<bool()>& hayDispositivo) {
  if (variable != nullptr && std::string_view(variable) == "null") return SalidaAudio::Nula;
  return hayDispositivo() ? SalidaAudio::Real : SalidaAudio::Nula;
}

SalidaAudio SalidaAudioElegida() { return LaEleccion().salida; }

GstElement* CrearSumideroAudio() {
  IniciarGStreamer();
  if (SalidaAudioElegida() == SalidaAudio::Real) {
    return gst_element_factory_make(LaEleccion().fabricaReal.c_str(), nullptr);
  }
  GstElement* nulo = gst_element_factory_make("fakesink", nullptr);
  // With sync on, the fake sink takes buffers at playback speed, so sounds still last their real
  // time without a device.
  g_object_set(nulo, "sync", TRUE, nullptr);
  return nulo;
}

}  // namespace tesk::medios
