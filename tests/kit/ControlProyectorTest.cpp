/*
 * Tests ControlProyector, which shows one frame of a columns x rows strip on a face PictureBox.
 * The frame is chosen in one of two ways. In manual mode it comes from Cuadro, or from the owner's
 * Timer handler while Estado is not zero. In automatic mode a script set with Secuencia is played
 * by the sequencer timer while the pointer rests on the face. The fixture builds a Ventana binding
 * face, strip and both timers, runs a virtual clock moved only by Avanzar, and records the
 * control's events in oido. It reads the shown frame back by its colour, and queues message box
 * answers so shown texts can be compared from the script log.
 */
#include "Puntero.h"

#include "kit/ControlProyector.h"
#include "platform/Scheduler.h"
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

using forms::Script;

constexpr const char* kSoloManual =
    "zrproyector:Cuadro: no se puede cambiar el cuadro en metodo de proyección automatico";
constexpr int kTick = 70; // the sequencer's interval; the leave poll runs every 69 ms

// The frame of a test strip (made by test::TiraDeCuadros, at most 36
// frames) whose colour this is; -1 for none.
int CuadroDeColor(win::COLORREF color) {
    for (int n = 0; n < 36; ++n)
        if (test::ColorFila(n) == color) return n;
    return -1;
}

// The small die's window: its face, the hidden strip inside it, the two
// timers, and the control bound in the owner's order.
struct Ventana : forms::Form {
    explicit Ventana(const forms::Picture& tira) : Form(300, 200) {
        Cara.AutoRedraw(true);
        ImgDado.Visible(false);
        ImgDado.AutoRedraw(true);
        ImgDado.Picture(tira);
        Dado->Destino(Cara);
        Dado->DeclararTimers(Tim1Dado, Tim2Dado);
        Dado->CargarImagen(ImgDado);
    }

    // ImgDado is a hidden child of the face that holds the whole strip; the face shows one frame
    // of it.
    forms::PictureBox Cara{*this, 20, 20, 97, 79};
    forms::PictureBox ImgDado{Cara, 16, 45, 600, 100};
    // The tests use Tim1Dado as the sequencer (Interval sets it) and Tim2Dado as the leave poll.
    forms::Timer Tim2Dado{*this, 69, false};
    forms::Timer Tim1Dado{*this, 69, false};
    // Declared last, the control is destroyed first, while the face and timers it refers to still
    // exist.
    std::unique_ptr<ControlProyector> Dado = std::make_unique<ControlProyector>();
};

// Public: the table rows below drive the fixture.
class ControlProyectorTest : public testing::Test {
public:
    ControlProyectorTest() {
        // With the virtual clock, timers fire only when Avanzar moves time.
        platform::Scheduler::Get().UseVirtualClock();
        Script::Start();
    }
    ~ControlProyectorTest() override { Script::Stop(); }

    // A shown window with a 12 x 2 die strip of 50 x 50 frames, unless told.
    void Abrir(int ancho = 600, int alto = 100, std::int16_t columnas = 12, std::int16_t filas = 2) {
        v = std::make_unique<Ventana>(test::TiraDeCuadros(ancho, alto, columnas, filas));
        // The grid is set after binding. The default 12 x 2 grid on the 600 x 100 strip gives 50 x
        // 50 frames.
        Dado().Columnas(columnas);
        Dado().Filas(filas);
        Dado().Interval(kTick);
        v->Show();
        // Qt drops a move to where the pointer already is: start away from the face.
        Mover(200, 150);
        // The recorders are connected at the end of Abrir, ahead of any handler a test connects
        // later.
        Escuchar();
    }

    ControlProyector& Dado() { return *v->Dado; }

    void Escuchar() {
        auto raton = [this](const char* que) {
            return [this, que](std::int16_t&, std::int16_t&, std::int32_t, std::int32_t) { Anotar(que); };
        };
        Dado().MouseMove.Connect(raton("move"));
        Dado().MouseDown.Connect(raton("down"));
        Dado().MouseUp.Connect(raton("up"));
        Dado().MouseIn.Connect([this] { Anotar("in"); });
        Dado().MouseOut.Connect([this] { Anotar("out"); });
        Dado().Click.Connect([this] { Anotar("click"); });
        Dado().Timer.Connect([this](std::int16_t&, std::int32_t&, bool) { Anotar("timer"); });
        Dado().Notificación.Connect([this] { Anotar("notify"); });
    }

