/*
 * Plays one WAVE image through appsrc, audioconvert, audioresample and the chosen audio sink,
 * sending the samples in small pieces as the source asks for them. Iniciar builds and starts the
 * pipeline. The source's need-data signal then calls EnviarTrozo on the streaming thread, which
 * sends one piece per call and signals end of stream when all are sent. Sonando polls the bus for
 * end or error and releases the pipeline when either arrives.
 */
#include "platform/media/VozSonido.h"

#include <gst/app/gstappsrc.h>

#include <algorithm>
#include <cstring>

#include "platform/media/MotorGStreamer.h"
#include "platform/media/SalidaAudio.h"

namespace tesk::medios {
namespace {

// Small pieces, so the samples are read from the image while they play.
constexpr size_t kBytesTrozo = 4096;

// 8-bit samples are read as unsigned and any other width as signed 16-bit little-endian: 22050 Hz
// mono 8-bit gives U8, rate 22050, one channel.
GstCaps* FormatoDe(const ImagenWave& imagen) {
  return gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING,
                             imagen.bitsPorMuestra == 8 ? "U8" : "S16LE", "rate", G_TYPE_INT,
                             static_cast<int>(imagen.frecuencia), "channels", G_TYPE_INT,
                             static_cast<int>(imagen.canales), "layout", G_TYPE_STRING,
                             "interleaved", nullptr);
}

// Frames are scaled to nanoseconds without overflow: 1024 frames at 22050 Hz give about 46.4 ms.
GstClockTime TiempoDeCuadros(size_t cuadros, uint32_t frecuencia) {
  return gst_util_uint64_scale(cuadros, GST_SECOND, frecuencia);
}

GstElement* CrearTuberia(const ImagenWave& imagen) {
  GstElement* tuberia = gst_pipeline_new(nullptr);
  GstElement* fuente = gst_element_factory_make("appsrc", "fuente");
  GstElement* convertir = gst_element_factory_make("audioconvert", nullptr);
  GstElement* remuestrear = gst_element_factory_make("audioresample", nullptr);
  GstElement* sumidero = CrearSumideroAudio();
  GstCaps* formato = FormatoDe(imagen);
  // max-bytes of 8192 lets at most two pieces wait in the source, and the TIME format matches the
  // timestamps set on each piece.
  g_object_set(fuente, "caps", formato, "format", GST_FORMAT_TIME, "max-bytes",
               static_cast<guint64>(2 * kBytesTrozo), nullptr);
  gst_caps_unref(formato);
  gst_bin_add_many(GST_BIN(tuberia), fuente, convertir, remuestrear, sumidero, nullptr);
  // Unreffing the pipeline also frees every element already added to it.
  if (!gst_element_link_many(fuente, convertir, remuestrear, sumidero, nullptr)) {
    gst_object_unref(tuberia);
    return nullptr;
  }
  return tuberia;
}

}  // namespace

VozSonido::~VozSonido() { Detener(); }

bool VozSonido::Iniciar(const ImagenWave& imagen) {
  // The old pipeline goes first, so no streaming thread is still reading imagen_ or enviados_ when
  // they are reset below.
  Detener();
  IniciarGStreamer();
  imagen_ = imagen;
  enviados_ = 0;
  tuberia_ = CrearTuberia(imagen_);
  if (tuberia_ == nullptr) return false;
  GstElement* fuente = gst_bin_get_by_name(GST_BIN(tuberia_), "fuente");
  // Connected before PLAYING so the first request is not missed; `this` is the callback's data,
  // which is why copying is deleted and the destructor stops playback.
  g_signal_connect(fuente, "need-data", G_CALLBACK(&VozSonido::PedirDatos), this);
  gst_object_unref(fuente);
  if (gst_element_set_state(tuberia_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    LiberarTuberia(tuberia_);
    return false;
  }
  return true;
}

bool VozSonido::Sonando() {
  if (tuberia_ == nullptr) return false;
  GstBus* bus = gst_element_get_bus(tuberia_);
  // Does not block: it returns null while neither end of stream nor an error has reached the bus.
  GstMessage* fin = gst_bus_pop_filtered(bus, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  gst_object_unref(bus);
  if (fin == nullptr) return true;
  gst_message_unref(fin);
  LiberarTuberia(tuberia_);
  return false;
}

void VozSonido::Detener() { LiberarTuberia(tuberia_); }

void VozSonido::PedirDatos(GstElement* fuente, guint, gpointer voz) {
  static_cast<VozSonido*>(voz)->EnviarTrozo(fuente);
}

void VozSonido::EnviarTrozo(GstElement* fuente) {
  auto* appsrc = GST_APP_SRC(fuente);
  const size_t restantes = imagen_.bytesMuestras - enviados_;
  // Once every byte is sent the source ends the stream; the EOS that follows is what Sonando waits
  // for.
  if (restantes == 0) {
    gst_app_src_end_of_stream(appsrc);
    return;
  }
  const size_t porCuadro = imagen_.BytesPorCuadro();
  // Pieces hold whole frames: with 6-byte frames, 4096 - 4096 % 6 gives 4092 bytes; the last piece
  // is whatever remains.
  const size_t bytes = std::min(restantes, kBytesTrozo - kBytesTrozo % porCuadro);
  GstBuffer* trozo = gst_buffer_new_allocate(nullptr, bytes, nullptr);
  GstMapInfo destino;
  gst_buffer_map(trozo, &destino, GST_MAP_WRITE);
  std::memcpy(destino.data, imagen_.muestras + enviados_, bytes);
  gst_buffer_unmap(trozo, &destino);
  // Timestamps come from the frames already sent: 8192 bytes of 4-byte frames at 44100 Hz start
  // the piece at 2048 frames, about 46.4 ms.
  GST_BUFFER_PTS(trozo) = TiempoDeCuadros(enviados_ / porCuadro, imagen_.frecuencia);
  GST_BUFFER_DURATION(trozo) = TiempoDeCuadros(bytes / porCuadro, imagen_.frecuencia);
  enviados_ += bytes;
  // The push takes over the buffer, so it is not unreffed here.
  gst_app_src_push_buffer(appsrc, trozo);
}

}  // namespace tesk::medios
