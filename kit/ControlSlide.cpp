/*
 * The slider's behaviour lives in the inner Nucleo, and the public ControlSlide forwards every
 * property and method to it through a shared pointer. Nucleo receives the track's mouse events and
 * timer ticks through its NucleoControl base, and draws the knob with a Proyector. LeerRanura
 * turns the slot text into an origin and a direction vector. A drag projects the pointer onto that
 * vector to get a value, Ajustar clamps and snaps it, and ColocarBoton maps the value back onto
 * the slot to place and redraw the knob. ColocarBoton does nothing until a box, the strip and a
 * slot are all set, so the setters may be called in any order.
 */
#include "kit/ControlSlide.h"

#include "kit/MathVector.h"
#include "kit/NucleoControl.h"
#include "kit/Proyector.h"
#include "kit/ValorPropiedadInvalido.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"

#include <algorithm>
#include <limits>
#include <variant>

namespace tesk {

namespace {

// The parsed slot: its text as typed minus blanks, the end point of Min and the end point of Max.
struct Ranura {
    std::string texto; // without blanks
    Vector inicio;
    Vector fin;
};

// Reads "(x1,y1)-(x2,y2)", blanks skipped anywhere: the slot, or the message
// for the first character that does not fit (or for the end of the text).
std::variant<Ranura, std::string> LeerRanura(const std::string& texto) {
    // 0 start, 1 in x1, 2 in y1, 3 after the first point, 4 before the
    // second, 5 in x2, 6 in y2, 7 complete.
    int estado = 0;
    // Digits of the number being read accumulate here; the check after each digit keeps it within
    // 16 bits, so the multiplication cannot overflow.
    std::int32_t numero = 0;
    bool conCifras = false;
    // x1, y1, x2, y2 in the order read.
    std::int32_t numeros[4] = {};
    int leidos = 0;
    Ranura ranura;
    // Only reachable from states 1, 2, 5 and 6, each moving one state on, so at most four numbers
    // are stored and leidos never passes 3 as an index.
    auto cerrarNumero = [&] {
        numeros[leidos++] = numero;
        numero = 0;
        conCifras = false;
        ++estado;
    };
    for (const char c : texto) {
        if (c == ' ') continue;
        // Blanks are dropped before recording, which is why CoordRanura reads back without them.
        ranura.texto += c;
        const bool enNumero = estado == 1 || estado == 2 || estado == 5 || estado == 6;
        if (c >= '0' && c <= '9') {
            if (!enNumero) return "numero mal ubicado";
            numero = numero * 10 + (c - '0');
            // For example "32768" fails on its last digit, while "32767" is accepted.
            if (numero > std::numeric_limits<std::int16_t>::max()) return "caracteres invalidos";
            conCifras = true;
        } else if (c == '(') {
            if (estado != 0 && estado != 4) return "parentesis abrir mal ubicado";
            ++estado;
        } else if (c == ',') {
            // conCifras rejects an empty number such as "(,1)".
            if ((estado != 1 && estado != 5) || !conCifras) return "coma mal ubicada";
            cerrarNumero();
        } else if (c == ')') {
            if ((estado != 2 && estado != 6) || !conCifras) return "parentesis cerrar mal ubicado";
            cerrarNumero();
        } else if (c == '-') {
            if (estado != 3) return "separador mal ubicado";
            ++estado;
        } else {
            return "caracteres invalidos";
        }
    }
    // For example "(1,2)-(3,4" stops in state 6.
    if (estado != 7) return "coordenadas mal cerradas";
    ranura.inicio = CrearVector(numeros[0], numeros[1]);
    ranura.fin = CrearVector(numeros[2], numeros[3]);
    return ranura;
}

// Half a frame size, rounded halves to even.
std::int32_t Mitad(std::int16_t tamaño) { return Redondear(float(tamaño) / 2.0f); }

} // namespace

// Holds all the slider's state. The owner's events are raised only through Emitir.
class ControlSlide::Nucleo final : public NucleoControl {
public:
    explicit Nucleo(ControlSlide& control) : control_(&control) {}

    // Clearing the back pointer first makes any later Emitir a no-op once the owner is gone.
    void Liberar() override {
        control_ = nullptr;
        NucleoControl::Liberar();
    }

    bool Enabled() const { return enabled_; }
    void Enabled(bool valor) {
        enabled_ = valor;
        // Disabling mid-drag ends the drag, so re-enabling does not resume it.
        if (!valor) arrastrando_ = false;
    }

