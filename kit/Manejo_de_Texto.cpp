/*
 * One process-wide state, created on first use, holds the highest language, the step, the base and
 * the current language. InicializarTextos fills it and FijarIdiomaTexto checks against it. Texto
 * turns a text number into a string table id with it.
 */
#include "kit/Manejo_de_Texto.h"

#include "platform/Fatal.h"
#include "platform/Resources.h"

#include <cstdio>
#include <stdexcept>

namespace tesk {

namespace {

struct EstadoTextos {
    std::int16_t maxIdiomaTexto = 0;
    std::int16_t pasoTexto = 0;
    bool textosIniciados = false;
    std::int16_t idiomaTexto = 0;
    std::int16_t baseTexto = 0;
};

EstadoTextos& Estado() {
    static EstadoTextos estado;
    return estado;
}

} // namespace

void InicializarTextos(std::int16_t maxIdioma, std::int16_t pasoIdioma, std::int16_t baseTexto) {
    EstadoTextos& estado = Estado();
    estado.maxIdiomaTexto = maxIdioma;
    estado.pasoTexto = pasoIdioma;
    estado.baseTexto = baseTexto;
    estado.textosIniciados = true;
}

void FijarIdiomaTexto(std::uint8_t idioma) {
    EstadoTextos& estado = Estado();
    // This checks that InicializarTextos ran first.
    if (!estado.textosIniciados) platform::EndProgram("FijarIdiomaTexto was called before InicializarTextos");
    // With a highest language of 2, languages 0 to 2 pass.
    if (std::int16_t(idioma) > estado.maxIdiomaTexto)
        platform::EndProgram("FijarIdiomaTexto was given language " + std::to_string(idioma) +
                             ", above the highest, " + std::to_string(estado.maxIdiomaTexto));
    estado.idiomaTexto = idioma;
}

std::string Texto(std::int16_t n) {
    const EstadoTextos& estado = Estado();
    // The sum is taken in int, so it is range-checked before any 16-bit use. For example, step
    // 1000, language 2, base 100 and n 5 give 2105; before initialisation everything is 0 and the
    // id is n.
    const int id = estado.pasoTexto * estado.idiomaTexto + estado.baseTexto + n;
    if (id < -32768 || id > 32767) throw std::overflow_error("Texto: overflow");
    if (auto texto = platform::ResourceString(id)) return *texto;
    std::fprintf(stderr, "Texto: the string table has no string %d\n", id);
    return "";
}

} // namespace tesk
