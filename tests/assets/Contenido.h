#pragma once

// Where the tests find the generated content, and small readers for it.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>

namespace tesk::prueba {

inline QString CarpetaPrograma() { return TESK_PROGRAM_DIR; }
inline QString CarpetaContenido() { return TESK_CONTENT_DIR; }

// Bitmap resource N or a picture of a window's design, as the game loads it.
inline QImage Bitmap(int numero) { return QImage(":/res/bitmap/" + QString::number(numero)).convertToFormat(QImage::Format_RGB32); }
inline QImage Diseño(const QString& nombre) { return QImage(":/res/design/" + nombre).convertToFormat(QImage::Format_RGB32); }

inline QByteArray Leer(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

inline std::uint32_t Little(const QByteArray& d, int en, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(d[en + i]);
    return v;
}

inline std::uint32_t Big(const QByteArray& d, int en, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | std::uint8_t(d[en + i]);
    return v;
}

inline bool Negro(QRgb pixel) { return (pixel & 0xffffffu) == 0; }
inline bool Blanco(QRgb pixel) { return (pixel & 0xffffffu) == 0xffffffu; }

} // namespace tesk::prueba
