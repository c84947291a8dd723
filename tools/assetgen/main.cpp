// The content generator: draws and writes every picture, sound, tune and
// clip of the game at build time.
//
// usage: assetgen <content folder> <program folder> <help page> [string table]
//
// Resources go to the content folder with a list for the resource compiler
// (Teskplay.qrc) and a contact sheet of every picture; media go to the
// program folder.

#include "Bocadillos.h"
#include "Carteles.h"
#include "Clips.h"
#include "Dados.h"
#include "DialogoNuevo.h"
#include "DialogoVolumen.h"
#include "Fichas.h"
#include "HojaContactos.h"
#include "Musica.h"
#include "PaginaAyuda.h"
#include "Salida.h"
#include "Sonidos.h"
#include "Tablero.h"
#include "VistaPrevia.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <functional>
#include <future>
#include <stdexcept>
#include <vector>

namespace {

using namespace tesk::contenido;

constexpr const char* kFuenteComic = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
constexpr const char* kFuenteComicNegrita = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

void CargarFuentes() {
    for (const char* fuente : {kFuenteComic, kFuenteComicNegrita})
        if (QFontDatabase::addApplicationFont(fuente) < 0)
            throw std::runtime_error(std::string("cannot load the font ") + fuente);
}

void Generar(Salida& salida, const QString& paginaAyuda, const QString& temporal) {
    const QImage tablero = DibujarTablero();
    // The parts write separate files and share nothing but the output list,
    // so they run side by side.
    std::vector<std::function<void()>> partes = {
        [&] { GenerarFichas(salida); },
        [&] { GenerarDados(salida); },
        [&] { GenerarTablero(salida); },
        [&] {
            GenerarBocadillos(salida);
            GenerarCarteles(salida, tablero);
            GenerarDialogoNuevo(salida);
            GenerarDialogoVolumen(salida);
        },
        [&] { GenerarMusica(salida); },
        [&] { GenerarSonidos(salida, temporal); },
        [&] { GenerarClips(salida, tablero); },
        [&] { GenerarAyuda(salida, paginaAyuda, tablero); },
    };
    std::vector<std::future<void>> trabajos;
    for (auto& parte : partes) trabajos.push_back(std::async(std::launch::async, parte));
    for (auto& trabajo : trabajos) trabajo.get();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: assetgen <content folder> <program folder> <help page> [string table]\n");
        return 2;
    }
    try {
        QElapsedTimer reloj;
        reloj.start();
        CargarFuentes();
        const QString contenido = argv[1];
        Salida salida(contenido, argv[2]);
        Generar(salida, argv[3], contenido + "/tmp");
        if (argc > 4) salida.Alias("res/strings", argv[4]);
        salida.EscribirListaRecursos();
        auto laminas = VistasPrevias(salida.Laminas());
        for (auto& lamina : salida.Laminas()) laminas.push_back(lamina);
        HojaContactos(laminas).save(contenido + "/contact-sheet.png");
        std::printf("assetgen: content generated in %lld ms\n", static_cast<long long>(reloj.elapsed()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
