/*
 * Keeps the newest frame of one clip under a mutex and shows it on the host window as an overlay.
 * Recibir may run on any thread; it stores the frame and queues at most one Presentar on the
 * application's thread. Colocar, Mostrar and Ocultar set where frames go and whether they show,
 * and Retirar takes the overlay off.
 */
#include "platform/media/PresentadorVideo.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

#include "platform/Window.h"

namespace tesk::medios {
namespace {

int NuevaSuperposicion() {
  // The counter is shared by the whole process, so each presenter gets its own overlay id,
  // starting at 1.
  static std::atomic<int> siguiente{1};
  return siguiente++;
}

}  // namespace

std::shared_ptr<PresentadorVideo> PresentadorVideo::Crear() {
  return std::shared_ptr<PresentadorVideo>(new PresentadorVideo());
}

PresentadorVideo::PresentadorVideo() : superposicion_(NuevaSuperposicion()) {}

PresentadorVideo::~PresentadorVideo() { Retirar(); }

void PresentadorVideo::Recibir(std::shared_ptr<const FotogramaVideo> fotograma) {
  {
    std::lock_guard<std::mutex> cerrojo(guardia_);
    ultimo_ = std::move(fotograma);
  }
  QCoreApplication* aplicacion = QCoreApplication::instance();
  // pendiente_ folds a burst of frames into one queued call and is cleared when Presentar runs.
  // Without an application nothing is queued, and the frame just waits in ultimo_.
  if (aplicacion == nullptr || pendiente_.exchange(true)) return;
  QMetaObject::invokeMethod(
      aplicacion,
      [debil = weak_from_this()] {
        if (auto presentador = debil.lock()) presentador->Presentar();
      },
      Qt::QueuedConnection);
}

std::shared_ptr<const FotogramaVideo> PresentadorVideo::Ultimo() const {
  std::lock_guard<std::mutex> cerrojo(guardia_);
  return ultimo_;
}

void PresentadorVideo::Colocar(win::HWND ventana, const RectanguloMci& destino, bool estirar) {
  // Moving to another window takes the overlay off the old one first.
  if (ventana != ventana_) Retirar();
  ventana_ = ventana;
  destino_ = destino;
  estirar_ = estirar;
  if (mostrando_) Presentar();
}

void PresentadorVideo::Mostrar() {
  mostrando_ = true;
  Presentar();
}

void PresentadorVideo::Ocultar() {
  mostrando_ = false;
  Retirar();
}

// Without stretching a frame keeps its own size, cut to the destination.
void PresentadorVideo::Presentar() {
  pendiente_ = false;
  const auto fotograma = Ultimo();
  if (!mostrando_ || fotograma == nullptr || !win::IsWindow(ventana_)) return;
  // Example: a 320x240 frame in a 200x300 destination shows as a 200x240 crop at its own size
  // without stretching, and as the full frame filling 200x300 with it.
  const int ancho = estirar_ ? fotograma->ancho : std::min(fotograma->ancho, destino_.ancho);
  const int alto = estirar_ ? fotograma->alto : std::min(fotograma->alto, destino_.alto);
  const int anchoDestino = estirar_ ? destino_.ancho : ancho;
  const int altoDestino = estirar_ ? destino_.alto : alto;
  if (ancho <= 0 || alto <= 0 || anchoDestino <= 0 || altoDestino <= 0) return;
  const win::RECT donde{destino_.x, destino_.y, destino_.x + anchoDestino, destino_.y + altoDestino};
  // The stride passed is the full frame row, not the cropped width, since the pixels are the whole
  // frame's.
  platform::Window::FromHandle(ventana_)->SetOverlay(superposicion_, fotograma->pixeles.data(), ancho, alto,
                                                     fotograma->ancho * 4, donde);
  puesta_ = true;
}

void PresentadorVideo::Retirar() {
  if (puesta_ && win::IsWindow(ventana_)) platform::Window::FromHandle(ventana_)->RemoveOverlay(superposicion_);
  puesta_ = false;
}

}  // namespace tesk::medios
