#pragma once
// The game's short sound effects: WAVE resources loaded one at a time into a
// single cache slot and played from memory, in the background or while the
// caller waits. A sound asked for while another still plays is dropped, and
// a mute switch turns all of it off.
//
// Fixed sound n is resource BaseSonidos + n; language sound n is resource
// IdiomaSonido x PasoIdiomaSonido + BaseIdiomaSonido + n. The start-up calls
// InicializarSonidos, InicializarSonidosIdioma and FijarIdiomaSonido in that
// order; calls out of that order, or a language beyond the maximum, end the
// program.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

void InicializarSonidos(int32_t base, int32_t baseIdioma, const std::string& tipo);
void InicializarSonidosIdioma(int32_t maximo, int32_t paso);
void FijarIdiomaSonido(int32_t idioma);

// Loads fixed sound n, or language sound n of the current language, into the
// cache; the same resource twice in a row is read once. A load while muted
// still takes effect, so after unmuting the sound asked for last is the one
// that plays.
void CargarSonido(int32_t n);
void CargarSonidoIdioma(int32_t n);

// Plays the cached sound; with `esperar` returns when it has ended. Non-zero
// when it was started or played; 0 while muted, when another sound still
// plays, or when nothing playable is cached. The cache stays as it is.
int32_t ReproducirSonido(bool esperar = false);
int32_t DetenerSonido();

bool Silencio();
// Mutes or unmutes; either way the sound that plays is stopped.
void FijarSilencio(bool valor);

// Where the sound images come from: the program's resources by type and
// number, unless a test puts its own source in their place.
using LectorSonidos = std::function<std::optional<std::vector<uint8_t>>(const std::string& tipo, int id)>;
void FijarLectorSonidos(LectorSonidos lector);

}  // namespace tesk
