#pragma once

// A seeded random walk of clicks on the New Game dialog's boxes, checking
// after every click what the seating rules promise against a model of its
// own: at most two teams seated, a third check drops the one seated longest,
// EquiposElegidos counts the checked teams, EquipoAnterior and UltimoEquipo
// name the earlier and the later, a computer box is enabled exactly while
// its team is checked (checked when the team is seated, cleared when it
// leaves), and OK is enabled exactly with two teams.

#include "game/rules/Declaraciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tesk::prueba {

// What the boxes show and the rules count, teams 1 to 4.
struct VistaSeleccion {
    std::array<std::int16_t, kJugadores + 1> equipo{};
    std::array<std::int16_t, kJugadores + 1> computadora{};
    std::array<bool, kJugadores + 1> habilitada{};
    bool aceptar = false;
    int elegidos = 0;
    int anterior = 0;
    int ultimo = 0;
};

// A click on a box: team box t is casilla t, computer box t is casilla t + 4.
using ClicCasilla = std::function<void(int casilla)>;
using VerSeleccion = std::function<VistaSeleccion()>;

// The boxes of clicks written as "1 2 c2": team boxes by number, computer
// boxes with c.
inline std::vector<int> CasillasDe(const std::string& clics) {
    std::istringstream entrada(clics);
    std::vector<int> casillas;
    for (std::string clic; entrada >> clic;)
        casillas.push_back(clic[0] == 'c' ? kJugadores + std::stoi(clic.substr(1)) : std::stoi(clic));
    return casillas;
}

// `pasos` clicks drawn from `semilla`; stops at the first step that breaks
// a rule.
inline void Caminar(unsigned semilla, int pasos, const ClicCasilla& clic, const VerSeleccion& ver) {
    std::mt19937 azar(semilla);
    std::vector<int> orden; // seated teams, earliest first
    std::array<std::int16_t, kJugadores + 1> computadora{};
    for (int paso = 0; paso < pasos; ++paso) {
        const int casilla = std::uniform_int_distribution<int>(1, 2 * kJugadores)(azar);
        const int t = casilla > kJugadores ? casilla - kJugadores : casilla;
        const bool sentado = std::find(orden.begin(), orden.end(), t) != orden.end();
        if (casilla > kJugadores) {
            if (sentado) computadora[t] = computadora[t] == 1 ? 0 : 1;
        } else if (sentado) {
            orden.erase(std::find(orden.begin(), orden.end(), t));
            computadora[t] = 0;
        } else {
            orden.push_back(t);
            computadora[t] = 1;
            if (orden.size() == 3) {
                computadora[orden.front()] = 0;
                orden.erase(orden.begin());
            }
        }
        clic(casilla);

        const VistaSeleccion v = ver();
        const std::string donde = "seed " + std::to_string(semilla) + ", step " + std::to_string(paso) +
                                  ", box " + std::to_string(casilla);
        int marcados = 0;
        for (int e = 1; e <= kJugadores; ++e) {
            const bool esperado = std::find(orden.begin(), orden.end(), e) != orden.end();
            marcados += v.equipo[e] == 1 ? 1 : 0;
            ASSERT_EQ(v.equipo[e] == 1, esperado) << donde << ", team " << e;
            ASSERT_EQ(v.habilitada[e], v.equipo[e] == 1) << donde << ", computer box " << e;
            ASSERT_EQ(v.computadora[e], computadora[e]) << donde << ", computer box " << e;
        }
        ASSERT_LE(marcados, 2) << donde;
        ASSERT_EQ(v.elegidos, marcados) << donde;
        ASSERT_EQ(v.aceptar, marcados == 2) << donde;
        switch (orden.size()) {
        case 2:
            ASSERT_EQ(v.anterior, orden[0]) << donde;
            ASSERT_EQ(v.ultimo, orden[1]) << donde;
            break;
        case 1:
            ASSERT_EQ(v.anterior, orden[0]) << donde;
            ASSERT_TRUE(v.ultimo == orden[0] || v.ultimo == 0) << donde << ", last " << v.ultimo;
            break;
        default:
            ASSERT_EQ(v.anterior, 0) << donde;
            ASSERT_EQ(v.ultimo, 0) << donde;
        }
    }
}

} // namespace tesk::prueba
