// Whole demo games through the real window: the four computer teams play on
// to the last place, on the virtual clock, with fake tunes and clips.

#include "game/geometry/LugaresTablero.h"
#include "game/geometry/MarcasMusica.h"
#include "game/rules/TablasTablero.h"
#include "platform/Gdi.h"
#include "platform/Resources.h"
#include "tests/game/JuegoPrueba.h"
#include "tests/platform/TestFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace tesk::prueba {
namespace {

constexpr int kMaxTicks = 400000;



Punto LugarEsperado(int numeroVideo) {
    const int clase = numeroVideo % kClasesVideo;
    return EsVideoGrande(clase) ? kLugarVideoGrande : kLugarVideoPequeño[numeroVideo / kClasesVideo + 1];
}

// Plays one demo game to its end and checks, tick by tick, what a person
// would see and hear.
class PartidaDemo : public testing::TestWithParam<unsigned> {
protected:
    void Jugar() {
        j.Mostrar();
        j.EmpezarDemo();
        bool enMovimiento = false;
        std::size_t leidas = 0;
        const auto mirar = [&] {
            ++ticks;
            const bool ahora = j.PeliculaDeMovimiento();
            if (enMovimiento && !ahora) AlTerminarMovimiento();
            enMovimiento = ahora;
            MirarMomentos();
            const auto& ordenes = j.Medios().Ordenes();
            for (; leidas < ordenes.size(); ++leidas) Comprobar(ordenes[leidas]);
        };
        ASSERT_EQ(j.JugarHastaElFinal(kMaxTicks, {}, mirar), "");
    }

    void AlTerminarMovimiento() {
        ++movimientos;
        const EstadoJuego& juego = j.Juego();
        for (int i = 0; i < juego.CantidadVideos; ++i)
            esperados.push_back(NumeroVideoEvento(juego.ColaVideos[i].Tipo, juego.ColaVideos[i].Param));
        if (!fichaVista) MirarFichaMovida();
    }

    // The token that has just moved stands on the board as the sheet draws it.
    void MirarFichaMovida() {
        const EstadoJuego& juego = j.Juego();
        const int t = juego.FichaActual;
        const DatosFicha& f = juego.Fichas[t];
        if (f.Casilla == 0 || EsCasa(f.Casilla)) return;
        const int p = JugadorDeFicha(t);
        const Punto apoyo = kPuntoApoyo[p][f.Cuadro];
        // A point of the token's body, above its foot.
        const int x = apoyo.X;
        const int y = apoyo.Y - 8;
        const int hx = kTamFicha[p].X * f.Cuadro + x;
        const int hy = kBandaHojaFichas[p] + y;
        if (PixelDeBitmap(40, hx, hy + kTamFicha[p].Y) != 0) return; // transparent there
        EXPECT_EQ(win::GetPixel(j.Ventana().Tablero.hDC(), f.Posicion.X + x, f.Posicion.Y + y),
                  PixelDeBitmap(40, hx, hy))
            << "token " << t << " on square " << f.Casilla;
        fichaVista = true;
    }

    void MirarMomentos() {
        VentanaJuego& v = j.V();
        if (!dadoVisto && j.Estado().EsperaTirada == 2) {
            // The corner die face is ANDed onto the board.
            const Punto esquina = kLugarDadoEsquina[j.Juego().JugadorActual];
            const int cara = j.Juego().ValorDado - 1;
            for (const auto& [x, y] : {std::pair{5, 5}, std::pair{16, 16}, std::pair{26, 20}})
                EXPECT_EQ(win::GetPixel(v.Ventana().Tablero.hDC(), esquina.X + x, esquina.Y + y),
                          PixelDeBitmap(41, esquina.X + x, esquina.Y + y) & PixelDeBitmap(6, 32 * cara + x, y));
            dadoVisto = true;
        }
        if (!centroVisto && v.Medios().VideoCentralActivo() && j.Juego().SiguienteVideo > 0) {
            const EntradaVideo& e = j.Juego().ColaVideos[j.Juego().SiguienteVideo - 1];
            if (!EsVideoGrande(e.Param)) return;
            EXPECT_EQ(win::GetPixel(v.Ventana().Tablero.hDC(), kLugarMarcoVideo.X + 4, kLugarMarcoVideo.Y + 4),
                      PixelDeBitmap(18, 4, 4));
            const std::uint32_t color = MediosFalsos::ColorDeVideo(NumeroVideoEvento(e.Tipo, e.Param));
            EXPECT_EQ(PixelMostrado(v.Ventana().Tablero, kLugarVideoGrande.X + 10, kLugarVideoGrande.Y + 10),
                      ColorRef(color))
                << "the clip plays inside the frame";
            centroVisto = true;
        }
    }

