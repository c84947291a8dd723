#pragma once
// Reads an element of the test card straight from ALSA, past the mixer
// library. A mixer keeps the values it loaded, so each reading opens its own.

#include <gtest/gtest.h>

#include <alsa/asoundlib.h>

#include <string>

namespace tesk::prueba {

class LecturaAlsa {
 public:
  LecturaAlsa() {
    snd_mixer_open(&mezclador_, 0);
    snd_mixer_attach(mezclador_, "default");
    snd_mixer_selem_register(mezclador_, nullptr, nullptr);
    snd_mixer_load(mezclador_);
  }
  ~LecturaAlsa() { snd_mixer_close(mezclador_); }
  LecturaAlsa(const LecturaAlsa&) = delete;
  LecturaAlsa& operator=(const LecturaAlsa&) = delete;

  long Volumen(const char* nombre) {
    long valor = -1;
    snd_mixer_selem_get_playback_volume(Elemento(nombre), SND_MIXER_SCHN_FRONT_LEFT, &valor);
    return valor;
  }
  long Maximo(const char* nombre) {
    long minimo = 0;
    long maximo = 0;
    snd_mixer_selem_get_playback_volume_range(Elemento(nombre), &minimo, &maximo);
    return maximo;
  }
  int Interruptor(const char* nombre) {
    int valor = -1;
    snd_mixer_selem_get_playback_switch(Elemento(nombre), SND_MIXER_SCHN_FRONT_LEFT, &valor);
    return valor;
  }

 private:
  snd_mixer_elem_t* Elemento(const char* nombre) {
    for (snd_mixer_elem_t* e = snd_mixer_first_elem(mezclador_); e; e = snd_mixer_elem_next(e)) {
      if (std::string(snd_mixer_selem_get_name(e)) == nombre) return e;
    }
    ADD_FAILURE() << "no element " << nombre;
    return nullptr;
  }
  snd_mixer_t* mezclador_ = nullptr;
};

}  // namespace tesk::prueba
