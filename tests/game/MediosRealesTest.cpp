// A short demo on the real tunes, clips and sounds, played by GStreamer on
// the silent output in real time: the first throw takes a token out of its
// nest, its clip plays in the tiger's corner, and the turn goes on.

#include "game/geometry/LugaresTablero.h"
#include "kit/media/Sonido_WAVE.h"
#include "platform/EventLoop.h"
#include "platform/Gdi.h"
#include "tests/game/JuegoPrueba.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tesk::prueba {
namespace {


TEST(MediosReales, AShortDemoPlaysItsTuneAndClipOnTheSilentOutput) {
    JuegoPrueba j(5, TESK_PROGRAM_DIR, Dispositivos::Reales);
    FijarSilencio(false);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    auto hasta = [&](const std::function<bool()>& hecho) {
        platform::RunNestedLoop([&] { return hecho() || std::chrono::steady_clock::now() > limite; });
        return hecho();
    };
    ASSERT_TRUE(hasta([&] { return j.Ventana().Visible(); }));
    EXPECT_TRUE(j.V().Medios().MusicaActiva()) << "tune 1 plays";

    j.ForzarDado(6);
    j.EmpezarDemo();
    const Punto enElClip = {kLugarVideoPequeño[1].X + 40, kLugarVideoPequeño[1].Y + 30};
    const win::COLORREF tablero = PixelMostrado(j.Ventana().Tablero, enElClip.X, enElClip.Y);
    bool imagenVista = false;
    ASSERT_TRUE(hasta([&] {
        if (!j.V().Medios().VideoCentralActivo()) return false;
        imagenVista = imagenVista || PixelMostrado(j.Ventana().Tablero, enElClip.X, enElClip.Y) != tablero;
        return imagenVista;
    })) << "the clip of the token leaving its nest";
    EXPECT_EQ(j.Juego().Casillas[CasillaSalida(1)].Dueño, 1);
    ASSERT_TRUE(hasta([&] { return !j.V().Medios().VideoCentralActivo(); })) << "the clip ends";
    EXPECT_TRUE(j.V().Animacion().PeliculaActiva()) << "the tiger throws again after its six";
    EXPECT_TRUE(j.V().Medios().MusicaActiva());
    EXPECT_TRUE(j.Ventana().Menu_Opciones[0].Checked());
}

} // namespace
} // namespace tesk::prueba
