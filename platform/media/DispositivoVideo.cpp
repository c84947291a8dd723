/*
 * A video device built on the playbin device: Configurar puts an appsink into the pipeline whose
 * callbacks copy each decoded frame into a FotogramaVideo and hand it to presentador_. Abrir
 * relies on the preroll having delivered the first frame, whose size becomes the source rectangle.
 * The destination, host window and stretching are kept here and pushed to the presenter by Colocar
 * whenever one of them changes; starting and stopping show and hide the presenter.
 */
#include "platform/media/DispositivoVideo.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include <cstring>

#include "platform/media/ImagenFotograma.h"

namespace tesk::medios {
namespace {

// Little-endian BGRx reads as 0x..RRGGBB per pixel.
constexpr const char* kFormatoFotogramas = "video/x-raw,format=BGRx";

std::shared_ptr<const FotogramaVideo> Copiar(GstSample* muestra) {
  GstVideoInfo info;
  if (!gst_video_info_from_caps(&info, gst_sample_get_caps(muestra))) return nullptr;
  GstVideoFrame cuadro;
  if (!gst_video_frame_map(&cuadro, &info, gst_sample_get_buffer(muestra), GST_MAP_READ)) return nullptr;
  auto fotograma = std::make_shared<FotogramaVideo>();
  fotograma->ancho = GST_VIDEO_INFO_WIDTH(&info);
  fotograma->alto = GST_VIDEO_INFO_HEIGHT(&info);
  // One uint32_t per pixel, rows packed with no padding.
  fotograma->pixeles.resize(static_cast<size_t>(fotograma->ancho) * fotograma->alto);
  const auto* origen = static_cast<const uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&cuadro, 0));
  const int paso = GST_VIDEO_FRAME_PLANE_STRIDE(&cuadro, 0);
  for (int32_t fila = 0; fila < fotograma->alto; ++fila) {
    uint32_t* destino = fotograma->pixeles.data() + static_cast<size_t>(fila) * fotograma->ancho;
    // Copied row by row because the plane's stride can exceed the row: three pixels need 12 bytes
    // while a row may take 16.
    std::memcpy(destino, origen + static_cast<ptrdiff_t>(fila) * paso,
                static_cast<size_t>(fotograma->ancho) * sizeof(uint32_t));
    // Clears the padding byte, leaving each pixel as 0x00RRGGBB.
    for (int32_t x = 0; x < fotograma->ancho; ++x) destino[x] &= 0x00FFFFFFu;
  }
  gst_video_frame_unmap(&cuadro);
  return fotograma;
}

GstFlowReturn Recibir(GstSample* muestra, gpointer dispositivo) {
  // A null sample is ignored; otherwise the reference taken by the pull is released once the frame
  // is copied.
  if (muestra == nullptr) return GST_FLOW_OK;
  static_cast<DispositivoVideo*>(dispositivo)->Recibir(muestra);
  gst_sample_unref(muestra);
  return GST_FLOW_OK;
}

GstFlowReturn AlLlegarMuestra(GstAppSink* sumidero, gpointer dispositivo) {
  return Recibir(gst_app_sink_pull_sample(sumidero), dispositivo);
}

GstFlowReturn AlLlegarPrevia(GstAppSink* sumidero, gpointer dispositivo) {
  return Recibir(gst_app_sink_pull_preroll(sumidero), dispositivo);
}

}  // namespace

std::unique_ptr<DispositivoMci> DispositivoVideo::Abrir(const std::filesystem::path& archivo, MCIERROR& error) {
  std::unique_ptr<DispositivoVideo> dispositivo(new DispositivoVideo());
  error = dispositivo->Preparar(archivo);
  // Preparar prerolls the pipeline, which delivers the first frame through AlLlegarPrevia; a file
  // that yields none fails as MCIERR_INVALID_FILE.
  const auto primero = dispositivo->presentador_->Ultimo();
  if (error == 0 && primero == nullptr) error = win::MCIERR_INVALID_FILE;
  if (error != 0) return nullptr;
  dispositivo->fuente_ = {0, 0, primero->ancho, primero->alto};
  return dispositivo;
}

DispositivoVideo::~DispositivoVideo() {
  // Liberar first, so the streaming threads have stopped and no frame reaches the presenter after
  // it is hidden.
  Liberar();
  presentador_->Ocultar();
}

void DispositivoVideo::Configurar(GstElement* playbin) {
  GstElement* sumidero = gst_element_factory_make("appsink", nullptr);
  GstCaps* formato = gst_caps_from_string(kFormatoFotogramas);
  // sync makes frames arrive at their playing time; max-buffers 1 with drop keeps only the newest
  // frame when the callbacks fall behind.
  g_object_set(sumidero, "caps", formato, "sync", TRUE, "max-buffers", 1u, "drop", TRUE, nullptr);
  gst_caps_unref(formato);
  GstAppSinkCallbacks llamadas{};
  llamadas.new_preroll = &AlLlegarPrevia;
  llamadas.new_sample = &AlLlegarMuestra;
  // This device is the callbacks' user data, so it must outlive the pipeline, which the destructor
  // ensures by calling Liberar first.
  gst_app_sink_set_callbacks(GST_APP_SINK(sumidero), &llamadas, this, nullptr);
  g_object_set(playbin, "video-sink", sumidero, nullptr);
}

void DispositivoVideo::Recibir(GstSample* muestra) {
  if (auto fotograma = Copiar(muestra)) presentador_->Recibir(std::move(fotograma));
}

void DispositivoVideo::AlMarchar(bool enMarcha) {
  if (enMarcha) {
    presentador_->Mostrar();
  } else {
    presentador_->Ocultar();
  }
}

// Until PonerDestino sets one, the destination is the clip's own frame size at (0, 0).
RectanguloMci DispositivoVideo::DestinoActual() const { return destino_.value_or(fuente_); }

void DispositivoVideo::Colocar() { presentador_->Colocar(ventana_, DestinoActual(), estirar_); }

MCIERROR DispositivoVideo::Fuente(RectanguloMci& rectangulo) {
  rectangulo = fuente_;
  return 0;
}

MCIERROR DispositivoVideo::Destino(RectanguloMci& rectangulo) {
  rectangulo = DestinoActual();
  return 0;
}

MCIERROR DispositivoVideo::PonerDestino(const RectanguloMci& rectangulo) {
  destino_ = rectangulo;
  Colocar();
  return 0;
}

MCIERROR DispositivoVideo::Ventana(std::optional<win::HWND> ventana, std::optional<bool> estirar) {
  // A field not given keeps its value, but the presenter is placed again in every case.
  if (ventana) ventana_ = *ventana;
  if (estirar) estirar_ = *estirar;
  Colocar();
  return 0;
}

MCIERROR DispositivoVideo::Actualizar(win::HDC contexto, const RectanguloMci& rectangulo) {
  if (!contexto) return win::MCIERR_MISSING_PARAMETER;
  DibujarFotograma(contexto, rectangulo, *presentador_->Ultimo());
  return 0;
}

}  // namespace tesk::medios
