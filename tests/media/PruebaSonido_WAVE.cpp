#include <gtest/gtest.h>

#include <map>

#include "kit/media/Sonido_WAVE.h"
#include "tests/media/FabricaWave.h"
#include "tests/media/Plazo.h"

namespace tesk {
namespace {

using prueba::CrearWave;
using prueba::Llega;
using prueba::MsQueTarda;

// The sound images of the test, by resource number, and every read of them.
class Recursos {
 public:
  Recursos() {
    imagenes_[2] = CrearWave({44100, 16, 1}, 200);
    for (int id : {3, 4}) imagenes_[id] = CrearWave({11025, 8, 1}, 150);
    imagenes_[5] = std::vector<uint8_t>(64, 0x55);  // not a WAVE file: never plays
    imagenes_[6] = CrearWave({32075, 8, 1}, 900);
    for (int id = 200; id <= 205; ++id) imagenes_[id] = CrearWave({44100, 16, 1}, 150);
    imagenes_[104] = CrearWave({11025, 8, 1}, 100);
  }
  std::optional<std::vector<uint8_t>> Leer(const std::string& tipo, int id) {
    EXPECT_EQ(tipo, "Wave");
    leidos_.push_back(id);
    const auto encontrada = imagenes_.find(id);
    if (encontrada == imagenes_.end()) return std::nullopt;
    return encontrada->second;
  }
  std::vector<int> leidos_;

 private:
  std::map<int, std::vector<uint8_t>> imagenes_;
};

// The module lives as long as the process, as in the game: it is set up
// once, and each test starts unmuted, in language 1, with an empty cache.
class SonidoWave : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool iniciado = false;
    if (iniciado) return;
    InicializarSonidos(2, 100, "Wave");
    InicializarSonidosIdioma(5, 100);
    iniciado = true;
  }
  void SetUp() override {
    FijarIdiomaSonido(1);
    FijarSilencio(false);
    FijarLectorSonidos([this](const std::string& tipo, int id) { return recursos_.Leer(tipo, id); });
    CargarSonido(-2);  // resource 0, which does not exist
    recursos_.leidos_.clear();
  }
  void TearDown() override { DetenerSonido(); }

  // True once a new sound is taken, that is, once the one before has ended.
  static bool SeAceptaOtro() {
    CargarSonido(1);
    return ReproducirSonido() != 0;
  }

  Recursos recursos_;
};

struct Carga {
  bool idioma;
  int32_t n;
};

struct CasoCache {
  int32_t idioma;
  std::vector<Carga> cargas;
  std::vector<int> leidos;
};

class CacheDeSonidos : public SonidoWave, public testing::WithParamInterface<CasoCache> {};

TEST_P(CacheDeSonidos, LeeCadaRecursoSoloAlCambiar) {
  const CasoCache& c = GetParam();
  FijarIdiomaSonido(c.idioma);
  for (const Carga& carga : c.cargas) carga.idioma ? CargarSonidoIdioma(carga.n) : CargarSonido(carga.n);
  EXPECT_EQ(recursos_.leidos_, c.leidos);
}

INSTANTIATE_TEST_SUITE_P(
    Secuencias, CacheDeSonidos,
    testing::Values(CasoCache{1, {{false, 4}, {false, 4}}, {6}},
                    CasoCache{1, {{false, 4}, {true, 4}}, {6, 204}},
                    CasoCache{1, {{false, 4}, {true, 4}, {false, 4}}, {6, 204, 6}},
                    CasoCache{1, {{true, 0}, {true, 0}, {true, 5}}, {200, 205}},
                    // Fixed sound 102 and language sound 2 are both resource 104, read once.
                    CasoCache{0, {{true, 4}, {false, 102}}, {104}}));

TEST_F(SonidoWave, UnSegundoSonidoSeDescartaMientrasSuenaElPrimero) {
  CargarSonido(4);  // 900 ms
  ASSERT_NE(ReproducirSonido(), 0);
  CargarSonido(2);
  EXPECT_EQ(ReproducirSonido(), 0);
  EXPECT_EQ(ReproducirSonido(true), 0);
  // The cache keeps what was loaded last.
  EXPECT_EQ(recursos_.leidos_, (std::vector<int>{6, 4}));
  ASSERT_TRUE(Llega(SeAceptaOtro));
}

