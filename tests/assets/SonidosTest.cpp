// The WAVE resources: each a RIFF WAVE file of mono PCM in the format the
// game's sound table gives it.

#include "Contenido.h"

#include <gtest/gtest.h>

namespace tesk::prueba {
namespace {

struct FormatoWave {
    int Frecuencia = 0;
    int Bits = 0;
    int Canales = 0;
    int Codigo = 0;      // 1 = PCM
    double Segundos = 0;
};

// Walks the RIFF chunks; a missing or broken chunk leaves zeros.
FormatoWave LeerFormato(const QByteArray& d) {
    FormatoWave f;
    if (d.size() < 12 || d.left(4) != "RIFF" || d.mid(8, 4) != "WAVE") return f;
    int bytesPorSegundo = 0;
    for (int en = 12; en + 8 <= d.size();) {
        const QByteArray nombre = d.mid(en, 4);
        const int largo = int(Little(d, en + 4, 4));
        if (en + 8 + largo > d.size()) return {};
        if (nombre == "fmt " && largo >= 16) {
            f.Codigo = int(Little(d, en + 8, 2));
            f.Canales = int(Little(d, en + 10, 2));
            f.Frecuencia = int(Little(d, en + 12, 4));
            bytesPorSegundo = int(Little(d, en + 16, 4));
            f.Bits = int(Little(d, en + 22, 2));
        } else if (nombre == "data" && bytesPorSegundo > 0) {
            f.Segundos = double(largo) / bytesPorSegundo;
        }
        en += 8 + largo + (largo & 1);
    }
    return f;
}

TEST(Sonidos, EveryWaveHasItsFormat) {
    struct Caso {
        int numero, frecuencia, bits;
    };
    const Caso casos[] = {{2, 44100, 16}, {3, 11025, 8}, {4, 11025, 8}, {5, 11025, 8}, {6, 32075, 8},
                          {200, 44100, 16}, {201, 44100, 16}, {202, 44100, 16}, {203, 44100, 16},
                          {204, 44100, 16}, {205, 44100, 16}};
    for (const Caso& c : casos) {
        const FormatoWave f = LeerFormato(Leer(":/res/Wave/" + QString::number(c.numero)));
        EXPECT_EQ(f.Codigo, 1) << "WAVE " << c.numero << " is not PCM";
        EXPECT_EQ(f.Canales, 1) << "WAVE " << c.numero;
        EXPECT_EQ(f.Frecuencia, c.frecuencia) << "WAVE " << c.numero;
        EXPECT_EQ(f.Bits, c.bits) << "WAVE " << c.numero;
        EXPECT_GT(f.Segundos, 0.03) << "WAVE " << c.numero << " is silent";
    }
}

TEST(Sonidos, SoundsThatHoldTheGameOrBlockOthersAreShort) {
    // The click plays to its end before the die rolls; step and spoken
    // sounds keep the next ones from being heard while they play.
    struct Caso {
        int numero;
        double maximo;
    };
    const Caso casos[] = {{2, 0.3}, {3, 0.4}, {4, 0.2}, {5, 0.2}, {6, 0.4}, {200, 1.0}, {205, 1.0}};
    for (const Caso& c : casos)
        EXPECT_LT(LeerFormato(Leer(":/res/Wave/" + QString::number(c.numero))).Segundos, c.maximo) << "WAVE " << c.numero;
}

} // namespace
} // namespace tesk::prueba
