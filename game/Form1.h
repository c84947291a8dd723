#pragma once

// The main window as designed: the board picture box that holds almost every
// other control, the hidden helpers of the drawing, the two timers and the
// three menus. Its procedures live with the parts of the game that use them;
// this class only builds the design.

#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

#include <memory>

namespace tesk {

class Form1 : public forms::Form {
public:
    Form1();

    static constexpr int kAnchoCliente = 792;
    static constexpr int kAltoCliente = 554;

    forms::CommonDialog Diálogo{*this};
    forms::PictureBox Tablero{*this, 119, 121, 640, 442};
    forms::CommandButton BotPausa{Tablero, 180, 164, 200, 64};
    forms::ControlArray<forms::CommandButton> boton{"boton"};
    forms::PictureBox BotDadoPequeño{Tablero, 272, 70, 97, 79};
    forms::PictureBox ImgDado{BotDadoPequeño, 16, 45, 600, 100};
    forms::Timer Tim2Dado{*this, 69, false};
    forms::Timer Tim1Dado{*this, 69, false};

    // Labels and images over the board, created in design order (an earlier
    // one lies in front).
    forms::ControlArray<forms::Label> JuegoFinalizado{"JuegoFinalizado"};
    forms::ControlArray<forms::Label> EtiquetaSup{"EtiquetaSup"};
    forms::ControlArray<forms::Label> EtiquetaInf{"EtiquetaInf"};
    forms::ControlArray<forms::Image> fich{"fich"};
    forms::ControlArray<forms::Image> fich2{"fich2"};
    forms::ControlArray<forms::Image> Mensaje_Sacar{"Mensaje_Sacar"};
    forms::ControlArray<forms::Label> LabelMensaje{"LabelMensaje"};
    std::unique_ptr<forms::Label> numero_bocadillo;
    std::unique_ptr<forms::Label> men2;

    forms::Timer Timer_General{*this, 65, false};
    forms::PictureBox Loader{*this, 10, 289, 80, 32};

    // The menus and their items by index, as the design numbers them. The
    // File menu has no Open or Save item; ones added take kItemAbrir and
    // kItemGuardar, which the menu's handler already serves.
    static constexpr int kMenuArchivo = 0;
    static constexpr int kMenuOpciones = 1;
    static constexpr int kMenuAyuda = 2;
    static constexpr int kMenus = 3;
    static constexpr int kItemNuevo = 0;
    static constexpr int kItemAbrir = 1;
    static constexpr int kItemGuardar = 2;
    static constexpr int kSeparadorArchivo = 3;
    static constexpr int kItemSalir = 4;
    static constexpr int kItemMusica = 0;
    static constexpr int kItemSonidos = 1;
    static constexpr int kItemAnimaciones = 2;
    static constexpr int kSeparadorOpciones = 3;
    static constexpr int kItemVolumen = 5;
    static constexpr int kItemDemo = 7;
    static constexpr int kItemAyuda = 0;
    static constexpr int kItemAcercaDe = 1;

    forms::ControlArray<forms::Menu> Menu{"Menu"};
    forms::ControlArray<forms::MenuItem> Menu_Archivo{"Menu_Archivo"};
    forms::ControlArray<forms::MenuItem> Menu_Opciones{"Menu_Opciones"};
    forms::ControlArray<forms::MenuItem> Menu_Ayuda{"Menu_Ayuda"};

private:
    void CrearBotonesDado();
    void CrearEtiquetasEImagenes();
    void CrearMenus();
};

} // namespace tesk
