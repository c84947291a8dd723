#pragma once
// A media device on a GStreamer playbin: opened paused on its file, played,
// stopped, paused and moved by position. Its mode is kept here, so it reads
// as playing from the moment a play returns, and as stopped once the stream
// has reached its end. The sequencer is this device as it stands: MIDI goes
// through midiparse and fluiddec with the General MIDI sound font.

#include "platform/media/DispositivoMci.h"

typedef struct _GstElement GstElement;

namespace tesk::medios {

class DispositivoReproductor : public DispositivoMci {
 public:
  static std::unique_ptr<DispositivoMci> AbrirSecuenciador(const std::filesystem::path& archivo,
                                                           MCIERROR& error);
  ~DispositivoReproductor() override;

  MCIERROR Reproducir(std::optional<uint32_t> desde, std::optional<uint32_t> hasta) override;
  MCIERROR Detener() override;
  MCIERROR Pausar() override;
  MCIERROR Reanudar() override;
  MCIERROR Buscar(uint32_t posicion) override;
  uint32_t Modo() override;
  MCIERROR Posicion(uint32_t& posicion) override;

 protected:
  DispositivoReproductor();
  // Builds the playbin on `archivo` and prerolls it; 0 or an MCIERR_ code.
  MCIERROR Preparar(const std::filesystem::path& archivo);
  // Lets a kind of device put its own sinks into the playbin before it runs.
  virtual void Configurar(GstElement* playbin);
  // Takes the pipeline down; its streaming threads have stopped on return.
  void Liberar();
  // Told when the media starts playing (true) or stops, ends or fails (false);
  // a pause tells nothing.
  virtual void AlMarchar(bool enMarcha);

 private:
  enum class Estado { Detenido, Reproduciendo, Pausado };

  bool Pausado();
  void Fijar(Estado estado);
  bool SaltarA(uint32_t desde, std::optional<uint32_t> hasta);
  bool FueraDeLaMedia(uint32_t posicion) const;
  void RevisarBus();
  void DescartarMensajes();
  uint32_t PosicionActual();

  GstElement* playbin_ = nullptr;
  Estado estado_ = Estado::Detenido;
  std::optional<uint32_t> longitud_;
  uint32_t ultimaPosicion_ = 0;
};

}  // namespace tesk::medios
