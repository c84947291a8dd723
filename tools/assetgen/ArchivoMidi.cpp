/*
 * Builds a Standard MIDI File from events added in any order. Each public call turns its arguments
 * into raw event bytes and stores them, with a tick and a tie-break rank, in its track's list; the
 * constructor first puts the tempo on track 0. Escribir sorts a copy of each track, writes the
 * gaps between events as delta times and closes every track at one end tick, so events may still
 * be added and the file written again.
 */
#include "ArchivoMidi.h"

#include <algorithm>

namespace tesk::contenido {

namespace {

// Big-endian, most significant byte first, as MIDI header fields and track lengths require.
void Entero(QByteArray& datos, std::uint32_t valor, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) datos.append(char((valor >> (8 * i)) & 0xff));
}

// MIDI variable-length quantity: 7 bits per byte, most significant group first, the high bit set
// on every byte but the last. For 200 = 1 × 128 + 72 it writes 0x81 0x48; zero becomes the single
// byte 0x00.
void Variable(QByteArray& datos, std::uint32_t valor) {
    QByteArray grupos;
    grupos.prepend(char(valor & 0x7f));
    while (valor >>= 7) grupos.prepend(char(0x80 | (valor & 0x7f)));
    datos += grupos;
}

QByteArray Bytes(std::initializer_list<int> valores) {
    QByteArray datos;
    for (const int v : valores) datos.append(char(v));
    return datos;
}

} // namespace

// Track 0 takes the tempo and every marker, so pistas must be at least 1. The tempo meta event
// carries microseconds per quarter in 3 bytes: a 500 ms quarter gives 500000.
ArchivoMidi::ArchivoMidi(int pistas, int milisegundosNegra) : pistas_(std::size_t(pistas)), negra_(milisegundosNegra) {
    const auto microsegundos = std::uint32_t(negra_) * 1000;
    Agregar(0, 0, 0, Bytes({0xff, 0x51, 0x03, int(microsegundos >> 16) & 0xff, int(microsegundos >> 8) & 0xff,
                            int(microsegundos) & 0xff}));
}

void ArchivoMidi::Agregar(int pista, std::int64_t tick, int orden, QByteArray bytes) {
    pistas_[std::size_t(pista)].push_back({tick, orden, std::move(bytes)});
}

void ArchivoMidi::Nota(int pista, int canal, int nota, int velocidad, std::int64_t inicio, std::int64_t duracion) {
    // The note-off ranks below a note-on, so when one note ends on the tick another on the same
    // key starts, the old one is released first and the new one still sounds.
    Agregar(pista, inicio, 2, Bytes({0x90 | canal, nota, velocidad}));
    Agregar(pista, inicio + duracion, 1, Bytes({0x80 | canal, nota, 0}));
}

// Program and controller changes go at tick 0 with rank 0, ahead of any note at the start.
void ArchivoMidi::Programa(int pista, int canal, int programa) { Agregar(pista, 0, 0, Bytes({0xc0 | canal, programa})); }

void ArchivoMidi::Control(int pista, int canal, int control, int valor) {
    Agregar(pista, 0, 0, Bytes({0xb0 | canal, control, valor}));
}

void ArchivoMidi::Marcador(std::int64_t tick, const QByteArray& texto) {
    // Marker meta event: type 0x06, then the text length as a variable-length quantity, then the
    // text.
    QByteArray evento = Bytes({0xff, 0x06});
    Variable(evento, std::uint32_t(texto.size()));
    Agregar(0, tick, 0, evento + texto);
}

QByteArray ArchivoMidi::Escribir(std::int64_t fin) const {
    QByteArray archivo("MThd");
    // Header chunk: length 6, format 1, track count, and a division of negra_ ticks per quarter,
    // which against a tempo of negra_ × 1000 microseconds makes each tick one millisecond.
    Entero(archivo, 6, 4);
    Entero(archivo, 1, 2);
    Entero(archivo, std::uint32_t(pistas_.size()), 2);
    Entero(archivo, std::uint32_t(negra_), 2);
    // Each track is copied so this const method can sort it; stable_sort keeps insertion order
    // among events sharing tick and rank.
    for (auto eventos : pistas_) {
        std::stable_sort(eventos.begin(), eventos.end(), [](const Evento& a, const Evento& b) {
            return a.Tick != b.Tick ? a.Tick < b.Tick : a.Orden < b.Orden;
        });
        QByteArray pista;
        std::int64_t anterior = 0;
        for (const Evento& evento : eventos) {
            Variable(pista, std::uint32_t(evento.Tick - anterior));
            pista += evento.Bytes;
            anterior = evento.Tick;
        }
        // The end-of-track meta lands at `fin`, which must not precede the track's last event or
        // the unsigned delta wraps round.
        Variable(pista, std::uint32_t(fin - anterior));
        pista += Bytes({0xff, 0x2f, 0x00});
        archivo += "MTrk";
        Entero(archivo, std::uint32_t(pista.size()), 4);
        archivo += pista;
    }
    return archivo;
}

} // namespace tesk::contenido
