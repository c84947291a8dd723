/*
 * Exercises ControlSlide, a slider that draws one frame of a knob strip on a track picture at the
 * point of a slot line matching its Value, through Volumen, a form that sets one up as a volume
 * dialog would and logs its events. Each test builds a fresh Volumen and drives it through
 * properties, a virtual pointer or the virtual clock. It then reads back the value, the event log
 * and the knob's position, which Boton finds from the track's pixels. The fixture puts the
 * scheduler on a virtual clock and starts message-box scripting before any form exists, and on
 * teardown checks that every scripted answer was consumed.
 */
#include "Puntero.h"

#include "kit/ControlSlide.h"
#include "kit/ValorPropiedadInvalido.h"
#include "platform/Scheduler.h"
#include "platform/forms/App.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Script.h"
#include "platform/forms/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tesk {
namespace {

using test::ColorFila;
using Vistos = std::vector<std::string>;

// Track background; Boton counts any pixel of another colour as knob, so no frame colour may equal
// it.
constexpr win::COLORREF kFondoRanura = win::RGB(0, 0, 90);
// Min lies at (23,142) and Max at (23,25); with 46-pixel frames a Value v centres the knob at y =
// 142 - 117 v / 95, so Value 50 gives 80.42 and a top-left of (0, 57).
const std::string kRanura = "(23,142)-(23,25)";

// A knob strip of 2 rows x 10 columns of 46-pixel-wide frames, each image
// row over its mask row: frame f is ColorFila(f), opaque all over.
forms::Picture TiraDeBotones(int altoCuadro) {
    // 460 is 10 frames of 46; the height is 2 frame rows, each an image row plus its mask row, so
    // 184 for 46-pixel frames, the size of Tira.
    QImage imagen(460, 4 * altoCuadro, QImage::Format_RGB32);
    // The black fill leaves every mask row black.
    imagen.fill(Qt::black);
    QPainter pintor(&imagen);
    for (int cuadro = 0; cuadro < 20; ++cuadro) {
        const win::COLORREF c = ColorFila(cuadro);
        // Frame 13 lands at x = 46 x 3 = 138, y = 2 x altoCuadro, the second image row, past the
        // first mask row.
        pintor.fillRect(46 * (cuadro % 10), 2 * altoCuadro * (cuadro / 10), 46, altoCuadro,
                        QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)));
    }
    pintor.end();
    return platform::detail::PictureOf(imagen);
}

// The volume dialog's master slider: its 46 x 170 track, its knob strip and
// its poll timer, bound and set as that dialog does; released when the
// dialog unloads.
struct Volumen : forms::Form {
    // The default frame height of 46 makes the strip's frames square.
    explicit Volumen(int altoCuadro = 46) : Form(203, 279) {
        Ranura.BackColor(kFondoRanura);
        Ranura.AutoRedraw(true);
        Tira.Visible(false);
        Tira.AutoRedraw(true);
        Tira.Picture(TiraDeBotones(altoCuadro));
        slide = std::make_unique<ControlSlide>();
        slide->CargarImagenRanura(Ranura);
        slide->CargarImagenTira(Tira);
        slide->Filas(2);
        slide->Columnas(10);
        slide->CoordRanura(kRanura);
        slide->Cuadro(0);
        slide->DeclararTimer(Sondeo);
        // Range 0..95 with a step of 5; the cases below count on Value then being 50, knob top 57.
        slide->Max(95);
        slide->Min(0);
        slide->SmallChange(5);
        // Unloading drops the slider, so slide is null after Unload, even when Unload runs inside
        // one of the slider's own events.
        UnloadEvent.Connect([this] { slide.reset(); });
        // Handlers are connected only after every property is set, so eventos starts empty and
        // holds only what a test causes.
        Registrar();
        Show();
        test::Puntero(*this).Apartar();
    }

