#pragma once
// The digital-video device: an AVI clip on a playbin whose frames come out
// of an appsink and are drawn into the host window at the destination
// rectangle, while the clip plays.

#include <memory>

#include "platform/media/DispositivoReproductor.h"
#include "platform/media/PresentadorVideo.h"

typedef struct _GstSample GstSample;

namespace tesk::medios {

class DispositivoVideo : public DispositivoReproductor {
 public:
  static std::unique_ptr<DispositivoMci> Abrir(const std::filesystem::path& archivo, MCIERROR& error);
  // The stream stops before the frames' presenter goes.
  ~DispositivoVideo() override;

  MCIERROR Fuente(RectanguloMci& rectangulo) override;
  MCIERROR Destino(RectanguloMci& rectangulo) override;
  MCIERROR PonerDestino(const RectanguloMci& rectangulo) override;
  MCIERROR Ventana(std::optional<win::HWND> ventana, std::optional<bool> estirar) override;
  MCIERROR Actualizar(win::HDC contexto, const RectanguloMci& rectangulo) override;

  // Takes a frame that came out of the stream (on its streaming thread).
  void Recibir(GstSample* muestra);

 protected:
  void Configurar(GstElement* playbin) override;
  void AlMarchar(bool enMarcha) override;

 private:
  DispositivoVideo() = default;
  RectanguloMci DestinoActual() const;
  void Colocar();

  const std::shared_ptr<PresentadorVideo> presentador_ = PresentadorVideo::Crear();
  RectanguloMci fuente_;
  std::optional<RectanguloMci> destino_;
  win::HWND ventana_;
  bool estirar_ = false;
};

}  // namespace tesk::medios
