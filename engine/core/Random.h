#pragma once
// The shared random generator: unseeded by default, seeded by the runner's --seed for repeatable runs.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    static void Seed(uint64_t seed);
    /// Seeds from the system's entropy (the default).
    static void SeedRandomly();
    /// A float in [min, max].
    static float Range(float min, float max);
    /// An int in [min, max) (max excluded), or min when max <= min.
    static int Range(int min, int max);
    /// A float in [0, 1].
    static float Value();
    static std::mt19937_64& Generator();
};

}  // namespace Engine
