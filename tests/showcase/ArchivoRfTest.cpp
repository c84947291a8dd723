/*
 * Tests ArchivoRf, which reads pictures by id from a picture file. The file is written by
 * EscribirArchivoRf, built byte by byte, or taken from a corpus folder, then loaded with Abrir
 * from a path or AbrirBytes from memory. Leer(id, dib) then fills a DibEmpaquetado and returns
 * whether it could. The tests check row order, palette, duplicate ids, size limits, and that every
 * refusal leaves the destination untouched.
 */
#include "showcase/ArchivoRf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/aboutgen/EscritorRf.h"

namespace tesk::showcase {
namespace {

namespace fs = std::filesystem;

// Three palette entries, and each pixel index is base + y * ancho + x. For a 2-by-2 sample with
// base 100, Indice(1, 0) is 101 and Indice(0, 1) is 102.
DibEmpaquetado Muestra(int32_t ancho, int32_t alto, uint8_t base)
{
    DibEmpaquetado dib = DibEmpaquetado::Crear(ancho, alto);
    dib.Cabecera().biClrUsed = 3;
    dib.Paleta()[0] = {0x10, 0x20, 0x30, 0};
    dib.Paleta()[1] = {0x40, 0x50, 0x60, 0};
    dib.Paleta()[2] = {0x70, 0x80, 0x90, 0};
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) dib.Fila(y)[x] = static_cast<uint8_t>(base + y * ancho + x);
    return dib;
}

std::string EscribirTemporal(const std::string& nombre, const std::string& bytes)
{
    // The process id in the name keeps test processes sharing the temporary folder apart.
    const fs::path ruta = fs::path(testing::TempDir()) / (std::to_string(::getpid()) + "-" + nombre);
    std::ofstream(ruta, std::ios::binary) << bytes;
    return ruta.string();
}

TEST(ArchivoRfTest, FindsPicturesByIdWithRowsAndPalette)
{
    const DibEmpaquetado fondo = Muestra(5, 3, 0);
    const DibEmpaquetado producto = Muestra(2, 2, 100);
    ArchivoRf archivo;
    archivo.Abrir(EscribirTemporal("two.rf", aboutgen::EscribirArchivoRf({{361, &fondo}, {352, &producto}})));
    ASSERT_EQ(archivo.NumeroEntradas(), 2u);

    DibEmpaquetado leida;
    ASSERT_TRUE(archivo.Leer(352, leida));
    EXPECT_EQ(leida.Ancho(), 2);
    EXPECT_EQ(leida.Alto(), 2);
    EXPECT_EQ(leida.Indice(1, 0), 101);
    EXPECT_EQ(leida.Indice(0, 1), 102);

    ASSERT_TRUE(archivo.Leer(361, leida));
    EXPECT_EQ(leida.Ancho(), 5);
    // In the 5-by-3 sample with base 0, pixel (4, 2) is 2 * 5 + 4 = 14.
    EXPECT_EQ(leida.Indice(4, 2), 14);
    EXPECT_EQ(leida.Cabecera().biClrUsed, 3u);
    // Palette entry {0x40, 0x50, 0x60} reads back as 0x605040, its first byte lowest.
    EXPECT_EQ(leida.Color(1), 0x605040u);
}

TEST(ArchivoRfTest, FileRowsAreBottomFirst)
{
    // A 2 x 2 picture by hand: header, one palette entry, rows of 4 bytes.
    std::string bytes;
    // Appends a 32-bit value, least significant byte first.
    auto u32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
    };
    u32(40); u32(2); u32(2);
    u32(1 | (8 << 16));  // planes, bit count
    u32(0); u32(8); u32(0); u32(0); u32(1); u32(0);
    u32(0x00FF0000);     // entry 0: red
    // Two stored rows of two pixels and two padding bytes each, {1, 2} first and then {3, 4}.
    bytes += std::string("\x01\x02\0\0\x03\x04\0\0", 8);
    u32(7); u32(0); u32(0); u32(0);  // directory: id 7 at offset 0
    u32(1);
    ArchivoRf archivo;
    archivo.AbrirBytes(bytes);
    DibEmpaquetado dib;
    ASSERT_TRUE(archivo.Leer(7, dib));
    // Rows are stored bottom first, so the top row is the second one stored: (0, 0) is 3 and (1,
    // 1) is 2.
    EXPECT_EQ(dib.Indice(0, 0), 3);
    EXPECT_EQ(dib.Indice(1, 1), 2);
    EXPECT_EQ(dib.Color(0), 0xFF0000u);
}

