// The generator makes the same content every time it runs.

#include "Contenido.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tesk::prueba {
namespace {

QStringList Archivos(const QString& carpeta) {
    QStringList archivos;
    QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = QDir(carpeta).relativeFilePath(it.next());
        if (!ruta.startsWith("tmp/")) archivos << ruta;
    }
    archivos.sort();
    return archivos;
}

// Runs the generator into <carpeta>/content and <carpeta>/bin with <casa>
// as the user's home, so the outside programs it calls see that user's state.
void Generar(const QString& carpeta, const QString& casa) {
    const QString orden = QString("env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME HOME=\"%5\" "
                                  "\"%1\" \"%2/content\" \"%2/bin\" \"%3\" %4")
                              .arg(TESK_ASSETGEN, carpeta, TESK_HELP_PAGE, TESK_STRINGS, casa);
    ASSERT_EQ(std::system(orden.toUtf8().constData()), 0);
}

void CompararConLaConstruccion(const QString& otra) {
    for (const auto& [primera, segunda] : {std::pair{CarpetaContenido(), otra + "/content"},
                                           std::pair{CarpetaPrograma() + "/Midi", otra + "/bin/Midi"},
                                           std::pair{CarpetaPrograma() + "/Video", otra + "/bin/Video"},
                                           std::pair{CarpetaPrograma() + "/help", otra + "/bin/help"}}) {
        const QStringList archivos = Archivos(primera);
        ASSERT_EQ(archivos, Archivos(segunda)) << primera.toStdString();
        for (const QString& archivo : archivos)
            EXPECT_TRUE(Leer(primera + "/" + archivo) == Leer(segunda + "/" + archivo))
                << archivo.toStdString() << " differs in " << otra.toStdString();
    }
}

// The build ran in whatever state the machine's user was in. A new user (a
// home that has never run anything) and the same user once it has, must both
// get the build's files: a new machine's first build is the first case.
TEST(Determinismo, ASecondRunWritesTheSameFiles) {
    const QString raiz = QString(TESK_TEST_DIR) + "/content-again";
    const QString casa = raiz + "/home";
    QDir(raiz).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(casa));
    Generar(raiz + "/new-user", casa);
    CompararConLaConstruccion(raiz + "/new-user");
    Generar(raiz + "/same-user", casa);
    CompararConLaConstruccion(raiz + "/same-user");
    QDir(raiz).removeRecursively();
}

} // namespace
} // namespace tesk::prueba
