#pragma once

// What the game's windows share in their design: the pictures that belong
// to it, and the hidden picture boxes that hold the strips of the dialogs'
// controls.

#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"

#include <string>

namespace tesk {

// The design picture of `control` on form `formulario`.
forms::Picture Diseño(const std::string& formulario, const std::string& control);

// A hidden strip holder keeping `dibujo` in its persistent image, from which
// a control copies its frames.
void PrepararTira(forms::PictureBox& tira, const forms::Picture& dibujo);

} // namespace tesk
