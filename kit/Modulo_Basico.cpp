/*
 * The file centres windows, finds the Windows folder, draws random numbers and reads and writes
 * ini files through the platform profile calls. A static path set by FijarArchivoIni is used
 * whenever a call passes an empty file name. A ValorIni variant carries values. The kind of the
 * default decides how read text is converted: booleans as "-1" or "0", numbers as decimal text.
 */
#include "kit/Modulo_Basico.h"

#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Random.h"
#include "platform/Window.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace tesk {

namespace {

// Buffer sizes, terminator included, for the Windows folder and for one read value.
constexpr win::UINT kTamDirectorio = 144;
constexpr win::DWORD kTamValor = 50;

std::string& Archivo() {
    static std::string archivo;
    return archivo;
}

const std::string& ArchivoUsado(const std::string& archivo) { return archivo.empty() ? Archivo() : archivo; }

// Decimal text of a number: digits, sign and point, nothing before them.
std::string TextoNumero(double valor) {
    // Zero, also negative zero, returns early as "0".
    if (valor == 0) return "0";
    char texto[32];
    // Whole numbers below 1e15 print without a point; others use 15 significant digits, for
    // example 2.5 gives "2.5".
    if (std::fabs(valor) < 1e15 && valor == std::trunc(valor))
        std::snprintf(texto, sizeof texto, "%.0f", valor);
    else
        std::snprintf(texto, sizeof texto, "%.15g", valor);
    return texto;
}

std::string SinBlancos(const std::string& texto) {
    const auto primero = texto.find_first_not_of(' ');
    if (primero == std::string::npos) return "";
    // Only spaces are trimmed, not tabs.
    return texto.substr(primero, texto.find_last_not_of(' ') - primero + 1);
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Whether the text from `desde` starts a decimal number: a sign, then a digit
// or a point and a digit. "inf" and "nan" start none.
bool EmpiezaNumero(const char* desde, const char* hasta) {
    // "-.5" starts a number; "." and "+x" do not.
    if (desde < hasta && (*desde == '-' || *desde == '+')) ++desde;
    if (desde < hasta && *desde == '.') ++desde;
    return desde < hasta && EsDigito(*desde);
}

// The decimal number at the start of the text (blanks skipped); reading stops
// at the first character that cannot continue it; 0 when there is none.
double LeerNumero(const std::string& texto) {
    std::size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return 0;
    const char* desde = texto.data() + inicio;
    const char* hasta = texto.data() + texto.size();
    if (!EmpiezaNumero(desde, hasta)) return 0;
    // from_chars does not accept a leading '+', so it is skipped once a digit is known to follow.
    if (*desde == '+') ++desde;
    double valor = 0;
    // Reading stops at the first character outside the number, so "12abc" gives 12.
    const auto [fin, error] = std::from_chars(desde, hasta, valor);
    if (error == std::errc::result_out_of_range) {
        // Beyond the range of a double: too small reads as 0, too large as
        // infinite, which no caller's range test lets through.
        const std::string_view numero(desde, std::size_t(fin - desde));
        if (numero.find("e-") != std::string_view::npos || numero.find("E-") != std::string_view::npos) return 0;
        return *desde == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return fin == desde ? 0 : valor;
}

std::string TextoPredeterminado(const ValorIni& predeterminado) {
    if (const auto* texto = std::get_if<std::string>(&predeterminado)) return *texto;
    if (const auto* booleano = std::get_if<bool>(&predeterminado)) return *booleano ? "-1" : "0";
    if (const auto* numero = std::get_if<double>(&predeterminado))
        return (*numero >= 0 ? " " : "") + TextoNumero(*numero);
    return "";
}

} // namespace

void CentrarVentana(win::HWND hwnd) {
    win::RECT escritorio, ventana;
    win::GetClientRect(win::GetDesktopWindow(), &escritorio);
    win::GetWindowRect(hwnd, &ventana);
    // The window is centred on the desktop's client area, with halves truncated toward zero.
    const auto x = int(double(escritorio.right - (ventana.right - ventana.left)) / 2);
    const auto y = int(double(escritorio.bottom - (ventana.bottom - ventana.top)) / 2);
    // SWP_NOSIZE keeps the window's size, so the zero width and height are ignored.
    win::SetWindowPos(hwnd, win::HWND_TOP, x, y, 0, 0, win::SWP_NOSIZE);
}

std::string DirectorioWindows() {
    char buffer[kTamDirectorio] = {};
    const win::UINT n = win::GetWindowsDirectory(buffer, kTamDirectorio);
    // A folder that does not fit is not used: its characters were not copied.
    if (n == 0 || n >= kTamDirectorio) return "\\";
    return std::string(buffer, n) + "\\";
}

void FijarArchivoIni(const std::string& archivo, const std::string& carpeta) {
    // The folder is joined as given, so a caller's folder needs its own trailing separator. The
    // Windows folder already ends in one.
    Archivo() = (carpeta.empty() ? DirectorioWindows() : carpeta) + archivo;
}

const std::string& ArchivoIni() { return Archivo(); }

float NumeroAleatorio() {
    // The generator is reseeded on every call. Draws repeat until one lies in [0.3, 0.799999],
    // which is then mapped onto 0 to about 1: 0.3 gives 0 and 0.55 gives 0.5.
    platform::Randomize();
    float r = 0;
    while (r < 0.3f || r > 0.799999f) r = platform::Rnd();
    return float((double(r) - 0.3) * 2);
}

ValorIni LeerIni(const std::string& seccion, const std::string& clave, const ValorIni& predeterminado,
                 const std::string& archivo) {
    char buffer[kTamValor] = {};
    const win::DWORD n = win::GetPrivateProfileString(seccion.c_str(), clave.c_str(),
                                                      TextoPredeterminado(predeterminado).c_str(), buffer, kTamValor,
                                                      ArchivoUsado(archivo).c_str());
    // Empty text, whether stored or the default, returns the empty variant whatever the default's
    // kind.
    if (n == 0) return {};
    const std::string texto = SinBlancos(std::string(buffer, n));
    // Only "-1" after trimming reads as true.
    if (std::holds_alternative<bool>(predeterminado)) return texto == "-1";
    if (std::holds_alternative<double>(predeterminado)) return LeerNumero(texto);
    return texto;
}

bool EscribirIni(const std::string& seccion, const std::string& clave, const ValorIni& valor,
                 const std::string& archivo) {
    const std::string& destino = ArchivoUsado(archivo);
    // The empty variant passes a null value, which deletes the key.
    if (std::holds_alternative<std::monostate>(valor))
        return win::WritePrivateProfileString(seccion.c_str(), clave.c_str(), nullptr, destino.c_str()) != 0;
    std::string texto;
    if (const auto* booleano = std::get_if<bool>(&valor))
        texto = *booleano ? "-1" : "0";
    else if (const auto* numero = std::get_if<double>(&valor))
        texto = TextoNumero(*numero);
    else
        texto = std::get<std::string>(valor);
    return win::WritePrivateProfileString(seccion.c_str(), clave.c_str(), texto.c_str(), destino.c_str()) != 0;
}

} // namespace tesk