    // Moves in a row count once.
    void Anotar(const std::string& que) {
        // Keeps a drag to a single "move", however many move messages the platform delivers.
        if (que == "move" && !oido.empty() && oido.back() == "move") return;
        oido.push_back(que);
    }

    // The pointer and the mouse, in face pixels.
    // After the form has unloaded the mouse reaches nothing of it.
    void PonerCursor(int x, int y) {
        // Handlers in some tests unload the form in the middle of a sequence; the steps after that
        // then do nothing.
        if (v->Loaded()) test::Puntero::Poner(v->Cara.hWnd(), x, y);
    }
    void Mover(int x, int y) {
        if (v->Loaded()) test::Puntero(*v).Mover(v->Cara, x, y);
    }
    void Presionar(int x, int y) {
        if (!v->Loaded()) return;
        PonerCursor(x, y);
        test::Puntero(*v).Presionar();
    }
    void Soltar(int x, int y) {
        if (!v->Loaded()) return;
        PonerCursor(x, y);
        test::Puntero(*v).Soltar();
    }
    void Clic(int x, int y) {
        Presionar(x, y);
        Soltar(x, y);
    }

    static void Avanzar(int ms) { platform::Scheduler::Get().Advance(ms); }

    // The frame the face shows, read at both far corners of the frame, from
    // its persistent image and from its window: -1 for none or a mixture.
    int Mostrado() const {
        // The far corner of the face, checked together with its origin.
        const int x = v->Cara.Width() - 1, y = v->Cara.Height() - 1;
        const win::HDC pantalla = win::GetDC(v->Cara.hWnd());
        const std::vector<win::COLORREF> vistos = {win::GetPixel(v->Cara.hDC(), 0, 0),
                                                   win::GetPixel(v->Cara.hDC(), x, y), win::GetPixel(pantalla, 0, 0),
                                                   win::GetPixel(pantalla, x, y)};
        win::ReleaseDC(v->Cara.hWnd(), pantalla);
        // All four readings must agree. A frame drawn only into the persistent image, or only on
        // the window, reads -1.
        for (const win::COLORREF visto : vistos)
            if (visto != vistos[0]) return -1;
        return CuadroDeColor(vistos[0]);
    }

    static std::vector<std::string> Mensajes() {
        std::vector<std::string> textos;
        for (const Script::Shown& mostrado : Script::Log()) textos.push_back(mostrado.text);
        return textos;
    }
    static void Responder(int veces) {
        // Each box a call is expected to show needs one queued answer.
        for (int i = 0; i < veces; ++i) Script::AnswerMessageBox(forms::vbOK);
    }

    std::unique_ptr<Ventana> v;
    std::vector<std::string> oido;
};

TEST_F(ControlProyectorTest, TheFaceTakesOneFrameOfTheStripTruncatedAndShowsItWhole) {
    struct Caso {
        int ancho, alto;
        std::int16_t columnas, filas;
        int w, h;
    };
    // Frame size is strip size over the grid, truncated: 611/12 = 50.9 gives 50 and 103/2 = 51.5
    // gives 51; 99/4 = 24.75 gives 24; 45/9 and 40/4 divide evenly.
    const std::vector<Caso> casos = {
        {600, 100, 12, 2, 50, 50},
        {611, 103, 12, 2, 50, 51}, // rounding would give 51 x 52
        {99, 99, 4, 4, 24, 24},
        {45, 40, 9, 4, 5, 10},
    };
    for (const Caso& c : casos) {
        Abrir(c.ancho, c.alto, c.columnas, c.filas);
        EXPECT_EQ(v->Cara.Width(), c.w) << c.ancho << " x " << c.alto;
        EXPECT_EQ(v->Cara.Height(), c.h) << c.ancho << " x " << c.alto;
        EXPECT_EQ(Mostrado(), -1) << "binding draws nothing";
        Dado().MetodoProyección(1);
        // Frame 13 is column 1 of the second row of 12, so the face must show a frame from the
        // strip's lower half.
        Dado().Cuadro(13);
        EXPECT_EQ(Mostrado(), 13) << c.ancho << " x " << c.alto;
    }
}

