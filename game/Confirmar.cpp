#include "game/Confirmar.h"

#include "kit/Manejo_de_Texto.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

namespace tesk {

bool Confirmar(const forms::Form& ventana, int texto, int iconos) {
    const int respuesta =
        forms::MsgBox(Texto(static_cast<std::int16_t>(texto)), forms::vbYesNo + iconos, "TESK - BROLAN");
    return respuesta == forms::vbYes && ventana.Loaded();
}

} // namespace tesk
