/*
 * Fake media devices for the sequencer and digitalvideo types keep their position as arithmetic on
 * the scheduler's virtual clock and decode nothing. Instalar registers one factory per type. Each
 * factory checks the file and builds a DispositivoFalso, taking the length from the tune table or
 * from the clip file's first 80 bytes. Every device command appends an OrdenMedio to the shared
 * MediosFalsos log, with the clock time and the position at that moment. A play ends only when the
 * mode is queried after its end point has passed, which is when Terminar is logged. Clips with a
 * non-empty frame paint a plain-coloured overlay on their host window while they play.
 */
#include "tests/game/MediosFalsos.h"

#include "game/geometry/MarcasMusica.h"
#include "platform/Scheduler.h"
#include "platform/Window.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace tesk::prueba {

namespace {

using medios::RectanguloMci;
using platform::Scheduler;

// How far the clock moves at each mode query while a caller is held.
constexpr std::int64_t kPasoEnEspera = 20;

// Reads four bytes at `en` as a little-endian value, shifting in byte 3 first: bytes 01 02 03 04
// give 0x04030201. The caller keeps en + 3 inside `d`.
std::uint32_t Leer32(const std::vector<char>& d, std::size_t en) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[en + static_cast<std::size_t>(i)]);
    return v;
}

// Takes the file's number from its stem, so "3.mid" gives 3. std::stoi reads a leading number and
// ignores what follows it. A stem with no leading number throws and gives -1, which the sequencer
// factory rejects.
int NumeroDeArchivo(const std::filesystem::path& archivo) {
    try {
        return std::stoi(archivo.stem().string());
    } catch (...) {
        return -1;
    }
}

// One open tune or clip. While stopped or paused its position is base_; while playing it is base_
// plus the virtual time since inicio_, capped at fin_. A pause is stored as stopped with enPausa_
// set.
class DispositivoFalso final : public medios::DispositivoMci {
public:
    DispositivoFalso(MediosFalsos& registro, const std::filesystem::path& archivo, std::uint32_t duracion,
                     RectanguloMci fuente)
        : registro_(registro), carpeta_(archivo.parent_path().filename().string()),
          numero_(NumeroDeArchivo(archivo)), duracion_(duracion), fuente_(fuente) {
        // Logged before any play, so Abrir carries position 0 and the source rectangle as its
        // target.
        Anotar(OrdenMedio::Abrir);
    }
    // Takes any overlay off the host window, so a destroyed clip leaves no picture.
    ~DispositivoFalso() override { QuitarImagen(); }

    // With no start given, the play continues from the current position, so a play after Detener
    // resumes. Both ends are capped at the length: length 5000 with desde 6000 gives base 5000 and
    // fin 5000, which the next Modo reports as ended. The play is logged after base_ and inicio_
    // are set, so its logged position is the start.
    win::MCIERROR Reproducir(std::optional<std::uint32_t> desde, std::optional<std::uint32_t> hasta) override {
        base_ = std::min(desde.value_or(PosicionAhora()), duracion_);
        fin_ = std::min(hasta.value_or(duracion_), duracion_);
        inicio_ = Ahora();
        sonando_ = true;
        enPausa_ = false;
        Anotar(OrdenMedio::Reproducir);
        PonerImagen();
        return 0;
    }
    // Freezes the position reached, so a later play with no start continues from there.
    win::MCIERROR Detener() override {
        Fijar(PosicionAhora());
        Anotar(OrdenMedio::Detener);
        return 0;
    }
    // Ignored unless playing, so a stopped device never enters the pause state.
    win::MCIERROR Pausar() override {
        if (!sonando_) return 0;
        Fijar(PosicionAhora());
        enPausa_ = true;
        Anotar(OrdenMedio::Pausar);
        return 0;
    }
    // Only a paused device resumes. The clock restarts from now with base_ kept, so the time spent
    // paused does not count.
    win::MCIERROR Reanudar() override {
        if (!enPausa_) return 0;
        enPausa_ = false;
        sonando_ = true;
        inicio_ = Ahora();
        Anotar(OrdenMedio::Reanudar);
        PonerImagen();
        return 0;
    }
    // Moves to the capped position and leaves the device stopped and not paused.
    win::MCIERROR Buscar(std::uint32_t posicion) override {
        Fijar(std::min(posicion, duracion_));
        enPausa_ = false;
        Anotar(OrdenMedio::Buscar);
        return 0;
    }
    // The end of a play is noticed only here, so Terminar carries the time of the first query past
    // fin_, not the exact end. While the scheduler's ticks are held, the pending AlEsperar action
    // runs and then the clock moves 20 ms, so a caller polling the mode in a loop sees time pass.
    std::uint32_t Modo() override {
        if (Scheduler::Get().Held()) {
            registro_.Esperando();
            Scheduler::Get().Advance(kPasoEnEspera);
        }
        if (sonando_ && PosicionAhora() >= fin_) {
            Fijar(fin_);
            Anotar(OrdenMedio::Terminar);
        }
        if (enPausa_) return win::MCI_MODE_PAUSE;
        return sonando_ ? win::MCI_MODE_PLAY : win::MCI_MODE_STOP;
    }
    win::MCIERROR Posicion(std::uint32_t& posicion) override {
        posicion = PosicionAhora();
        return 0;
    }
    // Only logs; the overlay comes down when the device stops or is destroyed.
    win::MCIERROR Cerrar() override {
        Anotar(OrdenMedio::Cerrar);
        return 0;
    }