    // Where the knob is drawn on the track (its top-left), and which frame;
    // {-1, -1, -1} when it is not. Exactly one frame's worth of knob pixels.
    struct Dibujo {
        int x = -1, y = -1, cuadro = -1;
        // Defaulted equality lets EXPECT_EQ compare all three fields.
        friend bool operator==(const Dibujo&, const Dibujo&) = default;
    };
    // Scans the 46 x 170 track row by row, so the first non-background pixel is the knob's
    // top-left, and its frame is the one whose ColorFila matches that pixel. A knob hanging off
    // the track is cut here, so that case is checked through Inside instead.
    Dibujo Boton(int altoCuadro = 46) const {
        Dibujo dibujo;
        int pixeles = 0;
        for (int y = 0; y < 170; ++y)
            for (int x = 0; x < 46; ++x)
                if (win::GetPixel(Ranura.hDC(), x, y) != kFondoRanura && ++pixeles == 1) {
                    dibujo = {x, y, -1};
                    for (int cuadro = 0; cuadro < 20; ++cuadro)
                        if (ColorFila(cuadro) == win::GetPixel(Ranura.hDC(), x, y)) dibujo.cuadro = cuadro;
                }
        // Width is always 46 while height follows altoCuadro, e.g. 46 x 49 = 2254 for 49-pixel
        // frames; any other count means a clipped knob or one left over from an earlier spot.
        EXPECT_TRUE(pixeles == 0 || pixeles == 46 * altoCuadro) << pixeles << " knob pixels";
        return dibujo;
    }

    // Its size matches the area Boton scans.
    forms::PictureBox Ranura{*this, 28, 55, 46, 170};
    forms::PictureBox Tira{*this, 0, 0, 460, 184};
    // Poll interval of 69, the step tic advances the virtual clock by; the slider's MouseOut waits
    // on it.
    forms::Timer Sondeo{*this, 69, false};
    // Owned through a pointer so Unload can destroy the slider while the form lives on.
    std::unique_ptr<ControlSlide> slide;
    // Events in order raised; Change entries carry the Value read at that moment.
    std::vector<std::string> eventos;

private:
    void Registrar() {
        // Builds a handler that logs a fixed name and ignores whatever arguments the event passes.
        auto anotar = [this](const char* nombre) { return [this, nombre](auto...) { eventos.push_back(nombre); }; };
        slide->Change.Connect([this] { eventos.push_back("Change(" + std::to_string(slide->Value()) + ")"); });
        slide->MouseDown.Connect(anotar("MouseDown"));
        slide->MouseUp.Connect(anotar("MouseUp"));
        slide->MouseIn.Connect(anotar("MouseIn"));
        slide->MouseOut.Connect(anotar("MouseOut"));
    }
};

class ControlSlideTest : public testing::Test {
protected:
    ControlSlideTest() {
        // Time moves only through Advance, so the poll timer fires exactly when a test steps it.
        platform::Scheduler::Get().UseVirtualClock();
        forms::Script::Start();
    }
    ~ControlSlideTest() override {
        // Every answer queued with AnswerMessageBox must have been taken by a message box.
        EXPECT_EQ(forms::Script::Pending(), 0u);
        forms::Script::Stop();
    }
};

