/*
 * Carries media commands to devices. MCI_OPEN goes to the process's device table, which gives the
 * new device its id. Every other message first looks its device up by id. A handler per message
 * then checks the flags and the parameter block, turns the block into the device's own types and
 * calls the device. Results come back as MCIERR_ codes, 0 on success.
 */
#include "platform/media/Mci.h"

#include <algorithm>
#include <cstring>

#include "platform/Paths.h"
#include "platform/media/EsperaMedios.h"
#include "platform/media/TablaDispositivos.h"
#include "platform/media/TextosErrorMci.h"

namespace tesk::win {
namespace {

using medios::DispositivoMci;
using medios::TablaDispositivos;

template <typename Bloque>
Bloque* BloqueDe(void* parametros) {
  return static_cast<Bloque*>(parametros);
}

MCIERROR Abrir(uint32_t flags, MCI_DGV_OPEN_PARMS* bloque) {
  if (bloque == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  // Type and file name are read only under their flags. A missing or empty file name fails before
  // the table is touched, while a missing type goes on as an empty string.
  const char* tipo = (flags & MCI_OPEN_TYPE) != 0 ? bloque->lpstrDeviceType : nullptr;
  const char* archivo = (flags & MCI_OPEN_ELEMENT) != 0 ? bloque->lpstrElementName : nullptr;
  if (archivo == nullptr || *archivo == '\0') return MCIERR_MISSING_PARAMETER;
  return TablaDispositivos::DelProceso().Abrir(tipo ? tipo : "", platform::NativePath(archivo),
                                               bloque->wDeviceID);
}

// Looks the id up anew on each call, so a device closed during the wait ends it as not playing.
bool Sonando(MCIDEVICEID id) {
  DispositivoMci* dispositivo = TablaDispositivos::DelProceso().Buscar(id);
  return dispositivo != nullptr && dispositivo->Modo() == MCI_MODE_PLAY;
}

MCIERROR Reproducir(MCIDEVICEID id, DispositivoMci& dispositivo, uint32_t flags, MCI_PLAY_PARMS* bloque) {
  // The block is needed only with MCI_FROM or MCI_TO; a plain play may pass null.
  if ((flags & (MCI_FROM | MCI_TO)) != 0 && bloque == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  std::optional<uint32_t> desde;
  std::optional<uint32_t> hasta;
  if ((flags & MCI_FROM) != 0) desde = bloque->dwFrom;
  if ((flags & MCI_TO) != 0) hasta = bloque->dwTo;
  if (const MCIERROR error = dispositivo.Reproducir(desde, hasta)) return error;
  // The device may be closed while the caller is held; look it up each time.
  if ((flags & MCI_WAIT) != 0) medios::EsperarMientras([id] { return Sonando(id); });
  return 0;
}

MCIERROR Buscar(DispositivoMci& dispositivo, uint32_t flags, MCI_SEEK_PARMS* bloque) {
  // MCI_SEEK_TO_START takes precedence over MCI_TO and reads no block.
  if ((flags & MCI_SEEK_TO_START) != 0) return dispositivo.Buscar(0);
  if ((flags & MCI_TO) == 0) return MCIERR_MISSING_PARAMETER;
  if (bloque == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  return dispositivo.Buscar(bloque->dwTo);
}

MCIERROR Fijar(uint32_t flags, MCI_SET_PARMS* bloque) {
  // Without MCI_SET_TIME_FORMAT the command succeeds doing nothing. Only milliseconds are accepted
  // as a format.
  if ((flags & MCI_SET_TIME_FORMAT) == 0) return 0;
  if (bloque == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  return bloque->dwTimeFormat == MCI_FORMAT_MILLISECONDS ? 0 : MCIERR_BAD_TIME_FORMAT;
}

MCIERROR Estado(DispositivoMci& dispositivo, uint32_t flags, MCI_STATUS_PARMS* bloque) {
  if ((flags & MCI_STATUS_ITEM) == 0) return MCIERR_MISSING_PARAMETER;
  if (bloque == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  if (bloque->dwItem == MCI_STATUS_MODE) {
    bloque->dwReturn = dispositivo.Modo();
    return 0;
  }
  // Only mode and position are answered; any other item is reported as unsupported.
  if (bloque->dwItem != MCI_STATUS_POSITION) return MCIERR_UNSUPPORTED_FUNCTION;
  uint32_t posicion = 0;
  const MCIERROR error = dispositivo.Posicion(posicion);
  // dwReturn is left untouched when the device reports an error.
  if (error == 0) bloque->dwReturn = posicion;
  return error;
}

// Fields move one to one without conversion, as right and bottom already hold width and height:
// {10,20,320,240} is 320 by 240 at (10,20).
medios::RectanguloMci RectanguloDe(const RECT& rc) { return {rc.left, rc.top, rc.right, rc.bottom}; }

RECT RectDe(const medios::RectanguloMci& r) { return {r.x, r.y, r.ancho, r.alto}; }

MCIERROR Donde(DispositivoMci& dispositivo, uint32_t flags, MCI_DGV_RECT_PARMS* bloque) {
  if ((flags & (MCI_DGV_WHERE_SOURCE | MCI_DGV_WHERE_DESTINATION)) == 0) return MCIERR_MISSING_PARAMETER;
  if (bloque == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  medios::RectanguloMci rectangulo;
  // With both flags given, the source rectangle is returned.
  const MCIERROR error = (flags & MCI_DGV_WHERE_SOURCE) != 0 ? dispositivo.Fuente(rectangulo)
                                                             : dispositivo.Destino(rectangulo);
  if (error == 0) bloque->rc = RectDe(rectangulo);
  return error;
}

MCIERROR Poner(DispositivoMci& dispositivo, uint32_t flags, MCI_DGV_RECT_PARMS* bloque) {
  if ((flags & MCI_DGV_PUT_DESTINATION) == 0 || (flags & MCI_DGV_RECT) == 0) return MCIERR_MISSING_PARAMETER;
  if (bloque == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  return dispositivo.PonerDestino(RectanguloDe(bloque->rc));
}

MCIERROR Ventana(DispositivoMci& dispositivo, uint32_t flags, MCI_DGV_WINDOW_PARMS* bloque) {
  std::optional<HWND> ventana;
  std::optional<bool> estirar;
  if ((flags & MCI_DGV_WINDOW_HWND) != 0) {
    // The block is read only for MCI_DGV_WINDOW_HWND, so a stretch-only command may pass null.
    if (bloque == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
    ventana = bloque->hWnd;
  }
  if ((flags & MCI_DGV_WINDOW_ENABLE_STRETCH) != 0) estirar = true;
  // When both stretch flags are given, disabling wins, being applied last; with neither, the
  // setting is passed empty.
  if ((flags & MCI_DGV_WINDOW_DISABLE_STRETCH) != 0) estirar = false;
  return dispositivo.Ventana(ventana, estirar);
}

MCIERROR Actualizar(DispositivoMci& dispositivo, uint32_t flags, MCI_DGV_UPDATE_PARMS* bloque) {
  if ((flags & MCI_DGV_UPDATE_HDC) == 0) return MCIERR_MISSING_PARAMETER;
  if (bloque == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  return dispositivo.Actualizar(bloque->hDC, RectanguloDe(bloque->rc));
}

MCIERROR AlDispositivo(MCIDEVICEID id, uint32_t mensaje, uint32_t flags, void* parametros) {
  DispositivoMci* dispositivo = TablaDispositivos::DelProceso().Buscar(id);
  // MCI_CLOSE is routed through the table, not the device, but it still needs a live id.
  if (dispositivo == nullptr) return MCIERR_INVALID_DEVICE_ID;
  switch (mensaje) {
    case MCI_CLOSE:
      return TablaDispositivos::DelProceso().Cerrar(id);
    case MCI_PLAY:
      return Reproducir(id, *dispositivo, flags, BloqueDe<MCI_PLAY_PARMS>(parametros));
    case MCI_SEEK:
      return Buscar(*dispositivo, flags, BloqueDe<MCI_SEEK_PARMS>(parametros));
    case MCI_STOP:
      return dispositivo->Detener();
    case MCI_PAUSE:
      return dispositivo->Pausar();
    case MCI_RESUME:
      return dispositivo->Reanudar();
    case MCI_SET:
      return Fijar(flags, BloqueDe<MCI_SET_PARMS>(parametros));
    case MCI_STATUS:
      return Estado(*dispositivo, flags, BloqueDe<MCI_STATUS_PARMS>(parametros));
    case MCI_WHERE:
      return Donde(*dispositivo, flags, BloqueDe<MCI_DGV_RECT_PARMS>(parametros));
    case MCI_PUT:
      return Poner(*dispositivo, flags, BloqueDe<MCI_DGV_RECT_PARMS>(parametros));
    case MCI_WINDOW:
      return Ventana(*dispositivo, flags, BloqueDe<MCI_DGV_WINDOW_PARMS>(parametros));
    case MCI_UPDATE:
      return Actualizar(*dispositivo, flags, BloqueDe<MCI_DGV_UPDATE_PARMS>(parametros));
    default:
      return MCIERR_UNRECOGNIZED_COMMAND;
  }
}

}  // namespace

MCIERROR mciSendCommand(MCIDEVICEID dispositivo, UINT mensaje, DWORD flags, void* parametros) {
  // Only MCI_OPEN ignores the device id argument.
  if (mensaje == MCI_OPEN) return Abrir(flags, BloqueDe<MCI_DGV_OPEN_PARMS>(parametros));
  return AlDispositivo(dispositivo, mensaje, flags, parametros);
}

BOOL mciGetErrorString(MCIERROR error, char* texto, UINT tamaño) {
  const auto conocido = medios::TextoErrorMci(error);
  // With a null or zero-size buffer nothing is written, yet the return still says whether the code
  // is known. Unknown codes copy a generic text and return FALSE. Size 5 copies four characters
  // and the zero.
  if (texto != nullptr && tamaño > 0) {
    const std::string_view t = conocido.value_or("Unknown media error.");
    const size_t copiados = std::min<size_t>(t.size(), tamaño - 1);
    std::memcpy(texto, t.data(), copiados);
    texto[copiados] = '\0';
  }
  return conocido ? TRUE : FALSE;
}

}  // namespace tesk::win
