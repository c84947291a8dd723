/*
 * Builds one 8-bit palette for a set of pictures, then turns a picture into palette indices.
 * ElegirPaleta counts every pixel into a histogram of 32×32×32 colour buckets, keeping both the
 * pixel count and the channel sums for each bucket. Cortar splits the occupied buckets into at
 * most 255 boxes by median cut. Each box then becomes one palette entry: the average of the real
 * pixels that fell into it. Cuantizar maps each pixel to an entry through BuscadorCercano and
 * spreads the rounding error onto neighbouring pixels, so the palette reference it is given must
 * stay alive for the whole call.
 */
#include "Cuantizador.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

namespace tesk::aboutgen {

namespace {

constexpr int kColoresLibres = 255;
constexpr int kCubetas = 32 * 32 * 32;

// Keeps the top 5 bits of each channel, with red highest. For example (200, 100, 7) gives 25, 12
// and 0, which packs to (25<<10)|(12<<5)|0 = 25984.
int Cubeta(int r, int g, int b) { return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3); }

// Both vectors start zeroed with one slot per bucket. suma keeps the exact 8-bit channel totals,
// so averages use real pixel values and not bucket centres.
struct Histograma {
    std::vector<uint64_t> cuenta = std::vector<uint64_t>(kCubetas);
    std::vector<std::array<uint64_t, 3>> suma = std::vector<std::array<uint64_t, 3>>(kCubetas);
};

// Channel 0 is red (bits 10–14), 1 is green and 2 is blue, matching the packing in Cubeta.
int Canal(int cubeta, int canal) { return (cubeta >> (10 - 5 * canal)) & 31; }

struct Caja {
    std::vector<int> cubetas;
    uint64_t poblacion = 0;

    // Spread of one channel's 5-bit values across the box's buckets. It dereferences the extremes,
    // so the box must not be empty.
    int Rango(int canal) const
    {
        const auto [lo, hi] = std::minmax_element(cubetas.begin(), cubetas.end(), [canal](int a, int b) {
            return Canal(a, canal) < Canal(b, canal);
        });
        return Canal(*hi, canal) - Canal(*lo, canal);
    }
    // A tie keeps the lower channel, so equal spreads prefer red, then green.
    int CanalMasAncho() const
    {
        int mejor = 0;
        for (int c = 1; c < 3; ++c)
            if (Rango(c) > Rango(mejor)) mejor = c;
        return mejor;
    }
};

std::vector<Caja> Cortar(Caja inicial, const Histograma& h)
{
    std::vector<Caja> cajas{std::move(inicial)};
    // Stops at 255 boxes, so at most 255 entries are filled and the last palette index is never
    // assigned a box.
    while (static_cast<int>(cajas.size()) < kColoresLibres) {
        auto it = std::max_element(cajas.begin(), cajas.end(), [](const Caja& a, const Caja& b) {
            const bool aDivisible = a.cubetas.size() > 1;
            const bool bDivisible = b.cubetas.size() > 1;
            // Boxes with a single bucket always rank below divisible ones, so max_element picks a
            // divisible box whenever one exists. Among divisible boxes the score is population ×
            // (widest range + 1).
            if (aDivisible != bDivisible) return !aDivisible;
            return a.poblacion * static_cast<uint64_t>(a.Rango(a.CanalMasAncho()) + 1) <
                   b.poblacion * static_cast<uint64_t>(b.Rango(b.CanalMasAncho()) + 1);
        });
        // The chosen box can only be undivisible when every box is, and then no further split is
        // possible.
        if (it->cubetas.size() < 2) break;
        Caja caja = std::move(*it);
        cajas.erase(it);
        const int canal = caja.CanalMasAncho();
        std::sort(caja.cubetas.begin(), caja.cubetas.end(),
                  [canal](int a, int b) { return Canal(a, canal) < Canal(b, canal); });
        Caja baja;
        Caja alta;
        for (int c : caja.cubetas) {
            // Buckets go low while that half holds under half the population. With populations
            // 10,1,1 (total 12), the 10 fills low and both 1s go high.
            Caja& destino = (baja.poblacion * 2 < caja.poblacion || baja.cubetas.empty()) ? baja : alta;
            destino.cubetas.push_back(c);
            destino.poblacion += h.cuenta[static_cast<size_t>(c)];
        }
        // With populations 1,1,10 every bucket lands low, since 4 < 12 still holds when the 10
        // arrives. Moving the last bucket over keeps both halves non-empty.
        if (alta.cubetas.empty()) {
            alta.cubetas.push_back(baja.cubetas.back());
            baja.cubetas.pop_back();
        }
        cajas.push_back(std::move(baja));
        cajas.push_back(std::move(alta));
    }
    return cajas;
}

uint8_t Limitar(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

int Distancia(const showcase::EntradaPaleta& e, int r, int g, int b)
{
    const int dr = e.rgbRed - r;
    const int dg = e.rgbGreen - g;
    const int db = e.rgbBlue - b;
    // Weights green most and blue least. For example dr=2, dg=1, db=3 gives 12 + 4 + 18 = 34.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Nearest entries, looked up per 5-bit bucket; palette colours themselves
// are always kept exact, so flat areas stay flat.
class BuscadorCercano {
public:
    explicit BuscadorCercano(const PaletaRf& paleta) : paleta_(paleta), cache_(kCubetas, -1)
    {
        // Runs downward, so when two entries share a colour the lowest index overwrites the others
        // and wins. The last entry (index 255) is left out.
        for (int i = kColoresLibres - 1; i >= 0; --i) {
            const showcase::EntradaPaleta& e = paleta_[static_cast<size_t>(i)];
            exactos_[Clave(e.rgbRed, e.rgbGreen, e.rgbBlue)] = i;
        }
    }

    uint8_t Cercano(int r, int g, int b)
    {
        const auto exacto = exactos_.find(Clave(r, g, b));
        if (exacto != exactos_.end()) return static_cast<uint8_t>(exacto->second);
        int& guardado = cache_[static_cast<size_t>(Cubeta(r, g, b))];
        // Every colour in one bucket shares one answer, searched at the bucket's centre. For
        // example r=201 gives (200)|4 = 204.
        if (guardado < 0) guardado = Buscar((r & ~7) | 4, (g & ~7) | 4, (b & ~7) | 4);
        return static_cast<uint8_t>(guardado);
    }

private:
    static uint32_t Clave(int r, int g, int b)
    {
        return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
    }

    // Linear search over the first 255 entries. On equal distance the earlier index is kept.
    int Buscar(int r, int g, int b) const
    {
        int mejor = 0;
        int mejorDistancia = Distancia(paleta_[0], r, g, b);
        for (int i = 1; i < kColoresLibres; ++i) {
            const int d = Distancia(paleta_[static_cast<size_t>(i)], r, g, b);
            if (d < mejorDistancia) {
                mejor = i;
                mejorDistancia = d;
            }
        }
        return mejor;
    }

    // Held by reference, so the palette must outlive the finder.
    const PaletaRf& paleta_;
    std::vector<int> cache_;
    std::unordered_map<uint32_t, int> exactos_;
};

}  // namespace

PaletaRf ElegirPaleta(const std::vector<const QImage*>& imagenes)
{
    Histograma h;
    for (const QImage* imagen : imagenes) {
        const QImage rgb = imagen->convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* fila = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                const auto c = static_cast<size_t>(Cubeta(qRed(fila[x]), qGreen(fila[x]), qBlue(fila[x])));
                ++h.cuenta[c];
                h.suma[c][0] += static_cast<uint64_t>(qRed(fila[x]));
                h.suma[c][1] += static_cast<uint64_t>(qGreen(fila[x]));
                h.suma[c][2] += static_cast<uint64_t>(qBlue(fila[x]));
            }
        }
    }
    Caja todo;
    for (int c = 0; c < kCubetas; ++c)
        if (h.cuenta[static_cast<size_t>(c)] > 0) {
            todo.cubetas.push_back(c);
            todo.poblacion += h.cuenta[static_cast<size_t>(c)];
        }
    PaletaRf paleta{};
    // With no pixels at all, the palette stays all zero.
    if (todo.cubetas.empty()) return paleta;
    const std::vector<Caja> cajas = Cortar(std::move(todo), h);
    for (size_t i = 0; i < cajas.size(); ++i) {
        std::array<uint64_t, 3> suma{};
        for (int c : cajas[i].cubetas)
            for (size_t k = 0; k < 3; ++k) suma[k] += h.suma[static_cast<size_t>(c)][k];
        // Every box holds only occupied buckets, so n is positive. The max only guards the
        // division.
        const uint64_t n = std::max<uint64_t>(cajas[i].poblacion, 1);
        paleta[i] = {static_cast<uint8_t>(suma[2] / n), static_cast<uint8_t>(suma[1] / n),
                     static_cast<uint8_t>(suma[0] / n), 0};
    }
    return paleta;
}

