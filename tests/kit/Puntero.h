#pragma once

// The user's pointer on the offscreen platform, for tests of the kit's
// controls: it moves through the system cursor, so the window under it hears
// a move (or the window holding a press, also outside it) and the controls'
// polls read where it is; buttons go down and up through Qt's test events
// where the pointer is. Also a slider's knob dragged, strips whose frames
// are solid, distinct colours, and the row a face shows.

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

#include <functional>
#include <vector>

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
        Poner(ventana, x, y);
        if (!form_) QTest::mouseMove(Ventana(), Aqui());
        platform::ProcessPendingEvents();
    }
    // The system cursor alone to (x, y) of the window's client area: what
    // the window hears of it comes when events are next handled.
    static void Poner(win::HWND ventana, int x, int y) {
        win::POINT punto{x, y};
        win::ClientToScreen(ventana, &punto);
        win::SetCursorPos(punto.x, punto.y);
    }
    // A button left down by a window that closed on its press goes up.
    void SoltarBotones() {
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(Ventana(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    }
    // No button held, and the pointer away from every window.
    void Apartar() {
        SoltarBotones();
        win::SetCursorPos(0, 0);
        platform::ProcessPendingEvents();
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

// A slider's knob at value 50 (its centre at (23, 80) of its track)
// grabbed there, dragged through (23, y) for each of `ys`, with
// `alMover` after each move, and let go.
inline void Arrastrar(Puntero& puntero, const forms::PictureBox& ranura, const std::vector<int>& ys,
                      const std::function<void()>& alMover = {}) {
    puntero.Mover(ranura, 23, 80);
    puntero.Presionar();
    for (const int y : ys) {
        puntero.Mover(ranura, 23, y);
        if (alMover) alMover();
    }
    puntero.Soltar();
    platform::ProcessPendingEvents();
}

// The colour of strip frame n (row n of a strip of one column): never
// black, so a mask leaves it opaque; distinct for n below 256.
inline win::COLORREF ColorFila(int n) { return win::RGB(win::BYTE(40 + 9 * n), 200, win::BYTE(250 - 9 * n)); }

// An `ancho` x `alto` strip of `columnas` x `filas` frames, each (ancho /
// columnas) x (alto / filas) truncated, frame n filled with ColorFila(n);
// what is left over at the right and bottom is black.
inline forms::Picture TiraDeCuadros(int ancho, int alto, int columnas, int filas) {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    const int w = ancho / columnas, h = alto / filas;
    QPainter pintor(&imagen);
    for (int n = 0; n < columnas * filas; ++n) {
        const win::COLORREF c = ColorFila(n);
        pintor.fillRect(n % columnas * w, n / columnas * h, w, h,
                        QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)));
    }
    pintor.end();
    return platform::detail::PictureOf(imagen);
}

// `filas` rows of `ancho` x `alto`, row r filled with ColorFila(r).
inline forms::Picture TiraDeFilas(int ancho, int alto, int filas) {
    return TiraDeCuadros(ancho, alto * filas, 1, filas);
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
