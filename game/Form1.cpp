/*
 * The constructor sets the window's properties, then builds the board's children in a fixed order,
 * because a control made earlier lies in front of one made later; the menus come last. Helpers
 * give the labels one look: transparent, sized to their text and hidden until used. Loader stays
 * hidden and disabled as a place to stage bitmaps. The die's picture sits inside the small die
 * box.
 */
#include "game/Form1.h"

#include "game/PartesVentanas.h"

#include "platform/WinTypes.h"

#include <string>
#include <tuple>

namespace tesk {

namespace {

using win::RGB;

// White and black are fixed here rather than read from the system's colours.
constexpr win::COLORREF kFondoVentanaSistema = RGB(255, 255, 255);
constexpr win::COLORREF kTextoVentanaSistema = RGB(0, 0, 0);

// Looks up the design pictures kept under Form1's name.
forms::Picture Diseño(const std::string& control) { return tesk::Diseño("Form1", control); }

forms::Font Comic(double puntos, bool negrita = false) { return {"Comic Sans MS", puntos, negrita}; }

// A label over the board: transparent, sized to its text, hidden until used.
void PrepararEtiqueta(forms::Label& etiqueta, win::COLORREF color, const forms::Font& fuente,
                      const std::string& texto = "") {
    etiqueta.Visible(false);
    etiqueta.Transparent(true);
    etiqueta.ForeColor(color);
    etiqueta.Font(fuente);
    etiqueta.AutoSize(true);
    // An empty text leaves the caption unset, as it does for men2 and LabelMensaje.
    if (!texto.empty()) etiqueta.Caption(texto);
}

// The game-over labels are bold, centred and wrapping, and sized to their text.
void PrepararFinJuego(forms::Label& etiqueta, win::COLORREF color) {
    etiqueta.Visible(false);
    etiqueta.Transparent(true);
    etiqueta.ForeColor(color);
    etiqueta.Font(Comic(20.25, true));
    etiqueta.Alignment(forms::Alignment::Center);
    etiqueta.WordWrap(true);
    etiqueta.AutoSize(true);
}

} // namespace

Form1::Form1() : forms::Form(kAnchoCliente, kAltoCliente, forms::BorderStyle::Sizable) {
    Caption("TESK - Brolan");
    MinButton(true);
    MaxButton(true);
    WindowState(forms::WindowState::Maximized);
    BackColor(RGB(128, 128, 128));
    ForeColor(RGB(255, 255, 255));
    Icon(Diseño("Icon"));
    // With KeyPreview, the window's key events come before those of the control that has focus.
    KeyPreview(true);

    Tablero.BackColor(RGB(0, 0, 0));
    Tablero.ForeColor(RGB(255, 0, 0));
    // AutoRedraw keeps what is drawn on the board's device context across repaints.
    Tablero.AutoRedraw(true);
    Tablero.Picture(Diseño("Tablero"));

    BotPausa.Visible(false);
    BotPausa.Font(Comic(14.25));
    CrearBotonesDado();

    BotDadoPequeño.Visible(false);
    BotDadoPequeño.BackColor(kFondoVentanaSistema);
    BotDadoPequeño.AutoRedraw(true); // a repaint shows the die's last frame
    ImgDado.Visible(false);
    ImgDado.AutoRedraw(true);
    ImgDado.Picture(Diseño("ImgDado"));

    CrearEtiquetasEImagenes();

    // Loader serves to stage bitmaps for copying, so it is neither shown nor clickable.
    Loader.Visible(false);
    Loader.Enabled(false);
    Loader.BackColor(RGB(255, 255, 255));
    Loader.AutoRedraw(true);

    CrearMenus();
}

void Form1::CrearBotonesDado() {
    struct Lugar {
        int indice, x, y;
    };
    // Buttons 1 to 3 form the top row at y 102 and buttons 4 to 6 the row below at y 130. Each row
    // runs from x 536 to 606 in 35-pixel steps, and each button shows its own number.
    for (const Lugar l : {Lugar{6, 606, 130}, Lugar{5, 571, 130}, Lugar{4, 536, 130}, Lugar{3, 606, 102},
                          Lugar{2, 571, 102}, Lugar{1, 536, 102}}) {
        forms::CommandButton& b = boton.Add(l.indice, Tablero, l.x, l.y, 35, 28);
        b.Caption(std::to_string(l.indice));
        b.Visible(false);
    }
}

void Form1::CrearEtiquetasEImagenes() {
    // The two token pictures are read once and shared by all eight images.
    const forms::Picture icono = Diseño("fich");
    const forms::Picture iconoElegido = Diseño("fich2");
    auto etiqueta = [this](forms::ControlArray<forms::Label>& arreglo, int indice, float x, float y, float ancho,
                           float alto) -> forms::Label& { return arreglo.Add(indice, Tablero, x, y, ancho, alto); };
    auto imagen = [this](forms::ControlArray<forms::Image>& arreglo, int indice, float x, float y,
                         const forms::Picture& dibujo) {
        forms::Image& i = arreglo.Add(indice, Tablero, x, y, 21.0f, 23.0f);
        i.Visible(false);
        i.Picture(dibujo);
    };
    // A goal counter (EtiquetaSup) or its shadow (EtiquetaInf).
    auto contadorMeta = [&](forms::ControlArray<forms::Label>& arreglo, int jugador, float x, float y,
                            win::COLORREF color) {
        // Each counter is 29 by 67, in Comic 36, and starts at 0.
        PrepararEtiqueta(etiqueta(arreglo, jugador, x, y, 29, 67), color, Comic(36), "0");
    };

    // Text index 0 is made first and shadow index 1 last, so the text lies in front of its shadow
    // and of the controls made after it.
    PrepararFinJuego(etiqueta(JuegoFinalizado, 0, 409, 329, 138, 38), RGB(0, 128, 0));
    contadorMeta(EtiquetaSup, 1, 396, -5, RGB(255, 255, 0));
    // Each shadow is made after its counter and sits 2 or 3 pixels right of it and 2 below. For
    // player 1, that is (396,-5) against (399,-3).
    contadorMeta(EtiquetaInf, 1, 399, -3, RGB(0, 0, 0));
    imagen(fich2, 1, 270, 284, iconoElegido);
    imagen(fich, 1, 271, 248, icono);
    imagen(fich2, 3, 326, 248, iconoElegido);
    imagen(fich2, 2, 325, 279, iconoElegido);
    imagen(fich2, 4, 297, 248, iconoElegido);
    imagen(fich, 3, 352, 280, icono);
    imagen(fich, 2, 353, 247, icono);
    imagen(fich, 4, 298, 282, icono);
    // Mensaje_Sacar 2 and 1 are each 25 high and hidden.
    for (const auto& [indice, x, y, ancho] : {std::tuple{2, 26.4f, 66.6f, 88.0f}, std::tuple{1, 38.4f, 100.6f, 82.0f}})
        Mensaje_Sacar.Add(indice, Tablero, x, y, ancho, 25.0f).Visible(false);
    // numero_bocadillo and men2 are single labels owned by the window rather than members of an
    // array.
    numero_bocadillo = std::make_unique<forms::Label>(Tablero, 334.4f, 8.8f, 22.4f, 67.2f);
    PrepararEtiqueta(*numero_bocadillo, RGB(255, 152, 0), Comic(36), "1");
    men2 = std::make_unique<forms::Label>(Tablero, 385.0f, 196.0f, 58.0f, 18.0f);
    PrepararEtiqueta(*men2, RGB(0, 0, 255), Comic(9.75));
    contadorMeta(EtiquetaSup, 2, 212, -6, RGB(0, 255, 255));
    contadorMeta(EtiquetaSup, 3, 208, 375, RGB(255, 0, 0));
    contadorMeta(EtiquetaSup, 4, 396, 375, RGB(0, 255, 0));
    PrepararEtiqueta(etiqueta(LabelMensaje, 0, 162.4f, 67.6f, 41, 19), RGB(0, 0, 0), Comic(9.75, true));
    PrepararEtiqueta(etiqueta(LabelMensaje, 1, 205.4f, 92.6f, 41, 19), RGB(0, 0, 0), Comic(9.75, true));
    contadorMeta(EtiquetaInf, 2, 215, -4, RGB(0, 0, 0));
    contadorMeta(EtiquetaInf, 4, 399, 377, kTextoVentanaSistema);
    contadorMeta(EtiquetaInf, 3, 210, 377, RGB(0, 0, 0));
    PrepararFinJuego(etiqueta(JuegoFinalizado, 1, 227, 312, 138, 76), RGB(0, 0, 0));
}

void Form1::CrearMenus() {
    forms::Menu& archivo = Menu.Add(kMenuArchivo, *this, "File");
    Menu_Archivo.Add(kItemNuevo, archivo, "New...", "Ctrl+N");
    Menu_Archivo.Add(kSeparadorArchivo, archivo, "-");
    Menu_Archivo.Add(kItemSalir, archivo, "Exit", "Ctrl+S");

    forms::Menu& opciones = Menu.Add(kMenuOpciones, *this, "Options");
    // Music, Sounds and Animations start checked.
    Menu_Opciones.Add(kItemMusica, opciones, "Music", "Ctrl+M").Checked(true);
    Menu_Opciones.Add(kItemSonidos, opciones, "Sounds", "Ctrl+O").Checked(true);
    Menu_Opciones.Add(kItemAnimaciones, opciones, "Animations", "Ctrl+X").Checked(true);
    Menu_Opciones.Add(kSeparadorOpciones, opciones, "-");
    Menu_Opciones.Add(kItemVolumen, opciones, "Volume Control");
    Menu_Opciones.Add(kItemDemo, opciones, "Demo");

    forms::Menu& ayuda = Menu.Add(kMenuAyuda, *this, "Help");
    Menu_Ayuda.Add(kItemAyuda, ayuda, "Tesk help");
    Menu_Ayuda.Add(kItemAcercaDe, ayuda, "About", "Ctrl+D");
}

} // namespace tesk
