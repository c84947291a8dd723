/*
 * Default video calls for devices without a picture: each reports MCIERR_UNSUPPORTED_FUNCTION, so
 * only devices with video override them.
 */
#include "platform/media/DispositivoMci.h"

namespace tesk::medios {

MCIERROR DispositivoMci::Fuente(RectanguloMci&) { return win::MCIERR_UNSUPPORTED_FUNCTION; }
MCIERROR DispositivoMci::Destino(RectanguloMci&) { return win::MCIERR_UNSUPPORTED_FUNCTION; }
MCIERROR DispositivoMci::PonerDestino(const RectanguloMci&) { return win::MCIERR_UNSUPPORTED_FUNCTION; }
MCIERROR DispositivoMci::Ventana(std::optional<win::HWND>, std::optional<bool>) {
  return win::MCIERR_UNSUPPORTED_FUNCTION;
}
MCIERROR DispositivoMci::Actualizar(win::HDC, const RectanguloMci&) { return win::MCIERR_UNSUPPORTED_FUNCTION; }

}  // namespace tesk::medios
