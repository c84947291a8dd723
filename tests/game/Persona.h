#pragma once

// A person at the game's window: answers the prompt shown with the pointer,
// on the real controls (the die, the answers and icons in the bubble) or on
// the board (a token picked by its mask), through the offscreen platform's
// pointer and buttons.

#include "tests/game/DialogosPrueba.h"
#include "tests/game/JuegoPrueba.h"

#include <optional>
#include <random>

namespace tesk::prueba {

class Persona {
public:
    Persona(JuegoPrueba& juego, unsigned semilla) : j_(juego), puntero_(juego.Ventana()), azar_(semilla) {}

    // A click at (x, y) of the box's client area.
    void Clic(forms::PictureBox& caja, int x, int y) { prueba::Clic(puntero_, caja, x, y); }
    void ClicEn(forms::Windowless& control);
    void MoverA(forms::PictureBox& caja, int x, int y) { puntero_.Mover(caja, x, y); }
    // The button goes down, or up, at (x, y) of the box's client area.
    void Presionar(forms::PictureBox& caja, int x, int y);
    void Soltar(forms::PictureBox& caja, int x, int y);
    // A board point where picking finds token `ficha` of its player.
    std::optional<Punto> PuntoDeFicha(int ficha);
    void ClicEnFicha(int ficha);

    // Answers the prompt shown: in the bubble when `enBurbuja` and the
    // prompt has answers there, else on the board. Gives the mode answered.
    int Responder(bool enBurbuja);

private:
    int Elegir(const std::vector<int>& fichas);
    std::vector<int> FichasDelJugador(bool enCasa);
    void ResponderCuantas(bool enBurbuja);

    JuegoPrueba& j_;
    test::Puntero puntero_;
    std::mt19937 azar_;
};

} // namespace tesk::prueba