    // Both fill the rectangle even for a tune, whose empty frame makes them return the
    // unsupported-function error. The target falls back to the source until PonerDestino sets one.
    win::MCIERROR Fuente(RectanguloMci& rectangulo) override { return Video(rectangulo = fuente_); }
    win::MCIERROR Destino(RectanguloMci& rectangulo) override { return Video(rectangulo = destino_.value_or(fuente_)); }
    win::MCIERROR PonerDestino(const RectanguloMci& rectangulo) override {
        destino_ = rectangulo;
        return Video(rectangulo);
    }
    // A new host window first takes the overlay off the old one; the picture reappears in the new
    // window at the next play or resume. The second argument is ignored.
    win::MCIERROR Ventana(std::optional<win::HWND> ventana, std::optional<bool>) override {
        if (ventana) {
            QuitarImagen();
            ventana_ = *ventana;
        }
        return Video(fuente_);
    }

private:
    // Tunes are built with an empty rectangle, so a positive width is what marks a clip.
    bool EsVideo() const { return fuente_.ancho > 0; }
    win::MCIERROR Video(const RectanguloMci&) const { return EsVideo() ? 0 : win::MCIERR_UNSUPPORTED_FUNCTION; }
    static std::int64_t Ahora() { return Scheduler::Get().Now(); }

    std::uint32_t PosicionAhora() const {
        if (!sonando_) return base_;
        // Base 1000, started at clock 5000, now 5650: position 1650, unless fin_ is lower.
        const std::int64_t posicion = base_ + (Ahora() - inicio_);
        return static_cast<std::uint32_t>(std::min<std::int64_t>(posicion, fin_));
    }

    // Stops at `posicion` and takes the picture down; Pausar sets enPausa_ after calling this.
    void Fijar(std::uint32_t posicion) {
        base_ = posicion;
        sonando_ = false;
        QuitarImagen();
    }

    // Records the clock and the position as they stand at the call, so where the call sits within
    // a command decides which position is logged.
    void Anotar(OrdenMedio::Clase clase) {
        registro_.Anotar({clase, carpeta_, numero_, Ahora(), PosicionAhora(), destino_.value_or(fuente_)});
    }

    // Paints a solid block of the clip's colour, sized to the source frame and placed at the
    // target's corner; the target's own width and height are not used. Nothing is drawn for a tune
    // or when the host window is gone.
    void PonerImagen() {
        if (!EsVideo() || !win::IsWindow(ventana_)) return;
        const RectanguloMci d = destino_.value_or(fuente_);
        // One 32-bit pixel per source pixel, hence a stride of width × 4.
        pixeles_.assign(static_cast<std::size_t>(fuente_.ancho) * static_cast<std::size_t>(fuente_.alto),
                        MediosFalsos::ColorDeVideo(numero_));
        const win::RECT donde{d.x, d.y, d.x + fuente_.ancho, d.y + fuente_.alto};
        platform::Window::FromHandle(ventana_)->SetOverlay(Superposicion(), pixeles_.data(), fuente_.ancho,
                                                           fuente_.alto, fuente_.ancho * 4, donde);
        imagenPuesta_ = true;
    }

    void QuitarImagen() {
        if (imagenPuesta_ && win::IsWindow(ventana_)) platform::Window::FromHandle(ventana_)->RemoveOverlay(Superposicion());
        imagenPuesta_ = false;
    }

