#include "Musica.h"

#include "ArchivoMidi.h"

#include "game/geometry/MarcasMusica.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tesk::contenido {

namespace {

constexpr int kCanalBateria = 9;
constexpr std::array<int, 7> kEscalaMayor{0, 2, 4, 5, 7, 9, 11};

// A note of a melodic motif: where it starts and how long it lasts, in
// eighths of a four-beat bar, and its scale step above the chord's root.
struct NotaMotivo {
    int Octavo, Largo, Grado;
};
// A hit of the drums in eighths of a four-beat bar.
struct Golpe {
    int Octavo, Nota, Fuerza;
};
// A bass note: its eighth, its length, and its step above the chord's
// root; kAproximar leads a semitone into the next chord's root.
struct NotaBajo {
    int Octavo, Largo, Grado;
};
constexpr int kAproximar = -1;

struct Estilo {
    int Tonica;                  // MIDI note of the key
    int Melodia, Acordes, Bajo;  // General MIDI programs
    double Pulso;                // milliseconds of a beat
    bool Swing;                  // eighths played long-short
    bool Septimas;               // chords with their seventh
    std::vector<int> Progresion; // chord roots as scale steps, one per bar
    std::array<std::vector<NotaMotivo>, 3> Motivos;
    std::vector<std::pair<int, int>> Rasgueo; // chord hits: eighth, length
    std::vector<NotaBajo> LineaBajo;
    std::vector<Golpe> Bateria;
};

// Tiger: a swinging big-band walk. Pig: a polka. Flamingo: a samba.
// Lizard: a calypso on steel drums.
const Estilo& EstiloDe(int jugador) {
    static const Estilo kEstilos[4] = {
        {65, 56, 0, 32, 462.5, true, true, {0, 5, 1, 4},
         {{{{0, 2, 4}, {2, 1, 2}, {3, 1, 4}, {4, 3, 5}, {7, 1, 4}},
           {{0, 1, 7}, {1, 1, 6}, {2, 1, 4}, {3, 1, 2}, {4, 4, 4}},
           {{0, 2, 2}, {2, 2, 1}, {4, 4, 0}}}},
         {{2, 1}, {6, 1}},
         {{0, 2, 0}, {2, 2, 2}, {4, 2, 4}, {6, 2, kAproximar}},
         {{0, 51, 70}, {2, 51, 80}, {3, 51, 60}, {4, 51, 70}, {6, 51, 80}, {7, 51, 60}, {2, 44, 60}, {6, 44, 60}, {0, 36, 60}}},
        {67, 71, 21, 58, 546.0, false, false, {0, 3, 4, 0},
         {{{{0, 1, 0}, {1, 1, 2}, {2, 1, 4}, {3, 1, 2}, {4, 2, 7}, {6, 2, 4}},
           {{0, 2, 4}, {2, 1, 5}, {3, 1, 4}, {4, 2, 2}, {6, 2, 0}},
           {{0, 2, 4}, {2, 2, 2}, {4, 4, 0}}}},
         {{2, 1}, {6, 1}},
         {{0, 2, 0}, {4, 2, 4}},
         {{0, 36, 90}, {4, 36, 80}, {2, 38, 70}, {6, 38, 70}, {1, 42, 40}, {3, 42, 40}, {5, 42, 40}, {7, 42, 40}}},
        {62, 73, 24, 33, 387.5, false, true, {0, 5, 1, 4},
         {{{{0, 1, 4}, {1, 2, 5}, {3, 1, 4}, {4, 1, 2}, {5, 2, 4}, {7, 1, 2}},
           {{0, 2, 7}, {2, 1, 6}, {3, 2, 4}, {5, 1, 2}, {6, 2, 4}},
           {{0, 3, 2}, {3, 1, 1}, {4, 4, 0}}}},
         {{0, 1}, {3, 1}, {5, 1}, {6, 2}},
         {{0, 3, 0}, {3, 1, 4}, {4, 3, 0}, {7, 1, 4}},
         {{0, 36, 80}, {4, 36, 90}, {0, 70, 60}, {1, 70, 45}, {2, 70, 60}, {3, 70, 45}, {4, 70, 60}, {5, 70, 45},
          {6, 70, 60}, {7, 70, 45}, {3, 63, 70}, {6, 64, 70}}},
        {60, 114, 12, 33, 571.0, false, false, {0, 3, 0, 4},
         {{{{1, 1, 4}, {2, 2, 5}, {4, 1, 4}, {5, 1, 2}, {6, 2, 0}},
           {{0, 2, 2}, {2, 1, 4}, {3, 1, 5}, {4, 3, 7}, {7, 1, 5}},
           {{1, 1, 2}, {2, 2, 1}, {4, 4, 0}}}},
         {{1, 1}, {3, 1}, {5, 1}, {7, 1}},
         {{0, 3, 0}, {3, 1, 2}, {4, 2, 4}, {6, 2, 2}},
         {{4, 36, 90}, {4, 37, 80}, {0, 42, 50}, {1, 42, 40}, {2, 42, 50}, {3, 42, 40}, {4, 42, 50}, {5, 42, 40},
          {6, 42, 50}, {7, 42, 40}}},
    };
    return kEstilos[jugador - 1];
}

// A bar: the tick of each of its beats, and of the beat after its last.
struct Compas {
    std::vector<std::int64_t> Tiempos;
    int Negras() const { return int(Tiempos.size()) - 1; }
};

// The bars of a tune: between two marks as many beats as fit the style's
// pulse, in bars of four (the last of an interval may be shorter), the
// beats spread evenly over the interval's milliseconds. Every bar starts
// with a marker.
std::vector<Compas> Compases(ArchivoMidi& midi, const std::array<int, kMarcasPorTema>& marcas, double pulso,
                             int& compasVuelta) {
    std::vector<int> tiempos{marcas[1]};
    for (int k = 2; k < kMarcasPorTema && marcas[k] > tiempos.back(); ++k) tiempos.push_back(marcas[k]);
    std::vector<Compas> compases;
    for (std::size_t i = 0; i + 1 < tiempos.size(); ++i) {
        if (i == 1) compasVuelta = int(compases.size());
        const int desde = tiempos[i];
        const int intervalo = tiempos[i + 1] - desde;
        const int negras = std::max(2, int(std::lround(intervalo / pulso)));
        auto tiempo = [&](int j) { return std::int64_t(desde) + std::lround(double(j) * intervalo / negras); };
        for (int primera = 0; primera < negras;) {
            const int resto = negras - primera;
            const int largo = resto > 5 ? 4 : resto;
            Compas compas;
            for (int j = primera; j <= primera + largo; ++j) compas.Tiempos.push_back(tiempo(j));
            midi.Marcador(compas.Tiempos.front(), "Bar");
            compases.push_back(compas);
            primera += largo;
        }
    }
    return compases;
}

int Altura(int tonica, int grado) {
    const int octava = grado >= 0 ? grado / 7 : (grado - 6) / 7;
    return tonica + 12 * octava + kEscalaMayor[std::size_t(grado - 7 * octava)];
}

// The tick of an eighth of the bar; swung eighths fall two thirds into the beat.
std::int64_t Momento(const Estilo& estilo, const Compas& compas, int octavo) {
    const std::int64_t tiempo = compas.Tiempos[std::size_t(octavo / 2)];
    if (octavo % 2 == 0) return tiempo;
    const std::int64_t negra = compas.Tiempos[std::size_t(octavo / 2) + 1] - tiempo;
    return tiempo + (estilo.Swing ? negra * 2 / 3 : negra / 2);
}

// A note of the bar, cut short at the end of the bar.
void Tocar(ArchivoMidi& midi, int pista, int canal, const Estilo& estilo, const Compas& compas, int octavo, int largo,
           int nota, int fuerza) {
    const int octavos = 2 * compas.Negras();
    if (octavo >= octavos) return;
    const std::int64_t inicio = Momento(estilo, compas, octavo);
    const std::int64_t final = octavo + largo >= octavos ? compas.Tiempos.back() : Momento(estilo, compas, octavo + largo);
    midi.Nota(pista, canal, nota, fuerza, inicio, std::max<std::int64_t>(1, final - inicio - 10));
}

void Melodia(ArchivoMidi& midi, const Estilo& estilo, const Compas& compas, int raiz, int motivo) {
    for (const NotaMotivo& nota : estilo.Motivos[std::size_t(motivo)]) {
        int grado = raiz + nota.Grado;
        // On the strong beats the melody sits on a note of the chord.
        if (nota.Octavo % 4 == 0 && (nota.Grado % 7) % 2 == 1) --grado;
        Tocar(midi, 1, 0, estilo, compas, nota.Octavo, nota.Largo, Altura(estilo.Tonica, grado), 115);
    }
}

void Acompañamiento(ArchivoMidi& midi, const Estilo& estilo, const Compas& compas, int raiz, int siguiente) {
    for (const auto& [octavo, largo] : estilo.Rasgueo)
        for (int voz = 0; voz < (estilo.Septimas ? 4 : 3); ++voz)
            Tocar(midi, 2, 1, estilo, compas, octavo, largo, Altura(estilo.Tonica - 12, raiz + 2 * voz), 78);
    for (const NotaBajo& nota : estilo.LineaBajo) {
        const int altura = nota.Grado == kAproximar ? Altura(estilo.Tonica - 24, siguiente) - 1
                                                    : Altura(estilo.Tonica - 24, raiz + nota.Grado);
        Tocar(midi, 3, 2, estilo, compas, nota.Octavo, nota.Largo, altura, 108);
    }
    for (const Golpe& golpe : estilo.Bateria)
        Tocar(midi, 4, kCanalBateria, estilo, compas, golpe.Octavo, 1, golpe.Nota, golpe.Fuerza);
}

} // namespace

