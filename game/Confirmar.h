#pragma once

// The Yes/No questions of the main window, titled "TESK - BROLAN".

namespace tesk {

namespace forms {
class Form;
}

// Asks text `texto` with Yes and No and the icon of `iconos`; false also when
// the window closed while the question was up.
bool Confirmar(const forms::Form& ventana, int texto, int iconos);

} // namespace tesk
