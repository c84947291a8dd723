/*
 * Tests ControlPelicula, a fixed table of film steps read and written at a cursor. Grabar writes
 * one step per Incrementar through the field setters, then writes a negative Trayec as the end
 * mark at the next index. The tests check that Reset zeroes every field, that ResetIndice rewinds
 * for replay, and that NotificarFinal flags the step before the mark. They also check that any
 * access before Reset or past the 14 entries throws std::out_of_range.
 */
#include "kit/ControlPelicula.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tesk {
namespace {

// Writes a film of `steps` steps (Trayec 1, 2, ...) and the end mark.
void Grabar(ControlPelicula& film, int steps, std::int16_t mark) {
    // Reset comes first: before it, every field access throws.
    film.Reset();
    for (int i = 0; i < steps; ++i) {
        film.Trayec(std::int16_t(i + 1));
        film.PosIni(0.25f * float(i));
        film.PosFin(1.0f);
        film.Reculeo(i % 2 == 1);
        film.Pasos(std::int16_t(i));
        film.Tipo(2);
        film.Personaje(3);
        film.Incrementar();
    }
    // The mark is written without Incrementar, so Indice is left on it.
    film.Trayec(mark);
}

TEST(ControlPelicula, AfterResetEveryFieldReadsZeroAndNoEndIsNear) {
    ControlPelicula film;
    Grabar(film, 13, -2);
    film.Reset();
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(film.Trayec(), 0);
        EXPECT_EQ(film.PosIni(), 0.0f);
        EXPECT_EQ(film.PosFin(), 0.0f);
        EXPECT_FALSE(film.Reculeo());
        EXPECT_EQ(film.Pasos(), 0);
        EXPECT_EQ(film.Tipo(), 0);
        EXPECT_EQ(film.Personaje(), 0);
        EXPECT_FALSE(film.NotificarFinal());
        film.Incrementar();
    }
}

TEST(ControlPelicula, AFilmReplaysAsWrittenAndTellsItsLastStep) {
    ControlPelicula film;
    Grabar(film, 3, -2);
    film.ResetIndice();
    std::vector<int> played;
    for (;;) {
        // Packs each step as Trayec*100 + Pasos*10 + Reculeo: step 1 gives 2*100 + 1*10 + 1 = 211.
        played.push_back(film.Trayec() * 100 + film.Pasos() * 10 + (film.Reculeo() ? 1 : 0));
        const bool last = film.NotificarFinal();
        // Only step 2 is last, the one whose next entry holds the negative mark.
        EXPECT_EQ(last, film.Indice() == 2) << "at step " << film.Indice();
        film.Incrementar();
        if (film.Trayec() < 0) break;
    }
    EXPECT_EQ(played, (std::vector<int>{100, 211, 320}));
    EXPECT_EQ(film.Trayec(), -2);
    film.ResetIndice();
    EXPECT_EQ(film.Indice(), 0);
    EXPECT_EQ(film.Trayec(), 1) << "rewinding keeps the steps";
    EXPECT_EQ(film.PosIni(), 0.0f);
}

TEST(ControlPelicula, AccessOutsideTheTableOrBeforeResetThrowsAndStoresNothing) {
    ControlPelicula film;
    EXPECT_THROW(film.Trayec(), std::out_of_range);
    EXPECT_THROW(film.Trayec(5), std::out_of_range);
    Grabar(film, 13, -1);
    EXPECT_EQ(film.Indice(), 13);
    // Index 13 holds the mark, and NotificarFinal reads the entry after it, outside the table.
    EXPECT_THROW(film.NotificarFinal(), std::out_of_range) << "it looks at step 14";
    film.Incrementar();
    // Writes at index 14 throw; the replay below shows they stored nothing and the mark -1 at 13
    // is intact.
    EXPECT_THROW(film.Trayec(7), std::out_of_range);
    EXPECT_THROW(film.Personaje(), std::out_of_range);
    film.ResetIndice();
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(film.Trayec(), i + 1);
        film.Incrementar();
    }
    EXPECT_EQ(film.Trayec(), -1);
}

} // namespace
} // namespace tesk
