/*
 * Shows a Yes/No message box with the caller's icon flags added to vbYesNo, and turns its answer
 * into a bool.
 */
#include "game/Confirmar.h"

#include "game/TextosJuego.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

namespace tesk {

bool Confirmar(const forms::Form& ventana, int texto, int iconos) {
    const int respuesta = forms::MsgBox(TextoDe(texto), forms::vbYesNo + iconos, "TESK - BROLAN");
    return respuesta == forms::vbYes && ventana.Loaded();
}

} // namespace tesk
