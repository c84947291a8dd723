// The four tunes: as long as the game's table of marks says, with a bar
// starting on every mark, at one tempo so that GStreamer times them right.

#include "Contenido.h"
#include "Gst.h"

#include "game/geometry/MarcasMusica.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tesk::prueba {
namespace {

// Totals gathered from every track of one file; Valido turns true only when the header and each
// track chunk's tag check out, and the other fields may hold partial data while it stays false.
struct Tema {
    bool Valido = false;
    int Division = 0;
    std::vector<std::pair<std::int64_t, std::uint32_t>> Tempos; // tick, microseconds per quarter
    std::vector<std::int64_t> Compases;                         // ticks of the "Bar" markers
    std::int64_t Fin = 0;                                       // the last track's end
    // Latest tick of any event but an end-of-track, taken over all tracks, so that a test can
    // check that nothing happens after Fin.
    std::int64_t UltimoEvento = 0;
    // Counts only note-ons with a nonzero velocity, on any channel.
    int Notas = 0;
    std::set<int> Canales;
    // Last program change read on channel 0, or -1 when there is none, so two tunes without one
    // would count as sharing an instrument.
    int ProgramaMelodia = -1;
};

// Reads a variable-length number, seven bits per byte, most significant first, going on while the
// high bit is set, and moves en past it; e.g. bytes 0x81 0x00 give 1, then (1 << 7) | 0 = 128.
std::uint32_t Variable(const QByteArray& d, int& en) {
    std::uint32_t valor = 0;
    std::uint8_t byte = 0;
    do {
        byte = std::uint8_t(d[en++]);
        valor = (valor << 7) | (byte & 0x7f);
    } while (byte & 0x80);
    return valor;
}

void LeerPista(const QByteArray& d, int en, int final, Tema& tema) {
    // Delta times add up from zero in each track, and running status starts empty, since MIDI
    // keeps both per track.
    std::int64_t tick = 0;
    std::uint8_t estado = 0;
    while (en < final) {
        tick += Variable(d, en);
        std::uint8_t byte = std::uint8_t(d[en]);
        if (byte == 0xff) {
            const int tipo = std::uint8_t(d[en + 1]);
            en += 2;
            const int largo = int(Variable(d, en));
            // Meta events: type 0x51 is a tempo, read from its three data bytes; 0x06 is a marker,
            // kept only when its text is exactly Bar; 0x2f ends the track and is the only type
            // that feeds Fin.
            if (tipo == 0x51) tema.Tempos.emplace_back(tick, Big(d, en, 3));
            if (tipo == 0x06 && d.mid(en, largo) == "Bar") tema.Compases.push_back(tick);
            if (tipo == 0x2f) tema.Fin = std::max(tema.Fin, tick);
            else tema.UltimoEvento = std::max(tema.UltimoEvento, tick);
            en += largo;
            continue;
        }
        // A status byte has its high bit set and is skipped; a data byte instead reuses the last
        // status (running status) and stays to be read as data.
        if (byte & 0x80) estado = byte, ++en;
        const int tipo = estado & 0xf0;
        const int canal = estado & 0x0f;
        // In MIDI a note-on with velocity zero is a note-off, so only the others count as notes.
        if (tipo == 0x90 && std::uint8_t(d[en + 1]) > 0) ++tema.Notas, tema.Canales.insert(canal);
        if (tipo == 0xc0 && canal == 0) tema.ProgramaMelodia = std::uint8_t(d[en]);
        tema.UltimoEvento = std::max(tema.UltimoEvento, tick);
        // Program change and channel pressure carry one data byte; every other channel message is
        // stepped over as two.
        en += (tipo == 0xc0 || tipo == 0xd0) ? 1 : 2;
    }
}

Tema LeerTema(const QByteArray& d) {
    Tema tema;
    // Only format 1 files with the 14-byte header are read; anything else comes back with Valido
    // false.
    if (d.size() < 14 || d.left(4) != "MThd" || Big(d, 8, 2) != 1) return tema;
    const int pistas = int(Big(d, 10, 2));
    tema.Division = int(Big(d, 12, 2));
    int en = 14;
    for (int p = 0; p < pistas; ++p) {
        // If the next chunk is not a track where the previous length says, reading stops and
        // Valido stays false.
        if (d.mid(en, 4) != "MTrk") return tema;
        const int largo = int(Big(d, en + 4, 4));
        LeerPista(d, en + 8, en + 8 + largo, tema);
        en += 8 + largo;
    }
    tema.Valido = true;
    return tema;
}

QString RutaTema(int jugador) { return CarpetaPrograma() + QString("/Midi/%1.MID").arg(jugador); }

// Milliseconds at a tick of a tune at one tempo, in microseconds to stay exact.
std::int64_t Microsegundos(const Tema& tema, std::int64_t tick) {
    // Dividing last truncates only once; e.g. at 480 ticks and 500000 microseconds per quarter,
    // tick 960 gives 960 * 500000 / 480 = 1000000 microseconds, 1000 ms. Tempos must not be empty.
    return tick * tema.Tempos.front().second / tema.Division;
}

TEST(Musica, EachTuneKeepsOneTempo) {
    for (int jugador = 1; jugador <= 4; ++jugador) {
        const Tema tema = LeerTema(Leer(RutaTema(jugador)));
        ASSERT_TRUE(tema.Valido) << "tune " << jugador;
        ASSERT_EQ(tema.Tempos.size(), 1u) << "tune " << jugador << " changes tempo";
        EXPECT_EQ(tema.Tempos.front().first, 0) << "tune " << jugador;
    }
}

TEST(Musica, LengthAndBarsMatchTheMarksToTheMillisecond) {
    for (int jugador = 1; jugador <= 4; ++jugador) {
        const Tema tema = LeerTema(Leer(RutaTema(jugador)));
        ASSERT_TRUE(tema.Valido && !tema.Tempos.empty()) << "tune " << jugador;
        const auto& marcas = kMarcasMusica[jugador];
        // Mark 0 holds the tune's length in milliseconds, and the end of track must land on it
        // exactly.
        EXPECT_EQ(Microsegundos(tema, tema.Fin), std::int64_t(marcas[0]) * 1000) << "tune " << jugador;
        EXPECT_LE(tema.UltimoEvento, tema.Fin) << "tune " << jugador;
        std::set<std::int64_t> compases;
        for (const std::int64_t tick : tema.Compases) compases.insert(Microsegundos(tema, tick));
        int anterior = -1;
        // Marks are taken only while each is larger than the one before, so the first that does
        // not rise ends the list of bars.
        for (int k = 1; k < kMarcasPorTema && marcas[k] > anterior; ++k) {
            // The last mark is the end of the tune, not a bar of it.
            if (marcas[k] < marcas[0]) {
                EXPECT_TRUE(compases.count(std::int64_t(marcas[k]) * 1000)) << "tune " << jugador << " mark " << k;
            }
            anterior = marcas[k];
        }
    }
}

TEST(Musica, EachTeamHasItsOwnFullTune) {
    std::set<int> instrumentos;
    for (int jugador = 1; jugador <= 4; ++jugador) {
        const Tema tema = LeerTema(Leer(RutaTema(jugador)));
        EXPECT_GE(tema.Notas, 300) << "tune " << jugador;
        // Channel 9 is the General MIDI drum channel.
        EXPECT_TRUE(tema.Canales.count(9)) << "tune " << jugador << " has no drums";
        EXPECT_GE(tema.Canales.size(), 4u) << "tune " << jugador;
        instrumentos.insert(tema.ProgramaMelodia);
    }
    // The channel-0 program of each tune must differ from those of the other three.
    EXPECT_EQ(instrumentos.size(), 4u) << "two teams share a lead instrument";
}

TEST(Musica, GStreamerTimesEachTuneAsTheMarksSay) {
    for (int jugador = 1; jugador <= 4; ++jugador) {
        const auto medio = AbrirMedio("filesrc location=\"" + RutaTema(jugador) + "\" ! midiparse ! fakesink name=salida");
        ASSERT_TRUE(medio.has_value()) << "tune " << jugador << " does not open";
        // GStreamer's duration through midiparse may differ from mark 0 by at most 1 ms.
        EXPECT_NEAR(double(medio->DuracionMs), kMarcasMusica[jugador][0], 1.0) << "tune " << jugador;
    }
}

} // namespace
} // namespace tesk::prueba
