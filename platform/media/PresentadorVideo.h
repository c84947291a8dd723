#pragma once
// Puts the frames of one clip on its host window, as a video overlay at the
// destination rectangle. Frames arrive on the stream's thread; they are drawn
// on the user-interface thread, the newest only, when its event loop runs
// (nested loops of blocking calls included).
//
// Frames are drawn while the clip shows (it plays, or is paused). When it
// stops, ends or closes, the overlay goes without a repaint: the last frame
// stays on the window until the window repaints that area.

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/WinTypes.h"
#include "platform/media/DispositivoMci.h"
#include "platform/media/FotogramaVideo.h"

namespace tesk::medios {

class PresentadorVideo : public std::enable_shared_from_this<PresentadorVideo> {
 public:
  static std::shared_ptr<PresentadorVideo> Crear();
  ~PresentadorVideo();
  PresentadorVideo(const PresentadorVideo&) = delete;
  PresentadorVideo& operator=(const PresentadorVideo&) = delete;

  // Any thread: the newest frame of the clip.
  void Recibir(std::shared_ptr<const FotogramaVideo> fotograma);
  std::shared_ptr<const FotogramaVideo> Ultimo() const;

  // User-interface thread only, from here on.
  // Where frames go; a null window draws nowhere.
  void Colocar(win::HWND ventana, const RectanguloMci& destino, bool estirar);
  // From now on frames are drawn, the newest at once.
  void Mostrar();
  void Ocultar();

 private:
  PresentadorVideo();
  void Presentar();
  void Retirar();

  const int superposicion_;  // the overlay's id on the window
  mutable std::mutex guardia_;
  std::shared_ptr<const FotogramaVideo> ultimo_;
  std::atomic<bool> pendiente_{false};

  win::HWND ventana_;
  RectanguloMci destino_;
  bool estirar_ = false;
  bool mostrando_ = false;
  bool puesta_ = false;  // the overlay is on the window
};

}  // namespace tesk::medios
