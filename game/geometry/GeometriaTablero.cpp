#include "GeometriaTablero.h"

#include "game/rules/TablasTablero.h"

#include <cmath>
#include <numbers>

namespace tesk {

namespace {

constexpr int kLados = 24; // sides of the polygon that stands for a nest ellipse
constexpr double kRadioCasaX = 15.0;
constexpr double kRadioCasaY = 11.0;
// A track square is drawn a little smaller than its cell, so that squares
// stand apart as tiles even where two lanes run not quite parallel.
constexpr double kTamañoLoseta = 0.9;

PuntoReal Real(Punto p) { return {double(p.X), double(p.Y)}; }
PuntoReal Sumar(PuntoReal a, PuntoReal b) { return {a.X + b.X, a.Y + b.Y}; }
PuntoReal Restar(PuntoReal a, PuntoReal b) { return {a.X - b.X, a.Y - b.Y}; }
PuntoReal Escalar(double f, PuntoReal a) { return {f * a.X, f * a.Y}; }
double Cruz(PuntoReal a, PuntoReal b) { return a.X * b.Y - a.Y * b.X; }

// The segment that holds the home column of player p, and the short edge at
// the tip of p's arm.
int TramoColumna(int jugador) { return 12 + jugador; }
int TramoPunta(int jugador) {
    static constexpr int kPunta[5] = {0, 12, 3, 6, 9};
    return kPunta[jugador];
}

// Player whose arm of the cross holds segment k (1-16).
int BrazoDeTramo(int tramo) {
    static constexpr int kBrazo[17] = {0, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 1, 1, 1, 2, 3, 4};
    return kBrazo[tramo];
}

PuntoReal PuntoExacto(int tramo, int desplazamiento) {
    const double f = double(desplazamiento) / LongitudTramo(tramo);
    return Sumar(Real(OrigenTramo(tramo)), Escalar(f, Real(VectorTramo(tramo))));
}

// Keeps the part of a convex polygon on the side of the line through `a`
// and `b` where `lado` lies.
std::vector<PuntoReal> Recortar(const std::vector<PuntoReal>& poligono, PuntoReal a, PuntoReal b,
                                PuntoReal lado) {
    const PuntoReal recta = Restar(b, a);
    const double signo = Cruz(recta, Restar(lado, a)) >= 0 ? 1.0 : -1.0;
    auto distancia = [&](PuntoReal p) { return signo * Cruz(recta, Restar(p, a)); };
    std::vector<PuntoReal> resultado;
    for (std::size_t i = 0; i < poligono.size(); ++i) {
        const PuntoReal p = poligono[i];
        const PuntoReal q = poligono[(i + 1) % poligono.size()];
        const double dp = distancia(p);
        const double dq = distancia(q);
        if (dp >= 0) resultado.push_back(p);
        if ((dp >= 0) != (dq >= 0)) resultado.push_back(Sumar(p, Escalar(dp / (dp - dq), Restar(q, p))));
    }
    return resultado;
}

// The two inner corners of player p's arm, where its outer lanes meet the
// middle of the board.
std::pair<PuntoReal, PuntoReal> EsquinasInteriores(int jugador) {
    static constexpr int kPrimera[5] = {0, 2, 2, 5, 8};
    static constexpr int kSegunda[5] = {0, 11, 5, 8, 11};
    return {Real(kPuntosEsquina[kPrimera[jugador]]), Real(kPuntosEsquina[kSegunda[jugador]])};
}

// A square's cell clipped to its quarter of the board and kept out of the
// middle, so that neighbouring arms never overlap.
std::vector<PuntoReal> RecortarABrazo(std::vector<PuntoReal> celda, int jugador) {
    const PuntoReal centro = CentroTablero();
    const double dx = (jugador == 1 || jugador == 4) ? 1.0 : -1.0;
    const double dy = (jugador == 3 || jugador == 4) ? 1.0 : -1.0;
    celda = Recortar(celda, centro, Sumar(centro, {0, 1}), Sumar(centro, {dx, 0}));
    celda = Recortar(celda, centro, Sumar(centro, {1, 0}), Sumar(centro, {0, dy}));
    const auto [a, b] = EsquinasInteriores(jugador);
    const PuntoReal fuera = Sumar(a, Restar(a, centro));
    return Recortar(celda, a, b, fuera);
}

std::vector<PuntoReal> CeldaPista(int casilla) {
    const LugarEnTramo lugar = LugarDeCasilla(casilla);
    const int jugador = BrazoDeTramo(lugar.Tramo);
    const bool corto = LongitudTramo(lugar.Tramo) == 4;
    const int tramoLargo = corto ? TramoColumna(jugador) : lugar.Tramo;
    const PuntoReal centro = PuntoExacto(lugar.Tramo, lugar.Desplazamiento);
    const PuntoReal medioPaso = Escalar(kTamañoLoseta / 15.0, Real(VectorTramo(tramoLargo)));
    const PuntoReal medioCarril = Escalar(kTamañoLoseta / 4.0, Real(VectorTramo(TramoPunta(jugador))));
    std::vector<PuntoReal> celda;
    for (const auto& [a, c] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, -1}, std::pair{-1, 1}})
        celda.push_back(Sumar(centro, Sumar(Escalar(a, medioPaso), Escalar(c, medioCarril))));
    return RecortarABrazo(celda, jugador);
}

