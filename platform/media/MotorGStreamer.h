#pragma once
// GStreamer started once for the whole process, and the small helpers every
// media pipeline of ours shares.

#include <gst/gst.h>

#include <cstdint>

namespace tesk::medios {

// Starts GStreamer the first time it is called; later calls do nothing.
void IniciarGStreamer();

// Milliseconds to GStreamer time and back.
GstClockTime TiempoDeMs(uint32_t ms);
uint32_t MsDeTiempo(gint64 tiempo);

// Waits for a pipeline's pending state change to finish; false if it failed.
bool EsperarEstado(GstElement* tuberia);

// Takes a pipeline down to NULL and releases it; null is allowed.
void LiberarTuberia(GstElement*& tuberia);

}  // namespace tesk::medios
