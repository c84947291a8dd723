#include "mixer/MezcladorAlsa.h"

#include <cstdarg>

// alsa/error.h declares snd_lib_error_set_local after it closes its
// extern "C" block, so C++ would look for a mangled name.
extern "C" {
#include <alsa/error.h>
}
#include <alsa/asoundlib.h>

namespace tesk::mezclador {

namespace {

void Callar(const char*, int, const char*, int, const char*, va_list) {}

// ALSA prints every error of its own on stderr; a machine without a card
// gets eight lines at each start. The caller hears of a failure from the
// result, so ALSA stays quiet on this thread while the mixer opens.
class AlsaCallada {
 public:
  AlsaCallada() : antes_(snd_lib_error_set_local(&Callar)) {}
  ~AlsaCallada() { snd_lib_error_set_local(antes_); }
  AlsaCallada(const AlsaCallada&) = delete;
  AlsaCallada& operator=(const AlsaCallada&) = delete;

 private:
  snd_local_error_handler_t antes_;
};

}  // namespace

MezcladorAlsa::~MezcladorAlsa() { Cerrar(); }

bool MezcladorAlsa::Abrir() {
  if (Abierto()) return true;
  const AlsaCallada callada;
  snd_mixer_t* mezclador = nullptr;
  if (snd_mixer_open(&mezclador, 0) < 0) return false;
  if (snd_mixer_attach(mezclador, "default") < 0 ||
      snd_mixer_selem_register(mezclador, nullptr, nullptr) < 0 ||
      snd_mixer_load(mezclador) < 0) {
    snd_mixer_close(mezclador);
    return false;
  }
  mezclador_ = mezclador;
  if (Elementos().empty()) {
    Cerrar();
    return false;
  }
  return true;
}

void MezcladorAlsa::Cerrar() {
  if (mezclador_ == nullptr) return;
  snd_mixer_close(mezclador_);
  mezclador_ = nullptr;
}

std::vector<ElementoMezclador> MezcladorAlsa::Elementos() const {
  std::vector<ElementoMezclador> elementos;
  if (!Abierto()) return elementos;
  for (snd_mixer_elem_t* e = snd_mixer_first_elem(mezclador_); e; e = snd_mixer_elem_next(e)) {
    if (!snd_mixer_selem_is_active(e) || snd_mixer_selem_get_index(e) != 0) continue;
    const bool volumen = snd_mixer_selem_has_playback_volume(e) != 0;
    const bool interruptor = snd_mixer_selem_has_playback_switch(e) != 0;
    if (volumen || interruptor) elementos.push_back({snd_mixer_selem_get_name(e), volumen, interruptor});
  }
  return elementos;
}

bool MezcladorAlsa::FijarPorcentaje(const std::string& elemento, int32_t porcentaje) {
  snd_mixer_elem_t* e = Buscar(elemento);
  long minimo = 0;
  long maximo = 0;
  if (e == nullptr || snd_mixer_selem_get_playback_volume_range(e, &minimo, &maximo) < 0) return false;
  return snd_mixer_selem_set_playback_volume_all(e, VolumenDePorcentaje(porcentaje, minimo, maximo)) >= 0;
}

bool MezcladorAlsa::FijarSonando(const std::string& elemento, bool sonando) {
  snd_mixer_elem_t* e = Buscar(elemento);
  return e != nullptr && snd_mixer_selem_set_playback_switch_all(e, sonando ? 1 : 0) >= 0;
}

snd_mixer_elem_t* MezcladorAlsa::Buscar(const std::string& nombre) const {
  if (!Abierto()) return nullptr;
  snd_mixer_selem_id_t* id = nullptr;
  if (snd_mixer_selem_id_malloc(&id) < 0) return nullptr;
  snd_mixer_selem_id_set_index(id, 0);
  snd_mixer_selem_id_set_name(id, nombre.c_str());
  snd_mixer_elem_t* e = snd_mixer_find_selem(mezclador_, id);
  snd_mixer_selem_id_free(id);
  return e;
}

}  // namespace tesk::mezclador
