#pragma once
// The one voice that WAVE sounds play through: a small pipeline that reads
// the samples straight from the caller's image as the output consumes them.

#include <gst/gst.h>

#include <cstddef>

#include "platform/media/ImagenWave.h"

namespace tesk::medios {

class VozSonido {
 public:
  VozSonido() = default;
  ~VozSonido();
  VozSonido(const VozSonido&) = delete;
  VozSonido& operator=(const VozSonido&) = delete;

  // Stops what plays and starts `imagen`; false if the output cannot start it.
  bool Iniciar(const ImagenWave& imagen);
  // True while the sound started last has not ended, failed or been stopped.
  bool Sonando();
  void Detener();

 private:
  static void PedirDatos(GstElement* fuente, guint tamaño, gpointer voz);
  void EnviarTrozo(GstElement* fuente);

  GstElement* tuberia_ = nullptr;
  ImagenWave imagen_;
  size_t enviados_ = 0;  // touched only by the streaming thread while it plays
};

}  // namespace tesk::medios