TEST_F(ControlSlideTest, TheSlotTextIsReadOrRefusedWithTheFirstError) {
    // Accepted texts ignore spaces and read back in canonical form; each refused text names only
    // its first error, e.g. "(23,142)-(23,25" ends without its last ')', so "coordenadas mal
    // cerradas". Coordinates reach 32767; 32768 and 100000 are refused as "caracteres invalidos".
    const struct {
        const char* texto;
        const char* mensaje; // "" when accepted
        const char* leido;
    } casos[] = {
        {" ( 23 , 142 ) - ( 23 , 25 ) ", "", "(23,142)-(23,25)"},
        {"(23,142)-(23,25", "coordenadas mal cerradas", ""},
        {"(23,142),(23,25)", "coma mal ubicada", ""},
        {"(23;142)-(23,25)", "caracteres invalidos", ""},
        {"(,142)-(23,25)", "coma mal ubicada", ""},
        {"23,142)-(23,25)", "numero mal ubicado", ""},
        {"(23,142)-(23,25)(", "parentesis abrir mal ubicado", ""},
        {"(23,142))-(23,25)", "parentesis cerrar mal ubicado", ""},
        {"(23-142)-(23,25)", "separador mal ubicado", ""},
        {"(23,142)-(23,25)7", "numero mal ubicado", ""},
        {"(32767,0)-(0,32767)", "", "(32767,0)-(0,32767)"},
        {"(32768,0)-(0,0)", "caracteres invalidos", ""},
        {"(0,0)-(0,100000)", "caracteres invalidos", ""},
    };
    // The message box's title is checked against this below.
    forms::App::Title("Tesk - Brolan");
    for (const auto& caso : casos) {
        Volumen volumen;
        const std::string mensaje = caso.mensaje;
        // A refused text shows a message box, so its OK answer is queued before the call that
        // shows it.
        if (!mensaje.empty()) forms::Script::AnswerMessageBox(forms::vbOK);
        // A refusal must add exactly one log entry, an acceptance none.
        const std::size_t mostrados = forms::Script::Log().size();
        volumen.slide->CoordRanura(caso.texto);
        if (mensaje.empty()) {
            EXPECT_EQ(volumen.slide->CoordRanura(), caso.leido) << caso.texto;
            EXPECT_EQ(forms::Script::Log().size(), mostrados) << caso.texto;
            continue;
        }
        ASSERT_EQ(forms::Script::Log().size(), mostrados + 1) << caso.texto;
        const forms::Script::Shown& mostrado = forms::Script::Log().back();
        EXPECT_EQ(mostrado.text, mensaje) << caso.texto;
        EXPECT_EQ(mostrado.buttons, forms::vbOKOnly);
        EXPECT_EQ(mostrado.title, "Tesk - Brolan");
        // A refusal keeps the old slot and leaves the knob drawn as it was.
        EXPECT_EQ(volumen.slide->CoordRanura(), kRanura) << "the previous slot stays: " << caso.texto;
        EXPECT_EQ(volumen.Boton(), (Volumen::Dibujo{0, 57, 0})) << caso.texto;
    }
}

TEST_F(ControlSlideTest, AnEmptySlotTextRemovesTheSlotAndTheKnob) {
    Volumen volumen;
    // An empty text clears the slot and erases the knob.
    volumen.slide->CoordRanura("");
    EXPECT_EQ(volumen.slide->CoordRanura(), "");
    EXPECT_EQ(volumen.Boton(), Volumen::Dibujo{});
    // Value still changes without a slot and shows once a slot returns.
    volumen.slide->Value(90);
    EXPECT_EQ(volumen.Boton(), Volumen::Dibujo{}) << "no slot: nothing drawn";
    volumen.slide->CoordRanura("(23,142)-(23,25)");
    // Value 90 on kRanura: centre 142 - 117 x 90 / 95 = 31.16, top 8.16, rounded to 8.
    EXPECT_EQ(volumen.Boton(), (Volumen::Dibujo{0, 8, 0}));
}

