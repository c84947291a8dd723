#pragma once
// One open media device, as the command layer drives it. The layer decodes
// the command messages; a device only does the work. Every call returns 0
// or an MCIERR_ code.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/Mci.h"

namespace tesk::medios {

using win::MCIDEVICEID;
using win::MCIERROR;

// A video rectangle as the commands carry it: left, top, width and height.
struct RectanguloMci {
  int32_t x = 0;
  int32_t y = 0;
  int32_t ancho = 0;
  int32_t alto = 0;
  friend bool operator==(const RectanguloMci&, const RectanguloMci&) = default;
};

class DispositivoMci {
 public:
  virtual ~DispositivoMci() = default;

  // Plays from `desde` (else from where it stands) up to `hasta` (else to the
  // end), and returns at once; the mode reads as playing from then on.
  virtual MCIERROR Reproducir(std::optional<uint32_t> desde, std::optional<uint32_t> hasta) = 0;
  virtual MCIERROR Detener() = 0;
  virtual MCIERROR Pausar() = 0;
  virtual MCIERROR Reanudar() = 0;
  // Moves to a position and stays stopped there.
  virtual MCIERROR Buscar(uint32_t posicion) = 0;
  // One of the MCI_MODE_ values; the end of the media reads as stopped.
  virtual uint32_t Modo() = 0;
  virtual MCIERROR Posicion(uint32_t& posicion) = 0;
  // Called before the device is dropped; a failure keeps it open.
  virtual MCIERROR Cerrar() { return 0; }

  // Video: the clip's own frame size at (0, 0), and where in the host window
  // its frames go. Devices without a picture do not serve these.
  virtual MCIERROR Fuente(RectanguloMci& rectangulo);
  virtual MCIERROR Destino(RectanguloMci& rectangulo);
  virtual MCIERROR PonerDestino(const RectanguloMci& rectangulo);
  // The host window to draw into (a null one stops the drawing) and whether
  // frames stretch to the destination; each is left as it is when not given.
  virtual MCIERROR Ventana(std::optional<win::HWND> ventana, std::optional<bool> estirar);
  // Draws the current frame into a context, scaled to the rectangle.
  virtual MCIERROR Actualizar(win::HDC contexto, const RectanguloMci& rectangulo);
};

// Opens a device of one type on a file; on failure returns null and sets `error`.
using FabricaDispositivo =
    std::function<std::unique_ptr<DispositivoMci>(const std::filesystem::path& archivo, MCIERROR& error)>;

// Makes a device type known by name (letter case does not matter), so that an
// open with MCI_OPEN_TYPE and that name builds its devices with `fabrica`.
// A name already known is replaced.
void RegistrarTipoDispositivo(const std::string& tipo, FabricaDispositivo fabrica);

}  // namespace tesk::medios
