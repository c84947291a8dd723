#pragma once
// The digital-video device: an AVI clip on a playbin whose frames come out
// of an appsink, to be drawn into a host window at the destination rectangle.

#include <memory>
#include <mutex>

#include "platform/media/DispositivoReproductor.h"
#include "platform/media/FotogramaVideo.h"

typedef struct _GstSample GstSample;

namespace tesk::medios {

class DispositivoVideo : public DispositivoReproductor {
 public:
  static std::unique_ptr<DispositivoMci> Abrir(const std::filesystem::path& archivo, MCIERROR& error);
  // The stream stops before the frame store goes.
  ~DispositivoVideo() override;

  MCIERROR Fuente(RectanguloMci& rectangulo) override;
  MCIERROR Destino(RectanguloMci& rectangulo) override;
  MCIERROR PonerDestino(const RectanguloMci& rectangulo) override;
  MCIERROR Ventana(std::optional<win::HWND> ventana, std::optional<bool> estirar) override;
  MCIERROR Actualizar(win::HDC contexto, const RectanguloMci& rectangulo) override;

  // The frame shown last; null before the first one.
  std::shared_ptr<const FotogramaVideo> UltimoFotograma() const;
  // Keeps a frame that came out of the stream (on its streaming thread).
  void Guardar(GstSample* muestra);

 protected:
  void Configurar(GstElement* playbin) override;

 private:
  DispositivoVideo() = default;

  mutable std::mutex guardia_;  // the frame is written by the streaming thread
  std::shared_ptr<const FotogramaVideo> ultimo_;
  RectanguloMci fuente_;
  std::optional<RectanguloMci> destino_;
  win::HWND ventana_;
  bool estirar_ = false;
};

}  // namespace tesk::medios
