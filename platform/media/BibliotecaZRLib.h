#pragma once
// The game's side of the mixer library: loaded at run time by its full path
// in one folder, never through the system's library search, so no library of
// that name planted elsewhere is picked up. A missing library or entry point
// makes the call report failure (0) instead of ending the program.

#include <cstdint>
#include <filesystem>

namespace tesk::platform {

class BibliotecaZRLib {
 public:
  explicit BibliotecaZRLib(const std::filesystem::path& carpeta);
  ~BibliotecaZRLib();
  BibliotecaZRLib(const BibliotecaZRLib&) = delete;
  BibliotecaZRLib& operator=(const BibliotecaZRLib&) = delete;

  bool Cargada() const { return modulo_ != nullptr; }

  int32_t AbrirMixer();
  int32_t CerrarMixer();
  int32_t BuscarIdComponente(int32_t tipoComponente, int32_t& idLinea);
  int32_t BuscarIdControl(int32_t idLinea, int32_t tipoControl, int32_t& idControl, int32_t& cantidad);
  int32_t CambiarPorcentajeFader(int32_t idControl, int32_t porcentaje);
  int32_t CambiarEstadoSwitch(int32_t idControl, int32_t estado);

  // The library's file name inside the folder.
  static const char* NombreArchivo();

 private:
  // Calls an entry point that returns a signed 32-bit result; 0 when it is missing.
  template <typename... Argumentos>
  int32_t Llamar(const char* nombre, Argumentos... argumentos) const;

  void* modulo_ = nullptr;
};

// The program's mixer library, loaded from the program folder on first call.
int32_t AbrirMixer();
int32_t CerrarMixer();
int32_t BuscarIdComponente(int32_t tipoComponente, int32_t& idLinea);
int32_t BuscarIdControl(int32_t idLinea, int32_t tipoControl, int32_t& idControl, int32_t& cantidad);
int32_t CambiarPorcentajeFader(int32_t idControl, int32_t porcentaje);
int32_t CambiarEstadoSwitch(int32_t idControl, int32_t estado);

}  // namespace tesk::platform
