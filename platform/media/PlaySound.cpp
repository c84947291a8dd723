#include "platform/media/PlaySound.h"

#include "platform/media/EsperaMedios.h"
#include "platform/media/ImagenWave.h"
#include "platform/media/VozSonido.h"

namespace tesk::win {
namespace {

// Made on the first sound, so it goes away before the images that callers
// made earlier and may still be playing from.
medios::VozSonido& Voz() {
  static medios::VozSonido voz;
  return voz;
}

}  // namespace

BOOL PlaySound(const void* sonido, const void*, DWORD flags) {
  medios::VozSonido& voz = Voz();
  if (sonido == nullptr) {
    voz.Detener();
    return 1;
  }
  if ((flags & SND_MEMORY) == 0) return 0;
  if ((flags & SND_NOSTOP) != 0 && voz.Sonando()) return 0;
  const auto imagen = medios::LeerImagenWave(sonido);
  if (!imagen || !voz.Iniciar(*imagen)) return 0;
  if ((flags & SND_ASYNC) == 0) medios::EsperarMientras([&voz] { return voz.Sonando(); });
  return 1;
}

}  // namespace tesk::win
