#include "ParrafoJustificado.h"

#include <algorithm>

namespace tesk::showcase {

namespace {

bool FinDeLinea(char c) { return c == 0 || c == '\n'; }

// Scans one word and the spaces after it. Returns the index of the line
// feed or terminating zero that stopped it, or of the last space of the run
// before the next word.
int32_t BuscarRuptura(const char* texto, int32_t i)
{
    while (!FinDeLinea(texto[i]) && texto[i] != ' ') ++i;
    if (texto[i] != ' ') return i;
    while (texto[i] == ' ') ++i;
    return FinDeLinea(texto[i]) ? i : i - 1;
}

// Every line but the text's last is stretched over its spaces.
LineaParrafo Justificar(const char* texto, LineaParrafo linea, int32_t anchoLinea, int32_t anchoTexto)
{
    if (texto[linea.Inicio + linea.Longitud] == 0) return linea;
    const auto* inicio = texto + linea.Inicio;
    const auto rupturas = static_cast<int32_t>(std::count(inicio, inicio + linea.Longitud, ' '));
    const int32_t extra = anchoLinea - anchoTexto;
    if (rupturas > 0 && extra > 0) {
        linea.Extra = extra;
        linea.Rupturas = rupturas;
    }
    return linea;
}

}  // namespace

std::vector<LineaParrafo> PartirParrafo(const char* texto, int32_t anchoLinea, const MedirTexto& medir)
{
    std::vector<LineaParrafo> lineas;
    if (texto == nullptr) return lineas;
    const int32_t altoEspacio = medir(" ", 1).Alto;
    int32_t inicio = 0;
    int32_t y = 0;
    for (;;) {
        int32_t ruptura = 0;
        int32_t i = inicio;
        int32_t ancho = 0;
        for (;;) {
            i = BuscarRuptura(texto, i);
            ancho = medir(texto + inicio, i - inicio).Ancho;
            if (ancho == 0 || ancho >= anchoLinea || FinDeLinea(texto[i])) break;
            ruptura = i - inicio;
            ++i;
        }
        if (ancho == 0) {
            if (texto[i] == 0) return lineas;
            inicio = i + 1;
            y += altoEspacio;
            continue;
        }
        const int32_t fin = (ancho >= anchoLinea && ruptura > 0) ? inicio + ruptura : i;
        const MedidaTexto medida = medir(texto + inicio, fin - inicio);
        lineas.push_back(Justificar(texto, {inicio, fin - inicio, y, 0, 0}, anchoLinea, medida.Ancho));
        if (texto[fin] == 0) return lineas;
        y += medida.Alto;
        inicio = fin + 1;
    }
}

}  // namespace tesk::showcase
