#pragma once
// The card's mixer through the ALSA simple mixer interface.

#include <string>
#include <vector>

#include "mixer/LineasMezclador.h"

struct _snd_mixer;
struct _snd_mixer_elem;

namespace tesk::mezclador {

class MezcladorAlsa {
 public:
  MezcladorAlsa() = default;
  ~MezcladorAlsa();
  MezcladorAlsa(const MezcladorAlsa&) = delete;
  MezcladorAlsa& operator=(const MezcladorAlsa&) = delete;

  // Opens the mixer of the default card; false when there is none, or it
  // has no playback element at all.
  bool Abrir();
  void Cerrar();
  bool Abierto() const { return mezclador_ != nullptr; }

  std::vector<ElementoMezclador> Elementos() const;
  bool FijarPorcentaje(const std::string& elemento, int32_t porcentaje);
  bool FijarSonando(const std::string& elemento, bool sonando);

 private:
  _snd_mixer_elem* Buscar(const std::string& nombre) const;

  _snd_mixer* mezclador_ = nullptr;
};

}  // namespace tesk::mezclador
