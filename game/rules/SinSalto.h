#pragma once

// Choices the rules make over where tokens stand, which is as good as random:
// worked out with masks, so the compiler cannot turn them into jumps that the
// processor would guess wrong half the time.

namespace tesk {

// `si` when `condicion` holds, else `no`.
constexpr int ElegirSinSalto(bool condicion, int si, int no) {
    const int mascara = -static_cast<int>(condicion);
    return (si & mascara) | (no & ~mascara);
}

} // namespace tesk
