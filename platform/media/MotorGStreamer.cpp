#include "platform/media/MotorGStreamer.h"

#include <mutex>

namespace tesk::medios {

void IniciarGStreamer() {
  static std::once_flag iniciado;
  std::call_once(iniciado, [] { gst_init(nullptr, nullptr); });
}

GstClockTime TiempoDeMs(uint32_t ms) { return static_cast<GstClockTime>(ms) * GST_MSECOND; }

uint32_t MsDeTiempo(gint64 tiempo) {
  return tiempo <= 0 ? 0 : static_cast<uint32_t>(tiempo / static_cast<gint64>(GST_MSECOND));
}

bool EsperarEstado(GstElement* tuberia) {
  // Long enough for a slow first decoder load, short enough not to hang the game.
  constexpr GstClockTime kPlazo = 30 * GST_SECOND;
  return gst_element_get_state(tuberia, nullptr, nullptr, kPlazo) == GST_STATE_CHANGE_SUCCESS;
}

void LiberarTuberia(GstElement*& tuberia) {
  if (tuberia == nullptr) return;
  gst_element_set_state(tuberia, GST_STATE_NULL);
  gst_object_unref(tuberia);
  tuberia = nullptr;
}

}  // namespace tesk::medios
