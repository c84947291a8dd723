/*
 * Writes every generated file and keeps the list behind the Qt resource file. Game resources go
 * under the content folder and are listed by alias; program files go under the program folder and
 * are not listed. Bitmaps and design pictures are also kept in memory for the contact sheet. The
 * mutex guards only the two lists, so several threads may add content while the file writes
 * themselves run unlocked.
 */
#include "Salida.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace tesk::contenido {

QByteArray Png(const QImage& imagen) {
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    // An encoding failure stops the whole run rather than leaving an empty file.
    if (!imagen.save(&buffer, "PNG")) throw std::runtime_error("a picture could not be encoded as PNG");
    return datos;
}

Salida::Salida(QString carpetaContenido, QString carpetaPrograma)
    : contenido_(std::move(carpetaContenido)), programa_(std::move(carpetaPrograma)) {}

void Salida::Guardar(const QString& ruta, const QByteArray& datos) const {
    // Parent folders are made first so that a path such as bitmap/41.png works in a fresh tree. A
    // write shorter than the data counts as failure.
    QDir().mkpath(QFileInfo(ruta).path());
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(datos) != datos.size())
        throw std::runtime_error("cannot write " + ruta.toStdString());
}

void Salida::GuardarRecurso(const QString& alias, const QString& relativa, const QByteArray& datos) {
    Guardar(contenido_ + "/" + relativa, datos);
    // The file is written before the lock is taken, so disk work never holds up other threads, and
    // an alias is listed only once its file exists.
    std::lock_guard bloqueo(cerrojo_);
    recursos_.emplace_back(alias, relativa);
}

void Salida::Bitmap(int numero, const QImage& imagen) {
    const QString n = QString::number(numero);
    // For example, number 41 becomes alias res/bitmap/41 and file bitmap/41.png under the content
    // folder.
    GuardarRecurso("res/bitmap/" + n, "bitmap/" + n + ".png", Png(imagen));
    std::lock_guard bloqueo(cerrojo_);
    laminas_.push_back({n, imagen});
}

void Salida::Diseño(const QString& nombre, const QImage& imagen) {
    GuardarRecurso("res/design/" + nombre, "design/" + nombre + ".png", Png(imagen));
    std::lock_guard bloqueo(cerrojo_);
    laminas_.push_back({nombre, imagen});
}

void Salida::Recurso(const QString& tipo, int numero, const QByteArray& datos) {
    const QString n = QString::number(numero);
    // The file always gets the .wav extension, whatever the type.
    GuardarRecurso("res/" + tipo + "/" + n, tipo + "/" + n + ".wav", datos);
}

void Salida::Programa(const QString& ruta, const QByteArray& datos) { Guardar(programa_ + "/" + ruta, datos); }

void Salida::ProgramaImagen(const QString& ruta, const QImage& imagen) { Programa(ruta, Png(imagen)); }

void Salida::Alias(const QString& alias, const QString& archivo) {
    std::lock_guard bloqueo(cerrojo_);
    // This entry holds an absolute path to a file already on disk, whereas GuardarRecurso lists
    // paths relative to the content folder, where the list itself is written.
    recursos_.emplace_back(alias, QFileInfo(archivo).absoluteFilePath());
}

QString Salida::EscribirListaRecursos() const {
    // The list is copied under the lock and then sorted outside it. Sorting by alias and then by
    // file makes the output independent of which part finished first; duplicate entries are kept.
    auto recursos = [this] {
        std::lock_guard bloqueo(cerrojo_);
        return recursos_;
    }();
    std::sort(recursos.begin(), recursos.end());
    QByteArray lista = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto& [alias, archivo] : recursos)
        lista += "  <file alias=\"" + alias.toUtf8() + "\">" + archivo.toUtf8() + "</file>\n";
    lista += "</qresource>\n</RCC>\n";
    const QString ruta = contenido_ + "/Teskplay.qrc";
    Guardar(ruta, lista);
    return ruta;
}

std::vector<Lamina> Salida::Laminas() const {
    std::vector<Lamina> laminas;
    {
        std::lock_guard bloqueo(cerrojo_);
        laminas = laminas_;
    }
    // Bitmaps by number, then the pictures of the designs by name, whatever
    // order the parts finished in.
    std::sort(laminas.begin(), laminas.end(), [](const Lamina& a, const Lamina& b) {
        // Names that parse as integers come first, ordered by value so that 9 precedes 41. All
        // other names follow in string order.
        bool numeroA = false, numeroB = false;
        const int na = a.Nombre.toInt(&numeroA), nb = b.Nombre.toInt(&numeroB);
        if (numeroA != numeroB) return numeroA;
        return numeroA ? na < nb : a.Nombre < b.Nombre;
    });
    return laminas;
}

} // namespace tesk::contenido
