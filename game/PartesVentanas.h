#pragma once

// What the game's windows share in their design: the pictures that belong
// to it, the hidden picture boxes that hold the strips of the dialogs'
// controls, and how a control is bound to its picture boxes and timer.

#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

#include <string>

namespace tesk {

// The design picture of `control` on form `formulario`.
forms::Picture Diseño(const std::string& formulario, const std::string& control);

// A hidden strip holder keeping `dibujo` in its persistent image, from which
// a control copies its frames.
void PrepararTira(forms::PictureBox& tira, const forms::Picture& dibujo);

// A kit control drawn on `cara`, run by `timer`, its frames copied from
// `tira`.
template <class Control>
void Vincular(Control& control, forms::PictureBox& cara, forms::Timer& timer, forms::PictureBox& tira) {
    control.Destino(cara);
    control.DeclararTimer(timer);
    control.CargarImagen(tira);
}

} // namespace tesk