TEST_F(ControlProyectorTest, CuadroShowsAFrameTheStripHoldsInManualModeOnly) {
    struct Caso {
        const char* que;
        std::int32_t metodo;
        std::int16_t columnas, filas, cuadro;
        const char* mensaje; // null: none
        std::int16_t despues;
    };
    // A 12 x 2 grid holds frames 0 to 23. A refused write keeps the 5 written before. A 16 x 20
    // grid holds 320 frames, yet 256 is refused, so frames are capped at 255. Automatic mode reads
    // back its rest frame 0, and mode 2 gets the manual-only message and keeps 5.
    const std::vector<Caso> casos = {
        {"the last frame of 12 x 2", 1, 12, 2, 23, nullptr, 23},
        {"one past the strip", 1, 12, 2, 24, kCuadroInvalido, 5},
        {"negative", 1, 12, 2, -1, kCuadroInvalido, 5},
        {"frame 255 of 16 x 20", 1, 16, 20, 255, nullptr, 255},
        {"frame 256 of 16 x 20", 1, 16, 20, 256, kCuadroInvalido, 5},
        {"automatic mode (which shows the rest frame 0)", 0, 12, 2, 7, kSoloManual, 0},
        {"a mode that is neither", 2, 12, 2, 7, kSoloManual, 5},
    };
    for (const Caso& c : casos) {
        Abrir();
        Dado().Columnas(c.columnas);
        Dado().Filas(c.filas);
        Dado().MetodoProyección(1);
        Dado().Cuadro(5);
        Dado().MetodoProyección(c.metodo);
        // Restarting the script before the call keeps the compared log to this call's messages
        // alone.
        Script::Start();
        if (c.mensaje) Responder(1);
        Dado().Cuadro(c.cuadro);
        // A null mensaje means the call must show no box.
        EXPECT_EQ(Mensajes(), c.mensaje ? std::vector<std::string>{c.mensaje} : std::vector<std::string>{}) << c.que;
        EXPECT_EQ(Dado().Cuadro(), c.despues) << c.que;
    }
    Abrir();
    Dado().MetodoProyección(1);
    Dado().Cuadro(23);
    EXPECT_EQ(Mostrado(), 23) << "the last frame, from the second row";
}

TEST_F(ControlProyectorTest, RowsAndColumnsBelowOneOrMakingMoreThan32767FramesAreRefused) {
    struct Caso {
        const char* que;
        std::function<void(ControlProyector&)> poner;
        bool rechazado;
        std::int16_t columnas, filas;
        int w, h;
    };
    // 100/4 rows gives a face 25 high. 300 x 100 = 30000 frames fits, giving 2 x 1 frames. With
    // 300 columns taken first, 110 rows would make 33000 frames, so only the rows are refused,
    // leaving 300 x 2 and a 2 x 50 face. The comma operator runs both setters in order.
    const std::vector<Caso> casos = {
        {"rows 0", [](ControlProyector& c) { c.Filas(0); }, true, 12, 2, 50, 50},
        {"columns 0", [](ControlProyector& c) { c.Columnas(0); }, true, 12, 2, 50, 50},
        {"columns -1", [](ControlProyector& c) { c.Columnas(-1); }, true, 12, 2, 50, 50},
        {"rows 4", [](ControlProyector& c) { c.Filas(4); }, false, 12, 4, 50, 25},
        {"30000 frames", [](ControlProyector& c) { c.Columnas(300), c.Filas(100); }, false, 300, 100, 2, 1},
        {"33000 frames", [](ControlProyector& c) { c.Columnas(300), c.Filas(110); }, true, 300, 2, 2, 50},
    };
    for (const Caso& c : casos) {
        Abrir();
        Script::Start();
        if (c.rechazado) Responder(1);
        c.poner(Dado());
        EXPECT_EQ(Mensajes(), c.rechazado ? std::vector<std::string>{"valor invalido"} : std::vector<std::string>{})
            << c.que;
        EXPECT_EQ(Dado().Columnas(), c.columnas) << c.que;
        EXPECT_EQ(Dado().Filas(), c.filas) << c.que;
        EXPECT_EQ(v->Cara.Width(), c.w) << c.que;
        EXPECT_EQ(v->Cara.Height(), c.h) << c.que;
    }
}

