/*
 * Loads design pictures from resources by form and control name, and readies hidden holders for
 * control frame strips.
 */
#include "game/PartesVentanas.h"

namespace tesk {

// Form "Nuevo" and control "ImgAceptar" give ":/res/design/Nuevo/ImgAceptar".
forms::Picture Diseño(const std::string& formulario, const std::string& control) {
    return forms::LoadPicture(":/res/design/" + formulario + "/" + control);
}

void PrepararTira(forms::PictureBox& tira, const forms::Picture& dibujo) {
    tira.Visible(false);
    tira.AutoRedraw(true);
    tira.Picture(dibujo);
}

} // namespace tesk
