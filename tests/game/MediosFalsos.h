#pragma once

// Media devices for the game's tests: tunes and clips that play on the
// platform's virtual clock, so whole games take no real time. A tune lasts
// its table length, a clip what its file's header says; a clip shows a
// plain colour in the host window while it plays. Every command is logged.
//
// A blocking play (the ambient clip) waits with the clock's ticks held; the
// devices then move the clock on themselves each time they are asked for
// their mode, as time passes while a real clip plays.

#include "platform/media/DispositivoMci.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace tesk::prueba {

struct OrdenMedio {
    enum Clase { Abrir, Reproducir, Detener, Pausar, Reanudar, Buscar, Cerrar, Terminar };
    Clase clase = Abrir;
    std::string carpeta;          // "Midi" or "Video"
    int numero = 0;               // the file's number
    std::int64_t tiempo = 0;      // virtual ms
    std::uint32_t posicion = 0;   // where the media stood
    medios::RectanguloMci destino; // clips: where in the host window
};

class MediosFalsos {
public:
    // Makes the fakes the devices of the sequencer and digitalvideo types.
    static MediosFalsos& Instalar();

    const std::vector<OrdenMedio>& Ordenes() const { return ordenes_; }
    // The commands of one kind given to the tunes ("Midi") or the clips ("Video").
    std::vector<OrdenMedio> Ordenes(OrdenMedio::Clase clase, const std::string& carpeta) const;
    void Olvidar() { ordenes_.clear(); }
    // The colour a clip shows: 0x00RRGGBB from its number.
    static std::uint32_t ColorDeVideo(int numero);

    void Anotar(OrdenMedio orden) { ordenes_.push_back(std::move(orden)); }

    // Runs once, the next time a caller is held waiting for a device.
    void AlEsperar(std::function<void()> accion) { alEsperar_ = std::move(accion); }
    void Esperando() {
        if (auto accion = std::exchange(alEsperar_, nullptr)) accion();
    }

private:
    std::vector<OrdenMedio> ordenes_;
    std::function<void()> alEsperar_;
};

} // namespace tesk::prueba
