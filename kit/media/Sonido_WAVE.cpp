/*
 * Keeps all sound state in one EstadoSonidos, created on first use. The start-up calls set the
 * resource numbering, Cargar fills the single cache slot through the reader, and ReproducirSonido
 * hands the cached image to PlaySound from memory. Images are shared pointers so that the one the
 * player last accepted outlives a new load.
 */
#include "kit/media/Sonido_WAVE.h"

#include <memory>

#include "platform/Fatal.h"
#include "platform/Resources.h"
#include "platform/media/PlaySound.h"

namespace tesk {
namespace {

using Imagen = std::shared_ptr<const std::vector<uint8_t>>;

struct EstadoSonidos {
  int32_t MaxIdiomaSonido = 0;
  int32_t PasoIdiomaSonido = 0;
  int32_t IdiomaSonido = 0;
  Imagen DatosSonido;
  bool SonidosIniciados = false;
  bool SilencioActivo = false;
  int32_t BaseSonidos = 0;
  int32_t BaseIdiomaSonido = 0;
  std::string TipoRecurso;
  int32_t SonidoCargado = 0;  // resource number + 1; 0 = nothing loaded
  // The image handed to the player last, kept until that sound can no
  // longer be playing: the player reads it while it plays.
  Imagen SonidoEnCurso;
  LectorSonidos lector = &platform::ResourceData;
};

EstadoSonidos& Estado() {
  static EstadoSonidos estado;
  return estado;
}

void ExigirIniciados(const char* llamada) {
  if (!Estado().SonidosIniciados) {
    platform::EndProgram(std::string(llamada) + " before InicializarSonidosIdioma");
  }
}

void Cargar(int32_t recurso) {
  EstadoSonidos& e = Estado();
  // The resource is recorded before it is read, so one the reader has no data for is not asked for
  // again until another is loaded; meanwhile the slot stays empty.
  if (e.SonidoCargado == recurso + 1) return;
  e.SonidoCargado = recurso + 1;
  auto datos = e.lector(e.TipoRecurso, recurso);
  // The bytes go into a new shared image instead of overwriting the old one in place, because
  // SonidoEnCurso may still hold the old one for the player.
  e.DatosSonido = datos ? std::make_shared<const std::vector<uint8_t>>(std::move(*datos)) : nullptr;
}

}  // namespace

void InicializarSonidos(int32_t base, int32_t baseIdioma, const std::string& tipo) {
  EstadoSonidos& e = Estado();
  // Once the language setup has run, the bases can no longer change.
  if (e.SonidosIniciados) platform::EndProgram("InicializarSonidos after InicializarSonidosIdioma");
  e.BaseSonidos = base;
  e.BaseIdiomaSonido = baseIdioma;
  e.TipoRecurso = tipo;
}

void InicializarSonidosIdioma(int32_t maximo, int32_t paso) {
  EstadoSonidos& e = Estado();
  e.MaxIdiomaSonido = maximo;
  e.PasoIdiomaSonido = paso;
  e.SonidosIniciados = true;
}

void FijarIdiomaSonido(int32_t idioma) {
  EstadoSonidos& e = Estado();
  ExigirIniciados("FijarIdiomaSonido");
  // The range is inclusive: with a maximum of 2, languages 0, 1 and 2 are accepted.
  if (idioma < 0 || idioma > e.MaxIdiomaSonido) {
    platform::EndProgram("FijarIdiomaSonido with language " + std::to_string(idioma));
  }
  e.IdiomaSonido = idioma;
}

void CargarSonido(int32_t n) { Cargar(Estado().BaseSonidos + n); }

void CargarSonidoIdioma(int32_t n) {
  ExigirIniciados("CargarSonidoIdioma");
  const EstadoSonidos& e = Estado();
  // Example: language 2, step 100 and language base 500 make language sound 3 resource 2 x 100 +
  // 500 + 3 = 703.
  Cargar(e.IdiomaSonido * e.PasoIdiomaSonido + e.BaseIdiomaSonido + n);
}

int32_t ReproducirSonido(bool esperar) {
  EstadoSonidos& e = Estado();
  if (e.SilencioActivo || e.DatosSonido == nullptr || e.DatosSonido->empty()) return 0;
  // SND_NOSTOP makes the call fail while another sound plays, and that failure is how such a
  // request is dropped.
  const win::DWORD flags = win::SND_MEMORY | win::SND_NODEFAULT | win::SND_NOSTOP | win::SND_NOWAIT |
                           (esperar ? win::SND_SYNC : win::SND_ASYNC);
  const Imagen imagen = e.DatosSonido;
  const int32_t resultado = win::PlaySound(imagen->data(), nullptr, flags);
  // Accepted, so the sound before it had ended: its image may go.
  if (resultado != 0) e.SonidoEnCurso = imagen;
  return resultado;
}

int32_t DetenerSonido() {
  const int32_t resultado = win::PlaySound(nullptr, nullptr, 0);
  Estado().SonidoEnCurso = nullptr;
  return resultado;
}

bool Silencio() { return Estado().SilencioActivo; }

void FijarSilencio(bool valor) {
  Estado().SilencioActivo = valor;
  DetenerSonido();
}

void FijarLectorSonidos(LectorSonidos lector) { Estado().lector = std::move(lector); }

}  // namespace tesk
