/*
 * Draws a paragraph justified to `anchoLinea` through the given context. It selects a new font,
 * lets PartirParrafo break the text with widths measured in that font, and prints each line. Each
 * line's shadow is printed first, offset, and then the line itself. The previous font is selected
 * back and the new one deleted at the end.
 */
#include "TextoJustificado.h"

#include "ParrafoJustificado.h"
#include "platform/GdiText.h"

namespace tesk::showcase {

void DibujarTextoJustificado(win::HDC dc, const char* texto, const char* fuente, int32_t peso, int32_t alto,
                             win::COLORREF colorTexto, bool sombra, win::COLORREF colorSombra,
                             int32_t desplazamientoSombra, int32_t x, int32_t y, int32_t anchoLinea)
{
    const win::HFONT font = win::CreateFont(alto, 0, 0, 0, peso, 0, 0, 0, 0, 0, 0, 0, 0, fuente);
    const win::HFONT previa = win::SelectObject(dc, font);
    // Without a shadow, the colour is set once; with one, it alternates on every line.
    if (!sombra) win::SetTextColor(dc, colorTexto);
    win::SetBkMode(dc, win::TRANSPARENT);
    // The measurement uses the context after the new font is selected, so the widths match what
    // TextOut prints.
    const MedirTexto medir = [dc](const char* t, int32_t n) {
        win::SIZE s;
        win::GetTextExtentPoint32(dc, t, n, &s);
        return MedidaTexto{s.cx, s.cy};
    };
    for (const LineaParrafo& linea : PartirParrafo(texto, anchoLinea, medir)) {
        const char* inicio = texto + linea.Inicio;
        // The justification is set only for lines that have breaks to stretch, and reset to 0
        // after every line so the next line starts clean.
        if (linea.Rupturas > 0) win::SetTextJustification(dc, linea.Extra, linea.Rupturas);
        if (sombra) {
            win::SetTextColor(dc, colorSombra);
            win::TextOut(dc, x + desplazamientoSombra, y + linea.Y + desplazamientoSombra, inicio, linea.Longitud);
            win::SetTextColor(dc, colorTexto);
            // The justification is set again before the line itself, so it is spaced the same as
            // its shadow.
            if (linea.Rupturas > 0) win::SetTextJustification(dc, linea.Extra, linea.Rupturas);
        }
        win::TextOut(dc, x, y + linea.Y, inicio, linea.Longitud);
        win::SetTextJustification(dc, 0, 0);
    }
    if (sombra) win::SetTextColor(dc, colorTexto);
    win::SelectObject(dc, previa);
    win::DeleteObject(font);
}

}  // namespace tesk::showcase