TEST_F(ControlProyectorTest, ThePointerGivesHoverPressAndClickEvents) {
    struct Caso {
        const char* que;
        std::function<void(ControlProyectorTest&)> hacer;
        std::vector<std::string> oido;
    };
    // The first move over the face records "move" before "in". A release off the face gives "up"
    // without "click".
    const std::vector<Caso> casos = {
        {"press and release on the face",
         [](ControlProyectorTest& t) {
             t.Mover(10, 10);
             t.Presionar(10, 10);
             t.Soltar(10, 10);
         },
         {"move", "in", "down", "up", "click"}},
        {"press, move off the face and release",
         [](ControlProyectorTest& t) {
             t.Mover(10, 10);
             t.Presionar(10, 10);
             t.Mover(70, 10);
             t.Soltar(70, 10);
         },
         {"move", "in", "down", "move", "out", "up"}},
        {"the far edge of the frame counts as inside",
         [](ControlProyectorTest& t) {
             // No Mover comes first here: placing the cursor and pressing produces the move and
             // "in" by itself. The release at (50, 50) of a 50 x 50 face still counts as inside.
             t.Presionar(10, 10);
             t.Mover(50, 50);
             t.Soltar(50, 50);
             t.Avanzar(69);
         },
         {"move", "in", "down", "move", "up", "click"}},
        {"disabled: only moves and releases",
         [](ControlProyectorTest& t) {
             t.Dado().Enabled(false);
             t.Mover(10, 10);
             t.Presionar(10, 10);
             t.Soltar(10, 10);
             // Disabled, the control raises no "in", "down" or "click", and no "out" comes in the
             // 500 ms that follow.
             t.Avanzar(500);
         },
         {"move", "up"}},
        {"disabled while the pointer is over the face: no MouseOut",
         [](ControlProyectorTest& t) {
             t.Mover(10, 10);
             t.Dado().Enabled(false);
             t.Avanzar(500);
         },
         {"move", "in"}},
        {"leaving without a move over the face: the leave poll notices within one tick",
         [](ControlProyectorTest& t) {
             t.Mover(10, 10);
             // The cursor is only placed, so no move message arrives. The 69 ms poll reports "out"
             // and then turns itself off.
             t.Avanzar(60);
             t.PonerCursor(120, 10);
             t.Avanzar(69);
             t.oido.push_back(t.v->Tim2Dado.Enabled() ? "poll on" : "poll off");
         },
         {"move", "in", "out", "poll off"}},
        {"the poll waits while the button is held",
         [](ControlProyectorTest& t) {
             t.Presionar(10, 10);
             t.PonerCursor(120, 10);
             // Though the cursor is off the face for 500 ms, "out" waits for the release, which
             // comes after a move.
             t.Avanzar(500);
             t.Soltar(120, 10); // a move comes first
         },
         {"move", "in", "down", "move", "out", "up"}},
    };
    for (const Caso& c : casos) {
        Abrir();
        oido.clear();
        c.hacer(*this);
        EXPECT_EQ(oido, c.oido) << c.que;
        // Each case starts with a fresh window from Abrir.
        v.reset();
    }
}

TEST_F(ControlProyectorTest, ManualModeAsksTheOwnerForEachFrameWhileEstadoIsNotZero) {
    Abrir();
    Dado().CuadroInhabilitado(false);
    Dado().TimerEnabled(true);
    Dado().MetodoProyección(1);
    std::vector<bool> adentro;
    // The handler gets the frame by reference and steps it modulo 24; the bool reports whether the
    // pointer is on the face.
    Dado().Timer.Connect([&](std::int16_t& cuadro, std::int32_t&, bool ratonAdentro) {
        cuadro = std::int16_t((cuadro + 1) % 24);
        adentro.push_back(ratonAdentro);
    });
    Dado().Estado(2);
    // Frames 1, 2 and 3 are shown after three ticks. Twenty-one more ticks bring the count to 24,
    // and 24 mod 24 returns to frame 0.
    Avanzar(3 * kTick);
    EXPECT_EQ(adentro.size(), 3u);
    EXPECT_EQ(Mostrado(), 3);
    Mover(10, 10);
    Avanzar(21 * kTick);
    EXPECT_EQ(adentro.size(), 24u);
    EXPECT_EQ(Mostrado(), 0) << "a full turn";
    EXPECT_FALSE(adentro.front());
    EXPECT_TRUE(adentro.back());

    Dado().Estado(0);
    EXPECT_FALSE(v->Tim1Dado.Enabled()) << "stopped at once";
    Avanzar(10 * kTick);
    EXPECT_EQ(adentro.size(), 24u);

    Dado().MetodoProyección(0);
    Dado().Estado(2);
    // Writing Estado in automatic mode is ignored, so it reads back 0 and no ticks follow.
    EXPECT_EQ(Dado().Estado(), 0) << "ignored in automatic mode";
    Avanzar(10 * kTick);
    EXPECT_EQ(adentro.size(), 24u);
}

