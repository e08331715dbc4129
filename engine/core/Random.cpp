/*
 * Draws from one shared generator, so each draw moves the sequence for later callers; a repeatable
 * run needs the same seed and the same order of calls.
 */
#include "engine/core/Random.h"

namespace Engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }
void Random::SeedRandomly() { Generator().seed(std::random_device{}()); }

float Random::Range(float min, float max) {
    // An empty or reversed range returns min without moving the sequence.
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, so Range(0, 3) draws from 0 to 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

}  // namespace Engine
