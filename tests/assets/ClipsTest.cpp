// The 28 clips: each opens in GStreamer through the AVI demuxer and a JPEG
// decoder, is short, and fits the place where the game shows it.

#include "Contenido.h"
#include "Gst.h"

#include "game/geometry/GeometriaTablero.h"
#include "game/geometry/LugaresTablero.h"

#include <QRect>

#include <gtest/gtest.h>

namespace tesk::prueba {
namespace {

QRect Rect(Punto esquina, Punto tam) { return {esquina.X, esquina.Y, tam.X, tam.Y}; }

// Where clip n is shown, and the area it must stay within: the board, or
// for a big clip the window of the clip frame around it.
struct Lugar {
    Punto Esquina;
    QRect Dentro;
};

Lugar LugarDeClip(int numero) {
    const QRect tablero(0, 0, kAnchoTablero, kAltoTablero);
    if (numero >= NumeroVideoAmbiente(1)) return {kLugarVideoAmbiente[numero - NumeroVideoAmbiente(0)], tablero};
    if (numero >= NumeroVideoPersonaje(1)) return {kLugarVideoPersonaje[numero - NumeroVideoPersonaje(0)], tablero};
    const int jugador = numero / kClasesVideo + 1;
    if (!EsVideoGrande(numero % kClasesVideo)) return {kLugarVideoPequeño[jugador], tablero};
    const Punto margen = kLugarVideoGrande - kLugarMarcoVideo;
    const QRect marco = Rect(kLugarMarcoVideo, kTamMarcoVideo);
    return {kLugarVideoGrande, marco.adjusted(margen.X, margen.Y, -margen.X, -margen.Y)};
}

TEST(Clips, EveryClipOpensInGStreamerAndFitsItsPlace) {
    for (int numero = 0; numero < NumeroVideoAmbiente(kVideosAmbiente) + 1; ++numero) {
        const QString ruta = CarpetaPrograma() + QString("/Video/%1.AVI").arg(numero);
        const auto medio = AbrirMedio("filesrc location=\"" + ruta + "\" ! avidemux ! jpegdec ! fakesink name=salida");
        ASSERT_TRUE(medio.has_value()) << "clip " << numero << " does not open";
        const Lugar lugar = LugarDeClip(numero);
        const QRect clip(lugar.Esquina.X, lugar.Esquina.Y, medio->Ancho, medio->Alto);
        EXPECT_GE(medio->Ancho, 64) << "clip " << numero;
        EXPECT_GE(medio->Alto, 64) << "clip " << numero;
        EXPECT_TRUE(lugar.Dentro.contains(clip)) << "clip " << numero << " of " << medio->Ancho << " x " << medio->Alto
                                                 << " does not fit its place";
        EXPECT_GE(medio->DuracionMs, 1000) << "clip " << numero;
        EXPECT_LE(medio->DuracionMs, 3000) << "clip " << numero;
    }
}

} // namespace
} // namespace tesk::prueba
