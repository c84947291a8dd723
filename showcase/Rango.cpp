/*
 * Keeps a Rango's value inside its ends and its step no wider than the range. The end setters drag
 * the other end and the value along, and shrink the step to half the new width. The slider and
 * spin control setters differ only in how they treat a step below 1.
 */
#include "Rango.h"

#include <algorithm>

namespace tesk::showcase {

namespace {

int32_t MitadAlMenosUno(int64_t ancho)
{
    // Half a width, clamped to at least 1. For example, width 0 or 1 gives 1, and width 9 gives 4.
    return static_cast<int32_t>(std::clamp<int64_t>(ancho / 2, 1, INT32_MAX));
}

}  // namespace

void FijarMax(Rango& r, int32_t v)
{
    if (r.Min > v) r.Min = r.Value = v;
    // The width is taken in 64 bits. With Min 0 and a step of 5, a new Max of 4 makes the step 4/2
    // = 2.
    if (r.SmallChange > int64_t{v} - r.Min) r.SmallChange = MitadAlMenosUno(int64_t{v} - r.Min);
    if (r.Value > v) r.Value = v;
    r.Max = v;
}

void FijarMin(Rango& r, int32_t v)
{
    if (r.Max < v) r.Max = r.Value = v;
    if (r.SmallChange > int64_t{r.Max} - v) r.SmallChange = MitadAlMenosUno(int64_t{r.Max} - v);
    if (r.Value < v) r.Value = v;
    r.Min = v;
}

void FijarValue(Rango& r, int32_t v)
{
    // The division needs a step of 1 or more. Rounding goes toward zero: with step 5, 17 gives 15
    // and -7 gives -5.
    r.Value = Limitar(r, int64_t{v} / r.SmallChange * r.SmallChange);
}

void FijarSmallChange(Rango& r, int32_t v)
{
    const int64_t ancho = int64_t{r.Max} - r.Min;
    r.SmallChange = v >= 1 && v <= ancho ? v : MitadAlMenosUno(ancho);
}

void FijarValueScroll(Rango& r, int32_t v)
{
    // Outside the range, or with a step below 1, the value is only clamped and never rounded.
    if (v > r.Max || v < r.Min || r.SmallChange < 1)
        r.Value = Limitar(r, v);
    else
        FijarValue(r, v);
}

void FijarSmallChangeScroll(Rango& r, int32_t v)
{
    const int64_t ancho = int64_t{r.Max} - r.Min;
    // There is no lower bound here, so a step of 0 or below is kept as given.
    r.SmallChange = v <= ancho ? v : MitadAlMenosUno(ancho);
}

int32_t Limitar(const Rango& r, int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, r.Min, r.Max));
}

bool Avanzar(Rango& r, int32_t pasos)
{
    const int32_t anterior = r.Value;
    // The sum is taken in 64 bits before clamping; negative `pasos` move the value down.
    r.Value = Limitar(r, r.Value + int64_t{pasos} * r.SmallChange);
    return r.Value != anterior;
}

}  // namespace tesk::showcase
