/*
 * Records a move's film into ControlPelicula, one step per Grabar: segment, start and end
 * fractions, recoil flag, step count, kind and player, then the film advances. ArmarPelicula
 * resets the film, then either records the three fixed steps out of the nest or places a
 * Constructor on the start square and feeds it the walker's points in order, and always ends with
 * kFinPeliculaMovimiento. Between points the Constructor carries its segment k_, its offset o_ in
 * half squares, the segment length l_, its square s_ and whether it is recoiling, so the points
 * must come in path order.
 */
#include "game/ArmarPelicula.h"

#include "game/geometry/GeometriaTablero.h"
#include "game/rules/TablasTablero.h"

#include <cmath>
#include <cstdlib>

namespace tesk {

namespace {

constexpr int kTipoEntraColumna = 1;
constexpr int kTipoLlegadaColumna = 2;
constexpr int kTipoRebote = 3;
constexpr int kTipoCurva = 4;
constexpr int kTipoLlegadaPista = 5;

// Unset fields keep these defaults, so each Grabar call names only what differs.
struct Paso {
    int Trayec = 0;
    float PosIni = 0;
    float PosFin = 0;
    bool Reculeo = false;
    int Pasos = 0;
    int Tipo = kTipoNormal;
};

// Where the builder stands on the path while it walks the points.
class Constructor {
public:
    Constructor(ControlPelicula& pelicula, int jugador) : pelicula_(pelicula), jugador_(jugador) {}

    void Grabar(const Paso& p) {
        pelicula_.Trayec(static_cast<std::int16_t>(p.Trayec));
        pelicula_.PosIni(p.PosIni);
        pelicula_.PosFin(p.PosFin);
        pelicula_.Reculeo(p.Reculeo);
        pelicula_.Pasos(static_cast<std::int16_t>(p.Pasos));
        pelicula_.Tipo(static_cast<std::int16_t>(p.Tipo));
        pelicula_.Personaje(static_cast<std::int16_t>(jugador_));
        pelicula_.Incrementar();
    }

    void SalirDeCasa() {
        Grabar({.Trayec = kTrayecEnCasa + jugador_, .Tipo = kTipoRecuperacion});
        Grabar({.Trayec = kTrayecASalida + jugador_});
        Grabar({.Trayec = kTrayecEnSalida + jugador_, .Tipo = kTipoRecuperacion});
    }

    // Picks the last segment whose corner is not beyond `inicio`, stopping at kTramos; o_ is the
    // distance into it in half squares, so a corner at 17 and inicio 19 give o_ = 4.
    void Empezar(int inicio) {
        k_ = 1;
        while (k_ < kTramos && !(kEsquinas[k_ + 1] > static_cast<float>(inicio))) ++k_;
        o_ = Doble(static_cast<float>(inicio) - kEsquinas[k_]);
        s_ = static_cast<float>(inicio);
    }

    // After a backward curve, desdeElFinal_ resumes the walk at the far end of the new segment,
    // where o_ = l_ gives fraction 1.
    void Seguir(const PuntoRecorrido& p) {
        l_ = LongitudTramo(k_);
        if (desdeElFinal_) {
            o_ = l_;
            desdeElFinal_ = false;
        }
        switch (p.Tipo) {
        case kTipoEntraColumna: EntrarEnColumna(p.Pos); break;
        case kTipoRebote: Rebotar(p.Pos); break;
        case kTipoCurva: retrocede_ ? CurvaAtras(p.Pos) : CurvaAdelante(p.Pos); break;
        case kTipoLlegadaColumna:
        case kTipoLlegadaPista: retrocede_ ? LlegarAtras(p.Pos) : LlegarAdelante(p.Pos, p.Tipo); break;
        // A point of any other kind records nothing.
        default: break;
        }
    }

private:
    // lround rounds halves away from zero: 1.25 squares gives 3.
    static int Doble(float casillas) { return static_cast<int>(std::lround(2.0f * casillas)); }
    static int Entero(float valor) { return static_cast<int>(std::lround(valor)); }
    float Fraccion(int o) const { return static_cast<float>(o) / static_cast<float>(l_); }

