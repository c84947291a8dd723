#pragma once

// Where the generated content goes: resources of the game into the content
// folder of the build tree (listed in a Qt resource file), media into the
// program folder. Keeps every picture for the contact sheet.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <mutex>
#include <vector>

namespace tesk::contenido {

struct Lamina {
    QString Nombre;
    QImage Imagen;
};

class Salida {
public:
    Salida(QString carpetaContenido, QString carpetaPrograma);

    // Bitmap resource N, at :/res/bitmap/N.
    void Bitmap(int numero, const QImage& imagen);
    // A picture of a window's design, at :/res/design/<nombre>.
    void Diseño(const QString& nombre, const QImage& imagen);
    // Custom resource N of type T, at :/res/T/N.
    void Recurso(const QString& tipo, int numero, const QByteArray& datos);
    // A file of the program folder, by its path inside the folder.
    void Programa(const QString& ruta, const QByteArray& datos);
    void ProgramaImagen(const QString& ruta, const QImage& imagen);
    // An existing file bundled under an alias, such as the string table.
    void Alias(const QString& alias, const QString& archivo);

    // Writes the resource list for the resource compiler; returns its path.
    QString EscribirListaRecursos() const;

    std::vector<Lamina> Laminas() const;
    QString CarpetaContenido() const { return contenido_; }

private:
    void Guardar(const QString& ruta, const QByteArray& datos) const;
    void GuardarRecurso(const QString& alias, const QString& relativa, const QByteArray& datos);

    QString contenido_;
    QString programa_;
    mutable std::mutex cerrojo_;
    std::vector<std::pair<QString, QString>> recursos_; // alias, file
    std::vector<Lamina> laminas_;
};

// The bytes of a picture as a PNG file.
QByteArray Png(const QImage& imagen);

} // namespace tesk::contenido