TEST_F(ControlProyectorTest, TheOwnersTimerHandlerCanStopTheRunAndAFrameItCannotShowIsPassedOverSilently) {
    Abrir();
    Dado().TimerEnabled(true);
    Dado().MetodoProyección(1);
    int ticks = 0;
    Dado().Timer.Connect([&](std::int16_t& cuadro, std::int32_t& estado, bool) {
        ++ticks;
        // Tick 2 asks for frame 24, which the 24-frame strip lacks. Tick 3 writes 0 through the
        // estado reference, so no tick follows it.
        cuadro = ticks == 2 ? 24 : std::int16_t(ticks);
        if (ticks == 3) estado = 0;
    });
    Dado().Estado(2);
    Avanzar(kTick);
    EXPECT_EQ(Mostrado(), 1);
    Avanzar(kTick);
    EXPECT_EQ(Mostrado(), 1) << "24 is no frame of the strip; no message from inside the tick";
    Avanzar(10 * kTick);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Dado().Estado(), 0);
    EXPECT_FALSE(v->Tim1Dado.Enabled());
    EXPECT_TRUE(Script::Log().empty());
}

// Each tick's frame, with a "*" for each notification raised in that tick.
struct Traza {
    std::vector<std::string> sobre;   // the pointer resting on the face
    std::vector<std::string> despues; // after it left, up to the tick that stops the sequencer
};

TEST_F(ControlProyectorTest, AScriptPlaysItsIntroLoopAndOutroAroundTheHover) {
    struct Caso {
        std::string antes; // a script set first
        std::string guion;
        int ticksSobre;
        Traza traza;
    };
    // The traces show the syntax. A plain list repeats while hovered. A bracketed loop repeats,
    // and after leaving it finishes its pass, then plays what follows it. Braces loop back and
    // forth. A leading "*" raises a notification on that frame. Each run ends on the rest frame.
    const std::vector<Caso> casos = {
        {"", "0,1,2,3", 8, {{"0", "1", "2", "3", "0", "1", "2", "3"}, {"0", "0"}}},
        {"", "0,[1,2,3],4,5", 8, {{"0", "1", "2", "3", "1", "2", "3", "1"}, {"2", "3", "4", "5", "0"}}},
        {"", "{1,2,3}", 8, {{"1", "2", "3", "2", "1", "2", "3", "2"}, {"1", "1"}}},
        {"{1,2,3}", "[1,2,3]", 8, {{"1", "2", "3", "1", "2", "3", "1", "2"}, {"3", "1"}}},
        // No notification in the tick that ends the loop; the rest frame
        // that ends the outro notifies once.
        {"", "*0,[1,*2],*3", 6, {{"0*", "1", "2*", "1", "2*", "1"}, {"2", "3*", "0*"}}},
    };
    for (const Caso& c : casos) {
        Abrir();
        // Setting {1,2,3} first checks that the new script replaces it and plays from its own
        // start.
        if (!c.antes.empty()) Dado().Secuencia(c.antes);
        Dado().Secuencia(c.guion);
        EXPECT_EQ(Dado().Secuencia(), c.guion);
        // One tick of the sequencer: the frame shown after it, plus a "*" for each notification it
        // raised.
        auto tick = [&] {
            oido.clear();
            Avanzar(kTick);
            std::string visto = std::to_string(Mostrado());
            for (const std::string& que : oido)
                if (que == "notify") visto += "*";
            return visto;
        };
        Traza traza;
        Mover(10, 10);
        for (int i = 0; i < c.ticksSobre; ++i) traza.sobre.push_back(tick());
        // The 20-tick cap bounds the loop if the sequencer never stops.
        Mover(10, 70); // off the face: only the leave poll sees it
        while (v->Tim1Dado.Enabled() && traza.despues.size() < 20) traza.despues.push_back(tick());
        EXPECT_EQ(traza.sobre, c.traza.sobre) << c.guion;
        EXPECT_EQ(traza.despues, c.traza.despues) << c.guion;
        EXPECT_EQ(Dado().Estado(), 0) << c.guion;
    }
}