    const std::string& CoordRanura() const { return coordRanura_; }
    void CoordRanura(const std::string& texto) {
        // Zero vectors make LongitudRanura2 0, which AlMover checks before anything divides by it.
        if (texto.empty()) {
            coordRanura_.clear();
            origenRanura_ = vectorRanura_ = VectorCero();
            proyectorBoton_.Borrar(true);
            return;
        }
        const auto leida = LeerRanura(texto);
        // A bad text leaves the previous slot and knob untouched.
        if (const std::string* error = std::get_if<std::string>(&leida)) {
            forms::MsgBox(*error, forms::vbOKOnly);
            return;
        }
        const Ranura& ranura = std::get<Ranura>(leida);
        coordRanura_ = ranura.texto;
        origenRanura_ = ranura.inicio;
        // The vector runs from the Min end to the Max end.
        vectorRanura_ = RestarVectores(ranura.fin, ranura.inicio);
        ColocarBoton(true);
    }

    std::int16_t Max() const { return max_; }
    void Max(std::int16_t valor) {
        max_ = valor;
        // Value is clamped only, not snapped, and Change is not raised.
        if (value_ > max_) value_ = max_;
        CambiarExtremo();
    }

    std::int16_t Min() const { return min_; }
    void Min(std::int16_t valor) {
        min_ = valor;
        if (value_ < min_) value_ = min_;
        CambiarExtremo();
    }

    std::int16_t Value() const { return value_; }
    void Value(std::int16_t valor) {
        // The knob moves only when the snapped value differs, and Change is not raised.
        if (Ajustar(valor)) ColocarBoton(false);
    }

    std::int16_t Filas() const { return proyectorBoton_.Filas(); }
    void Filas(std::int16_t valor) {
        // The throw comes before any change, so a bad value leaves the strip layout as it was.
        if (valor < 1) throw ValorPropiedadInvalido("Filas");
        proyectorBoton_.Filas(valor);
        ColocarBoton(true);
    }

    std::int16_t Columnas() const { return proyectorBoton_.Columnas(); }
    void Columnas(std::int16_t valor) {
        if (valor < 1) throw ValorPropiedadInvalido("Columnas");
        proyectorBoton_.Columnas(valor);
        ColocarBoton(true);
    }

    std::int16_t Cuadro() const { return cuadro_; }
    void Cuadro(std::int16_t valor) {
        // The product is taken in 32 bits; with 2 rows and 3 columns, 0 to 5 are allowed.
        if (valor < 0 || valor > std::int32_t(Filas()) * Columnas() - 1) throw ValorPropiedadInvalido("Cuadro");
        cuadro_ = valor;
        ColocarBoton(true);
    }

    std::int16_t SmallChange() const { return smallChange_; }
    void SmallChange(std::int16_t valor) {
        if (valor < 1) throw ValorPropiedadInvalido("SmallChange");
        smallChange_ = valor;
    }

    // The knob's rectangle is one frame at posBoton_, far edges included, so a 20-pixel frame
    // covers 21 pixels across.
    bool Inside(Vector punto) const {
        return PuntoEnRectangulo(punto, posBoton_,
                                 CrearVector(proyectorBoton_.CuadroTamX(), proyectorBoton_.CuadroTamY()));
    }

    // The track becomes both the mouse source and the drawing target.
    void CargarImagenRanura(forms::PictureBox& ranura) {
        EscucharRaton(ranura);
        proyectorBoton_.ObjetoDestino(ranura);
        ColocarBoton(true);
    }

    void CargarImagenTira(forms::PictureBox& tira) {
        tiraCargada_ = true;
        // The old knob is erased before the strip's device context is replaced.
        proyectorBoton_.Borrar(true);
        proyectorBoton_.UsarExtDC(tira.hDC());
        ColocarBoton(true);
    }

private:
    // MouseDown is raised for any press on the track, but a drag starts only on the knob.
    void AlPresionar(const Raton& raton) override {
        if (!enabled_) return;
        Emitir(&ControlSlide::MouseDown, raton.Button, raton.Shift);
        arrastrando_ = Inside(raton.Punto);
        if (!arrastrando_) return;
        // agarre_ is the grab point's offset from the knob centre. For example, a knob at (100,50)
        // with 20x20 frames pressed at (115,58) gives (15,8) - (10,10) = (5,-2).
        agarre_ = RestarVectores(RestarVectores(raton.Punto, posBoton_), MitadBoton());
        Sondeo(false);
    }