TEST_F(ControlSlideTest, TheKnobIsCentredOnTheSlotsPointOfTheValue) {
    using Ajuste = std::function<void(ControlSlide&)>;
    // Tops are the centre minus half the frame height: Value 0 gives 142 - 23 = 119, Value 95
    // gives 25 - 23 = 2, and 49-pixel frames give 25 - 24 = 1.
    const struct {
        const char* nombre;
        int altoCuadro;
        Ajuste ajuste;
        Volumen::Dibujo dibujo;
    } casos[] = {
        {"value 0", 46, [](ControlSlide& s) { s.Value(0); }, {0, 119, 0}},
        {"value 50, as created", 46, [](ControlSlide&) {}, {0, 57, 0}},
        {"value 95", 46, [](ControlSlide& s) { s.Value(95); }, {0, 2, 0}},
        {"49-pixel frames: half of 49 is 24", 49, [](ControlSlide& s) { s.Value(95); }, {0, 1, 0}},
        {"Max equal to Min: the middle, 60.5 rounded to even", 46,
         [](ControlSlide& s) {
             // With equal Max and Min the knob centres on the slot's midpoint (142 + 25) / 2 =
             // 83.5, top 60.5.
             s.Max(50);
             s.Min(50);
         },
         {0, 60, 0}},
        {"the frame the owner chose", 46, [](ControlSlide& s) { s.Cuadro(19); }, {0, 57, 19}},
    };
    for (const auto& caso : casos) {
        // The frame height goes to both the strip and Boton, which expects 46 x altoCuadro knob
        // pixels.
        Volumen volumen(caso.altoCuadro);
        caso.ajuste(*volumen.slide);
        EXPECT_EQ(volumen.Boton(caso.altoCuadro), caso.dibujo) << caso.nombre;
    }
    // A slot from right to left: centred at x = 40 - 34 x 50 / 95 = 22.1,
    // so the knob's left lies at -0.9, rounded to -1.
    Volumen volumen;
    // The knob here hangs one pixel off the track's left edge, so Inside checks its top-left, (-1,
    // 30 - 23 = 7).
    volumen.slide->CoordRanura("(40,30)-(6,30)");
    EXPECT_TRUE(volumen.slide->Inside(-1, 7));
    EXPECT_FALSE(volumen.slide->Inside(-2, 7));
    EXPECT_FALSE(volumen.slide->Inside(-1, 6));
}

TEST_F(ControlSlideTest, BadPropertyValuesFailWithError380AndChangeNothing) {
    using Escritura = std::function<void(ControlSlide&)>;
    using Lectura = std::function<int(const ControlSlide&)>;
    // Each write is out of range: rows, columns and the step must be positive, and a frame must
    // lie in 0..19 for 2 x 10 frames; valor is the value held before.
    const struct {
        const char* nombre;
        Escritura escribir;
        Lectura leer;
        int valor;
    } casos[] = {
        {"Filas 0", [](ControlSlide& s) { s.Filas(0); }, [](const ControlSlide& s) { return s.Filas(); }, 2},
        {"Columnas -1", [](ControlSlide& s) { s.Columnas(-1); }, [](const ControlSlide& s) { return s.Columnas(); }, 10},
        {"Cuadro 20", [](ControlSlide& s) { s.Cuadro(20); }, [](const ControlSlide& s) { return s.Cuadro(); }, 0},
        {"Cuadro -1", [](ControlSlide& s) { s.Cuadro(-1); }, [](const ControlSlide& s) { return s.Cuadro(); }, 0},
        {"SmallChange 0", [](ControlSlide& s) { s.SmallChange(0); },
         [](const ControlSlide& s) { return s.SmallChange(); }, 5},
    };
    for (const auto& caso : casos) {
        Volumen volumen;
        try {
            // The write must throw; reaching ADD_FAILURE means it was taken.
            caso.escribir(*volumen.slide);
            ADD_FAILURE() << caso.nombre << " was taken";
        } catch (const ValorPropiedadInvalido& error) {
            EXPECT_EQ(error.Numero, 380);
        }
        EXPECT_EQ(caso.leer(*volumen.slide), caso.valor) << caso.nombre;
        // A refused write also leaves the knob untouched.
        EXPECT_EQ(volumen.Boton(), (Volumen::Dibujo{0, 57, 0})) << caso.nombre;
    }
    Volumen volumen;
    // Frame 19, the last of 2 x 10, is accepted.
    volumen.slide->Cuadro(19);
    EXPECT_EQ(volumen.slide->Cuadro(), 19);
}