    void Comprobar(const OrdenMedio& o) {
        if (o.carpeta == "Midi" && o.clase == OrdenMedio::Cerrar) ComprobarCambioDeTema(o);
        if (o.carpeta == "Video" && o.clase == OrdenMedio::Abrir && o.numero < 20) {
            ASSERT_FALSE(esperados.empty()) << "clip " << o.numero << " was not queued";
            EXPECT_EQ(o.numero, esperados.front());
            ++videos;
            esperados.pop_front();
        }
        if (o.carpeta == "Video" && o.clase == OrdenMedio::Reproducir && o.numero < 20) {
            const Punto lugar = LugarEsperado(o.numero);
            EXPECT_EQ(o.destino.x, lugar.X) << "clip " << o.numero;
            EXPECT_EQ(o.destino.y, lugar.Y) << "clip " << o.numero;
        }
    }

    // A tune is left only on the first tick past one of its bar marks, or
    // when it has ended.
    void ComprobarCambioDeTema(const OrdenMedio& o) {
        const auto& marcas = kMarcasMusica[static_cast<std::size_t>(o.numero)];
        bool enMarca = static_cast<int>(o.posicion) == marcas[0];
        for (int k = 2; k < kMarcasPorTema; ++k)
            enMarca = enMarca || (marcas[k] > 0 && static_cast<int>(o.posicion) > marcas[k] &&
                                  static_cast<int>(o.posicion) <= marcas[k] + kTick);
        EXPECT_TRUE(enMarca) << "tune " << o.numero << " left at " << o.posicion << " ms";
        ++cambiosDeTema;
    }

    JuegoPrueba j{GetParam()};
    int ticks = 0;
    int movimientos = 0;
    int videos = 0;
    int cambiosDeTema = 0;
    std::deque<int> esperados;
    bool fichaVista = false;
    bool dadoVisto = false;
    bool centroVisto = false;
};

TEST_P(PartidaDemo, PlaysOnToTheLastPlaceAndTheGameOverDisplay) {
    Jugar();
    ASSERT_TRUE(j.Ventana().JuegoFinalizado[0].Visible()) << "no game over after " << ticks << " ticks";
    int enJuego = 0;
    for (int p = 1; p <= kJugadores; ++p) enJuego += j.Juego().TipoJugador[p] != kTipoNoJuega;
    EXPECT_EQ(enJuego, 1);
    EXPECT_TRUE(esperados.empty()) << esperados.size() << " queued clips never played";
    EXPECT_GT(movimientos, 100);
    EXPECT_GT(videos, 20);
    EXPECT_GT(cambiosDeTema, 10);
    EXPECT_TRUE(fichaVista);
    EXPECT_TRUE(dadoVisto);
    EXPECT_TRUE(centroVisto);
    RecordProperty("ticks", ticks);
}

INSTANTIATE_TEST_SUITE_P(Semillas, PartidaDemo, testing::Values(7u, 2026u));

// A program folder without tunes, clips or font: the music is switched off,
// the clips are skipped, the labels draw in a default face, and the demo
// plays on to its end.
TEST(PartidaSinMedios, PlaysOnWithoutTunesClipsOrFont) {
    const test::TestFolder carpeta;
    JuegoPrueba j(11, carpeta.path().string() + "/");
    EXPECT_FALSE(j.Ventana().Menu_Opciones[0].Enabled());
    EXPECT_FALSE(j.Ventana().Menu_Opciones[0].Checked());
    EXPECT_TRUE(j.Ventana().Menu_Opciones[1].Enabled());
    EXPECT_TRUE(j.Ventana().Menu_Opciones[1].Checked());
    j.Mostrar();
    j.EmpezarDemo();
    EXPECT_TRUE(j.TickHasta([&] { return j.Ventana().JuegoFinalizado[0].Visible(); }, kMaxTicks));
    EXPECT_TRUE(j.Medios().Ordenes().empty()) << "nothing could be opened";
}

} // namespace
} // namespace tesk::prueba
