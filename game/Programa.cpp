/*
 * Starts the program: the settings file, texts and sounds in language 1, the program folder with a
 * closing backslash, its font, and then the main window, loaded at start phase 1.
 */
#include "game/Programa.h"

#include "game/Ajustes.h"
#include "kit/Manejo_Fuentes.h"
#include "kit/Manejo_de_Texto.h"
#include "kit/Modulo_Basico.h"
#include "kit/media/Sonido_WAVE.h"

namespace tesk {

void Programa::Main() {
    FijarArchivoIni("TeskGorte.INI", "");
    datos_.IdiomaActual = 1;
    InicializarTextos(1, 100, 100);
    FijarIdiomaTexto(datos_.IdiomaActual);
    datos_.RutaAplicacion = carpeta_;
    // The folder must end in "\" because later paths append names to it directly: "Juego" becomes
    // "Juego\", and an empty folder becomes "\".
    if (datos_.RutaAplicacion.empty() || datos_.RutaAplicacion.back() != '\\') datos_.RutaAplicacion += '\\';
    AgregarFuente(datos_.RutaAplicacion, "comic.ttf");
    InicializarSonidos(2, 100, "Wave");
    InicializarSonidosIdioma(5, 100);
    FijarIdiomaSonido(1);
    EscribirAjuste("AppPath", datos_.RutaAplicacion);
    FijarIdiomaSonido(datos_.IdiomaActual);
    FijarIdiomaTexto(datos_.IdiomaActual);
    ventana_ = std::make_unique<VentanaJuego>(datos_, azar_);
    ventana_->Estado().FaseInicio = 1;
    ventana_->Ventana().Load();
}

} // namespace tesk