TEST_F(ControlProyectorTest, WithoutAScriptHoveringShowsNothingAndTheSequencerStops) {
    Abrir();
    Dado().MetodoProyección(1);
    // Switching back to automatic mode shows the rest frame 0 in place of the manual frame 4.
    Dado().Cuadro(4);
    Dado().MetodoProyección(0);
    EXPECT_EQ(Mostrado(), 0) << "the rest frame";
    Mover(10, 10);
    Avanzar(kTick);
    // With no script, the first tick already stops the sequencer.
    EXPECT_FALSE(v->Tim1Dado.Enabled());
    EXPECT_EQ(Dado().Estado(), 0);
    Mover(10, 70);
    Avanzar(5 * kTick);
    EXPECT_EQ(oido, (std::vector<std::string>{"move", "in", "out"}));
    EXPECT_EQ(Mostrado(), 0);
}

TEST_F(ControlProyectorTest, AScriptClearedWhilePlayingStopsOnItsRestFrame) {
    Abrir();
    Dado().Secuencia("0,[1,2,3],4,5");
    Mover(10, 10);
    Avanzar(3 * kTick);
    // Three ticks of "0,[1,2,3],4,5" show 0, 1 and 2, leaving frame 2 on the face.
    EXPECT_EQ(Mostrado(), 2);
    // A script of blanks only clears the script. It reads back empty, stops the run at once with
    // no message, and shows the rest frame 0.
    Dado().Secuencia("   ");
    EXPECT_EQ(Dado().Secuencia(), "");
    EXPECT_EQ(Dado().Estado(), 0);
    EXPECT_FALSE(v->Tim1Dado.Enabled());
    EXPECT_EQ(Mostrado(), 0);
    Avanzar(10 * kTick);
    EXPECT_EQ(Mostrado(), 0) << "the pointer still rests on the face";
    EXPECT_TRUE(Script::Log().empty());
}

TEST_F(ControlProyectorTest, AScriptWithoutALoopSetWhileALoopPlaysEndsThatLoop) {
    Abrir();
    Dado().Secuencia("0,[1,2,3],4,5");
    Mover(10, 10);
    Avanzar(3 * kTick);
    // Estado reads 2 while the loop plays.
    ASSERT_EQ(Dado().Estado(), 2);
    Dado().Secuencia("7,8");
    std::vector<int> vistos;
    for (int i = 0; i < 5; ++i) {
        Avanzar(kTick);
        vistos.push_back(Mostrado());
    }
    // The loop ends; its rest frame, then the new list from its start.
    EXPECT_EQ(vistos, (std::vector<int>{7, 7, 8, 7, 8}));
}

TEST_F(ControlProyectorTest, AScriptsFramesTheStripCannotShowAreReportedOnceWhenItIsSet) {
    Abrir();
    Responder(1);
    // The 12 x 2 strip has no frame 30: one message now, and the script is kept.
    Dado().Secuencia("0,[1,30],2");
    EXPECT_EQ(Mensajes(), std::vector<std::string>{kCuadroInvalido});
    EXPECT_EQ(Dado().Secuencia(), "0,[1,30],2") << "kept: a larger strip may come";
    std::vector<int> vistos;
    Mover(10, 10);
    for (int i = 0; i < 6; ++i) {
        Avanzar(kTick);
        vistos.push_back(Mostrado());
    }
    // Frame 1 stays on the face while the loop plays 1 and then skips 30.
    EXPECT_EQ(vistos, (std::vector<int>{0, 1, 1, 1, 1, 1})) << "30 is passed over without a message";
    EXPECT_EQ(Script::Log().size(), 1u);
}

