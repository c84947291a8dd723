/*
 * Builds media files on disk for the device tests. A fresh temporary folder is made per process, a
 * MIDI file is written byte by byte, and an AVI file is made by running a GStreamer pipeline to
 * its end. CrearAvi builds the pipeline text and Ejecutar runs it, blocking until the file is
 * finished or the run fails.
 */
#include "tests/media/FabricaMedios.h"

#include <gst/gst.h>

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace tesk::prueba {
namespace {

// Each int is cut to its low byte, so callers pass values 0 to 255.
void Poner(std::vector<uint8_t>& v, std::initializer_list<int> bytes) {
  for (int b : bytes) v.push_back(static_cast<uint8_t>(b));
}

// Writes big-endian, most significant byte first, as MIDI needs: 6 becomes 00 00 00 06.
void Poner32(std::vector<uint8_t>& v, uint32_t x) {
  Poner(v, {static_cast<int>(x >> 24), static_cast<int>((x >> 16) & 0xFF), static_cast<int>((x >> 8) & 0xFF),
            static_cast<int>(x & 0xFF)});
}

// gst_init is called on every run, which lets any caller start a pipeline without setting
// GStreamer up first. The call waits up to 20 seconds for end-of-stream or an error, and throws
// unless end-of-stream came.
void Ejecutar(const std::string& descripcion) {
  gst_init(nullptr, nullptr);
  GError* error = nullptr;
  GstElement* tuberia = gst_parse_launch(descripcion.c_str(), &error);
  if (tuberia == nullptr) throw std::runtime_error(error ? error->message : "bad pipeline");
  gst_element_set_state(tuberia, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(tuberia);
  GstMessage* fin = gst_bus_timed_pop_filtered(bus, 20 * GST_SECOND,
                                               static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  // A timeout gives a null message, so it counts as a failure just like an error message.
  const bool bien = fin != nullptr && GST_MESSAGE_TYPE(fin) == GST_MESSAGE_EOS;
  if (fin != nullptr) gst_message_unref(fin);
  gst_object_unref(bus);
  // The pipeline is set to NULL before its last reference is dropped, so the filesink has closed
  // the file before anything throws.
  gst_element_set_state(tuberia, GST_STATE_NULL);
  gst_object_unref(tuberia);
  if (!bien) throw std::runtime_error("could not make " + descripcion);
}

}  // namespace

// The process id in the name keeps test processes running at once apart. remove_all first throws
// away whatever an earlier run with the same pid left behind.
std::filesystem::path CarpetaTemporal(const std::string& nombre) {
  const auto carpeta = std::filesystem::temp_directory_path() /
                       ("tesk-" + nombre + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

// Writes a format-0 file with one track and a division of 96 ticks to the quarter note. Each note
// starts at delta 0 and ends 96 ticks later, so with the tempo below, `notas` notes last `notas` ×
// 500 ms.
void CrearMidi(const std::filesystem::path& ruta, int notas) {
  constexpr int kTicksNegra = 96;
  std::vector<uint8_t> pista;
  Poner(pista, {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // 500000 us a quarter
  Poner(pista, {0x00, 0xC0, 0x00});                           // piano
  for (int i = 0; i < notas; ++i) {
    // Note-on on channel 0 at velocity 100. Pitches climb from 60 and wrap after 12 notes.
    Poner(pista, {0x00, 0x90, 60 + i % 12, 100});
    Poner(pista, {kTicksNegra, 0x80, 60 + i % 12, 0});  // one-byte delta: under 128
  }
  // The end-of-track meta event, needed for the track to be complete.
  Poner(pista, {0x00, 0xFF, 0x2F, 0x00});
  std::vector<uint8_t> archivo{'M', 'T', 'h', 'd'};
  Poner32(archivo, 6);
  // Format 0, one track, and the division as two big-endian bytes: 0 and 96.
  Poner(archivo, {0, 0, 0, 1, 0, kTicksNegra});
  Poner(archivo, {'M', 'T', 'r', 'k'});
  // The track length is counted only after all events are in, since it must match the bytes that
  // follow.
  Poner32(archivo, static_cast<uint32_t>(pista.size()));
  archivo.insert(archivo.end(), pista.begin(), pista.end());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement.
  std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(archivo.data()),
                                              static_cast<std::streamsize>(archivo.size()));
}

void CrearAvi(const std::filesystem::path& ruta, const ClipPrueba& clip) {
  // videotestsrc reads foreground-color as ARGB, so the OR sets the alpha byte and turns 0xRRGGBB
  // into an opaque colour.
  const std::string video =
      "videotestsrc pattern=solid-color foreground-color=" + std::to_string(0xFF000000u | clip.color) +
      " num-buffers=" + std::to_string(clip.cuadros) + " ! video/x-raw,format=BGR,width=" +
      std::to_string(clip.ancho) + ",height=" + std::to_string(clip.alto) +
      ",framerate=" + std::to_string(clip.porSegundo) + "/1 ! avimux name=m ! filesink location=\"" +
      ruta.string() + "\"";
  // The clip's length in ms. With the defaults, 10 frames at 10 a second give 1000.
  const int ms = clip.cuadros * 1000 / clip.porSegundo;
  // Each audio buffer is 2205 samples at 22050 Hz, which is 100 ms, so ms / 100 buffers match the
  // video. 1000 ms gives 10 buffers. Lengths that are not a multiple of 100 lose the remainder.
  const std::string sonido = " audiotestsrc num-buffers=" + std::to_string(ms / 100) +
                             " samplesperbuffer=2205 ! audio/x-raw,format=S16LE,rate=22050,channels=1 ! m.";
  // The audio branch ends at "m.", the avimux named m in the video branch, so both streams go into
  // one file.
  Ejecutar(video + (clip.conSonido ? sonido : ""));
}

}  // namespace tesk::prueba