    void EntrarEnColumna(float pos) {
        // Only a token starting on the square before its entry first records a half step onto it.
        if (s_ == static_cast<float>(kEntradas[jugador_] - 1))
            Grabar({.Trayec = k_, .PosIni = 0.0f, .PosFin = 0.5f, .Pasos = 1});
        // The column's segment is searched for after the twelve ring segments; o_ = -2 starts one
        // square before that segment's start.
        k_ = 12 + 1;
        while (k_ < kTramos && !(kEsquinas[k_ + 1] > pos)) ++k_;
        o_ = -2;
        s_ = pos - 1.0f;
    }

    void Rebotar(float pos) {
        // q is the bounce point in half squares: the walk up to it is recorded, then a hit
        // recoiling half a square to q - 1, and retrocede_ sends later curves and arrivals to the
        // backward handlers.
        const int q = Doble(pos - kEsquinas[k_]);
        Grabar({.Trayec = k_, .PosIni = Fraccion(o_), .PosFin = Fraccion(q), .Pasos = Entero(pos + 0.5f - s_)});
        retrocede_ = true;
        Grabar({.Trayec = k_, .PosIni = Fraccion(q), .PosFin = Fraccion(q - 1), .Reculeo = true, .Tipo = kTipoGolpe});
        o_ = q - 1;
        s_ = pos - 0.5f;
    }

    void CurvaAdelante(float pos) {
        // A curve exactly on the segment's corner only resets the offset and records nothing.
        if (pos == kEsquinas[k_]) {
            o_ = 0;
            return;
        }
        Grabar({.Trayec = k_, .PosIni = Fraccion(o_), .PosFin = 1.0f,
                .Pasos = (Entero(std::ceil(pos) - s_) + 68) % 68});
        s_ = std::floor(pos);
        // From segment 12 this goes back to segment 1.
        k_ = k_ % 12 + 1;
        o_ = 0;
    }

    void CurvaAtras(float pos) {
        // A step is recorded only if ground is left to cover; the builder then moves to the
        // previous segment.
        if (s_ > pos) {
            Grabar({.Trayec = k_, .PosIni = Fraccion(o_), .PosFin = 0.0f, .Reculeo = true,
                    .Pasos = Entero(s_ - std::floor(pos))});
            s_ = std::ceil(pos);
        }
        --k_;
        desdeElFinal_ = true;
    }

    void LlegarAtras(float pos) {
        if (s_ > pos) {
            const int destino = Doble(pos - kEsquinas[k_]);
            Grabar({.Trayec = k_, .PosIni = Fraccion(o_), .PosFin = Fraccion(destino), .Reculeo = true,
                    .Pasos = Entero(s_ - pos)});
            o_ = destino;
        }
        // Every backward arrival ends with a recovery step in place.
        Grabar({.Trayec = k_, .PosIni = Fraccion(o_), .PosFin = Fraccion(o_), .Reculeo = true,
                .Tipo = kTipoRecuperacion});
    }

    void LlegarAdelante(float pos, int tipo) {
        if (tipo == kTipoLlegadaColumna) {
            Grabar({.Trayec = k_, .PosIni = Fraccion(o_), .PosFin = Fraccion(Doble(pos - kEsquinas[k_])),
                    .Pasos = std::abs(Entero(pos - s_))});
            return;
        }
        // On segment 12 the target is (rounded pos + 1) % 68 rather than a distance from the
        // corner.
        const float d = k_ == 12 ? static_cast<float>((Entero(pos) + 1) % 68) : pos - kEsquinas[k_];
        Grabar({.Trayec = k_, .PosIni = Fraccion(o_), .PosFin = Fraccion(Doble(d)),
                .Pasos = (Entero(std::ceil(pos) - s_) + 68) % 68});
    }

    ControlPelicula& pelicula_;
    int jugador_;
    int k_ = 1;
    int o_ = 0;
    int l_ = 1;
    float s_ = 0;
    bool retrocede_ = false;
    bool desdeElFinal_ = false;
};

} // namespace

void ArmarPelicula(ControlPelicula& Pelicula, int jugador, int inicio, std::span<const PuntoRecorrido> puntos,
                   bool salioDeCasa) {
    Pelicula.Reset();
    Constructor constructor(Pelicula, jugador);
    if (salioDeCasa) {
        constructor.SalirDeCasa();
    } else {
        constructor.Empezar(inicio);
        for (const PuntoRecorrido& p : puntos) constructor.Seguir(p);
    }
    // Set on the slot after the last recorded step, without advancing the film.
    Pelicula.Trayec(kFinPeliculaMovimiento);
}

} // namespace tesk
