/*
 * Builds an AVI file in memory from a sequence of pictures. AgregarCuadro encodes each picture to
 * JPEG at once and keeps the bytes in call order. Escribir then reads those frames to fill the
 * headers (frame count, largest frame) and lays out the RIFF tree: the hdrl header list, the movi
 * list of one 00dc chunk per frame, and the idx1 index pointing into movi. Its result reflects
 * only the frames added before that call, and it leaves them unchanged.
 */
#include "ArchivoAvi.h"

#include <QBuffer>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace tesk::contenido {

namespace {

// JPEG quality on Qt's 0-100 scale, the same for every frame.
constexpr int kCalidadJpeg = 88;
constexpr std::uint32_t kConIndice = 0x10;    // AVIF_HASINDEX
constexpr std::uint32_t kCuadroClave = 0x10;  // AVIIF_KEYFRAME

// Appends `valor` as `bytes` little-endian bytes, as RIFF requires; a 2-byte call keeps only the
// low 16 bits.
void Entero(QByteArray& datos, std::uint32_t valor, int bytes = 4) {
    for (int i = 0; i < bytes; ++i) datos.append(char((valor >> (8 * i)) & 0xff));
}

// A RIFF chunk: four-character name, 32-bit content size, content, then one zero pad byte when the
// size is odd. The size field excludes the pad, so 1001 bytes of content give a 1010-byte chunk
// whose size field says 1001.
QByteArray Trozo(const char* nombre, const QByteArray& contenido) {
    QByteArray trozo(nombre, 4);
    Entero(trozo, std::uint32_t(contenido.size()));
    trozo += contenido;
    if (contenido.size() % 2) trozo.append('\0');
    return trozo;
}

// A LIST chunk whose content opens with its four-character type, so the size it records counts
// those 4 bytes too.
QByteArray Lista(const char* tipo, const QByteArray& contenido) { return Trozo("LIST", QByteArray(tipo, 4) + contenido); }

} // namespace

ArchivoAvi::ArchivoAvi(QSize tamaño, int cuadrosPorSegundo) : tamaño_(tamaño), cuadrosPorSegundo_(cuadrosPorSegundo) {}

void ArchivoAvi::AgregarCuadro(const QImage& cuadro) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Converting to RGB32 first hands the JPEG writer one plain opaque format whatever the source
    // format; a failed encode throws rather than storing an empty frame.
    if (!cuadro.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", kCalidadJpeg))
        throw std::runtime_error("a clip frame could not be encoded as JPEG");
    cuadros_.push_back(jpeg);
}

QByteArray ArchivoAvi::Escribir() const {
    const auto ancho = std::uint32_t(tamaño_.width());
    const auto alto = std::uint32_t(tamaño_.height());
    const auto cuadros = std::uint32_t(cuadros_.size());
    // The largest encoded frame serves as the suggested buffer size in both headers and, times the
    // frame rate, as the maximum data rate.
    std::uint32_t mayor = 0;
    for (const QByteArray& c : cuadros_) mayor = std::max(mayor, std::uint32_t(c.size()));

    // Main AVI header fields in order: microseconds per frame (25 fps gives 40000), maximum bytes
    // per second, padding granularity, flags, total frames, initial frames, one stream, buffer
    // size, width, height and four reserved words.
    QByteArray avih;
    Entero(avih, 1000000 / std::uint32_t(cuadrosPorSegundo_));
    Entero(avih, mayor * std::uint32_t(cuadrosPorSegundo_));
    Entero(avih, 0);
    Entero(avih, kConIndice);
    Entero(avih, cuadros);
    Entero(avih, 0);
    Entero(avih, 1);
    Entero(avih, mayor);
    Entero(avih, ancho);
    Entero(avih, alto);
    for (int i = 0; i < 4; ++i) Entero(avih, 0);

    // Stream header of type vids with the MJPG handler; rate over scale, cuadrosPorSegundo_ / 1,
    // gives the frame rate, and the last four 16-bit fields are the frame rectangle from (0, 0) to
    // the picture's width and height.
    QByteArray strh("vidsMJPG", 8);
    Entero(strh, 0);    // flags
    Entero(strh, 0);    // priority and language
    Entero(strh, 0);    // initial frames
    Entero(strh, 1);    // scale
    Entero(strh, std::uint32_t(cuadrosPorSegundo_));
    Entero(strh, 0);    // start
    Entero(strh, cuadros);
    Entero(strh, mayor);
    Entero(strh, 0xffffffffu); // quality: default
    Entero(strh, 0);    // sample size: varies
    Entero(strh, 0, 2);
    Entero(strh, 0, 2);
    Entero(strh, ancho, 2);
    Entero(strh, alto, 2);

    // Stream format as a 40-byte bitmap info header: one plane, 24 bits, MJPG compression and an
    // image size of width × height × 3, one 24-bit picture; the four zeros are resolution and
    // colour-table counts.
    QByteArray strf;
    Entero(strf, 40);
    Entero(strf, ancho);
    Entero(strf, alto);
    Entero(strf, 1, 2);
    Entero(strf, 24, 2);
    strf += "MJPG";
    Entero(strf, ancho * alto * 3);
    for (int i = 0; i < 4; ++i) Entero(strf, 0);

    const QByteArray hdrl = Lista("hdrl", Trozo("avih", avih) + Lista("strl", Trozo("strh", strh) + Trozo("strf", strf)));
    QByteArray movi;
    QByteArray idx1;
    for (const QByteArray& cuadro : cuadros_) {
        // Index offsets count from the "movi" name of the list.
        idx1 += "00dc";
        Entero(idx1, kCuadroClave);
        // Worked example: the first frame's offset is 4; if its JPEG takes 1001 bytes its chunk
        // takes 1010, so the second frame's offset is 1014. Every entry is flagged as a key frame
        // since each JPEG stands alone.
        Entero(idx1, std::uint32_t(4 + movi.size()));
        Entero(idx1, std::uint32_t(cuadro.size()));
        movi += Trozo("00dc", cuadro);
    }
    // The outer RIFF form type "AVI " comes first, then the header list, the frame list and the
    // index, in that order.
    const QByteArray cuerpo = QByteArray("AVI ") + hdrl + Lista("movi", movi) + Trozo("idx1", idx1);
    return Trozo("RIFF", cuerpo);
}

} // namespace tesk::contenido