TEST(ArchivoRfTest, EarlierEntryWinsForTheSameId)
{
    const DibEmpaquetado primera = Muestra(1, 1, 11);
    const DibEmpaquetado segunda = Muestra(1, 1, 22);
    ArchivoRf archivo;
    // Both entries use id 5; the first one written is the one read.
    archivo.AbrirBytes(aboutgen::EscribirArchivoRf({{5, &primera}, {5, &segunda}}));
    DibEmpaquetado dib;
    ASSERT_TRUE(archivo.Leer(5, dib));
    EXPECT_EQ(dib.Indice(0, 0), 11);
}

TEST(ArchivoRfTest, UnknownIdOrMissingFileKeepsWhatTheSurfaceHad)
{
    const DibEmpaquetado previa = Muestra(3, 1, 50);
    DibEmpaquetado dib = previa;
    ArchivoRf archivo;
    archivo.Abrir((fs::path(testing::TempDir()) / "no-such-file.rf").string());
    EXPECT_EQ(archivo.NumeroEntradas(), 0u);
    // A missing file has no entries, and a failed read leaves dib's pixels as they were.
    EXPECT_FALSE(archivo.Leer(361, dib));

    archivo.AbrirBytes(aboutgen::EscribirArchivoRf({{1, &previa}}));
    EXPECT_FALSE(archivo.Leer(2, dib));
    EXPECT_EQ(dib.Pixeles, previa.Pixeles);
}

struct CasoTamaño {
    const char* nombre;
    int32_t ancho;
    int32_t alto;
    int64_t bytesDeMas;  // pixel bytes beyond what the rows need
    bool aceptada;
};

// Consistent files all: only the size decides.
TEST(ArchivoRfTest, RefusesPicturesLargerThanAboutCanShow)
{
    // A 1-by-1 picture's row is padded to 4 bytes. So 4 extra bytes short of the limit make the
    // block exactly kBytesMaximosRf, and one more byte is refused.
    const CasoTamaño casos[] = {
        {"as wide as the window, four windows tall", kAnchoMaximoRf, kAltoMaximoRf, 0, true},
        {"one pixel wider", kAnchoMaximoRf + 1, 1, 0, false},
        {"one pixel taller", 1, kAltoMaximoRf + 1, 0, false},
        {"pixel block at the limit", 1, 1, kBytesMaximosRf - 4, true},
        {"pixel block past the limit", 1, 1, kBytesMaximosRf - 3, false},
    };
    for (const CasoTamaño& c : casos) {
        DibEmpaquetado dib = DibEmpaquetado::Crear(c.ancho, c.alto);
        dib.Pixeles.resize(dib.Pixeles.size() + static_cast<size_t>(c.bytesDeMas));
        ArchivoRf archivo;
        archivo.AbrirBytes(aboutgen::EscribirArchivoRf({{1, &dib}}));
        DibEmpaquetado leida;
        EXPECT_EQ(archivo.Leer(1, leida), c.aceptada) << c.nombre;
    }
}

// Sorted so that files are read, and failures reported, in the same order on each run.
std::vector<fs::path> Corpus(const char* carpeta)
{
    std::vector<fs::path> archivos;
    for (const auto& e : fs::directory_iterator(fs::path(TESK_CORPUS_RF) / carpeta))
        archivos.push_back(e.path());
    std::sort(archivos.begin(), archivos.end());
    return archivos;
}

// Ids 0 to 3 must all be refused in every damaged file, and the destination keeps its pixels and
// width.
TEST(ArchivoRfTest, RefusesEveryMalformedFileCleanly)
{
    const auto archivos = Corpus("malformed");
    ASSERT_GT(archivos.size(), 20u);
    const DibEmpaquetado previa = Muestra(2, 1, 40);
    for (const fs::path& ruta : archivos) {
        ArchivoRf archivo;
        archivo.Abrir(ruta.string());
        DibEmpaquetado dib = previa;
        for (uint32_t id = 0; id < 4; ++id) EXPECT_FALSE(archivo.Leer(id, dib)) << ruta.filename();
        EXPECT_EQ(dib.Pixeles, previa.Pixeles) << ruta.filename();
        EXPECT_EQ(dib.Ancho(), 2) << ruta.filename();
    }
}

TEST(ArchivoRfTest, ReadsTheValidSeedFiles)
{
    const auto archivos = Corpus("valid");
    ASSERT_FALSE(archivos.empty());
    for (const fs::path& ruta : archivos) {
        ArchivoRf archivo;
        archivo.Abrir(ruta.string());
        DibEmpaquetado dib;
        // A valid file yields id 1 exactly when it has any entry.
        EXPECT_EQ(archivo.Leer(1, dib), archivo.NumeroEntradas() > 0) << ruta.filename();
    }
}

}  // namespace
}  // namespace tesk::showcase
