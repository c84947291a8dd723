#include "Sonidos.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace tesk::contenido {

namespace {

constexpr double kDosPi = 2 * std::numbers::pi;

// A fixed noise source, so that every build writes the same sounds.
class Ruido {
public:
    double Siguiente() {
        estado_ = estado_ * 6364136223846793005ull + 1442695040888963407ull;
        return double(estado_ >> 11) / double(1ull << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t estado_ = 0x5eed;
};

void Escribir(QByteArray& datos, std::uint32_t valor, int bytes) {
    for (int i = 0; i < bytes; ++i) datos.append(char((valor >> (8 * i)) & 0xff));
}

struct Efecto {
    int Numero;
    int Frecuencia;
    int Bits;
    double Segundos;
};

// Sample i of an effect at its rate, as a function of time in seconds.
template <typename Onda>
std::vector<double> Sintetizar(const Efecto& efecto, Onda onda) {
    std::vector<double> muestras(std::size_t(efecto.Segundos * efecto.Frecuencia));
    for (std::size_t i = 0; i < muestras.size(); ++i) muestras[i] = onda(double(i) / efecto.Frecuencia);
    return muestras;
}

// A sine whose pitch slides from `desde` to `hasta` over `duracion` seconds.
double Deslizar(double t, double desde, double hasta, double duracion) {
    const double k = (hasta - desde) / duracion;
    return std::sin(kDosPi * (desde * t + k * t * t / 2));
}

std::vector<double> Paso(const Efecto& e) {
    Ruido ruido;
    double filtrado = 0;
    return Sintetizar(e, [&](double t) {
        filtrado += 0.35 * (ruido.Siguiente() - filtrado);
        return std::exp(-t * 70) * (0.5 * filtrado + 0.6 * std::sin(kDosPi * 190 * t));
    });
}

std::vector<double> Golpe(const Efecto& e) {
    Ruido ruido;
    return Sintetizar(e, [&](double t) {
        const double chasquido = t < 0.01 ? ruido.Siguiente() * (1 - t / 0.01) : 0.0;
        return 0.85 * std::exp(-t * 14) * Deslizar(t, 320, 110, e.Segundos) + 0.4 * chasquido;
    });
}

std::vector<double> Encima(const Efecto& e) {
    return Sintetizar(e, [&](double t) {
        return 0.6 * std::sin(std::numbers::pi * t / e.Segundos) * Deslizar(t, 1100, 1500, e.Segundos);
    });
}

// Three knocks of a die rolling on a table, each softer than the last.
std::vector<double> Clic(const Efecto& e) {
    Ruido ruido;
    return Sintetizar(e, [&](double t) {
        double suma = 0;
        for (int golpe = 0; golpe < 3; ++golpe) {
            const double d = t - golpe * 0.065;
            if (d < 0) continue;
            suma += std::pow(0.6, golpe) * std::exp(-d * 120) *
                    (0.7 * std::sin(kDosPi * 2300 * d) + 0.35 * std::sin(kDosPi * 3700 * d) + 0.25 * ruido.Siguiente());
        }
        return 0.8 * suma;
    });
}

// The flamingo's little chirp, heard for every move it makes.
std::vector<double> Flamenco(const Efecto& e) {
    return Sintetizar(e, [&](double t) {
        const double d = std::fmod(t, 0.07);
        const double tono = Deslizar(d, 900, 1500, 0.07);
        return 0.55 * std::sin(std::numbers::pi * d / 0.07) * (tono + 0.25 * std::sin(kDosPi * 2 * 1200 * d));
    });
}

std::vector<double> Normalizar(std::vector<double> muestras, double pico) {
    double maximo = 1e-9;
    for (const double m : muestras) maximo = std::max(maximo, std::abs(m));
    for (double& m : muestras) m *= pico / maximo;
    return muestras;
}

QByteArray Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(30000) || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0)
        throw std::runtime_error(programa.toStdString() + " failed: " + proceso.readAllStandardError().toStdString());
    return proceso.readAllStandardOutput();
}

// A die value spoken by espeak-ng, trimmed of silence and brought to
// 44100 Hz, 16 bits, mono by sox (without dither, so builds repeat).
// The voice has no breath, roughness or flutter: those draw on the C
// library's random numbers, which libpulse (loaded by espeak-ng even when it
// writes a file) reseeds when it first makes the user's runtime folder, so a
// first run on a new machine would speak differently from every later one.
QByteArray Valor(int valor, const QString& carpeta) {
    static const char* const kPalabras[7] = {"", "One!", "Two!", "Three!", "Four!", "Five!", "Six!"};
    const QString voz = carpeta + QString("/voice-%1.wav").arg(valor);
    const QString salida = carpeta + QString("/value-%1.wav").arg(valor);
    Ejecutar("espeak-ng", {"-v", "en-us+f4", "-s", "150", "-p", "62", "-w", voz, kPalabras[valor]});
    Ejecutar("sox", {"-R", voz, "-D", "-r", "44100", "-b", "16", "-c", "1", "-e", "signed-integer", salida,
                     "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse", "norm", "-1"});
    QFile archivo(salida);
    if (!archivo.open(QIODevice::ReadOnly)) throw std::runtime_error("sox wrote no " + salida.toStdString());
    return archivo.readAll();
}

} // namespace

QByteArray ArchivoWave(int frecuencia, int bits, const std::vector<double>& muestras) {
    const int bytesMuestra = bits / 8;
    const std::uint32_t tamañoDatos = std::uint32_t(muestras.size()) * bytesMuestra;
    QByteArray datos("RIFF");
    Escribir(datos, 36 + tamañoDatos + (tamañoDatos & 1), 4);
    datos += "WAVEfmt ";
    Escribir(datos, 16, 4);
    Escribir(datos, 1, 2); // PCM
    Escribir(datos, 1, 2); // mono
    Escribir(datos, std::uint32_t(frecuencia), 4);
    Escribir(datos, std::uint32_t(frecuencia * bytesMuestra), 4);
    Escribir(datos, std::uint32_t(bytesMuestra), 2);
    Escribir(datos, std::uint32_t(bits), 2);
    datos += "data";
    Escribir(datos, tamañoDatos, 4);
    for (const double muestra : muestras) {
        const double m = std::clamp(muestra, -1.0, 1.0);
        if (bits == 8)
            Escribir(datos, std::uint32_t(std::lround(128 + m * 127)), 1);
        else
            Escribir(datos, std::uint32_t(std::int16_t(std::lround(m * 32767))) & 0xffff, 2);
    }
    if (tamañoDatos & 1) datos.append('\0');
    return datos;
}

void GenerarSonidos(Salida& salida, const QString& carpetaTemporal) {
    const Efecto flamenco{2, 44100, 16, 0.14}, golpe{3, 11025, 8, 0.25}, paso{4, 11025, 8, 0.07},
        encima{5, 11025, 8, 0.06}, clic{6, 32075, 8, 0.2};
    for (const auto& [efecto, muestras] : {std::pair{flamenco, Flamenco(flamenco)}, std::pair{golpe, Golpe(golpe)},
                                           std::pair{paso, Paso(paso)}, std::pair{encima, Encima(encima)},
                                           std::pair{clic, Clic(clic)}})
        salida.Recurso("Wave", efecto.Numero, ArchivoWave(efecto.Frecuencia, efecto.Bits, Normalizar(muestras, 0.8)));
    QDir().mkpath(carpetaTemporal);
    for (int valor = 1; valor <= 6; ++valor) salida.Recurso("Wave", 199 + valor, Valor(valor, carpetaTemporal));
}

} // namespace tesk::contenido
