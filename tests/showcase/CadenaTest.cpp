/*
 * Checks Cadena, a byte string whose length counts its terminating zero. The tests cover a
 * 1000-byte limit on assignment, growth that zeroes the buffer, concatenation, a length recomputed
 * from the buffer, independent copies and a byte copy that runs from the end. Each test builds its
 * strings locally and reads them back through Texto, Longitud, Capacidad and Buffer.
 */
#include "showcase/Cadena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tesk::showcase {
namespace {

// 999 characters plus the zero give length 1000, exactly the limit, so the text is taken.
TEST(CadenaTest, AssignKeepsTextsBelowTheLimit)
{
    const std::string corto(999, 'a');
    Cadena c;
    c.Asignar(corto.c_str());
    EXPECT_EQ(c.Longitud(), 1000);
    EXPECT_EQ(std::string(c.Texto()), corto);

    // 1000 characters need 1001 bytes, so the assignment is refused and the earlier 999 'a' stay,
    // with length still 1000.
    const std::string largo(1000, 'b');
    c.Asignar(largo.c_str());
    EXPECT_EQ(c.Longitud(), 1000);
    EXPECT_EQ(std::string(c.Texto()), corto);
}

TEST(CadenaTest, AdjustLengthGrowsOnlyWhenNeeded)
{
    Cadena c(10);
    std::memcpy(c.Buffer(), "abcdefghi", 10);
    c.AjustarLongitud(4);
    EXPECT_EQ(c.Longitud(), 4);
    EXPECT_EQ(c.Capacidad(), 10);
    EXPECT_EQ(std::string(c.Texto()), "abcdefghi");

    // Asking for more than the capacity of 10 reallocates to exactly 20, and every byte reads
    // zero, so the old text is not carried over.
    c.AjustarLongitud(20);
    EXPECT_EQ(c.Longitud(), 20);
    EXPECT_EQ(c.Capacidad(), 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(c.Buffer()[i], 0) << i;
}

TEST(CadenaTest, ConcatenatesFolderAndFileName)
{
    const Cadena r = ConcatenarTexto(Cadena("/a/bin/"), "about.rf");
    // Seven characters plus eight plus one zero make 16.
    EXPECT_EQ(r.Longitud(), 16);
    EXPECT_EQ(std::string(r.Texto()), "/a/bin/about.rf");

    const Cadena soloB = ConcatenarTexto(Cadena(), "x");
    // An empty left side adds nothing: one character and its zero give 2.
    EXPECT_EQ(soloB.Longitud(), 2);
    EXPECT_EQ(std::string(soloB.Texto()), "x");

    const Cadena soloA = ConcatenarTexto(Cadena("ab"), "");
    EXPECT_EQ(std::string(soloA.Texto()), "ab");
    EXPECT_EQ(Concatenar(Cadena(), Cadena("")).Longitud(), 0);
}

TEST(CadenaTest, UpdateLengthStopsAtTheFirstZeroOrTheCapacity)
{
    Cadena c(260);
    std::memset(c.Buffer(), 'x', 260);
    c.Buffer()[7] = 0;
    c.ActualizarLongitud();
    // The zero at index 7 is counted, so the length is 8, not 7.
    EXPECT_EQ(c.Longitud(), 8);

    // No zero at all: the length is the capacity, nothing read past it.
    Cadena llena(5);
    std::memset(llena.Buffer(), 'y', 5);
    llena.ActualizarLongitud();
    EXPECT_EQ(llena.Longitud(), 5);
}

TEST(CadenaTest, CopyIsIndependent)
{
    Cadena a("hola");
    Cadena b(a);
    b.Buffer()[0] = 'H';
    EXPECT_EQ(std::string(a.Texto()), "hola");
    EXPECT_EQ(std::string(b.Texto()), "Hola");
    EXPECT_EQ(b.Capacidad(), 5);
}

TEST(CadenaTest, CopyBytesWorksFromTheEnd)
{
    char buffer[] = "abcdef";
    // Overlapping copy one to the right: last byte first keeps the source.
    CopiarBytes(buffer + 1, buffer, 4);
    // Bytes 0 to 3, "abcd", land on 1 to 4, and byte 5 is untouched.
    EXPECT_EQ(std::string(buffer), "aabcdf");
}

}  // namespace
}  // namespace tesk::showcase
