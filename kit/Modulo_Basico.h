#pragma once

// The small services the program takes for granted: centring a window by the
// screen size, the Windows directory and the settings file, a random number,
// and typed reading and writing of one value of an INI file.
//
// An INI value is missing, text, a Boolean (stored "-1" for true, "0" for
// false) or a number (stored as its decimal text, "." as the decimal point).

#include "platform/WinTypes.h"

#include <string>
#include <variant>

namespace tesk {

using ValorIni = std::variant<std::monostate, std::string, bool, double>;

// Moves the window to the place that centres it on the screen, keeping its
// size; a child window's place counts from its parent's client area.
void CentrarVentana(win::HWND hwnd);

// The Windows directory with "\" after it ("\" alone when there is none).
std::string DirectorioWindows();

// The settings file: the Windows directory and `archivo` when `carpeta` is
// empty, else `carpeta` and `archivo` joined as they are.
void FijarArchivoIni(const std::string& archivo, const std::string& carpeta);
const std::string& ArchivoIni();

// A uniform value in [0, 1), drawn from the middle band of the program's
// generator after seeding it afresh; calls in quick succession give
// different values.
float NumeroAleatorio();

// The value of `clave` in `seccion` of `archivo` (the settings file when
// empty), of the kind of `predeterminado`, which stands in when the key is
// missing: text as it is, a Boolean true only for "-1", a number read from
// the start of the text (0 when there is none). A key present but empty, or
// missing with an empty default, reads as missing. At most 49 characters are
// read.
ValorIni LeerIni(const std::string& seccion, const std::string& clave, const ValorIni& predeterminado,
                 const std::string& archivo = "");

// Writes the value; a missing value deletes the key. Gives whether the file
// took it, for callers that tell the user.
bool EscribirIni(const std::string& seccion, const std::string& clave, const ValorIni& valor = {},
                 const std::string& archivo = "");

} // namespace tesk
