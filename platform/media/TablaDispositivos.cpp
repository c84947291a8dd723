/*
 * Keeps the process's one table of device factories and open devices. The constructor registers
 * the built-in types, and Abrir picks a factory by the given type or, when that is empty, by the
 * file's extension. Abrir then stores what the factory returns under a fresh id, and Cerrar
 * forgets a device only once the device's own Cerrar succeeds. Type names and extensions are
 * lowercased both when stored and when looked up, so their case never matters.
 */
#include "platform/media/TablaDispositivos.h"

#include <algorithm>
#include <cctype>

#include "platform/media/DispositivoReproductor.h"
#include "platform/media/DispositivoVideo.h"

namespace tesk::medios {
namespace {

using namespace win;

// Each byte goes to tolower as unsigned char, because passing a negative char value to tolower is
// undefined.
std::string Minusculas(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texto;
}

// Keys carry the dot because path::extension keeps it: "Tune.MID" gives ".MID", which lowercases
// to ".mid" and maps to "sequencer".
const std::map<std::string, std::string>& TiposPorExtension() {
  static const std::map<std::string, std::string> tipos{
      {".mid", "sequencer"}, {".midi", "sequencer"}, {".rmi", "sequencer"}, {".avi", "digitalvideo"}};
  return tipos;
}

}  // namespace

// Never destroyed: objects of the program close their devices from their
// own destructors at exit, whatever the order statics go in.
TablaDispositivos& TablaDispositivos::DelProceso() {
  static TablaDispositivos* const tabla = new TablaDispositivos();
  return *tabla;
}

TablaDispositivos::TablaDispositivos() {
  RegistrarTipo("sequencer", &DispositivoReproductor::AbrirSecuenciador);
  RegistrarTipo("digitalvideo", &DispositivoVideo::Abrir);
  RegistrarTipo("avivideo", &DispositivoVideo::Abrir);
}

void TablaDispositivos::RegistrarTipo(const std::string& tipo, FabricaDispositivo fabrica) {
  // Registering a name again, in any case, replaces the earlier factory.
  tipos_[Minusculas(tipo)] = std::move(fabrica);
}

MCIERROR TablaDispositivos::TipoDelArchivo(const std::string& archivo, std::string& tipo) const {
  // A file with no extension gives an empty key, which is never found.
  const auto encontrado = TiposPorExtension().find(Minusculas(std::filesystem::path(archivo).extension()));
  if (encontrado == TiposPorExtension().end()) return MCIERR_EXTENSION_NOT_FOUND;
  tipo = encontrado->second;
  return 0;
}

MCIERROR TablaDispositivos::Abrir(const std::string& tipo, const std::string& archivo, MCIDEVICEID& id) {
  std::string elegido = Minusculas(tipo);
  if (elegido.empty()) {
    // The extension's error is passed back unchanged.
    if (const MCIERROR error = TipoDelArchivo(archivo, elegido)) return error;
  }
  const auto fabrica = tipos_.find(elegido);
  if (fabrica == tipos_.end()) return MCIERR_INVALID_DEVICE_NAME;
  MCIERROR error = 0;
  std::unique_ptr<DispositivoMci> dispositivo = fabrica->second(archivo, error);
  // A factory may fail without setting an error; the caller then gets MCIERR_HARDWARE, so a failed
  // open never returns 0.
  if (dispositivo == nullptr) return error != 0 ? error : MCIERR_HARDWARE;
  // The id is taken only after the factory succeeds, so failed opens use no id, and siguiente_
  // only grows.
  id = siguiente_++;
  abiertos_.emplace(id, std::move(dispositivo));
  return 0;
}

DispositivoMci* TablaDispositivos::Buscar(MCIDEVICEID id) const {
  const auto encontrado = abiertos_.find(id);
  return encontrado == abiertos_.end() ? nullptr : encontrado->second.get();
}

MCIERROR TablaDispositivos::Cerrar(MCIDEVICEID id) {
  DispositivoMci* dispositivo = Buscar(id);
  if (dispositivo == nullptr) return MCIERR_INVALID_DEVICE_ID;
  // If the device refuses to close, it stays open under the same id and the call can be repeated.
  if (const MCIERROR error = dispositivo->Cerrar()) return error;
  abiertos_.erase(id);
  return 0;
}

}  // namespace tesk::medios

namespace tesk::medios {

// Goes through DelProceso, so the first registration also creates the table with its built-in
// types.
void RegistrarTipoDispositivo(const std::string& tipo, FabricaDispositivo fabrica) {
  TablaDispositivos::DelProceso().RegistrarTipo(tipo, std::move(fabrica));
}

}  // namespace tesk::medios
