#include "game/PartidaGuardada.h"

#include "game/ArchivoPartida.h"
#include "game/Confirmar.h"
#include "game/DatosPrograma.h"
#include "game/TextosJuego.h"
#include "game/VentanaJuego.h"
#include "kit/Modulo_Basico.h"
#include "platform/Paths.h"
#include "platform/WholeFile.h"
#include "platform/forms/MsgBox.h"

#include <filesystem>

namespace tesk {

namespace {

namespace fs = std::filesystem;

constexpr int kTextoNoEsPartida = 51;
constexpr char kTituloAviso[] = "TESK";
constexpr long kFlagsGuardar = 0x28000E;
constexpr long kFlagsAbrir = 0x28100E;
constexpr char kFiltroGuardar[] = " Archivos de TESK (*.TSK)|*.tsk|";

// A chosen name from the root, so the INI calls and the file calls mean the
// same file.
fs::path RutaAbsoluta(const std::string& nombre) {
    std::error_code error;
    const fs::path ruta = fs::absolute(nombre, error);
    return error ? fs::path(nombre) : ruta;
}

// The INI calls take the name as it is: "\" is an ordinary character in it.
std::string RutaIni(const fs::path& ruta) { return platform::LiteralPath(ruta.string()); }

std::string LeerValor(const fs::path& ruta, const std::string& seccion, const std::string& clave) {
    const ValorIni valor = LeerIni(seccion, clave, std::string(), RutaIni(ruta));
    const auto* texto = std::get_if<std::string>(&valor);
    return texto ? *texto : std::string();
}

// The game goes into a copy of the old file, which then replaces the old
// file as a whole: a write that fails half-way leaves the old file whole.
bool EscribirPartida(const EstadoJuego& juego, const fs::path& destino) {
    return platform::ReplaceWholeFileFromCopy(destino.string(), [&juego](const std::string& copia) {
        for (const ValorPartida& v : ValoresPartida(juego))
            if (!EscribirIni(v.Seccion, v.Clave, v.Valor ? ValorIni(*v.Valor) : ValorIni(), RutaIni(copia)))
                return false;
        return true;
    });
}

} // namespace

PartidaGuardada::PartidaGuardada(VentanaJuego& ventana, const DatosPrograma& programa)
    : ventana_(ventana), programa_(programa) {}

void PartidaGuardada::GuardarPartida() {
    EstadoJuego& juego = ventana_.Juego();
    if (!ComprobarPartida(juego).empty()) return;
    ventana_.Ventana().Diálogo.Filter = kFiltroGuardar;
    std::string nombre = PedirArchivo(true, kFlagsGuardar);
    if (!ValidarNombreArchivo(nombre)) return;
    if (!EscribirPartida(juego, RutaAbsoluta(nombre))) {
        forms::MsgBox("The game could not be saved in\n" + nombre, forms::vbExclamation, kTituloAviso);
        return;
    }
    juego.PartidaModificada = false;
    HabilitarGuardar(false);
}

void PartidaGuardada::AbrirPartida() {
    const EstadoJuego& juego = ventana_.Juego();
    if (juego.PartidaModificada && !Confirmar(ventana_.Ventana(), kTextoAbandonar, forms::vbQuestion)) return;
    std::string nombre = PedirArchivo(false, kFlagsAbrir);
    if (!ValidarNombreArchivo(nombre)) return;
    const fs::path ruta = RutaAbsoluta(nombre);
    EstadoJuego leida = juego;
    const auto leer = [&ruta](const std::string& seccion, const std::string& clave) {
        return LeerValor(ruta, seccion, clave);
    };
    if (!LeerPartida(leer, leida).empty()) {
        forms::MsgBox(TextoDe(kTextoNoEsPartida), forms::vbOKOnly, kTituloAviso);
        return;
    }
    Continuar(leida);
}

void PartidaGuardada::ReiniciarTablero() {
    EstadoJuego& juego = ventana_.Juego();
    if (juego.TableroListo) {
        ventana_.Reglas().LimpiarTablero();
        HabilitarGuardar(true);
    }
    juego.TableroListo = true;
    juego.JugadorActual = kJugadores;
}

// The dialog shows with play suspended; a window closed meanwhile chose
// nothing.
std::string PartidaGuardada::PedirArchivo(bool guardar, long flags) {
    Form1& ventana = ventana_.Ventana();
    forms::CommonDialog& dialogo = ventana.Diálogo;
    dialogo.InitDir = programa_.RutaAplicacion;
    dialogo.Flags = flags;
    ventana_.Bucle().SuspenderJuego();
    if (guardar)
        dialogo.ShowSave();
    else
        dialogo.ShowOpen();
    ventana_.Bucle().ReanudarJuego();
    return ventana.Loaded() ? dialogo.FileName : std::string();
}

// The running game gives way to the one read, whose saved player throws next.
void PartidaGuardada::Continuar(const EstadoJuego& leida) {
    EstadoJuego& juego = ventana_.Juego();
    ReiniciarTablero();
    ventana_.Reglas().OcultarMensaje(false);
    ventana_.LimpiarVista();
    juego.PartidaModificada = false;
    HabilitarGuardar(false);
    juego.JugadorTerminado = false;

    juego.Casillas = leida.Casillas;
    juego.Fichas = leida.Fichas;
    for (int k = 1; k <= kSlotsMuralla; ++k) juego.Barreras[k][1] = leida.Barreras[k][1];
    juego.TipoJugador = leida.TipoJugador;
    juego.JugadorActual = leida.JugadorActual;
    PrepararParaSeguir(juego);
    juego.Ganadores = leida.Ganadores;

    for (int p = 1; p <= kJugadores; ++p) {
        if (const int enMeta = juego.Casillas[CasillaMeta(p)].Cantidad; enMeta > 0) ventana_.MostrarContadorMeta(p, enMeta);
    }
    for (int t = 0; t < kFichas; ++t) {
        const DatosFicha& f = juego.Fichas[t];
        if (f.Casilla > 0) ventana_.RedibujarZona(f.Posicion, kTamFicha[JugadorDeFicha(t)], true);
    }
    juego.TableroListo = true;
    juego.ModoDemo = false;
    ventana_.Reglas().PasarTurno();
}

// The File menu's Save item, when the menu has one.
void PartidaGuardada::HabilitarGuardar(bool habilitar) {
    auto& archivo = ventana_.Ventana().Menu_Archivo;
    if (archivo.Contains(Form1::kItemGuardar)) archivo[Form1::kItemGuardar].Enabled(habilitar);
}

} // namespace tesk
