#pragma once

// A saved game as text, without a file: an empty state for the reader to
// fill, what the writer writes as an INI text, and a reader over such a text.
// Shared by the saved-game tests and the fuzz program, which is built alone
// and without the test framework.

#include "game/ArchivoPartida.h"
#include "platform/detail/IniDocument.h"

#include <string>

namespace tesk {

inline EstadoJuego EstadoVacio() {
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    return juego;
}

// The text the writer makes of `juego`: deleted keys are absent.
inline platform::detail::IniDocument TextoDePartida(const EstadoJuego& juego) {
    platform::detail::IniDocument texto("");
    for (const ValorPartida& v : ValoresPartida(juego)) {
        if (v.Valor) texto.Set(v.Seccion, v.Clave, *v.Valor);
        else texto.Remove(v.Seccion, v.Clave);
    }
    return texto;
}

// Reads `texto`, which must outlive the reader.
inline LectorPartida LectorDe(const platform::detail::IniDocument& texto) {
    return [&texto](const std::string& seccion, const std::string& clave) {
        return texto.Value(seccion, clave).value_or(std::string());
    };
}

} // namespace tesk