TEST_F(ControlSlideTest, ValueStaysInTheRangeSnapsDownToTheStepAndRaisesNoChange) {
    using Ajuste = std::function<void(ControlSlide&)>;
    // Value snaps down to the step (52 to 50, 94 to 90), but a range change only clamps it: Max 42
    // leaves 42, not 40. A range of 3, narrower than the step of 5, turns SmallChange to 1.
    const struct {
        const char* nombre;
        Ajuste ajuste;
        int value, smallChange;
        int y;
    } casos[] = {
        {"52 snaps to 50", [](ControlSlide& s) { s.Value(52); }, 50, 5, 57},
        {"94 snaps to 90", [](ControlSlide& s) { s.Value(94); }, 90, 5, 8},
        {"above Max", [](ControlSlide& s) { s.Value(300); }, 95, 5, 2},
        {"below Min", [](ControlSlide& s) { s.Value(-7); }, 0, 5, 119},
        {"a lower Max takes Value down, unsnapped", [](ControlSlide& s) { s.Max(42); }, 42, 5, 2},
        {"a higher Min takes Value up, unsnapped", [](ControlSlide& s) { s.Min(61); }, 61, 5, 119},
        {"a range narrower than the step sets the step to 1", [](ControlSlide& s) { s.Max(3); }, 3, 1, 2},
        {"SmallChange does not snap again", [](ControlSlide& s) { s.SmallChange(7); }, 50, 7, 57},
    };
    for (const auto& caso : casos) {
        Volumen volumen;
        caso.ajuste(*volumen.slide);
        EXPECT_EQ(volumen.slide->Value(), caso.value) << caso.nombre;
        EXPECT_EQ(volumen.slide->SmallChange(), caso.smallChange) << caso.nombre;
        EXPECT_EQ(volumen.Boton().y, caso.y) << caso.nombre;
        // None of these changes raises any event, Change included.
        EXPECT_EQ(volumen.eventos, Vistos{}) << caso.nombre;
    }
}

TEST_F(ControlSlideTest, DraggingTheKnobMovesTheValueInStepsWithOneChangePerStep) {
    // A pointer y maps back by v = (142 - y) x 95 / 117, rounded, then snapped down: y = 100 gives
    // 34.1, then 34, then 30, with knob top 142 - 36.9 - 23 = 82. Values past either end clamp to
    // 0..95.
    const struct {
        const char* nombre;
        int agarreX, agarreY; // where the knob is grabbed, from its centre
        int x, y;             // where the pointer goes
        int value;
        int yBoton;
    } casos[] = {
        {"to y = 100: 34.1, rounded to 34, snapped to 30", 0, 0, 23, 100, 30, 82},
        {"to y = 62: 64.96, rounded up to 65 before the snap", 0, 0, 23, 62, 65, 39},
        {"to y = 10: above the top", 0, 0, 23, 10, 95, 2},
        {"to y = 150: below the bottom", 0, 0, 23, 150, 0, 119},
        {"grabbed off its centre, the centre counts", 5, 10, 28, 110, 30, 82},
        {"sideways off the slot, the projection counts", 0, 0, 150, 100, 30, 82},
    };
    for (const auto& caso : casos) {
        Volumen volumen;
        test::Puntero puntero(volumen);
        // Grab points are taken from (23, 80), within a pixel of the knob's centre at Value 50.
        puntero.Mover(volumen.Ranura, 23 + caso.agarreX, 80 + caso.agarreY);
        puntero.Presionar();
        // The grab offset is kept: grabbed 5,10 off centre and moved to (28,110), the centre goes
        // to (23,100), as in the first case.
        puntero.Mover(volumen.Ranura, caso.x, caso.y);
        puntero.Soltar();
        EXPECT_EQ(volumen.slide->Value(), caso.value) << caso.nombre;
        // The single jump raises one Change with the final value, between MouseDown and MouseUp.
        EXPECT_EQ(volumen.eventos, (Vistos{"MouseIn", "MouseDown", "Change(" + std::to_string(caso.value) + ")", "MouseUp"}))
            << caso.nombre;
        EXPECT_EQ(volumen.Boton().y, caso.yBoton) << caso.nombre;
    }
}

