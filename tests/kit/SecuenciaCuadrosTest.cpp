/*
 * Checks SecuenciaCuadros::ValidarSecuencia against a table of texts. Each text goes to a fresh
 * copy of an object that already holds the bouncing script kAnterior. An accepted text must return
 * 0 and leave the blank-free text, the three lists, the bounce flag and the first element shown in
 * its row. A refused text must return its message number and leave the copy equal to the script it
 * came from.
 */
#include "kit/SecuenciaCuadros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tesk {
namespace {

using Lista = std::vector<ElementoGuion>;

// E is a frame with the second field false and M one with it true. The table only ever builds
// elements through these two.
constexpr ElementoGuion E(std::int16_t cuadro) { return {cuadro, false}; }
constexpr ElementoGuion M(std::int16_t cuadro) { return {cuadro, true}; } // marked with "*"

// The expected result of an accepted text. The fields are compared one by one with the getters of
// the same meaning in the test below.
struct Compilado {
    std::string secuencia;
    Lista iniciales, intermedios, finales;
    bool rebote = false;
    ElementoGuion primero;
};

// A row of the table. Refused rows leave `compilado` empty, because the test never reads it when
// `mensaje` is not 0.
struct Caso {
    std::string texto;
    int mensaje = 0;     // 0: accepted, and compiled to `compilado`
    Compilado compilado; // when accepted
};

// The script every row is given after: a bouncing loop, so that rows show
// that a new script starts from nothing.
const std::string kAnterior = "9,{8,7},6";

// Worked rows: "1,*" yields M(0), a bare star being frame 0 marked. "[1,2],3" has no initial list,
// so the first element is the first of the middle list, E(1). Rows with braces, or the blank rows,
// which keep kAnterior's braces, are the only ones with rebote true. "0,32767" is accepted and
// "0,32768" is refused, which puts the limit at the largest std::int16_t.
const std::vector<Caso> kCasos = {
    // Accepted, blanks left out.
    {"0 , [ 1 , 2 ] ", 0, {"0,[1,2]", {E(0)}, {E(1), E(2)}, {}, false, E(0)}},
    {"0,1 2", 0, {"0,12", {E(0), E(12)}, {}, {}, false, E(0)}},
    {"0,1,2,3", 0, {"0,1,2,3", {E(0), E(1), E(2), E(3)}, {}, {}, false, E(0)}},
    {"0,[1,2,3],4,5", 0, {"0,[1,2,3],4,5", {E(0)}, {E(1), E(2), E(3)}, {E(4), E(5)}, false, E(0)}},
    {"{1,2,3}", 0, {"{1,2,3}", {}, {E(1), E(2), E(3)}, {}, true, E(1)}},
    {"[1,2],3", 0, {"[1,2],3", {}, {E(1), E(2)}, {E(3)}, false, E(1)}},
    {"0,{*1,2},*3", 0, {"0,{*1,2},*3", {E(0)}, {M(1), E(2)}, {M(3)}, true, E(0)}},
    {"*0,5", 0, {"*0,5", {M(0), E(5)}, {}, {}, false, M(0)}},
    {"1,*", 0, {"1,*", {E(1), M(0)}, {}, {}, false, E(1)}},
    {"0,32767", 0, {"0,32767", {E(0), E(32767)}, {}, {}, false, E(0)}},
    // Blanks only clear the lists; the rest frame stays.
    {"   ", 0, {"", {}, {}, {}, true, E(9)}},
    {"", 0, {"", {}, {}, {}, true, E(9)}},
    // Refused, with the number of the message.
    {"1;2", 1, {}},
    {"1,\t2", 1, {}},
    {"0,[1,2]4,5", 1, {}}, // digits straight after a closing bracket
    {"1,2]", 2, {}},
    {"0,[1,2]]", 2, {}},
    {"0,[1,]", 3, {}},
    {"0,[]", 3, {}},
    {"0,[1,*]", 3, {}},
    {"0,[1,2}", 4, {}},
    {"0,{1,2]", 5, {}},
    {"0[1,2]", 6, {}},
    {"[1,2][3,4]", 6, {}},
    {"[1,2],[3,4]", 7, {}},
    {"1,,2", 8, {}},
    {",1,2", 8, {}},
    {"0,[,1,2]", 8, {}},
    {"0,{,1}", 8, {}},
    {"1,2*", 9, {}},
    {"0,[1,2]*3", 9, {}},
    {"1,2,", 10, {}},
    {"0,[1,2", 10, {}},
    {"0,[1,2],", 10, {}},
    {"5", 11, {}},
    {"[12]", 11, {}},
    {"*", 11, {}},
    {"0,[12]", 12, {}},
    {"0,{12}", 12, {}},
    {"[1],2", 12, {}},
    {"0,32768", SecuenciaCuadros::kNumeroDesbordado, {}},
    {"0,[1,99999999999999999999]", SecuenciaCuadros::kNumeroDesbordado, {}},
};

// Any row, accepted or refused, must leave its copy exactly as it says, whatever the rows before
// it did.
TEST(SecuenciaCuadros, EachTextCompilesToItsListsOrIsRefusedWithItsMessageKeepingThePreviousScript) {
    SecuenciaCuadros anterior;
    ASSERT_EQ(anterior.ValidarSecuencia(kAnterior), 0);
    for (const Caso& caso : kCasos) {
        // Copying from `anterior` for each row keeps one row's result from leaking into the next.
        SecuenciaCuadros guion = anterior;
        EXPECT_EQ(guion.ValidarSecuencia(caso.texto), caso.mensaje) << caso.texto;
        if (caso.mensaje) {
            // This relies on SecuenciaCuadros::operator== comparing the whole compiled state, not
            // only the text.
            EXPECT_TRUE(guion == anterior) << caso.texto << ": a refused script changes nothing";
            continue;
        }
        const Compilado& c = caso.compilado;
        EXPECT_EQ(guion.Secuencia(), c.secuencia) << caso.texto;
        EXPECT_EQ(guion.Iniciales(), c.iniciales) << caso.texto;
        EXPECT_EQ(guion.Intermedios(), c.intermedios) << caso.texto;
        EXPECT_EQ(guion.Finales(), c.finales) << caso.texto;
        EXPECT_EQ(guion.Rebote(), c.rebote) << caso.texto;
        EXPECT_EQ(guion.PrimerElemento(), c.primero) << caso.texto;
    }
}

} // namespace
} // namespace tesk
