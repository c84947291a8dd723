// A sound card for the tests, as an ALSA control plugin: a mixer with a
// master volume and switch and a PCM volume, nothing behind them. Every
// handle opened in the process sees the same values, so what one mixer sets
// another reads back.

#include <alsa/asoundlib.h>
#include <alsa/control_external.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

// One mixer element: its name, its type, the top of its range from 0, and its current value.
struct Control {
  const char* nombre;
  snd_ctl_elem_type_t tipo;
  long maximo;
  long valor;
};

// A function-local static, built on first use and shared by every handle, since no callback looks
// at its snd_ctl_ext_t.
std::array<Control, 3>& Controles() {
  static std::array<Control, 3> controles{{
      {"Master Playback Volume", SND_CTL_ELEM_TYPE_INTEGER, 64, 10},
      {"Master Playback Switch", SND_CTL_ELEM_TYPE_BOOLEAN, 1, 0},
      {"PCM Playback Volume", SND_CTL_ELEM_TYPE_INTEGER, 255, 10},
  }};
  return controles;
}

// Frees what the plugin function made, the eventfd and the snd_ctl_ext_t; it is also called when
// creation fails.
void Cerrar(snd_ctl_ext_t* ext) {
  close(ext->poll_fd);
  delete ext;
}

int Contar(snd_ctl_ext_t*) { return static_cast<int>(Controles().size()); }

int Listar(snd_ctl_ext_t*, unsigned int posicion, snd_ctl_elem_id_t* id) {
  snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
  snd_ctl_elem_id_set_name(id, Controles()[posicion].nombre);
  return 0;
}

// A name match wins; otherwise the 1-based numid maps to a key, so numid 3 gives key 2, the PCM
// volume, and numid 0 or 4 gives not found.
snd_ctl_ext_key_t Buscar(snd_ctl_ext_t*, const snd_ctl_elem_id_t* id) {
  const char* nombre = snd_ctl_elem_id_get_name(id);
  for (size_t i = 0; i < Controles().size(); ++i) {
    if (std::strcmp(nombre, Controles()[i].nombre) == 0) return i;
  }
  const unsigned numero = snd_ctl_elem_id_get_numid(id);
  return numero >= 1 && numero <= Controles().size() ? numero - 1 : SND_CTL_EXT_KEY_NOT_FOUND;
}

// Every element is a single-value, read-write control.
int Atributos(snd_ctl_ext_t*, snd_ctl_ext_key_t clave, int* tipo, unsigned int* acceso, unsigned int* cuenta) {
  *tipo = Controles()[clave].tipo;
  *acceso = SND_CTL_EXT_ACCESS_READWRITE;
  *cuenta = 1;
  return 0;
}

int Rango(snd_ctl_ext_t*, snd_ctl_ext_key_t clave, long* minimo, long* maximo, long* paso) {
  *minimo = 0;
  *maximo = Controles()[clave].maximo;
  *paso = 0;
  return 0;
}

int Leer(snd_ctl_ext_t*, snd_ctl_ext_key_t clave, long* valor) {
  *valor = Controles()[clave].valor;
  return 0;
}

// Returns 1 when the value changed and 0 when it already held it, so writing 10 to the untouched
// master volume gives 0.
int Escribir(snd_ctl_ext_t*, snd_ctl_ext_key_t clave, long* valor) {
  const bool cambia = Controles()[clave].valor != *valor;
  Controles()[clave].valor = *valor;
  return cambia ? 1 : 0;
}

// No event is ever pending; nothing here writes to the eventfd, so a poll on it never wakes.
int LeerSuceso(snd_ctl_ext_t*, snd_ctl_elem_id_t*, unsigned int*) { return -EAGAIN; }

// Filled once by an immediately called lambda; the value-initialisation leaves every unset
// callback null.
const snd_ctl_ext_callback_t kLlamadas = [] {
  snd_ctl_ext_callback_t l{};
  l.close = Cerrar;
  l.elem_count = Contar;
  l.elem_list = Listar;
  l.find_elem = Buscar;
  l.get_attribute = Atributos;
  l.get_integer_info = Rango;
  l.read_integer = Leer;
  l.write_integer = Escribir;
  l.read_event = LeerSuceso;
  return l;
}();

}  // namespace

// The open function alsa-lib calls for this plugin; the configuration nodes are not read.
extern "C" SND_CTL_PLUGIN_DEFINE_FUNC(tesk_prueba) {
  (void)root;
  (void)conf;
  auto* ext = new snd_ctl_ext_t{};
  ext->version = SND_CTL_EXT_VERSION;
  ext->card_idx = 0;
  std::strcpy(ext->id, "TeskPrueba");
  std::strcpy(ext->driver, "tesk");
  std::strcpy(ext->name, "Tesk test card");
  std::strcpy(ext->longname, "Tesk test card");
  std::strcpy(ext->mixername, "Tesk test mixer");
  ext->poll_fd = eventfd(0, EFD_NONBLOCK);
  ext->callback = &kLlamadas;
  // After success the close callback frees ext when the handle is closed.
  const int error = snd_ctl_ext_create(ext, name, mode);
  if (error < 0) {
    Cerrar(ext);
    return error;
  }
  *handlep = ext->handle;
  return 0;
}
extern "C" {
// Exports the version symbol alsa-lib checks before it uses the open function.
SND_CTL_PLUGIN_SYMBOL(tesk_prueba)
}
