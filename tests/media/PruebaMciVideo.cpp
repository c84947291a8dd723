#include <gtest/gtest.h>

#include "platform/media/Mci.h"
#include "tests/media/FabricaMedios.h"
#include "tests/media/Plazo.h"

namespace tesk::win {
namespace {

using prueba::Llega;
using prueba::MsQueTarda;

// Real digital-video devices on clips made for the test.
class Video : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    carpeta_ = new std::filesystem::path(prueba::CarpetaTemporal("video"));
    prueba::CrearAvi(*carpeta_ / "20.AVI", {.ancho = 80, .alto = 60, .cuadros = 10, .porSegundo = 10});
    prueba::CrearAvi(*carpeta_ / "24.AVI",
                     {.ancho = 32, .alto = 24, .cuadros = 6, .porSegundo = 10, .conSonido = true});
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*carpeta_);
    delete carpeta_;
  }
  void TearDown() override {
    if (id_ != 0) mciSendCommand(id_, MCI_CLOSE, MCI_WAIT, nullptr);
  }

  MCIERROR Abrir(const std::string& archivo) {
    MCI_DGV_OPEN_PARMS abrir;
    const std::string ruta = (*carpeta_ / archivo).string();
    abrir.lpstrElementName = ruta.c_str();
    // The game opens its clips with a flag of no meaning here.
    const MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | 0x100000, &abrir);
    id_ = abrir.wDeviceID;
    return error;
  }
  uint32_t Modo() {
    MCI_STATUS_PARMS p;
    p.dwItem = MCI_STATUS_MODE;
    return mciSendCommand(id_, MCI_STATUS, MCI_STATUS_ITEM, &p) == 0 ? static_cast<uint32_t>(p.dwReturn) : 0;
  }

  static std::filesystem::path* carpeta_;
  MCIDEVICEID id_ = 0;
};

std::filesystem::path* Video::carpeta_ = nullptr;

TEST_F(Video, ElClipTocaHastaSuFinYVuelveATocarDesdeElPrincipio) {
  ASSERT_EQ(Abrir("20.AVI"), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    MCI_SEEK_PARMS inicio;
    ASSERT_EQ(mciSendCommand(id_, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, &inicio), 0u);
    MCI_PLAY_PARMS tocar;
    ASSERT_EQ(mciSendCommand(id_, MCI_PLAY, 0x80000, &tocar), 0u);
    EXPECT_EQ(Modo(), MCI_MODE_PLAY) << vuelta;
    ASSERT_TRUE(Llega([&] { return Modo() == MCI_MODE_STOP; })) << vuelta;
  }
}

TEST_F(Video, EsperandoVuelveAlAcabarElClipConSonido) {
  ASSERT_EQ(Abrir("24.AVI"), 0u);
  MCI_PLAY_PARMS tocar;
  MCIERROR error = 1;
  const long long ms = MsQueTarda([&] { error = mciSendCommand(id_, MCI_PLAY, MCI_WAIT, &tocar); });
  EXPECT_EQ(error, 0u);
  EXPECT_GE(ms, 550);
  EXPECT_LT(ms, 6000);
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
}

TEST_F(Video, UnClipQueFaltaNoAbreNada) {
  EXPECT_EQ(Abrir("99.AVI"), MCIERR_FILE_NOT_FOUND);
  EXPECT_EQ(id_, 0u);
}

}  // namespace
}  // namespace tesk::win
