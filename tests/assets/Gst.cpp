/*
 * Builds a gst-launch pipeline from its text and sets it to PAUSED, so it prerolls, then waits up
 * to kEspera for ASYNC_DONE or an error on its bus. Only on ASYNC_DONE does it read the duration
 * and the caps on the sink pad of the element named salida. Every reference it took is released
 * before returning.
 */
#include "Gst.h"

namespace tesk::prueba {

namespace {
constexpr GstClockTime kEspera = 10 * GST_SECOND;
}

std::optional<MedioAbierto> AbrirMedio(const QString& descripcion) {
    gst_init(nullptr, nullptr);
    GError* error = nullptr;
    GstElement* tuberia = gst_parse_launch(descripcion.toUtf8().constData(), &error);
    // gst_parse_launch can return a pipeline along with an error, so both are released.
    if (error) {
        g_error_free(error);
        if (tuberia) gst_object_unref(tuberia);
        return std::nullopt;
    }
    std::optional<MedioAbierto> medio;
    gst_element_set_state(tuberia, GST_STATE_PAUSED);
    GstBus* bus = gst_element_get_bus(tuberia);
    // A timeout gives a null message, and the result stays empty.
    GstMessage* mensaje = gst_bus_timed_pop_filtered(bus, kEspera, GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR));
    if (mensaje && GST_MESSAGE_TYPE(mensaje) == GST_MESSAGE_ASYNC_DONE) {
        MedioAbierto abierto;
        gint64 duracion = -1;
        // DuracionMs stays -1 when the duration query fails.
        if (gst_element_query_duration(tuberia, GST_FORMAT_TIME, &duracion)) abierto.DuracionMs = duracion / GST_MSECOND;
        GstElement* salida = gst_bin_get_by_name(GST_BIN(tuberia), "salida");
        GstPad* pad = gst_element_get_static_pad(salida, "sink");
        if (GstCaps* caps = gst_pad_get_current_caps(pad)) {
            const GstStructure* forma = gst_caps_get_structure(caps, 0);
            gst_structure_get_int(forma, "width", &abierto.Ancho);
            gst_structure_get_int(forma, "height", &abierto.Alto);
            gst_caps_unref(caps);
        }
        gst_object_unref(pad);
        gst_object_unref(salida);
        medio = abierto;
    }
    if (mensaje) gst_message_unref(mensaje);
    gst_object_unref(bus);
    gst_element_set_state(tuberia, GST_STATE_NULL);
    gst_object_unref(tuberia);
    return medio;
}

} // namespace tesk::prueba
