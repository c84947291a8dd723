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

TEST(Determinismo, ASecondRunWritesTheSameFiles) {
    const QString otra = QString(TESK_TEST_DIR) + "/content-again";
    QDir(otra).removeRecursively();
    const QString orden = QString("\"%1\" \"%2/content\" \"%2/bin\" \"%3\" %4")
                              .arg(TESK_ASSETGEN, otra, TESK_HELP_PAGE, TESK_STRINGS);
    ASSERT_EQ(std::system(orden.toUtf8().constData()), 0);
    for (const auto& [primera, segunda] : {std::pair{CarpetaContenido(), otra + "/content"},
                                           std::pair{CarpetaPrograma() + "/Midi", otra + "/bin/Midi"},
                                           std::pair{CarpetaPrograma() + "/Video", otra + "/bin/Video"},
                                           std::pair{CarpetaPrograma() + "/help", otra + "/bin/help"}}) {
        const QStringList archivos = Archivos(primera);
        ASSERT_EQ(archivos, Archivos(segunda)) << primera.toStdString();
        for (const QString& archivo : archivos)
            EXPECT_TRUE(Leer(primera + "/" + archivo) == Leer(segunda + "/" + archivo)) << archivo.toStdString() << " differs";
    }
    QDir(otra).removeRecursively();
}

} // namespace
} // namespace tesk::prueba