QByteArray Tema(int jugador) {
    const Estilo& estilo = EstiloDe(jugador);
    ArchivoMidi midi(5, int(std::lround(estilo.Pulso)));
    int vuelta = 0;
    const auto compases = Compases(midi, kMarcasMusica[std::size_t(jugador)], estilo.Pulso, vuelta);
    midi.Programa(1, 0, estilo.Melodia);
    midi.Programa(2, 1, estilo.Acordes);
    midi.Programa(3, 2, estilo.Bajo);
    // Full channel volume: the synthesiser of the player is quiet of itself.
    for (const auto& [pista, canal] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 2}, std::pair{4, kCanalBateria}})
        midi.Control(pista, canal, 7, 127);
    const int largo = int(estilo.Progresion.size());
    // Bars from the loop point on follow the progression; the intro and the
    // last bar rest on the dominant that leads back into the loop.
    auto raizDe = [&](int b) {
        if (b == int(compases.size()) - 1 || b == vuelta - 1) return 4;
        return b < vuelta ? 0 : estilo.Progresion[std::size_t((b - vuelta) % largo)];
    };
    for (int b = 0; b < int(compases.size()); ++b) {
        const int raiz = raizDe(b);
        const int siguiente = b + 1 < int(compases.size()) ? raizDe(b + 1) : raizDe(vuelta);
        Acompañamiento(midi, estilo, compases[std::size_t(b)], raiz, siguiente);
        if (b < vuelta) continue;
        const bool cierre = b == int(compases.size()) - 1 || (b - vuelta) % 4 == 3;
        Melodia(midi, estilo, compases[std::size_t(b)], raiz, cierre ? 2 : (b - vuelta) % 2);
    }
    return midi.Escribir(kMarcasMusica[std::size_t(jugador)][0]);
}

void GenerarMusica(Salida& salida) {
    for (int jugador = 1; jugador <= 4; ++jugador) salida.Programa(QString("Midi/%1.MID").arg(jugador), Tema(jugador));
}

} // namespace tesk::contenido
