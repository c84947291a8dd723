#pragma once

// A Standard MIDI File of several tracks (format 1) at one tempo, written
// from timed events. A tick lasts one millisecond: the file divides its
// quarter note into as many ticks as the quarter lasts milliseconds.
// (GStreamer's MIDI parser times every event by the tempo in force when it
// plays it, so a tune that changes tempo would drift from its marks.)

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace tesk::contenido {

class ArchivoMidi {
public:
    ArchivoMidi(int pistas, int milisegundosNegra);

    void Nota(int pista, int canal, int nota, int velocidad, std::int64_t inicio, std::int64_t duracion);
    void Programa(int pista, int canal, int programa);
    void Control(int pista, int canal, int control, int valor);
    // A marker meta event named `texto`, such as the start of a bar.
    void Marcador(std::int64_t tick, const QByteArray& texto);

    // Every track ends at `fin`.
    QByteArray Escribir(std::int64_t fin) const;

private:
    struct Evento {
        std::int64_t Tick;
        int Orden; // at the same tick: metas, then note-offs, then the rest
        QByteArray Bytes;
    };
    void Agregar(int pista, std::int64_t tick, int orden, QByteArray bytes);

    std::vector<std::vector<Evento>> pistas_;
    int negra_;
};

} // namespace tesk::contenido
