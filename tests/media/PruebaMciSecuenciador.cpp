/*
 * Drives real MCI sequencer devices through mciSendCommand on a MIDI tune written once per suite
 * into a temporary folder. The tests cover playing, seeking, pausing, resuming, stopping, bounded
 * plays, waiting plays, opening by explicit type, failed opens, malformed commands and ids of
 * closed devices, plus the error strings. The fixture keeps the opened device's id in id_ and
 * closes it after each test. Its helpers wrap the open, play, seek and status commands. Waits on
 * playback go through the Llega and MsQueTarda helpers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/media/Mci.h"
#include "tests/media/FabricaMedios.h"
#include "tests/media/Plazo.h"

namespace tesk::win {
namespace {

using prueba::Llega;
using prueba::MsQueTarda;

// Real sequencer devices on tunes made for the test, heard through the null output.
class Secuenciador : public testing::Test {
 protected:
  // The folder is static and held on the heap so every test in the suite shares one tune;
  // TearDownTestSuite deletes both the folder and the pointer.
  static void SetUpTestSuite() {
    carpeta_ = new std::filesystem::path(prueba::CarpetaTemporal("secuenciador"));
    prueba::CrearMidi(*carpeta_ / "2.MID", 4);  // 2000 ms
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*carpeta_);
    delete carpeta_;
  }
  void TearDown() override {
    // Closes only when an open set a non-zero id; a test that closes its own device resets id_ to
    // 0 so this does not close it twice.
    if (id_ != 0) mciSendCommand(id_, MCI_CLOSE, MCI_WAIT, nullptr);
  }

  // ruta_ holds the string that lpstrElementName points into. wDeviceID is copied whether or not
  // the open succeeded, so a failing open must leave it 0 for AperturaFallida to pass.
  MCIERROR Abrir(const std::string& archivo, uint32_t flags = MCI_OPEN_ELEMENT | MCI_WAIT,
                 const char* tipo = nullptr) {
    MCI_DGV_OPEN_PARMS abrir;
    ruta_ = (*carpeta_ / archivo).string();
    abrir.lpstrElementName = ruta_.c_str();
    abrir.lpstrDeviceType = tipo;
    const MCIERROR error = mciSendCommand(0, MCI_OPEN, flags, &abrir);
    id_ = abrir.wDeviceID;
    return error;
  }
  // dwFrom and dwTo count only when flags carry MCI_FROM or MCI_TO.
  MCIERROR Reproducir(uint32_t flags = 0, uint32_t desde = 0, uint32_t hasta = 0) {
    MCI_PLAY_PARMS p;
    p.dwFrom = desde;
    p.dwTo = hasta;
    return mciSendCommand(id_, MCI_PLAY, flags, &p);
  }
  MCIERROR Buscar(uint32_t flags, uint32_t hasta = 0) {
    MCI_SEEK_PARMS p;
    p.dwTo = hasta;
    return mciSendCommand(id_, MCI_SEEK, flags, &p);
  }
  // The status item's value, or the error code negated, as the kit reads it.
  int64_t Estado(uint32_t item, uint32_t flags = MCI_STATUS_ITEM) {
    MCI_STATUS_PARMS p;
    p.dwItem = item;
    const MCIERROR error = mciSendCommand(id_, MCI_STATUS, flags, &p);
    return error != 0 ? -static_cast<int64_t>(error) : static_cast<int64_t>(p.dwReturn);
  }
  int64_t Modo() { return Estado(MCI_STATUS_MODE); }
  // Position is asked with MCI_WAIT added; mode is asked without it.
  int64_t Posicion() { return Estado(MCI_STATUS_POSITION, MCI_STATUS_ITEM | MCI_WAIT); }

  static std::filesystem::path* carpeta_;
  std::string ruta_;
  MCIDEVICEID id_ = 0;
};

std::filesystem::path* Secuenciador::carpeta_ = nullptr;

TEST_F(Secuenciador, TocaAvanzaVuelveAlPrincipioYSeDetieneAlFinal) {
  ASSERT_EQ(Abrir("2.MID"), 0u);
  ASSERT_NE(id_, 0u);
  MCI_SET_PARMS ms;
  ms.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
  // Setting milliseconds makes positions such as 300 and 1500 read as times in the tune.
  ASSERT_EQ(mciSendCommand(id_, MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, &ms), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
  ASSERT_EQ(Buscar(MCI_SEEK_TO_START | MCI_WAIT), 0u);
  ASSERT_EQ(Reproducir(), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_PLAY);
  // Reaching 300 ms and then moving past the position read afterwards shows the tune keeps going,
  // not just that it started.
  ASSERT_TRUE(Llega([&] { return Posicion() >= 300; }));
  const int64_t antes = Posicion();
  ASSERT_TRUE(Llega([&] { return Posicion() > antes; }));
  EXPECT_EQ(Modo(), MCI_MODE_PLAY);

  // Seeking to the start while playing leaves the device stopped and near position 0.
  ASSERT_EQ(Buscar(MCI_SEEK_TO_START | MCI_WAIT), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
  EXPECT_LT(Posicion(), 50);

  // Playing from 1500 in a 2000 ms tune runs to the end by itself, so the device stops at 1900 ms
  // or later.
  ASSERT_EQ(Reproducir(MCI_FROM, 1500), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_PLAY);
  EXPECT_GE(Posicion(), 1500);
  ASSERT_TRUE(Llega([&] { return Modo() == MCI_MODE_STOP; }));
  EXPECT_GE(Posicion(), 1900);
}

TEST_F(Secuenciador, UnaMelodiaAcabadaVuelveASonarDesdeUnaMarca) {
  ASSERT_EQ(Abrir("2.MID"), 0u);
  // This test does not set the time format, so 1800 and 500 are read in the device's default
  // format.
  ASSERT_EQ(Reproducir(MCI_FROM, 1800), 0u);
  ASSERT_TRUE(Llega([&] { return Modo() == MCI_MODE_STOP; }));
  ASSERT_EQ(Buscar(MCI_SEEK_TO_START | MCI_WAIT), 0u);
  ASSERT_EQ(Reproducir(MCI_FROM, 500), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_PLAY);
  ASSERT_TRUE(Llega([&] { return Posicion() > 600; }));
  EXPECT_EQ(Modo(), MCI_MODE_PLAY);
}

TEST_F(Secuenciador, PausaDetieneYSigueDondeEstaba) {
  ASSERT_EQ(Abrir("2.MID"), 0u);
  ASSERT_EQ(Reproducir(), 0u);
  ASSERT_TRUE(Llega([&] { return Posicion() >= 200; }));
  ASSERT_EQ(mciSendCommand(id_, MCI_PAUSE, 0, nullptr), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_PAUSE);
  const int64_t enPausa = Posicion();
  ASSERT_EQ(mciSendCommand(id_, MCI_RESUME, 0, nullptr), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_PLAY);
  // Moving 100 past the paused position shows that resume went on playing.
  ASSERT_TRUE(Llega([&] { return Posicion() > enPausa + 100; }));
  ASSERT_EQ(mciSendCommand(id_, MCI_STOP, 0, nullptr), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
  // A stop keeps the place; the next play goes on from there.
  const int64_t parado = Posicion();
  EXPECT_GT(parado, enPausa);
  ASSERT_EQ(Reproducir(), 0u);
  EXPECT_GE(Posicion(), parado);
}

TEST_F(Secuenciador, TocaHastaUnaPosicion) {
  ASSERT_EQ(Abrir("2.MID"), 0u);
  ASSERT_EQ(Reproducir(MCI_FROM | MCI_TO, 200, 700), 0u);
  ASSERT_TRUE(Llega([&] { return Modo() == MCI_MODE_STOP; }));
  // The device stops at the end mark, within 60 of 700.
  EXPECT_NEAR(static_cast<double>(Posicion()), 700.0, 60.0);
  // The end mark was for that play only.
  ASSERT_EQ(Reproducir(), 0u);
  // A play with no MCI_TO goes past the earlier end mark of 700.
  ASSERT_TRUE(Llega([&] { return Posicion() > 900; }));
}

TEST_F(Secuenciador, EsperandoVuelveAlAcabarLaMelodia) {
  ASSERT_EQ(Abrir("2.MID"), 0u);
  MCIERROR error = 1;
  // The flag the game adds to the character videos' plays is ignored.
  const long long ms = MsQueTarda([&] { error = Reproducir(MCI_WAIT | 0x80000); });
  EXPECT_EQ(error, 0u);
  // MCI_WAIT returns only after the whole 2000 ms tune, so the time has a lower bound near 2000
  // and a loose upper bound for slow machines.
  EXPECT_GE(ms, 1900);
  EXPECT_LT(ms, 8000);
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
}

TEST_F(Secuenciador, UnTipoDadoNoMiraLaExtension) {
  std::filesystem::copy_file(*carpeta_ / "2.MID", *carpeta_ / "tema.bin",
                             std::filesystem::copy_options::overwrite_existing);
  // With no type given the device is picked by extension, and .bin has none. Naming the sequencer
  // type opens the same bytes.
  EXPECT_EQ(Abrir("tema.bin"), MCIERR_EXTENSION_NOT_FOUND);
  ASSERT_EQ(Abrir("tema.bin", MCI_OPEN_ELEMENT | MCI_OPEN_TYPE, "Sequencer"), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
}

struct CasoApertura {
  const char* archivo;
  uint32_t flags;
  const char* tipo;
  MCIERROR error;
};

class AperturaFallida : public Secuenciador, public testing::WithParamInterface<CasoApertura> {};

TEST_P(AperturaFallida, DaSuCodigoYNingunDispositivo) {
  // The unreadable tune is rewritten for each case so the roto.MID case always finds it.
  std::ofstream(*carpeta_ / "roto.MID") << "not a tune";
  const CasoApertura c = GetParam();
  EXPECT_EQ(Abrir(c.archivo, c.flags, c.tipo), c.error);
  EXPECT_EQ(id_, 0u);
}

// 2.WAV is never created, yet the expected error concerns its extension, so the extension is
// checked before the file is looked for. A type with no element is missing its file parameter.
INSTANTIATE_TEST_SUITE_P(
    Casos, AperturaFallida,
    testing::Values(CasoApertura{"no-esta.MID", MCI_OPEN_ELEMENT | 0x100000, nullptr, MCIERR_FILE_NOT_FOUND},
                    CasoApertura{"roto.MID", MCI_OPEN_ELEMENT, nullptr, MCIERR_INVALID_FILE},
                    CasoApertura{"2.MID", MCI_OPEN_ELEMENT | MCI_OPEN_TYPE, "cdaudio", MCIERR_INVALID_DEVICE_NAME},
                    CasoApertura{"2.MID", MCI_OPEN_TYPE, "sequencer", MCIERR_MISSING_PARAMETER},
                    CasoApertura{"2.WAV", MCI_OPEN_ELEMENT, nullptr, MCIERR_EXTENSION_NOT_FOUND}));

TEST_F(Secuenciador, LasOrdenesMalFormadasDanSuCodigo) {
  ASSERT_EQ(Abrir("2.MID"), 0u);
  // 60000 lies past the 2000 ms end, and a range whose start follows its end is also out of range.
  EXPECT_EQ(Reproducir(MCI_FROM, 60000), MCIERR_OUTOFRANGE);
  EXPECT_EQ(Reproducir(MCI_FROM | MCI_TO, 900, 100), MCIERR_OUTOFRANGE);
  EXPECT_EQ(mciSendCommand(id_, MCI_PLAY, MCI_FROM, nullptr), MCIERR_NULL_PARAMETER_BLOCK);
  // A seek needs MCI_SEEK_TO_START or a target, and a status query needs MCI_STATUS_ITEM.
  EXPECT_EQ(Buscar(MCI_WAIT), MCIERR_MISSING_PARAMETER);
  EXPECT_EQ(Estado(MCI_STATUS_MODE, MCI_WAIT), -static_cast<int64_t>(MCIERR_MISSING_PARAMETER));
  EXPECT_EQ(Estado(99), -static_cast<int64_t>(MCIERR_UNSUPPORTED_FUNCTION));
  MCI_SET_PARMS cuadros;
  // 3 is not a time format the sequencer accepts.
  cuadros.dwTimeFormat = 3;
  EXPECT_EQ(mciSendCommand(id_, MCI_SET, MCI_SET_TIME_FORMAT, &cuadros), MCIERR_BAD_TIME_FORMAT);
  EXPECT_EQ(mciSendCommand(id_, 0x0999, 0, nullptr), MCIERR_UNRECOGNIZED_COMMAND);
  // None of it disturbed the device.
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
}

TEST_F(Secuenciador, UnDispositivoCerradoONuncaAbiertoNoResponde) {
  // With no device opened id_ is 0, so the status query fails and Estado returns a negative code.
  EXPECT_LT(Modo(), 0);
  EXPECT_EQ(mciSendCommand(0, MCI_PLAY, 0, nullptr), MCIERR_INVALID_DEVICE_ID);
  ASSERT_EQ(Abrir("2.MID"), 0u);
  const MCIDEVICEID cerrado = id_;
  ASSERT_EQ(mciSendCommand(cerrado, MCI_CLOSE, MCI_WAIT, nullptr), 0u);
  // Cleared so TearDown does not close the already closed id again.
  id_ = 0;
  EXPECT_EQ(mciSendCommand(cerrado, MCI_STATUS, MCI_STATUS_ITEM, nullptr), MCIERR_INVALID_DEVICE_ID);
  EXPECT_EQ(mciSendCommand(cerrado, MCI_CLOSE, MCI_WAIT, nullptr), MCIERR_INVALID_DEVICE_ID);
  // A new device never takes the number of a closed one.
  ASSERT_EQ(Abrir("2.MID"), 0u);
  EXPECT_NE(id_, cerrado);
}

TEST(TextosErrorMci, CadaCodigoTieneSuTextoYCabeEnElBuffer) {
  char texto[300];
  for (MCIERROR codigo : {MCIERR_INVALID_DEVICE_ID, MCIERR_FILE_NOT_FOUND, MCIERR_INVALID_FILE,
                          MCIERR_OUTOFRANGE, MCIERR_UNRECOGNIZED_COMMAND}) {
    // Each known code must give a text longer than 10 characters and a non-zero return.
    EXPECT_NE(mciGetErrorString(codigo, texto, sizeof texto), 0) << codigo;
    EXPECT_GT(std::strlen(texto), 10u) << codigo;
  }
  char corto[8];
  EXPECT_NE(mciGetErrorString(MCIERR_FILE_NOT_FOUND, corto, sizeof corto), 0);
  // A buffer of 8 takes 7 characters and the terminator, and the call still reports success.
  EXPECT_EQ(std::strlen(corto), 7u);
  // An unknown code returns 0 but still leaves a non-empty text in the buffer.
  EXPECT_EQ(mciGetErrorString(12345, texto, sizeof texto), 0);
  EXPECT_GT(std::strlen(texto), 0u);
}

}  // namespace
}  // namespace tesk::win