    void AlMover(const Raton& raton) override {
        // Without a slot the mouse is ignored, so Arrastrar never divides by a zero length.
        if (!enabled_ || LongitudRanura2() == 0) return;
        if (arrastrando_) {
            Arrastrar();
        } else if (Inside(raton.Punto) && !ratonEnBoton_) {
            Emitir(&ControlSlide::MouseIn);
            ratonEnBoton_ = true;
            Sondeo(true);
        }
    }

    // A release anywhere on the track ends the drag.
    void AlSoltar(const Raton& raton) override {
        if (!enabled_) return;
        Emitir(&ControlSlide::MouseUp, raton.Button, raton.Shift);
        arrastrando_ = false;
        Sondeo(true);
    }

    // While the pointer stays on the knob nothing happens. A missing pointer counts as off the
    // knob.
    void AlTick() override {
        const std::optional<Vector> puntero = Puntero();
        if (puntero && Inside(*puntero)) return;
        Sondeo(false);
        // MouseOut is raised only when MouseIn was raised before it.
        if (ratonEnBoton_) Emitir(&ControlSlide::MouseOut);
        ratonEnBoton_ = false;
    }

    // The value of the slot's point nearest the knob's centre, as the
    // pointer holds the knob where it was grabbed.
    void Arrastrar() {
        const std::optional<Vector> puntero = Puntero();
        if (!puntero) return;
        // The knob centre the pointer implies, relative to the slot origin: pointer minus grab
        // offset.
        const Vector centro = RestarVectores(RestarVectores(*puntero, origenRanura_), agarre_);
        // t is the projection of the centre onto the slot divided by its squared length. For
        // example, slot (10,20)-(110,20) has vector (100,0) and squared length 10000; a centre at
        // x = 60 is 50 along, so t = 0.5.
        const float t = (float(centro.X) * float(vectorRanura_.X) + float(centro.Y) * float(vectorRanura_.Y)) /
                        LongitudRanura2();
        // With Min 0 and Max 100, t = 0.5 gives 50. A t below 0 or above 1 falls outside the
        // range, and Ajustar clamps it.
        const float valor = float(max_ - min_) * t + float(min_);
        // Far beyond the slot any value clamps to the same end.
        const float acotado = std::clamp(valor, float(std::numeric_limits<std::int16_t>::min()),
                                         float(std::numeric_limits<std::int16_t>::max()));
        // Change fires only when the snapped value moves, so once per step.
        if (!Ajustar(std::int16_t(Redondear(acotado)))) return;
        Emitir(&ControlSlide::Change);
        ColocarBoton(false);
    }

    // Brings the value into the range and snaps it; whether Value changed.
    bool Ajustar(std::int16_t valor) {
        // Working in 32 bits keeps the clamping and snapping free of 16-bit wrap.
        std::int32_t ajustado = valor;
        if (ajustado < min_) ajustado = min_;
        if (ajustado > max_) ajustado = max_;
        // Integer division truncates toward zero. With SmallChange 10, 47 becomes 40 and -47
        // becomes -40.
        ajustado = ajustado / smallChange_ * smallChange_;
        if (ajustado == value_) return false;
        value_ = std::int16_t(ajustado);
        return true;
    }

    void CambiarExtremo() {
        // For example, Min 0 and Max 5 with SmallChange 10 set SmallChange to 1. The subtraction
        // is in 32 bits.
        if (std::int32_t(max_) - min_ < smallChange_) smallChange_ = 1;
        ColocarBoton(false);
    }

    Vector MitadBoton() const {
        return CrearVector(Mitad(proyectorBoton_.CuadroTamX()), Mitad(proyectorBoton_.CuadroTamY()));
    }
    // The slot's length, squared.
    float LongitudRanura2() const {
        return float(vectorRanura_.X) * float(vectorRanura_.X) + float(vectorRanura_.Y) * float(vectorRanura_.Y);
    }

