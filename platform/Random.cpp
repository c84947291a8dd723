/*
 * One Mersenne Twister, made on first use and seeded from std::random_device, serves Rnd, which
 * scales its top 24 bits into [0, 1), and Randomize, which reseeds it.
 */
#include "platform/Random.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace tesk::platform {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

} // namespace

float Rnd() {
    // 24 random bits: every value a float can hold exactly, below 1.
    return float(Generator()() >> 8) * (1.0f / 16777216.0f);
}

void Randomize() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937& generator = Generator();
    // The clock count is split into its low and high 32 bits, and two draws of the old state are
    // added to them.
    std::seed_seq seed{std::uint32_t(now), std::uint32_t(std::uint64_t(now) >> 32), std::uint32_t(generator()),
                       std::uint32_t(generator())};
    generator.seed(seed);
}

} // namespace tesk::platform