TEST_F(ControlSlideTest, ASlowDragRaisesChangeOncePerSnappedValueAndTheKnobMovesInSteps) {
    Volumen volumen;
    test::Puntero puntero(volumen);
    std::vector<int> ys;
    // The pointer climbs one pixel at a time from 79 to 20, above the slot's top end.
    for (int y = 79; y >= 20; --y) ys.push_back(y);
    std::vector<int> alturas;
    test::Arrastrar(puntero, volumen.Ranura, ys, [&] {
        // Records the knob's top only when it differs from the last one recorded.
        if (alturas.empty() || alturas.back() != volumen.Boton().y) alturas.push_back(volumen.Boton().y);
    });
    EXPECT_EQ(volumen.eventos, (Vistos{"MouseIn", "MouseDown", "Change(55)", "Change(60)", "Change(65)", "Change(70)",
                                       "Change(75)", "Change(80)", "Change(85)", "Change(90)", "Change(95)",
                                       "MouseUp"}));
    // Neighbouring values lie 117 x 5 / 95 = 6.16 pixels apart; e.g. 55 gives 142 - 67.7 - 23 =
    // 51.3, top 51.
    EXPECT_EQ(alturas, (std::vector<int>{57, 51, 45, 39, 33, 27, 20, 14, 8, 2}));
}

TEST_F(ControlSlideTest, HoverRaisesMouseInOnceAndThePollRaisesMouseOut) {
    Volumen volumen;
    test::Puntero puntero(volumen);
    // Clears the log, runs one action and returns what it raised.
    auto paso = [&](const std::function<void()>& accion) {
        volumen.eventos.clear();
        accion();
        return volumen.eventos;
    };
    auto mover = [&](int x, int y) { return [&, x, y] { puntero.Mover(volumen.Ranura, x, y); }; };
    auto tic = [] { platform::Scheduler::Get().Advance(69); };
    // The knob spans y 57..103, so y 20 is off it.
    EXPECT_EQ(paso(mover(23, 20)), Vistos{}) << "off the knob";
    EXPECT_EQ(paso(mover(45, 103)), Vistos{"MouseIn"}) << "its bottom edge, one pixel past the frame";
    EXPECT_EQ(paso(mover(23, 80)), Vistos{});
    // The poll finds the pointer still on the knob, so no MouseOut.
    EXPECT_EQ(paso(tic), Vistos{}) << "still on it";
    EXPECT_EQ(paso([&] {
                  puntero.Presionar();
                  puntero.Soltar();
              }),
              (Vistos{"MouseDown", "MouseUp"}))
        << "no Change: the value did not move";
    // Leaving the knob raises nothing at once; MouseOut waits for the next poll.
    EXPECT_EQ(paso(mover(23, 30)), Vistos{});
    EXPECT_EQ(paso(tic), Vistos{"MouseOut"});
    EXPECT_EQ(paso(tic), Vistos{}) << "the poll stopped";
    EXPECT_EQ(paso(mover(23, 80)), Vistos{"MouseIn"});
    volumen.slide->Enabled(false);
    EXPECT_EQ(paso([&] {
                  puntero.Presionar();
                  puntero.Mover(volumen.Ranura, 23, 20);
                  puntero.Soltar();
              }),
              Vistos{})
        << "disabled: the mouse is ignored";
    EXPECT_EQ(volumen.slide->Value(), 50);
    // Inside takes both edges inclusive: x 0..46 and y 57..103, one pixel past the 46-pixel frame.
    EXPECT_TRUE(volumen.slide->Inside(0, 57));
    EXPECT_TRUE(volumen.slide->Inside(46, 103));
    EXPECT_FALSE(volumen.slide->Inside(47, 103));
    EXPECT_FALSE(volumen.slide->Inside(0, 56));
}

