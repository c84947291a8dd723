/*
 * Drives one playbin through GStreamer states while keeping its own MCI mode in estado_: a paused
 * pipeline stands for both stopped and paused. Each public call first drains end-of-stream and
 * error messages through RevisarBus, so an ended or failed stream reads as stopped before the call
 * acts. Moves in position pause the pipeline, seek with a flush, then drop the bus's stale
 * messages. Subclasses hook in through Configurar, before the preroll, and AlMarchar, on each
 * start and stop.
 */
#include "platform/media/DispositivoReproductor.h"

#include <gst/gst.h>

#include <cstring>

#include "platform/media/MotorGStreamer.h"
#include "platform/media/SalidaAudio.h"

namespace tesk::medios {
namespace {

using namespace win;

constexpr const char* kFuenteDeSonidos = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The synthesizer plays with our General MIDI sound font, whichever default it would pick.
void AlCrearElemento(GstElement*, GstElement* elemento, gpointer) {
  // Connected to element-setup, so it runs for each element the playbin creates; only a fluiddec
  // element gets its soundfont property set.
  GstElementFactory* fabrica = gst_element_get_factory(elemento);
  if (fabrica != nullptr && std::strcmp(GST_OBJECT_NAME(fabrica), "fluiddec") == 0) {
    g_object_set(elemento, "soundfont", kFuenteDeSonidos, nullptr);
  }
}

bool CambiarEstado(GstElement* playbin, GstState estado) {
  // Succeeds only when the change is not refused outright and EsperarEstado then reports success.
  return gst_element_set_state(playbin, estado) != GST_STATE_CHANGE_FAILURE && EsperarEstado(playbin);
}

}  // namespace

std::unique_ptr<DispositivoMci> DispositivoReproductor::AbrirSecuenciador(
    const std::filesystem::path& archivo, MCIERROR& error) {
  // Built with new because the constructor is protected; on an error the unique_ptr destroys it,
  // and the destructor's Liberar takes down a partly built pipeline.
  std::unique_ptr<DispositivoReproductor> dispositivo(new DispositivoReproductor());
  error = dispositivo->Preparar(archivo);
  if (error != 0) return nullptr;
  return dispositivo;
}

DispositivoReproductor::DispositivoReproductor() { IniciarGStreamer(); }

DispositivoReproductor::~DispositivoReproductor() { Liberar(); }

void DispositivoReproductor::Liberar() { LiberarTuberia(playbin_); }

void DispositivoReproductor::Configurar(GstElement*) {}

void DispositivoReproductor::AlMarchar(bool) {}

void DispositivoReproductor::Fijar(Estado estado) {
  if (estado == estado_) return;
  estado_ = estado;
  // A pause reports nothing: playing to paused is silent, while any move to stopped, from playing
  // or from paused, reports false.
  if (estado != Estado::Pausado) AlMarchar(estado == Estado::Reproduciendo);
}

MCIERROR DispositivoReproductor::Preparar(const std::filesystem::path& archivo) {
  std::error_code falla;
  // The error_code overload does not throw, so a missing or unreadable path simply reads as not a
  // regular file.
  if (!std::filesystem::is_regular_file(archivo, falla)) return MCIERR_FILE_NOT_FOUND;
  gchar* uri = gst_filename_to_uri(archivo.c_str(), nullptr);
  if (uri == nullptr) return MCIERR_FILE_NOT_FOUND;
  playbin_ = gst_element_factory_make("playbin", nullptr);
  if (playbin_ == nullptr) {
    g_free(uri);
    return MCIERR_HARDWARE;
  }
  // Sinks the floating reference, so playbin_ owns the pipeline until LiberarTuberia.
  gst_object_ref_sink(playbin_);
  g_object_set(playbin_, "uri", uri, "audio-sink", CrearSumideroAudio(), nullptr);
  g_free(uri);
  g_signal_connect(playbin_, "element-setup", G_CALLBACK(AlCrearElemento), nullptr);
  // Runs before the preroll below, so a subclass's sinks are in place when the pipeline first
  // pauses.
  Configurar(playbin_);
  // Reaching paused is what proves the file can be decoded; failing it means MCIERR_INVALID_FILE.
  if (!Pausado()) {
    LiberarTuberia(playbin_);
    return MCIERR_INVALID_FILE;
  }
  gint64 duracion = 0;
  // If the duration cannot be queried, longitud_ stays empty and no position is ever out of range.
  if (gst_element_query_duration(playbin_, GST_FORMAT_TIME, &duracion)) longitud_ = MsDeTiempo(duracion);
  // Drops whatever the preroll posted, so the first RevisarBus sees only later messages.
  DescartarMensajes();
  return 0;
}

bool DispositivoReproductor::Pausado() { return CambiarEstado(playbin_, GST_STATE_PAUSED); }

bool DispositivoReproductor::FueraDeLaMedia(uint32_t posicion) const {
  // Strictly greater: with a length of 5000 ms, 5000 is in range and 5001 is not.
  return longitud_.has_value() && posicion > *longitud_;
}

// A flushing seek while paused: whatever the stream posted before it (an
// end reached earlier above all) is stale once it is done, and a paused
// pipeline posts no new end until it plays.
bool DispositivoReproductor::SaltarA(uint32_t desde, std::optional<uint32_t> hasta) {
  if (!Pausado()) return false;
  // A stop of -1 leaves the segment running to the end of the media.
  const gint64 fin = hasta ? static_cast<gint64>(TiempoDeMs(*hasta)) : -1;
  const bool hecho = gst_element_seek(playbin_, 1.0, GST_FORMAT_TIME,
                                      static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                      GST_SEEK_TYPE_SET, static_cast<gint64>(TiempoDeMs(desde)),
                                      GST_SEEK_TYPE_SET, fin) &&
                     EsperarEstado(playbin_);
  DescartarMensajes();
  // Recorded so PosicionActual still has this value when the position query fails right after.
  if (hecho) ultimaPosicion_ = desde;
  return hecho;
}

MCIERROR DispositivoReproductor::Reproducir(std::optional<uint32_t> desde, std::optional<uint32_t> hasta) {
  RevisarBus();
  const uint32_t inicio = desde ? *desde : PosicionActual();
  // With a length of 5000, playing from 4000 to 3000, or to 6000, is out of range; from 4000 with
  // no end is not.
  if (FueraDeLaMedia(inicio) || (hasta && (FueraDeLaMedia(*hasta) || *hasta < inicio))) {
    return MCIERR_OUTOFRANGE;
  }
  // On a failed seek or start the mode becomes stopped, which a subclass hears through AlMarchar.
  if (!SaltarA(inicio, hasta) || gst_element_set_state(playbin_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    Fijar(Estado::Detenido);
    return MCIERR_HARDWARE;
  }
  Fijar(Estado::Reproduciendo);
  return 0;
}

MCIERROR DispositivoReproductor::Detener() {
  RevisarBus();
  // An already stopped device needs no pipeline change; otherwise pausing holds the position where
  // the stop happened.
  if (estado_ != Estado::Detenido && !Pausado()) return MCIERR_HARDWARE;
  Fijar(Estado::Detenido);
  return 0;
}

MCIERROR DispositivoReproductor::Pausar() {
  RevisarBus();
  // Pausing when not playing, like resuming when not paused, succeeds without acting.
  if (estado_ != Estado::Reproduciendo) return 0;
  if (!Pausado()) return MCIERR_HARDWARE;
  Fijar(Estado::Pausado);
  return 0;
}

MCIERROR DispositivoReproductor::Reanudar() {
  RevisarBus();
  if (estado_ != Estado::Pausado) return 0;
  if (gst_element_set_state(playbin_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return MCIERR_HARDWARE;
  Fijar(Estado::Reproduciendo);
  return 0;
}

MCIERROR DispositivoReproductor::Buscar(uint32_t posicion) {
  RevisarBus();
  if (FueraDeLaMedia(posicion)) return MCIERR_OUTOFRANGE;
  // Stopped is set first, so the device reads as stopped even when the seek fails.
  Fijar(Estado::Detenido);
  return SaltarA(posicion, std::nullopt) ? 0 : MCIERR_HARDWARE;
}

uint32_t DispositivoReproductor::Modo() {
  RevisarBus();
  switch (estado_) {
    case Estado::Reproduciendo:
      return MCI_MODE_PLAY;
    case Estado::Pausado:
      return MCI_MODE_PAUSE;
    case Estado::Detenido:
      break;
  }
  return MCI_MODE_STOP;
}

MCIERROR DispositivoReproductor::Posicion(uint32_t& posicion) {
  RevisarBus();
  posicion = PosicionActual();
  return 0;
}

uint32_t DispositivoReproductor::PosicionActual() {
  gint64 tiempo = 0;
  // Keeps the last known position when the query fails.
  if (gst_element_query_position(playbin_, GST_FORMAT_TIME, &tiempo)) ultimaPosicion_ = MsDeTiempo(tiempo);
  return ultimaPosicion_;
}

// The end of the stream, or a failure while it plays, leaves the device stopped.
void DispositivoReproductor::RevisarBus() {
  GstBus* bus = gst_element_get_bus(playbin_);
  const auto tipos = static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
  while (GstMessage* mensaje = gst_bus_pop_filtered(bus, tipos)) {
    // On an end of stream the final position is read before the mode changes; an error only stops.
    if (GST_MESSAGE_TYPE(mensaje) == GST_MESSAGE_EOS) PosicionActual();
    Fijar(Estado::Detenido);
    gst_message_unref(mensaje);
  }
  gst_object_unref(bus);
}

void DispositivoReproductor::DescartarMensajes() {
  GstBus* bus = gst_element_get_bus(playbin_);
  // Switching flushing on and back off drops every pending message on the bus.
  gst_bus_set_flushing(bus, TRUE);
  gst_bus_set_flushing(bus, FALSE);
  gst_object_unref(bus);
}

}  // namespace tesk::medios