showcase::DibEmpaquetado Cuantizar(const QImage& imagen, const PaletaRf& paleta)
{
    const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
    const int ancho = rgb.width();
    const int alto = rgb.height();
    showcase::DibEmpaquetado dib = showcase::DibEmpaquetado::Crear(ancho, alto);
    std::copy(paleta.begin(), paleta.end(), dib.Paleta());
    dib.Cabecera().biClrUsed = showcase::kEntradasPaleta;
    BuscadorCercano buscador(paleta);
    // Errors of this row and the next, with a margin column on each side.
    std::vector<std::array<int, 3>> actual(static_cast<size_t>(ancho + 2)), siguiente(actual.size());
    for (int y = 0; y < alto; ++y) {
        std::fill(siguiente.begin(), siguiente.end(), std::array<int, 3>{});
        const auto* fila = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < ancho; ++x) {
            const auto i = static_cast<size_t>(x + 1);
            // Stored errors carry sixteenths, so dividing by 16 applies the 7/3/5/1 weights.
            const int r = Limitar(qRed(fila[x]) + actual[i][0] / 16);
            const int g = Limitar(qGreen(fila[x]) + actual[i][1] / 16);
            const int b = Limitar(qBlue(fila[x]) + actual[i][2] / 16);
            const uint8_t indice = buscador.Cercano(r, g, b);
            dib.Fila(y)[x] = indice;
            const showcase::EntradaPaleta& e = paleta[indice];
            // Three quarters of the error is spread, which keeps flat areas calm.
            const int error[3] = {(r - e.rgbRed) * 3 / 4, (g - e.rgbGreen) * 3 / 4, (b - e.rgbBlue) * 3 / 4};
            for (size_t k = 0; k < 3; ++k) {
                actual[i + 1][k] += error[k] * 7;
                siguiente[i - 1][k] += error[k] * 3;
                siguiente[i][k] += error[k] * 5;
                siguiente[i + 1][k] += error[k];
            }
        }
        // After the swap, actual holds the next row's errors. The old row's buffer is cleared at
        // the top of the next pass.
        std::swap(actual, siguiente);
    }
    return dib;
}

}  // namespace tesk::aboutgen