std::vector<PuntoReal> TrianguloMeta(int jugador) {
    const auto [a, b] = EsquinasInteriores(jugador);
    return {a, b, CentroTablero()};
}

std::vector<PuntoReal> ElipseCasa(int casilla) {
    const PuntoReal centro = Real(kPuntosCasa[casilla - 101]);
    std::vector<PuntoReal> elipse;
    for (int i = 0; i < kLados; ++i) {
        const double angulo = 2.0 * std::numbers::pi * i / kLados;
        elipse.push_back({centro.X + kRadioCasaX * std::cos(angulo), centro.Y + kRadioCasaY * std::sin(angulo)});
    }
    return elipse;
}

} // namespace

int RedondearPar(double valor) { return int(std::nearbyint(valor)); }

int LongitudTramo(int tramo) {
    return (tramo == 3 || tramo == 6 || tramo == 9 || tramo == 12) ? 4 : 15;
}

Punto OrigenTramo(int tramo) { return kPuntosEsquina[tramo]; }

Punto VectorTramo(int tramo) {
    if (tramo >= 12) return kVectoresTramo[tramo];
    return kPuntosEsquina[tramo + 1] - kPuntosEsquina[tramo];
}

Punto PuntoEnTramo(int tramo, float fraccion) {
    const Punto origen = OrigenTramo(tramo);
    const Punto vector = VectorTramo(tramo);
    const double f = fraccion;
    return {RedondearPar(f * vector.X + origen.X), RedondearPar(f * vector.Y + origen.Y)};
}

LugarEnTramo LugarDeCasilla(int casilla) {
    int tramo = 1;
    while (tramo < kTramos && kEsquinas[tramo + 1] <= float(casilla)) ++tramo;
    return {tramo, int(2.0f * (float(casilla) - kEsquinas[tramo]))};
}

Punto PuntoCasilla(int casilla) {
    if (EsCasa(casilla)) return kPuntosCasa[casilla - 101];
    const LugarEnTramo lugar = LugarDeCasilla(casilla);
    return PuntoEnTramo(lugar.Tramo, float(lugar.Desplazamiento) / float(LongitudTramo(lugar.Tramo)));
}

int BrazoDeCasilla(int casilla) { return BrazoDeTramo(LugarDeCasilla(casilla).Tramo); }

PuntoReal CentroTablero() {
    // Where the line through the top and bottom inner corners crosses the
    // line through the left and right ones.
    const PuntoReal a = Real(kPuntosEsquina[2]);
    const PuntoReal b = Real(kPuntosEsquina[8]);
    const PuntoReal c = Real(kPuntosEsquina[5]);
    const PuntoReal d = Real(kPuntosEsquina[11]);
    const double t = Cruz(Restar(c, a), Restar(d, c)) / Cruz(Restar(b, a), Restar(d, c));
    return Sumar(a, Escalar(t, Restar(b, a)));
}

std::vector<PuntoReal> ContornoCasilla(int casilla) {
    if (EsCasa(casilla)) return ElipseCasa(casilla);
    for (int jugador = 1; jugador <= kJugadores; ++jugador)
        if (casilla == CasillaMeta(jugador)) return TrianguloMeta(jugador);
    return CeldaPista(casilla);
}

bool DentroDePoligono(const std::vector<PuntoReal>& poligono, PuntoReal punto, double margen) {
    double area = 0.0;
    for (std::size_t i = 0; i < poligono.size(); ++i)
        area += Cruz(poligono[i], poligono[(i + 1) % poligono.size()]);
    const double orientacion = area >= 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < poligono.size(); ++i) {
        const PuntoReal a = poligono[i];
        const PuntoReal lado = Restar(poligono[(i + 1) % poligono.size()], a);
        const double largo = std::hypot(lado.X, lado.Y);
        if (largo == 0.0) continue;
        if (orientacion * Cruz(lado, Restar(punto, a)) / largo < margen) return false;
    }
    return true;
}

} // namespace tesk
