/*
 * Loads the mixer library once per object with dlopen and looks up each entry point by name with
 * dlsym on every call, returning 0 when the library or the entry point is absent. The free
 * functions at the end forward to a single object loaded from the program folder.
 */
#include "platform/media/BibliotecaZRLib.h"

#include <dlfcn.h>

#include "platform/Paths.h"

namespace tesk::platform {

BibliotecaZRLib::BibliotecaZRLib(const std::filesystem::path& carpeta) {
  // absolute resolves a relative folder against the current working directory, so the path always
  // has a slash; RTLD_NOW binds every symbol at load, so a library with unresolved symbols fails
  // to open and modulo_ stays null, and RTLD_LOCAL keeps its symbols out of the global namespace.
  const std::filesystem::path ruta = std::filesystem::absolute(carpeta / NombreArchivo());
  // A path with a slash: the loader opens exactly this file and searches nowhere else.
  modulo_ = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
}

BibliotecaZRLib::~BibliotecaZRLib() {
  // modulo_ is null after a failed load, so only a real handle is closed; copying is deleted, so
  // each handle is closed once.
  if (modulo_ != nullptr) dlclose(modulo_);
}

const char* BibliotecaZRLib::NombreArchivo() { return "libZRLib.so"; }

template <typename... Argumentos>
int32_t BibliotecaZRLib::Llamar(const char* nombre, Argumentos... argumentos) const {
  if (modulo_ == nullptr) return 0;
  // The pointer type is built from the argument types as passed: BuscarIdControl passes two
  // int32_t values and two int32_t pointers, so its entry is called as int32_t(*)(int32_t,
  // int32_t, int32_t*, int32_t*).
  auto* entrada = reinterpret_cast<int32_t (*)(Argumentos...)>(dlsym(modulo_, nombre));
  return entrada ? entrada(argumentos...) : 0;
}

int32_t BibliotecaZRLib::AbrirMixer() { return Llamar("AbrirMixer"); }

int32_t BibliotecaZRLib::CerrarMixer() { return Llamar("CerrarMixer"); }

int32_t BibliotecaZRLib::BuscarIdComponente(int32_t tipoComponente, int32_t& idLinea) {
  // The reference goes out as a pointer, so the library writes the found id straight into idLinea.
  return Llamar("BuscarIdComponente", tipoComponente, &idLinea);
}

int32_t BibliotecaZRLib::BuscarIdControl(int32_t idLinea, int32_t tipoControl, int32_t& idControl,
                                         int32_t& cantidad) {
  return Llamar("BuscarIdControl", idLinea, tipoControl, &idControl, &cantidad);
}

int32_t BibliotecaZRLib::CambiarPorcentajeFader(int32_t idControl, int32_t porcentaje) {
  return Llamar("CambiarPorcentajeFader", idControl, porcentaje);
}

int32_t BibliotecaZRLib::CambiarEstadoSwitch(int32_t idControl, int32_t estado) {
  return Llamar("CambiarEstadoSwitch", idControl, estado);
}

namespace {

BibliotecaZRLib& BibliotecaDelPrograma() {
  // Built on the first call of any free function below and destroyed, with its dlclose, at program
  // exit.
  static BibliotecaZRLib biblioteca(ProgramFolder());
  return biblioteca;
}

}  // namespace

int32_t AbrirMixer() { return BibliotecaDelPrograma().AbrirMixer(); }
int32_t CerrarMixer() { return BibliotecaDelPrograma().CerrarMixer(); }
int32_t BuscarIdComponente(int32_t tipoComponente, int32_t& idLinea) {
  return BibliotecaDelPrograma().BuscarIdComponente(tipoComponente, idLinea);
}
int32_t BuscarIdControl(int32_t idLinea, int32_t tipoControl, int32_t& idControl, int32_t& cantidad) {
  return BibliotecaDelPrograma().BuscarIdControl(idLinea, tipoControl, idControl, cantidad);
}
int32_t CambiarPorcentajeFader(int32_t idControl, int32_t porcentaje) {
  return BibliotecaDelPrograma().CambiarPorcentajeFader(idControl, porcentaje);
}
int32_t CambiarEstadoSwitch(int32_t idControl, int32_t estado) {
  return BibliotecaDelPrograma().CambiarEstadoSwitch(idControl, estado);
}

}  // namespace tesk::platform