TEST_F(ControlProyectorTest, ARefusedScriptShowsItsMessageAndTheOldScriptPlaysOn) {
    Abrir();
    Dado().Secuencia("{1,2,3}");
    // Two refusals follow, so two answers are queued: one for the unclosed bracket and one for
    // 40000, which is no frame.
    Responder(2);
    Dado().Secuencia("0,[1,2");
    Dado().Secuencia("0,40000");
    EXPECT_EQ(Mensajes(),
              (std::vector<std::string>{"guion mal finalizado o, corchete o llave no cerrada", kCuadroInvalido}));
    EXPECT_EQ(Dado().Secuencia(), "{1,2,3}");
    std::vector<int> vistos;
    Mover(10, 10);
    for (int i = 0; i < 5; ++i) {
        Avanzar(kTick);
        vistos.push_back(Mostrado());
    }
    // The old ping-pong script plays on: 1, 2, 3, then back to 2 and 1.
    EXPECT_EQ(vistos, (std::vector<int>{1, 2, 3, 2, 1}));
}

TEST_F(ControlProyectorTest, EnablingShowsTheRestFrameAndDisablingFrameZeroOrTheRestFrame) {
    Abrir();
    Dado().Secuencia("5,6");
    Dado().MetodoProyección(1);
    Dado().Cuadro(9);
    Dado().Enabled(false);
    // Disabling shows the script's first frame 5 in place of the manual frame 9. The tests take
    // that first frame as the rest frame, and 0 when there is no script.
    EXPECT_EQ(Mostrado(), 5);
    Dado().CuadroInhabilitado(true);
    // With the disabled row on, the disabled face shows frame 0.
    EXPECT_EQ(Mostrado(), 0);
    Dado().Enabled(true);
    EXPECT_EQ(Mostrado(), 5);
    // Enabling also moves Cuadro itself to the rest frame.
    EXPECT_EQ(Dado().Cuadro(), 5);
}

TEST_F(ControlProyectorTest, OperationsBeforeTheBindingsDoNotFail) {
    // Unbound: no face, no strip, no timers.
    ControlProyector suelto;
    suelto.Columnas(4);
    suelto.Filas(3);
    suelto.Enabled(false);
    suelto.Enabled(true);
    suelto.Secuencia("0,[1,2]");
    suelto.MetodoProyección(1);
    suelto.Estado(2);
    suelto.Cuadro(11);
    suelto.Interval(500);
    suelto.Refrescar();
    // The values are stored without a message. Frame 11 is the last of a 4 x 3 grid.
    EXPECT_EQ(suelto.Cuadro(), 11);
    EXPECT_EQ(suelto.Estado(), 2);
    // Interval reads 0 because no timer has been declared.
    EXPECT_EQ(suelto.Interval(), 0) << "no timer yet";
    EXPECT_TRUE(Script::Log().empty());
}

TEST_F(ControlProyectorTest, AnIntervalAbove32767ReadsBackAs32767) {
    Abrir();
    Dado().Interval(40000);
    // The timer takes 40000 as given; only the value read back is clamped to the int16 limit.
    EXPECT_EQ(v->Tim1Dado.Interval(), 40000);
    EXPECT_EQ(Dado().Interval(), 32767);
    Dado().Interval(70);
    EXPECT_EQ(Dado().Interval(), 70);
}