    // Overlay ids are offset by the file number, so clips with different numbers hold separate
    // overlays.
    int Superposicion() const { return 9000 + numero_; }

    MediosFalsos& registro_;
    std::string carpeta_;
    int numero_;
    std::uint32_t duracion_;
    RectanguloMci fuente_;
    std::optional<RectanguloMci> destino_;
    win::HWND ventana_{};
    std::vector<std::uint32_t> pixeles_;
    bool imagenPuesta_ = false;
    bool sonando_ = false;
    bool enPausa_ = false;
    std::uint32_t base_ = 0;
    std::uint32_t fin_ = 0;
    std::int64_t inicio_ = 0;
};

// The length and frame size the clip's own header gives.
std::optional<std::pair<std::uint32_t, RectanguloMci>> LeerAvi(const std::filesystem::path& archivo) {
    // Needs the first 80 bytes; a shorter or unreadable file gives nullopt, which the digitalvideo
    // factory reports as not found.
    std::ifstream entrada(archivo, std::ios::binary);
    std::vector<char> d(80);
    if (!entrada.read(d.data(), static_cast<std::streamsize>(d.size()))) return std::nullopt;
    const std::uint64_t micro = Leer32(d, 32);
    const std::uint64_t cuadros = Leer32(d, 48);
    const auto ancho = static_cast<std::int32_t>(Leer32(d, 64));
    const auto alto = static_cast<std::int32_t>(Leer32(d, 68));
    // Microseconds per frame times frames, divided by 1000, gives milliseconds: 66667 × 30 / 1000
    // = 2000. The product is taken in 64 bits so that large counts do not wrap.
    return std::pair{static_cast<std::uint32_t>(micro * cuadros / 1000), RectanguloMci{0, 0, ancho, alto}};
}

} // namespace

// One log is shared by every device and is made on the first call. Each call registers both
// factories again, and both refer to that same instance.
MediosFalsos& MediosFalsos::Instalar() {
    static MediosFalsos medios;
    medios::RegistrarTipoDispositivo("sequencer", [](const std::filesystem::path& archivo, win::MCIERROR& error)
                                                       -> std::unique_ptr<medios::DispositivoMci> {
        const int numero = NumeroDeArchivo(archivo);
        // Only existing files numbered 1 to 4 open, because the length comes from row `numero` of
        // kMarcasMusica; anything else fails as file not found.
        if (!std::filesystem::is_regular_file(archivo) || numero < 1 || numero > 4) {
            error = win::MCIERR_FILE_NOT_FOUND;
            return nullptr;
        }
        // Column 0 of the tune's row is taken as its length in ms.
        const auto duracion = static_cast<std::uint32_t>(kMarcasMusica[static_cast<std::size_t>(numero)][0]);
        // The empty rectangle makes the device a tune: it shows no picture and answers video
        // queries as unsupported.
        return std::make_unique<DispositivoFalso>(medios, archivo, duracion, RectanguloMci{});
    });
    medios::RegistrarTipoDispositivo("digitalvideo", [](const std::filesystem::path& archivo, win::MCIERROR& error)
                                                          -> std::unique_ptr<medios::DispositivoMci> {
        // A missing file and a header too short to read fail the same way.
        const auto avi = std::filesystem::is_regular_file(archivo) ? LeerAvi(archivo) : std::nullopt;
        if (!avi) {
            error = win::MCIERR_FILE_NOT_FOUND;
            return nullptr;
        }
        return std::make_unique<DispositivoFalso>(medios, archivo, avi->first, avi->second);
    });
    return medios;
}

// Keeps log order; a kind or folder that was never logged gives an empty vector.
std::vector<OrdenMedio> MediosFalsos::Ordenes(OrdenMedio::Clase clase, const std::string& carpeta) const {
    std::vector<OrdenMedio> elegidas;
    std::ranges::copy_if(ordenes_, std::back_inserter(elegidas),
                         [&](const OrdenMedio& o) { return o.clase == clase && o.carpeta == carpeta; });
    return elegidas;
}

// Turns a number into a distinct colour for pixel checks: 21 gives 0x500000 + 0x3F00 + 0x41 =
// 0x503F41.
std::uint32_t MediosFalsos::ColorDeVideo(int numero) {
    return 0x100000u * static_cast<std::uint32_t>(numero % 16) + 0x000300u * static_cast<std::uint32_t>(numero) + 0x41u;
}

} // namespace tesk::prueba