TEST_F(SonidoWave, EsperandoVuelveAlAcabarYElMismoSonidoPuedeRepetirse) {
  CargarSonido(1);  // 150 ms
  for (int vez = 0; vez < 2; ++vez) {
    int32_t resultado = 0;
    const long long ms = MsQueTarda([&] { resultado = ReproducirSonido(true); });
    EXPECT_NE(resultado, 0) << vez;
    EXPECT_GE(ms, 140) << vez;
  }
  EXPECT_EQ(recursos_.leidos_, std::vector<int>{3});
}

TEST_F(SonidoWave, SilenciarCallaLoQueSuenaYNoDejaSonarNada) {
  CargarSonido(4);
  ASSERT_NE(ReproducirSonido(), 0);
  FijarSilencio(true);
  EXPECT_TRUE(Silencio());
  EXPECT_EQ(ReproducirSonido(), 0);
  EXPECT_EQ(ReproducirSonido(true), 0);
  FijarSilencio(false);
  EXPECT_FALSE(Silencio());
  // The long sound was cut: another one is taken at once.
  CargarSonido(1);
  EXPECT_NE(ReproducirSonido(), 0);
}

// The throw of a person plays, and waits for, the sound loaded last. A load
// made while muted must count, or after unmuting the old sound would play.
// Fixed sound 3 is an image that cannot play, so what plays tells them apart.
TEST_F(SonidoWave, UnaCargaEnSilencioEsLoQueSuenaAlVolverElSonido) {
  CargarSonido(3);
  FijarSilencio(true);
  CargarSonido(1);
  FijarSilencio(false);
  EXPECT_NE(ReproducirSonido(true), 0);

  CargarSonido(1);
  FijarSilencio(true);
  CargarSonido(3);
  FijarSilencio(false);
  EXPECT_EQ(ReproducirSonido(true), 0);
  EXPECT_EQ(recursos_.leidos_, (std::vector<int>{5, 3, 5}));
}

TEST_F(SonidoWave, SinSilencioUnaCargaAntesDeSilenciarSigueEnLaCache) {
  CargarSonido(1);
  FijarSilencio(true);
  FijarSilencio(false);
  EXPECT_NE(ReproducirSonido(true), 0);
  EXPECT_EQ(recursos_.leidos_, std::vector<int>{3});
}

// The player reads a sound's samples while it plays; the image must outlive
// a load that replaces the cache meanwhile (AddressSanitizer sees a read of
// a freed image).
TEST_F(SonidoWave, UnSonidoLargoSigueSonandoAunqueSeCargueOtro) {
  CargarSonido(4);  // 900 ms
  ASSERT_NE(ReproducirSonido(), 0);
  CargarSonido(0);
  CargarSonidoIdioma(3);
  ASSERT_TRUE(Llega(SeAceptaOtro));
}

TEST_F(SonidoWave, UnSonidoQueNoExisteNoSuenaNiCallaAlQueSuena) {
  CargarSonido(4);
  ASSERT_NE(ReproducirSonido(), 0);
  CargarSonido(50);
  EXPECT_EQ(ReproducirSonido(), 0);
  EXPECT_EQ(ReproducirSonido(true), 0);
  CargarSonido(1);
  EXPECT_EQ(ReproducirSonido(), 0) << "the long sound should still be playing";
}

TEST_F(SonidoWave, ElIdiomaVaDeCeroAlMaximo) {
  FijarIdiomaSonido(0);
  FijarIdiomaSonido(5);
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_DEATH(FijarIdiomaSonido(6), "FijarIdiomaSonido");
  EXPECT_DEATH(FijarIdiomaSonido(-1), "FijarIdiomaSonido");
  EXPECT_DEATH(InicializarSonidos(2, 100, "Wave"), "InicializarSonidos");
}

// Without the fixture: nothing set up in this process yet.
TEST(SonidoWaveSinIniciar, LasLlamadasFueraDeOrdenTerminanElPrograma) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_DEATH(CargarSonidoIdioma(0), "CargarSonidoIdioma");
  EXPECT_DEATH(FijarIdiomaSonido(1), "FijarIdiomaSonido");
}

}  // namespace
}  // namespace tesk