TEST_F(ControlSlideTest, DisablingEndsADragAndASlotWithoutLengthCannotBeDragged) {
    Volumen volumen;
    test::Puntero puntero(volumen);
    puntero.Mover(volumen.Ranura, 23, 80);
    puntero.Presionar();
    // (142 - 70) x 95 / 117 = 58.5, rounded to 58, snapped to 55.
    puntero.Mover(volumen.Ranura, 23, 70);
    // Disabling ends the drag and enabling does not resume it, so the later move and release leave
    // 55.
    volumen.slide->Enabled(false);
    volumen.slide->Enabled(true);
    puntero.Mover(volumen.Ranura, 23, 20);
    puntero.Soltar();
    EXPECT_EQ(volumen.slide->Value(), 55);

    Volumen punto;
    // Both ends at (23,80): the knob is still drawn centred there, top 80 - 23 = 57.
    punto.slide->CoordRanura("(23,80)-(23,80)");
    EXPECT_EQ(punto.Boton(), (Volumen::Dibujo{0, 57, 0})) << "shown";
    test::Puntero otro(punto);
    otro.Mover(punto.Ranura, 23, 80);
    otro.Presionar();
    otro.Mover(punto.Ranura, 23, 20);
    otro.Soltar();
    // With no length the pointer cannot map to a value, so Value stays 50.
    EXPECT_EQ(punto.slide->Value(), 50);
    EXPECT_EQ(punto.eventos, (Vistos{"MouseDown", "MouseUp"})) << "no MouseIn either";
}

// The volume dialog closes from its OK button, but any handler of a slider
// may close it too; the sliders go with it.
TEST_F(ControlSlideTest, TheOwnerMayUnloadAndReleaseItFromAnyOfItsEvents) {
    for (const std::string evento : {"MouseIn", "MouseDown", "Change(55)", "MouseUp", "MouseOut"}) {
        Volumen volumen;
        // cerrar is connected after Registrar's logging handlers, and this relies on handlers
        // running in that order: the event's own entry is already last when cerrar checks it, so
        // the form unloads on the first raise of the chosen event.
        auto cerrar = [&volumen, evento](auto...) {
            if (volumen.eventos.back() == evento) volumen.Unload();
        };
        volumen.slide->MouseIn.Connect(cerrar);
        volumen.slide->MouseDown.Connect(cerrar);
        volumen.slide->Change.Connect(cerrar);
        volumen.slide->MouseUp.Connect(cerrar);
        volumen.slide->MouseOut.Connect(cerrar);
        test::Puntero puntero(volumen);
        // The steps raise, in turn, MouseIn, MouseDown, Change(55) (y 72: 70 x 95 / 117 = 56.8,
        // then 57, then 55), MouseUp, and MouseOut on the poll after leaving the knob.
        const std::vector<std::function<void()>> pasos = {
            [&] { puntero.Mover(volumen.Ranura, 23, 80); }, [&] { puntero.Presionar(); },
            [&] { puntero.Mover(volumen.Ranura, 23, 72); }, [&] { puntero.Soltar(); },
            [&] { puntero.Mover(volumen.Ranura, 23, 10); }, [] { platform::Scheduler::Get().Advance(69); }};
        // Steps stop once the form has unloaded, since slide is null from then on.
        for (const auto& paso : pasos)
            if (volumen.Loaded()) paso();
        EXPECT_FALSE(volumen.Loaded()) << evento;
        // Nothing more is raised once the slider is destroyed inside its own event.
        EXPECT_EQ(volumen.eventos.back(), evento) << "nothing raised after the release";
        EXPECT_FALSE(volumen.slide);
    }
}

} // namespace
} // namespace tesk
