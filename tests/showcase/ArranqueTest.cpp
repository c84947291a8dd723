// About started as the game starts it: a program of its own, run from the
// folder it lies in.
#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Application.h"
#include "tests/platform/TestFolder.h"

namespace tesk::showcase {
namespace {

namespace fs = std::filesystem;

// The line the program writes about its picture file; its message box is
// left waiting and the program is ended.
std::string AvisoDelPrograma(const fs::path& programa)
{
    QProcess proceso;
    proceso.setReadChannel(QProcess::StandardError);
    proceso.start(QString::fromStdString(programa.string()), {});
    QByteArray salida;
    qsizetype inicio = -1;
    while (proceso.waitForReadyRead(30000)) {
        salida += proceso.readAllStandardError();
        inicio = salida.indexOf("About: ");
        if (inicio >= 0 && salida.indexOf('\n', inicio) > inicio) break;
    }
    proceso.kill();
    proceso.waitForFinished();
    if (inicio < 0) return {};
    return salida.mid(inicio, salida.indexOf('\n', inicio) - inicio).toStdString();
}

TEST(ArranqueTest, FindsItsPictureFileInAFolderWhosePathIsLongerThan259Bytes)
{
    platform::EnsureApplication();
    const test::TestFolder raiz;
    fs::path carpeta = raiz.path();
    for (char c = 'a'; c < 'e'; ++c) carpeta /= std::string(70, c);
    ASSERT_GT(carpeta.string().size(), 259u);
    fs::create_directories(carpeta);
    fs::copy_file(TESK_ABOUT, carpeta / "About");
    // A file it finds but cannot use: it says which one.
    std::ofstream(carpeta / "about.rf") << "About";
    EXPECT_EQ(AvisoDelPrograma(carpeta / "About"),
              "About: the picture file " + (carpeta / "about.rf").string() +
                  " is not a picture file: its directory is missing or damaged");
}

}  // namespace
}  // namespace tesk::showcase
