/*
 * Tests ControlMci against a device of type "registro" that writes each order it receives into a
 * shared Registro. The tests cover pending from and to positions, fitting the clip into a host
 * box, coordinates, behaviour while closed, reopening, failed opens, clearing the screen and error
 * texts. Each fixture test selects the recording type in SetUp and closes in TearDown, so tests
 * compare the exact list of orders. A last test opens and plays a real MIDI file on the default
 * device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "kit/media/ControlMci.h"
#include "platform/EventLoop.h"
#include "platform/Gdi.h"
#include "platform/Window.h"
#include "platform/forms/Form.h"
#include "platform/media/DispositivoMci.h"
#include "tests/media/FabricaMedios.h"

namespace tesk {
namespace {

using namespace win;
using medios::DispositivoMci;
using medios::RectanguloMci;

// What the recording devices were asked, in order, and how they answer.
struct Registro {
  // The orders in the order they came. The two error fields are what Cerrar and Reproducir return.
  // fuente is the clip's own size, 100 × 40.
  std::vector<std::string> ordenes;
  MCIERROR errorAlCerrar = 0;
  MCIERROR errorAlReproducir = 0;
  RectanguloMci fuente{0, 0, 100, 40};

  void Anotar(const std::string& orden) { ordenes.push_back(orden); }
};

// Set by the fixture's SetUp to that test's Registro. Every DispositivoRegistro writes through it.
Registro* registro = nullptr;

// Gives "x,y,ancho,alto", for example "7,9,100,40", the form the expected orders use.
std::string Texto(const RectanguloMci& r) {
  std::ostringstream s;
  s << r.x << "," << r.y << "," << r.ancho << "," << r.alto;
  return s.str();
}

// A device of type "registro" that only writes down what it is asked.
class DispositivoRegistro : public DispositivoMci {
 public:
  explicit DispositivoRegistro(std::string archivo) : archivo_(std::move(archivo)) {
    registro->Anotar("abrir " + archivo_);
  }
  // Only the positions given appear in the order: "tocar desde 5 hasta 7" for both, a plain
  // "tocar" for neither.
  MCIERROR Reproducir(std::optional<uint32_t> desde, std::optional<uint32_t> hasta) override {
    std::string orden = "tocar";
    if (desde) orden += " desde " + std::to_string(*desde);
    if (hasta) orden += " hasta " + std::to_string(*hasta);
    registro->Anotar(orden);
    return registro->errorAlReproducir;
  }
  MCIERROR Detener() override { return Anotar("detener"); }
  MCIERROR Pausar() override { return Anotar("pausar"); }
  MCIERROR Reanudar() override { return Anotar("reanudar"); }
  MCIERROR Buscar(uint32_t posicion) override { return Anotar("buscar " + std::to_string(posicion)); }
  // The mode is always stopped, which is what MciEstado is expected to report once a file is open.
  uint32_t Modo() override { return MCI_MODE_STOP; }
  MCIERROR Posicion(uint32_t& posicion) override {
    // A fixed value, so a test can tell that MciPosicion() read it from the device.
    posicion = 1234;
    return 0;
  }
  MCIERROR Cerrar() override {
    Anotar("cerrar " + archivo_);
    return registro->errorAlCerrar;
  }
  MCIERROR Fuente(RectanguloMci& r) override {
    r = registro->fuente;
    return 0;
  }
  MCIERROR Destino(RectanguloMci& r) override {
    // Until PonerDestino is called, the destination is the clip's own size.
    r = destino_.value_or(registro->fuente);
    return 0;
  }
  MCIERROR PonerDestino(const RectanguloMci& r) override {
    destino_ = r;
    return Anotar("poner " + Texto(r));
  }
  MCIERROR Ventana(std::optional<HWND> ventana, std::optional<bool> estirar) override {
    // "anfitrion" appears only for a nonzero window handle. The stretch word appears only when a
    // stretch flag was passed.
    return Anotar(std::string("ventana") + (ventana && *ventana ? " anfitrion" : "") +
                  (estirar ? (*estirar ? " estirando" : " sin estirar") : ""));
  }
  MCIERROR Actualizar(HDC contexto, const RectanguloMci& r) override {
    // "contexto " marks a nonzero device context.
    return Anotar(std::string("actualizar ") + (contexto ? "contexto " : "") + Texto(r));
  }

 private:
  // Every plain order succeeds, returning 0 after it is noted.
  MCIERROR Anotar(const std::string& orden) {
    registro->Anotar(orden);
    return 0;
  }
  std::string archivo_;
  std::optional<RectanguloMci> destino_;
};

// The host: a picture box of a given size on a form.
struct Anfitrion {
  // The form is 20 larger each way, so the box at (0, 0) fits inside it.
  Anfitrion(int ancho, int alto) : formulario(ancho + 20, alto + 20), caja(formulario, 0, 0, ancho, alto) {}

  forms::Form formulario;
  forms::PictureBox caja;
};

class ControlMciPrueba : public testing::Test {
 protected:
  // The factory is registered once for the suite. It never sets the error out-parameter, so
  // creation always succeeds.
  static void SetUpTestSuite() {
    medios::RegistrarTipoDispositivo("registro", [](const std::filesystem::path& archivo, MCIERROR&) {
      return std::make_unique<DispositivoRegistro>(archivo.string());
    });
  }
  // Each test gets a clean record, and later opens create recording devices.
  void SetUp() override {
    registro = &registro_;
    mci_.MciDispositivo("registro");
  }
  void TearDown() override {
    // Resetting the close error first lets a test that made Cerrar fail still close its device
    // here.
    registro_.errorAlCerrar = 0;
    mci_.MciClose();
  }
  // Opens a clip and forgets the orders so far.
  void AbrirLimpio(const std::string& archivo = "a.avi") {
    // An ASSERT in this helper only returns from the helper, not from the test.
    ASSERT_EQ(mci_.MciOpen(archivo), 0);
    registro_.ordenes.clear();
  }

  Registro registro_;
  ControlMci mci_;
};

using Ordenes = std::vector<std::string>;

struct CasoPendientes {
  std::string nombre;
  std::function<void(ControlMci&)> pasos;
  Ordenes ordenes;
  MCIERROR errorAlTocar = 0;
};

class PosicionesPendientes : public ControlMciPrueba, public testing::WithParamInterface<CasoPendientes> {};

// Each case runs its steps on an open clip and must produce exactly its orders. A pending position
// is used once, and any later play is plain.
TEST_P(PosicionesPendientes, SirvenSoloALaSiguienteReproduccion) {
  AbrirLimpio();
  registro_.errorAlReproducir = GetParam().errorAlTocar;
  GetParam().pasos(mci_);
  EXPECT_EQ(registro_.ordenes, GetParam().ordenes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PosicionesPendientes,
    testing::Values(
        CasoPendientes{"desde una vez",
                       [](ControlMci& m) {
                         m.MciFrom(3666);
                         m.MciPlay();
                         m.MciPlay();
                       },
                       {"tocar desde 3666", "tocar"}},
        CasoPendientes{"desde cancelado",
                       [](ControlMci& m) {
                         m.MciFrom(3666);
                         // -1 clears the pending start, so the play carries no position.
                         m.MciFrom(-1);
                         m.MciPlay();
                       },
                       {"tocar"}},
        CasoPendientes{"desde y hasta",
                       [](ControlMci& m) {
                         m.MciTo(900);
                         m.MciFrom(0);
                         // A pending end set before the start still goes out with it, and the
                         // MCI_WAIT flag does not change the order.
                         m.MciPlay(static_cast<int32_t>(MCI_WAIT));
                         m.MciPlay();
                       },
                       {"tocar desde 0 hasta 900", "tocar"}},
        CasoPendientes{"se consumen aunque falle",
                       [](ControlMci& m) {
                         m.MciFrom(5);
                         m.MciTo(7);
                         // The play fails with the device's error, and the pending positions are
                         // still used up.
                         EXPECT_EQ(m.MciPlay(), static_cast<int32_t>(MCIERR_HARDWARE));
                         m.MciPlay();
                       },
                       {"tocar desde 5 hasta 7", "tocar"},
                       MCIERR_HARDWARE},
        CasoPendientes{"reinicio y posicion",
                       [](ControlMci& m) {
                         // MciReset seeks to 0. MciPosicion(2500) seeks to 2500, while
                         // MciPosicion() returns the device's 1234 and sends no order.
                         m.MciReset();
                         m.MciPosicion(2500);
                         EXPECT_EQ(m.MciPosicion(), 1234);
                       },
                       {"buscar 0", "buscar 2500"}}),
    [](const auto& caso) {
      // The name becomes a test name, and gtest allows only letters, digits and underscores in it,
      // so spaces become underscores.
      std::string nombre = caso.param.nombre;
      std::replace(nombre.begin(), nombre.end(), ' ', '_');
      return nombre;
    });

// One call to MciAjustarVentana: its factor and centring flags, the host box size, and the orders
// it must send.
struct CasoVentana {
  float factor;
  bool vertical;
  bool horizontal;
  int anchoCliente;
  int altoCliente;
  Ordenes ordenes;
};

class AjusteDeVentana : public ControlMciPrueba, public testing::WithParamInterface<CasoVentana> {};

// The clip is 100 × 40, placed at (7, 9). Factors 0 and 1 keep 100 × 40 without stretching, 2
// gives 200 × 80 and 1.25 gives 125 × 50, both stretched. Horizontal centring puts x at (width −
// 100) / 2: 201 gives 50.5, which becomes 50, and 300 gives 100. Vertical centring puts y at
// (height − 40) / 2: 103 gives 31.5, which becomes 32.
TEST_P(AjusteDeVentana, ColocaYMideElClipDesdeSuTamañoPropio) {
  const CasoVentana& c = GetParam();
  Anfitrion anfitrion(c.anchoCliente, c.altoCliente);
  mci_.MciObjetoDestino(anfitrion.caja);
  AbrirLimpio();
  // The orders from the coordinates are cleared, so only the two fits are compared.
  mci_.MciCoordenadas(7, 9);
  registro_.ordenes.clear();
  // Twice: the factor applies to the clip's own size each time.
  EXPECT_EQ(mci_.MciAjustarVentana(c.factor, c.vertical, c.horizontal), 0);
  EXPECT_EQ(mci_.MciAjustarVentana(c.factor, c.vertical, c.horizontal), 0);
  Ordenes dosVeces = c.ordenes;
  dosVeces.insert(dosVeces.end(), c.ordenes.begin(), c.ordenes.end());
  EXPECT_EQ(registro_.ordenes, dosVeces);
}

// The clip is 100 x 40; the stored place is (7, 9).
INSTANTIATE_TEST_SUITE_P(
    Casos, AjusteDeVentana,
    testing::Values(CasoVentana{0, false, false, 300, 200, {"poner 7,9,100,40", "ventana anfitrion sin estirar"}},
                    CasoVentana{1, false, false, 300, 200, {"poner 7,9,100,40", "ventana anfitrion sin estirar"}},
                    CasoVentana{2, false, false, 300, 200, {"poner 7,9,200,80", "ventana anfitrion estirando"}},
                    CasoVentana{1.25f, false, false, 300, 200, {"poner 7,9,125,50", "ventana anfitrion estirando"}},
                    // 50.5 rounds to 50, 51.5 to 52; 30.5 to 30 and 31.5 to 32.
                    CasoVentana{0, false, true, 201, 200, {"poner 50,9,100,40", "ventana anfitrion sin estirar"}},
                    CasoVentana{0, false, true, 203, 200, {"poner 52,9,100,40", "ventana anfitrion sin estirar"}},
                    CasoVentana{0, true, false, 300, 101, {"poner 7,30,100,40", "ventana anfitrion sin estirar"}},
                    CasoVentana{0, true, true, 300, 103, {"poner 100,32,100,40", "ventana anfitrion sin estirar"}}));

// After doubling, the coordinates move the clip and keep its 200 × 80 size. MciTamañoStretch
// reports the shown size, MciTamañoOriginal the clip's own size, and MciDibujarDC draws at (3, 4)
// with the shown size.
TEST_F(ControlMciPrueba, LasCoordenadasMuevenSinCambiarElTamaño) {
  Anfitrion anfitrion(300, 200);
  mci_.MciObjetoDestino(anfitrion.caja);
  AbrirLimpio();
  mci_.MciAjustarVentana(2, false, false);
  EXPECT_EQ(mci_.MciCoordenadas(5, 6), 0);
  EXPECT_EQ(registro_.ordenes.back(), "poner 5,6,200,80");
  EXPECT_EQ(mci_.MciPosX(), 5);
  EXPECT_EQ(mci_.MciPosY(), 6);
  int32_t ancho = 0;
  int32_t alto = 0;
  EXPECT_EQ(mci_.MciTamañoStretch(ancho, alto), 0);
  EXPECT_EQ(std::pair(ancho, alto), std::pair(200, 80));
  EXPECT_EQ(mci_.MciTamañoOriginal(ancho, alto), 0);
  EXPECT_EQ(std::pair(ancho, alto), std::pair(100, 40));
  EXPECT_EQ(mci_.MciDibujarDC(0, 3, 4), 0);
  EXPECT_EQ(registro_.ordenes.back(), "actualizar contexto 3,4,200,80");
}

// With nothing open, every order fails with MCIERR_INVALID_DEVICE_ID, or a negative value for the
// queries. The coordinates are still kept, the size out-parameters are left alone, and no device
// hears anything.
TEST_F(ControlMciPrueba, CerradoLasOrdenesFallanPeroElSitioSeGuarda) {
  EXPECT_LT(mci_.MciEstado(), 0);
  EXPECT_LT(mci_.MciPosicion(), 0);
  EXPECT_EQ(mci_.MciPlay(), static_cast<int32_t>(MCIERR_INVALID_DEVICE_ID));
  EXPECT_EQ(mci_.MciCoordenadas(11, 12), static_cast<int32_t>(MCIERR_INVALID_DEVICE_ID));
  EXPECT_EQ(mci_.MciPosX(), 11);
  EXPECT_EQ(mci_.MciPosY(), 12);
  int32_t ancho = -1;
  int32_t alto = -1;
  EXPECT_NE(mci_.MciTamañoOriginal(ancho, alto), 0);
  EXPECT_EQ(ancho, -1);
  EXPECT_TRUE(registro_.ordenes.empty());
}

// Opening while a clip is open closes the old one first, and the new one answers as stopped.
TEST_F(ControlMciPrueba, AbrirOtroArchivoCierraAntesElQueEstabaAbierto) {
  ASSERT_EQ(mci_.MciOpen("a.avi"), 0);
  ASSERT_EQ(mci_.MciOpen("b.avi", 0x100000), 0);
  EXPECT_EQ(registro_.ordenes, (Ordenes{"abrir a.avi", "cerrar a.avi", "abrir b.avi"}));
  EXPECT_EQ(mci_.MciEstado(), static_cast<int32_t>(MCI_MODE_STOP));
}

// A close that fails stops the new open, which returns the close error and leaves the old device
// in place.
TEST_F(ControlMciPrueba, SiNoSeCierraElAnteriorNoSeAbreElNuevo) {
  ASSERT_EQ(mci_.MciOpen("a.avi"), 0);
  registro_.errorAlCerrar = MCIERR_HARDWARE;
  EXPECT_EQ(mci_.MciOpen("b.avi"), static_cast<int32_t>(MCIERR_HARDWARE));
  EXPECT_EQ(registro_.ordenes, (Ordenes{"abrir a.avi", "cerrar a.avi"}));
  // The old file is still open and answers.
  EXPECT_EQ(mci_.MciEstado(), static_cast<int32_t>(MCI_MODE_STOP));
  EXPECT_EQ(mci_.MciStop(), 0);
  EXPECT_EQ(registro_.ordenes.back(), "detener");
}

// With the device type cleared, opening a missing file fails with MCIERR_FILE_NOT_FOUND and leaves
// nothing open.
TEST_F(ControlMciPrueba, UnaAperturaFallidaDejaElObjetoCerrado) {
  mci_.MciDispositivo("");
  EXPECT_EQ(mci_.MciOpen("/no/esta/1.MID"), static_cast<int32_t>(MCIERR_FILE_NOT_FOUND));
  EXPECT_LT(mci_.MciEstado(), 0);
  // Nothing was open, so the next open closes nothing.
  mci_.MciDispositivo("registro");
  ASSERT_EQ(mci_.MciOpen("c.avi"), 0);
  EXPECT_EQ(registro_.ordenes, Ordenes{"abrir c.avi"});
}

// Reads one pixel of the window through its own device context and releases that context.
COLORREF PixelDe(HWND ventana, int x, int y) {
  const HDC contexto = GetDC(ventana);
  const COLORREF color = GetPixel(contexto, x, y);
  ReleaseDC(ventana, contexto);
  return color;
}

// The host's own picture shows again where the clip was, and only there.
TEST_F(ControlMciPrueba, LimpiarLaPantallaRepintaElRectanguloDelClip) {
  // The box is painted blue, then all of it is blackened as a clip would leave it. Clearing must
  // bring blue back over exactly the clip's rectangle, (30, 20) to (129, 59), while the pixels
  // just left, right and below stay black.
  Anfitrion anfitrion(300, 200);
  anfitrion.caja.BackColor(RGB(0, 0, 200));
  anfitrion.formulario.Show();
  platform::ProcessPendingEvents();
  const HWND caja = anfitrion.caja.hWnd();
  const HDC ventana = GetDC(caja);
  // BLACKNESS does not use the source, so a null source context is enough.
  BitBlt(ventana, 0, 0, 300, 200, HDC(), 0, 0, BLACKNESS);  // what a clip left behind
  ReleaseDC(caja, ventana);
  mci_.MciObjetoDestino(anfitrion.caja);
  AbrirLimpio();
  mci_.MciCoordenadas(30, 20);  // the clip is 100 x 40
  EXPECT_EQ(mci_.MciLimpiarPantalla(), 0);
  platform::ProcessPendingEvents();
  EXPECT_EQ(PixelDe(caja, 30, 20), RGB(0, 0, 200));
  EXPECT_EQ(PixelDe(caja, 129, 59), RGB(0, 0, 200));
  EXPECT_EQ(PixelDe(caja, 29, 20), RGB(0, 0, 0));
  EXPECT_EQ(PixelDe(caja, 130, 59), RGB(0, 0, 0));
  EXPECT_EQ(PixelDe(caja, 30, 60), RGB(0, 0, 0));
}

// Two different errors must give two non-empty, different texts.
TEST_F(ControlMciPrueba, ElTextoDeUnError) {
  EXPECT_FALSE(mci_.MciMensajeError(static_cast<int32_t>(MCIERR_FILE_NOT_FOUND)).empty());
  EXPECT_NE(mci_.MciMensajeError(static_cast<int32_t>(MCIERR_FILE_NOT_FOUND)),
            mci_.MciMensajeError(static_cast<int32_t>(MCIERR_INVALID_DEVICE_ID)));
}

// The game's start of a tune, on the real sequencer, with the path written
// the way the game builds it.
TEST(ControlMciReal, UnaMelodiaSeAbreYSuenaComoLaEmpiezaElJuego) {
  // Four notes last about two seconds, so the tune is still playing when its state is read.
  const auto carpeta = prueba::CarpetaTemporal("controlmci");
  std::filesystem::create_directories(carpeta / "Midi");
  prueba::CrearMidi(carpeta / "Midi" / "1.MID", 4);
  ControlMci musica;
  // The path uses backslashes after the folder, and the open must still succeed.
  EXPECT_EQ(musica.MciOpen(carpeta.string() + "\\Midi\\1.MID", static_cast<int32_t>(MCI_WAIT)), 0);
  EXPECT_EQ(musica.MciFormatoTiempo(0), 0);
  EXPECT_EQ(musica.MciReset(), 0);
  EXPECT_EQ(musica.MciPlay(), 0);
  EXPECT_EQ(musica.MciEstado(), static_cast<int32_t>(MCI_MODE_PLAY));
  EXPECT_GE(musica.MciPosicion(), 0);
  EXPECT_EQ(musica.MciClose(), 0);
  // After the close, MciEstado reports nothing open with a negative value.
  EXPECT_LT(musica.MciEstado(), 0);
  // The folder is removed only when the test reaches its end.
  std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace tesk