// A handler that unloads the form and destroys the control, from inside
// each event: nothing of the control is touched afterwards (the sanitizer
// build checks), and nothing more is heard.
TEST_F(ControlProyectorTest, AHandlerMayUnloadTheFormAndDestroyTheControlInsideAnyEvent) {
    struct Caso {
        const char* evento;
        std::function<void(ControlProyectorTest&)> provocar;
    };
    auto hover = [](ControlProyectorTest& t) {
        t.Mover(10, 10);
        t.Avanzar(10 * kTick);
    };
    auto pulsar = [](ControlProyectorTest& t) {
        t.Mover(10, 10);
        t.Presionar(10, 10);
        t.Soltar(10, 10);
        t.Avanzar(10 * kTick);
    };
    const std::vector<Caso> casos = {
        {"move", hover},
        {"in", hover},
        {"down", pulsar},
        {"up", pulsar},
        {"click", pulsar},
        {"out",
         [](ControlProyectorTest& t) {
             t.Mover(10, 10);
             t.PonerCursor(10, 70);
             t.Avanzar(10 * kTick);
         }},
        {"timer",
         [](ControlProyectorTest& t) {
             t.Dado().TimerEnabled(true);
             t.Dado().MetodoProyección(1);
             t.Dado().Estado(2);
             t.Avanzar(10 * kTick);
         }},
        {"notify",
         [](ControlProyectorTest& t) {
             t.Dado().Secuencia("*0,[1,2]");
             t.Mover(10, 10);
             t.Avanzar(10 * kTick);
         }},
    };
    for (const Caso& c : casos) {
        Abrir();
        oido.clear();
        const std::string evento = c.evento;
        // Acts only when the last recorded event is the one named. It unloads the form and then
        // destroys the control through the owning pointer.
        auto cerrar = [this, evento] {
            if (oido.empty() || oido.back() != evento) return;
            v->Unload();
            v->Dado.reset();
        };
        // Connected after the recorder, so that it hears the event first.
        Dado().MouseMove.Connect([cerrar](std::int16_t&, std::int16_t&, std::int32_t, std::int32_t) { cerrar(); });
        Dado().MouseDown.Connect([cerrar](std::int16_t&, std::int16_t&, std::int32_t, std::int32_t) { cerrar(); });
        Dado().MouseUp.Connect([cerrar](std::int16_t&, std::int16_t&, std::int32_t, std::int32_t) { cerrar(); });
        Dado().MouseIn.Connect(cerrar);
        Dado().MouseOut.Connect(cerrar);
        Dado().Click.Connect(cerrar);
        Dado().Timer.Connect([cerrar](std::int16_t&, std::int32_t&, bool) { cerrar(); });
        Dado().Notificación.Connect(cerrar);
        // After the unload, the fixture's pointer helpers do nothing, because each one checks
        // Loaded first.
        c.provocar(*this);
        EXPECT_FALSE(v->Dado) << c.evento;
        EXPECT_FALSE(v->Loaded()) << c.evento;
        ASSERT_FALSE(oido.empty()) << c.evento;
        // The event that closed everything must be the last one recorded.
        EXPECT_EQ(oido.back(), c.evento) << "nothing is heard after the control is gone";
    }
}

// Input held during a wait (a sound played to its end) comes in after the
// code that waited has hidden the face or disabled the control: it clicks
// nothing. The same when only the release comes late.
TEST_F(ControlProyectorTest, AClickArrivingAfterTheFaceWasHiddenOrTheControlDisabledIsNotAClick) {
    struct Caso {
        const char* que;
        std::function<void(Ventana&, bool)> cambiar; // true: change, false: undo
    };
    const std::vector<Caso> casos = {
        {"the face hidden", [](Ventana& w, bool si) { w.Cara.Visible(!si); }},
        {"the face's box disabled", [](Ventana& w, bool si) { w.Cara.Enabled(!si); }},
        {"the control disabled", [](Ventana& w, bool si) { w.Dado->Enabled(!si); }},
    };
    for (const Caso& c : casos) {
        Abrir();
        int clics = 0;
        Dado().Click.Connect([&] {
            // The first Click hides or disables, as the handler that waited would. The second Clic
            // plays the click that was held back.
            if (++clics == 1) c.cambiar(*v, true); // the handler that waited hides or disables
        });
        Mover(10, 10);
        Clic(10, 10);
        Clic(10, 10); // held, comes now
        EXPECT_EQ(clics, 1) << c.que;
        c.cambiar(*v, false);

        Presionar(10, 10);
        c.cambiar(*v, true);
        // Only the release comes after the change, and it must not complete a click.
        Soltar(10, 10); // only the release was held
        c.cambiar(*v, false);
        EXPECT_EQ(clics, 1) << c.que;

        // A move to a new point, because a move to where the pointer already is gets dropped.
        Mover(11, 10);
        Presionar(11, 10);
        Soltar(11, 10);
        EXPECT_EQ(clics, 2) << c.que << ": shown and enabled again, it clicks";
    }
}

} // namespace
} // namespace tesk
