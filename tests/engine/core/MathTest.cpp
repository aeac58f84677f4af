#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace Keldo::Engine {
namespace {

uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

// The turns the transforms meet: about z only (the game), about every axis, upright, through
// the poles of the x turn (where the Euler angles fold), and unnormalised ones.
std::vector<Quat> turns() {
    std::mt19937 random(3);
    auto value = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<Quat> out{Quat{}, Quat::fromZ(90), Quat::fromZ(180), Quat::fromZ(-0.f), Quat{0, 0, -0.f, -1},
                          Quat::euler(90, 0, 30), Quat::euler(-90, 20, 0), Quat::euler(89.99f, 10, 10)};
    for (int i = 0; i < 300; ++i) out.push_back(Quat::fromZ(value(-720, 720)));
    for (int i = 0; i < 300; ++i) out.push_back(Quat::euler(value(-180, 180), value(-180, 180), value(-180, 180)));
    for (int i = 0; i < 100; ++i) out.push_back(Quat::euler(value(89, 91), value(-180, 180), value(-180, 180)));
    for (int i = 0; i < 100; ++i) out.push_back({value(-2, 2), value(-2, 2), value(-2, 2), value(-2, 2)});
    return out;
}

// The short forms the drawing passes use give what the general ones give, to the bit: a turned
// sprite lands on the same pixel and a seeded fight plays the same frames.
TEST(CoreMath, ShortFormsGiveTheGeneralResultsToTheBit) {
    std::mt19937 random(9);
    auto value = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (const Quat& q : turns()) {
        EXPECT_EQ(bits(q.zAngle()), bits(q.eulerAngles().z)) << q.x << " " << q.y << " " << q.z << " " << q.w;
        for (int i = 0; i < 4; ++i) {
            const Vec3 v{value(-500, 500), value(-500, 500), i == 0 ? 0.f : value(-5, 5)};
            // The rotation as vectors: v + 2w (u x v) + u x 2 (u x v).
            const Vec3 u{q.x, q.y, q.z}, t = Vec3::cross(u, v) * 2.f;
            const Vec3 general = u == Vec3{} ? v : v + t * q.w + Vec3::cross(u, t);
            for (const Vec3& r : {q.rotate(v), q.rotate(v.x, v.y, v.z)}) {
                EXPECT_EQ(bits(r.x), bits(general.x));
                EXPECT_EQ(bits(r.y), bits(general.y));
                EXPECT_EQ(bits(r.z), bits(general.z));
            }
        }
    }
}

} // namespace
} // namespace Keldo::Engine
