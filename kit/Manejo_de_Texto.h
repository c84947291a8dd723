#pragma once

// Every interface text of the program by a text number in the current
// language: text n of language L is string PasoTexto x L + BaseTexto + n of
// the program's string table.
//
// InicializarTextos first, then FijarIdiomaTexto; FijarIdiomaTexto out of
// that order, or with a language above the highest, ends the program.

#include <cstdint>
#include <string>

namespace tesk {

void InicializarTextos(std::int16_t maxIdioma, std::int16_t pasoIdioma, std::int16_t baseTexto);
void FijarIdiomaTexto(std::uint8_t idioma);

// The text; an id outside 16 bits throws std::overflow_error; a number with
// no string gives "" and a line on stderr.
std::string Texto(std::int16_t n);

} // namespace tesk
