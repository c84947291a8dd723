#pragma once

// The user's pointer on the offscreen platform, for tests of the kit's
// controls: it moves through the system cursor, so the window under it hears
// a move (or the window holding a press, also outside it) and the controls'
// polls read where it is; buttons go down and up through Qt's test events
// where the pointer is. Also strips whose rows are solid, distinct colours,
// and the row a face shows.

#include "platform/EventLoop.h"
#include "platform/Gdi.h"
#include "platform/Window.h"
#include "platform/detail/FormsDrawing.h"
#include "platform/detail/WindowImpl.h"
#include "platform/detail/WindowWidgets.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWindow>

namespace tesk::test {

class Puntero {
public:
    explicit Puntero(forms::Form& form) : form_(&form) {}
    // On a modal form over another window, such as one the test has no
    // object of: the offscreen platform sends a pointer move only to the
    // first window under it, so the form's moves are sent to it.
    explicit Puntero(win::HWND modal) : modal_(modal) {}

    // To (x, y) of the box's client area.
    void Mover(const forms::PictureBox& caja, int x, int y) { Mover(caja.hWnd(), x, y); }
    // To (x, y) of the window's client area.
    void Mover(win::HWND ventana, int x, int y) {
        win::POINT punto{x, y};
        win::ClientToScreen(ventana, &punto);
        win::SetCursorPos(punto.x, punto.y);
        if (!form_) QTest::mouseMove(Ventana(), Aqui());
        platform::ProcessPendingEvents();
    }
    // A button left down by a window that closed on its press goes up.
    void SoltarBotones() {
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(Ventana(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    }
    void Presionar() { QTest::mousePress(Ventana(), Qt::LeftButton, Qt::NoModifier, Aqui()); }
    void Soltar() { QTest::mouseRelease(Ventana(), Qt::LeftButton, Qt::NoModifier, Aqui()); }

private:
    QWindow* Ventana() const {
        platform::Window* ventana = form_ ? form_->Native() : platform::Window::FromHandle(modal_);
        return ventana->impl().frame->windowHandle();
    }
    QPoint Aqui() const { return Ventana()->mapFromGlobal(QCursor::pos()); }

    forms::Form* form_ = nullptr;
    win::HWND modal_{};
};

// The colour of strip row `fila`: never black, so a mask leaves it opaque.
inline win::COLORREF ColorFila(int fila) { return win::RGB(win::BYTE(40 + 9 * fila), 200, win::BYTE(250 - 9 * fila)); }

// `filas` rows of `ancho` x `alto`, row r filled with ColorFila(r).
inline forms::Picture TiraDeFilas(int ancho, int alto, int filas) {
    QImage imagen(ancho, alto * filas, QImage::Format_RGB32);
    QPainter pintor(&imagen);
    for (int fila = 0; fila < filas; ++fila) {
        const win::COLORREF c = ColorFila(fila);
        pintor.fillRect(0, fila * alto, ancho, alto, QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)));
    }
    pintor.end();
    return platform::detail::PictureOf(imagen);
}

// The strip row whose colour the window shows at (x, y); -1 for none.
inline int FilaEn(win::HWND ventana, int x, int y) {
    const win::HDC dc = win::GetDC(ventana);
    const win::COLORREF c = win::GetPixel(dc, x, y);
    win::ReleaseDC(ventana, dc);
    for (int fila = 0; fila < 30; ++fila)
        if (ColorFila(fila) == c) return fila;
    return -1;
}

} // namespace tesk::test