    // Centres the knob on the slot's point of the value; redraws it when it
    // moved or when asked.
    void ColocarBoton(bool forzar) {
        // This gate makes every caller a no-op until the box, strip and slot all exist.
        if (!Caja() || !tiraCargada_ || coordRanura_.empty()) return;
        // Equal ends put the knob at the slot's midpoint rather than dividing by zero.
        const float t = max_ == min_ ? 0.5f : float(value_ - min_) / float(max_ - min_);
        const Vector mitad = MitadBoton();
        // Subtracting half a frame puts the knob's centre, not its corner, on the slot point.
        const Vector pos = CrearVector(Redondear(float(origenRanura_.X) + t * float(vectorRanura_.X) - float(mitad.X)),
                                       Redondear(float(origenRanura_.Y) + t * float(vectorRanura_.Y) - float(mitad.Y)));
        // Forced calls redraw even in place, because the frame, strip or layout changed.
        if (pos == posBoton_ && !forzar) return;
        posBoton_ = pos;
        // The knob is erased at its old place before frame cuadro_ is drawn at the new one.
        proyectorBoton_.Borrar(true);
        proyectorBoton_.Transparencia(cuadro_, posBoton_.X, posBoton_.Y, true, true);
    }

    template <class Evento, class... Valores>
    void Emitir(Evento ControlSlide::*evento, Valores... valores) const {
        if (control_) (control_->*evento).Raise(valores...);
    }

    ControlSlide* control_;
    std::int16_t min_ = 0;
    std::int16_t max_ = 100;
    std::int16_t value_ = 50;
    // It is at least 1 through the setter and CambiarExtremo, which Ajustar's division needs.
    std::int16_t smallChange_ = 10;
    bool ratonEnBoton_ = false;
    bool tiraCargada_ = false;
    std::string coordRanura_;
    // The slot point of Min; the point of Max is origenRanura_ + vectorRanura_.
    Vector origenRanura_;
    Vector vectorRanura_;
    bool enabled_ = true;
    std::int16_t cuadro_ = 0;
    // The knob's top-left at its last drawing; Inside and the grab offset use it.
    Vector posBoton_;
    bool arrastrando_ = false;
    Proyector proyectorBoton_;
    Vector agarre_;
};

ControlSlide::ControlSlide() : nucleo_(std::make_shared<Nucleo>(*this)) {}

// Liberar detaches the core, so events it raises later reach no destroyed object.
ControlSlide::~ControlSlide() { nucleo_->Liberar(); }

bool ControlSlide::Enabled() const { return nucleo_->Enabled(); }
void ControlSlide::Enabled(bool valor) { nucleo_->Enabled(valor); }
const std::string& ControlSlide::CoordRanura() const { return nucleo_->CoordRanura(); }
void ControlSlide::CoordRanura(const std::string& valor) { nucleo_->CoordRanura(valor); }
std::int16_t ControlSlide::Max() const { return nucleo_->Max(); }
void ControlSlide::Max(std::int16_t valor) { nucleo_->Max(valor); }
std::int16_t ControlSlide::Min() const { return nucleo_->Min(); }
void ControlSlide::Min(std::int16_t valor) { nucleo_->Min(valor); }
std::int16_t ControlSlide::Value() const { return nucleo_->Value(); }
void ControlSlide::Value(std::int16_t valor) { nucleo_->Value(valor); }
std::int16_t ControlSlide::Filas() const { return nucleo_->Filas(); }
void ControlSlide::Filas(std::int16_t valor) { nucleo_->Filas(valor); }
std::int16_t ControlSlide::Columnas() const { return nucleo_->Columnas(); }
void ControlSlide::Columnas(std::int16_t valor) { nucleo_->Columnas(valor); }
std::int16_t ControlSlide::Cuadro() const { return nucleo_->Cuadro(); }
void ControlSlide::Cuadro(std::int16_t valor) { nucleo_->Cuadro(valor); }
std::int16_t ControlSlide::SmallChange() const { return nucleo_->SmallChange(); }
void ControlSlide::SmallChange(std::int16_t valor) { nucleo_->SmallChange(valor); }
bool ControlSlide::Inside(std::int16_t X, std::int16_t Y) const { return nucleo_->Inside(CrearVector(X, Y)); }
// The timer's ticks reach AlTick through the core.
void ControlSlide::DeclararTimer(forms::Timer& NewTimer) { nucleo_->EscucharTimer(NewTimer); }
void ControlSlide::CargarImagenRanura(forms::PictureBox& NuevaImagen) { nucleo_->CargarImagenRanura(NuevaImagen); }
void ControlSlide::CargarImagenTira(forms::PictureBox& NuevaImagen) { nucleo_->CargarImagenTira(NuevaImagen); }

} // namespace tesk
