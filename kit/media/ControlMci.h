#pragma once
// One media device: a tune on the sequencer, or a clip whose picture is drawn
// inside the window of a host control. Every operation that sends a command
// returns the command's error code (0 = success); the status and position
// reads return the value, or the error code negated. The object is closed
// until MciOpen succeeds; a start or end position set with MciFrom or MciTo
// serves the next MciPlay only.

#include <cstdint>
#include <string>

#include "platform/WinTypes.h"
#include "platform/forms/PictureBox.h"
#include "platform/media/Mci.h"

namespace tesk {

class ControlMci {
 public:
  ControlMci() = default;
  ~ControlMci();
  ControlMci(const ControlMci&) = delete;
  ControlMci& operator=(const ControlMci&) = delete;

  // The host picture box whose window receives the video; its window and
  // context are read from it each time an operation needs them.
  void MciObjetoDestino(const forms::PictureBox& Obj) { ObjetoDestino = &Obj; }
  void MciDispositivo(const std::string& MCI_DIS);

  int32_t MciOpen(const std::string& MCI_Path = "", int32_t Parametros_Adicionales = 0);
  int32_t MciClose();
  int32_t MciPlay(int32_t Parametros_Adicionales = 0);
  void MciFrom(int32_t MCI_Origen);
  void MciTo(int32_t MCI_Destino);
  int32_t MciStop();
  int32_t MciPause();
  int32_t MciResume();
  int32_t MciReset();
  int32_t MciFormatoTiempo(int32_t MCI_Formato);
  int32_t MciEstado();
  int32_t MciPosicion();
  void MciPosicion(int32_t posicion);

  int32_t MciCoordenadas(int32_t MCI_X1, int32_t MCI_Y1);
  int32_t MciAjustarVentana(float MciFactorStrech = 0, bool MciCentradoVertical = false,
                            bool MciCentradoHorizontal = false);
  int32_t MciLimpiarPantalla();
  int32_t MciTamañoOriginal(int32_t& TamX, int32_t& TamY);
  int32_t MciTamañoStretch(int32_t& TamX, int32_t& TamY);
  int32_t MciDibujarDC(int32_t hdc, int32_t Xcoor, int32_t Ycoor);
  std::string MciMensajeError(int32_t MCI_Err);
  int32_t MciPosX() const { return PosicionX; }
  int32_t MciPosY() const { return PosicionY; }

 private:
  int32_t Enviar(uint32_t mensaje, uint32_t flags, void* parametros = nullptr);
  int32_t LeerEstado(uint32_t item, uint32_t flags);
  int32_t Donde(uint32_t flags, win::RECT& rectangulo);
  int32_t Poner(const win::RECT& rectangulo);

  win::HWND VentanaDestino() const;

  const forms::PictureBox* ObjetoDestino = nullptr;
  // The open state is the device id and the element name kept here; the
  // device type and element texts live in the strings the block points to.
  win::MCI_DGV_OPEN_PARMS ParametrosApertura;
  std::string tipoApertura_;
  std::string elementoApertura_;
  int32_t PosicionX = 0;
  int32_t PosicionY = 0;
  bool DesdePendiente = false;
  int32_t Desde = 0;
  bool HastaPendiente = false;
  int32_t Hasta = 0;
  std::string Dispositivo;
};

}  // namespace tesk
