/*
 * One process-wide xoshiro256** generator, its four words filled from a seed by SplitMix64. Every
 * number comes from nextU64(), which also counts the draws, so the same seed and the same calls
 * replay the same sequence.
 */
#include "engine/core/Random.h"

namespace Keldo::Engine {
namespace {
struct State {
    uint64_t s[4]{};
    uint64_t draws = 0;
    bool seeded = false;
};
State& state() {
    static State st;
    if (!st.seeded) {
        // Set before seeding: seed() calls state() again and would otherwise recurse without end.
        st.seeded = true;
        Random::seed(0x6b656c646fULL);
    }
    return st;
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Random::seed(uint64_t seed) {
    State& st = state();
    uint64_t z = seed;
    for (auto& word : st.s) {
        z += 0x9e3779b97f4a7c15ULL;
        uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        word = x ^ (x >> 31);
    }
    st.draws = 0;
}

uint64_t Random::nextU64() {
    State& st = state();
    ++st.draws;
    uint64_t* s = st.s;
    uint64_t result = rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

int Random::range(int lo, int hi) {
    // An empty range returns lo without a draw. Otherwise hi is left out: range(0, 6) gives 0 to
    // 5.
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(nextU64() % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps so that both 0 and 1 can come out.
    uint32_t bits = static_cast<uint32_t>(nextU64() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::range(float lo, float hi) {
    float t = value();
    // lo + (hi - lo) can round to something other than hi, so the top is returned as given.
    if (t >= 1.0f) return hi;
    return lo + (hi - lo) * t;
}

uint64_t Random::drawCount() { return state().draws; }

} // namespace Keldo::Engine
