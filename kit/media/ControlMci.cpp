/*
 * Drives one MCI device through mciSendCommand. MciOpen has MCI write the device id into
 * ParametrosApertura, and Enviar sends every later command to that id. The video calls read and
 * write rectangles through Donde and Poner; in these rectangles right and bottom hold a width and
 * height, not edges. PosicionX and PosicionY keep the picture's origin between calls, and the
 * pending start and end positions wait in the object until MciPlay uses them.
 */
#include "kit/media/ControlMci.h"

#include <cmath>

#include "platform/Window.h"

namespace tesk {
namespace {

using namespace win;

// Half to even, as the rest of the kit rounds.
int32_t Redondear(double valor) { return static_cast<int32_t>(std::nearbyint(valor)); }

}  // namespace

// The close is sent even when nothing is open, and its error is discarded.
ControlMci::~ControlMci() { MciClose(); }

win::HWND ControlMci::VentanaDestino() const { return ObjetoDestino ? ObjetoDestino->hWnd() : HWND(); }

void ControlMci::MciDispositivo(const std::string& MCI_DIS) { Dispositivo = MCI_DIS; }

// After a successful close the id is 0.
int32_t ControlMci::Enviar(uint32_t mensaje, uint32_t flags, void* parametros) {
  return static_cast<int32_t>(mciSendCommand(ParametrosApertura.wDeviceID, mensaje, flags, parametros));
}

// An element that is open is closed first; if that close fails, its error is returned and nothing
// new is opened. The type and element texts are copied into members so the pointers in the block
// stay valid while the device is open.
int32_t ControlMci::MciOpen(const std::string& MCI_Path, int32_t Parametros_Adicionales) {
  if (!elementoApertura_.empty()) {
    if (const int32_t error = MciClose()) return error;
  }
  uint32_t flags = 0;
  ParametrosApertura.lpstrDeviceType = nullptr;
  ParametrosApertura.lpstrElementName = nullptr;
  if (!Dispositivo.empty()) {
    tipoApertura_ = Dispositivo;
    ParametrosApertura.lpstrDeviceType = tipoApertura_.c_str();
    flags |= MCI_OPEN_TYPE;
  }
  if (!MCI_Path.empty()) {
    elementoApertura_ = MCI_Path;
    ParametrosApertura.lpstrElementName = elementoApertura_.c_str();
    flags |= MCI_OPEN_ELEMENT;
  }
  flags |= static_cast<uint32_t>(Parametros_Adicionales);
  // Device id 0 because the open is addressed to no device yet; on success MCI fills in wDeviceID
  // in the block.
  const int32_t error = static_cast<int32_t>(mciSendCommand(0, MCI_OPEN, flags, &ParametrosApertura));
  // A failed open leaves no element recorded, so the next MciOpen does not try to close it first.
  if (error != 0) elementoApertura_.clear();
  return error;
}

int32_t ControlMci::MciClose() {
  const int32_t error = Enviar(MCI_CLOSE, MCI_WAIT);
  if (error == 0) {
    elementoApertura_.clear();
    ParametrosApertura.wDeviceID = 0;
  }
  return error;
}

int32_t ControlMci::MciPlay(int32_t Parametros_Adicionales) {
  MCI_PLAY_PARMS reproducir;
  uint32_t flags = static_cast<uint32_t>(Parametros_Adicionales);
  if (DesdePendiente) {
    flags |= MCI_FROM;
    reproducir.dwFrom = static_cast<DWORD>(Desde);
  }
  if (HastaPendiente) {
    flags |= MCI_TO;
    reproducir.dwTo = static_cast<DWORD>(Hasta);
  }
  // Both pending positions are used once and cleared before the send, whether or not the play
  // succeeds.
  DesdePendiente = false;
  HastaPendiente = false;
  return Enviar(MCI_PLAY, flags, &reproducir);
}

void ControlMci::MciFrom(int32_t MCI_Origen) {
  // A negative start cancels a pending one: MciFrom(500) followed by MciFrom(-1) plays from the
  // current position.
  DesdePendiente = MCI_Origen >= 0;
  if (DesdePendiente) Desde = MCI_Origen;
}

void ControlMci::MciTo(int32_t MCI_Destino) {
  HastaPendiente = MCI_Destino >= 0;
  if (HastaPendiente) Hasta = MCI_Destino;
}

int32_t ControlMci::MciStop() { return Enviar(MCI_STOP, 0); }

int32_t ControlMci::MciPause() { return Enviar(MCI_PAUSE, 0); }

int32_t ControlMci::MciResume() { return Enviar(MCI_RESUME, 0); }

int32_t ControlMci::MciReset() {
  MCI_SEEK_PARMS buscar;
  return Enviar(MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, &buscar);
}

int32_t ControlMci::MciFormatoTiempo(int32_t MCI_Formato) {
  MCI_SET_PARMS fijar;
  fijar.dwTimeFormat = static_cast<DWORD>(MCI_Formato);
  return Enviar(MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, &fijar);
}

int32_t ControlMci::LeerEstado(uint32_t item, uint32_t flags) {
  MCI_STATUS_PARMS estado;
  estado.dwItem = item;
  const int32_t error = Enviar(MCI_STATUS, flags, &estado);
  // An error code e comes back as -e.
  return error != 0 ? -error : static_cast<int32_t>(estado.dwReturn);
}

int32_t ControlMci::MciEstado() { return LeerEstado(MCI_STATUS_MODE, MCI_STATUS_ITEM); }

int32_t ControlMci::MciPosicion() { return LeerEstado(MCI_STATUS_POSITION, MCI_STATUS_ITEM | MCI_WAIT); }

void ControlMci::MciPosicion(int32_t posicion) {
  MCI_SEEK_PARMS buscar;
  buscar.dwTo = static_cast<DWORD>(posicion);
  Enviar(MCI_SEEK, MCI_TO | MCI_WAIT, &buscar);
}

int32_t ControlMci::Donde(uint32_t flags, RECT& rectangulo) {
  MCI_DGV_RECT_PARMS donde;
  const int32_t error = Enviar(MCI_WHERE, flags, &donde);
  if (error == 0) rectangulo = donde.rc;
  return error;
}

int32_t ControlMci::Poner(const RECT& rectangulo) {
  MCI_DGV_RECT_PARMS poner;
  poner.rc = rectangulo;
  return Enviar(MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT, &poner);
}

// Moves the picture's origin to (MCI_X1, MCI_Y1) and keeps the destination's current width and
// height. The new origin is stored even when reading the destination fails.
int32_t ControlMci::MciCoordenadas(int32_t MCI_X1, int32_t MCI_Y1) {
  PosicionX = MCI_X1;
  PosicionY = MCI_Y1;
  RECT destino;
  if (const int32_t error = Donde(MCI_DGV_WHERE_DESTINATION, destino)) return error;
  return Poner({PosicionX, PosicionY, destino.right, destino.bottom});
}

// Always from the clip's own size, so calls one after another do not compound.
int32_t ControlMci::MciAjustarVentana(float MciFactorStrech, bool MciCentradoVertical,
                                      bool MciCentradoHorizontal) {
  RECT fuente;
  if (const int32_t error = Donde(MCI_DGV_WHERE_SOURCE, fuente)) return error;
  int32_t ancho = fuente.right;
  int32_t alto = fuente.bottom;
  uint32_t estirar = MCI_DGV_WINDOW_DISABLE_STRETCH;
  // A factor of 0 or 1 keeps the clip's own size with stretching off. Example: a 320x240 clip with
  // factor 1.5 becomes 480x360, and centred in a 640-wide client area its left edge is (0 + 640 -
  // 480) / 2 = 80.
  if (MciFactorStrech != 0 && MciFactorStrech != 1) {
    ancho = Redondear(static_cast<double>(ancho) * MciFactorStrech);
    alto = Redondear(static_cast<double>(alto) * MciFactorStrech);
    estirar = MCI_DGV_WINDOW_ENABLE_STRETCH;
  }
  const HWND ventana = VentanaDestino();
  RECT cliente;
  GetClientRect(ventana, &cliente);
  if (MciCentradoHorizontal) PosicionX = Redondear((cliente.left + cliente.right - ancho) / 2.0);
  if (MciCentradoVertical) PosicionY = Redondear((cliente.top + cliente.bottom - alto) / 2.0);
  // Without centring, the origin is the stored PosicionX and PosicionY, as last set here or by
  // MciCoordenadas.
  if (const int32_t error = Poner({PosicionX, PosicionY, ancho, alto})) return error;
  MCI_DGV_WINDOW_PARMS anfitrion;
  anfitrion.hWnd = ventana;
  return Enviar(MCI_WINDOW, MCI_DGV_WINDOW_HWND | estirar, &anfitrion);
}

int32_t ControlMci::MciLimpiarPantalla() {
  RECT destino;
  if (const int32_t error = Donde(MCI_DGV_WHERE_DESTINATION, destino)) return error;
  // Turns the width and height from MCI_WHERE back into right and bottom edges, so the whole
  // picture area is repainted with its background erased.
  const RECT area{destino.left, destino.top, destino.left + destino.right, destino.top + destino.bottom};
  InvalidateRect(VentanaDestino(), &area, TRUE);
  return 0;
}

int32_t ControlMci::MciTamañoOriginal(int32_t& TamX, int32_t& TamY) {
  RECT fuente;
  const int32_t error = Donde(MCI_DGV_WHERE_SOURCE, fuente);
  if (error == 0) {
    TamX = fuente.right;
    TamY = fuente.bottom;
  }
  return error;
}

int32_t ControlMci::MciTamañoStretch(int32_t& TamX, int32_t& TamY) {
  RECT destino;
  const int32_t error = Donde(MCI_DGV_WHERE_DESTINATION, destino);
  if (error == 0) {
    TamX = destino.right;
    TamY = destino.bottom;
  }
  return error;
}

// The host's own context receives the frame; the `hdc` argument is not used.
int32_t ControlMci::MciDibujarDC(int32_t, int32_t Xcoor, int32_t Ycoor) {
  int32_t ancho = 0;
  int32_t alto = 0;
  // If this read fails, the width and height stay 0.
  MciTamañoStretch(ancho, alto);
  MCI_DGV_UPDATE_PARMS actualizar;
  actualizar.hDC = ObjetoDestino ? ObjetoDestino->hDC() : HDC();
  actualizar.rc = {Xcoor, Ycoor, ancho, alto};
  return Enviar(MCI_UPDATE, MCI_DGV_UPDATE_HDC | MCI_WAIT, &actualizar);
}

std::string ControlMci::MciMensajeError(int32_t MCI_Err) {
  char texto[300] = {};
  // The buffer starts zeroed, so when no text is written the result is an empty string.
  mciGetErrorString(static_cast<MCIERROR>(MCI_Err), texto, sizeof texto);
  return texto;
}

}  // namespace tesk
