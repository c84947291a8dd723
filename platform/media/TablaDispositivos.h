#pragma once
// The device types the command layer knows, and the devices open now,
// each under an id that is never handed out twice in a process, so a stale
// id fails cleanly instead of reaching a newer device.

#include <map>
#include <memory>
#include <string>

#include "platform/media/DispositivoMci.h"

namespace tesk::medios {

class TablaDispositivos {
 public:
  static TablaDispositivos& DelProceso();

  void RegistrarTipo(const std::string& tipo, FabricaDispositivo fabrica);

  // Opens `archivo` with the device of type `tipo`, or of the file's
  // extension when `tipo` is empty; writes the new id into `id`.
  MCIERROR Abrir(const std::string& tipo, const std::string& archivo, MCIDEVICEID& id);
  // The open device with that id, or null.
  DispositivoMci* Buscar(MCIDEVICEID id) const;
  MCIERROR Cerrar(MCIDEVICEID id);

 private:
  TablaDispositivos();
  MCIERROR TipoDelArchivo(const std::string& archivo, std::string& tipo) const;

  std::map<std::string, FabricaDispositivo> tipos_;
  std::map<MCIDEVICEID, std::unique_ptr<DispositivoMci>> abiertos_;
  MCIDEVICEID siguiente_ = 1;
};

}  // namespace tesk::medios
