/*
 * Small value types for points, rotations, colours and rectangles, with the scalar helpers they
 * lean on. They hold plain floats or bytes and own nothing, so they are copied freely, and most
 * operations are constexpr and return a new value. Quat is the one with a rule to keep: its
 * rotations hold for unit length, which euler() and slerp() give and nothing here checks. Equality
 * throughout compares members exactly; Mathf::approximately() is there for computed scalars.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace Keldo::Engine {

// Two floats, zero by default. The operators work per component, and * takes a number; scale() is
// the component-wise product of two vectors.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: dividing by 0 gives infinities or NaN, not an error.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Spares the square root; enough for comparing distances, as long as the limit is squared too.
    constexpr float sqrLength() const { return x * x + y * y; }
    // Vectors no longer than 1e-6 give zero rather than a division by almost nothing, so the
    // result has length 1 or 0.
    Vec2 normalized() const { float l = length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is not clamped, unlike in Mathf::lerp(): t = 1.5 from 0 to 10 gives 15.
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vec2 can be passed where a Vec3 is wanted and lands at z = 0.
    // xy() goes the other way and drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const { float l = length(); return l > 1e-6f ? Vec3{x / l, y / l, z / l} : Vec3{}; }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: x cross y is +z, y cross x is -z, and parallel vectors give zero.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Four plain components; w gets no special treatment in the arithmetic.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4 operator+(Vec4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vec4 operator-(Vec4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vec4& operator+=(Vec4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr bool operator==(const Vec4&) const = default;
};
constexpr Vec4 operator*(float s, Vec4 v) { return v * s; }

// Rotation; the 2D game mostly turns about z, kept as a full quaternion for the transforms.
struct Quat {
    // The default is the identity, no turn; a Quat of four zeros is not a rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat fromZ(float deg) { return euler(0, 0, deg); }
    Vec3 eulerAngles() const; // degrees, each in [0, 360)
    // eulerAngles().z, to the bit, without the other two angles (the drawing passes ask it).
    float zAngle() const { return x == 0 && y == 0 && z == 0 ? 0.f : turnedZAngle(); }
    // The right-hand rotation applies first: (a * b).rotate(v) equals a.rotate(b.rotate(v)) up to
    // rounding. Swapping the operands changes the result unless both turn about the same axis.
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // A zero vector part means no turn, so v returns untouched, without rounding. The test is
    // exact: a very small turn still takes the full path.
    Vec3 rotate(Vec3 v) const { return x == 0 && y == 0 && z == 0 ? v : rotateTurned(v.x, v.y, v.z); } // no turn: most of the UI
    // rotate() of the point (vx, vy, vz), for callers holding it in registers: a Vec3 passed by
    // value arrives in two halves that the vector code reads back across (a store-forward stall).
    Vec3 rotate(float vx, float vy, float vz) const {
        return x == 0 && y == 0 && z == 0 ? Vec3{vx, vy, vz} : rotateTurned(vx, vy, vz);
    }
    // Negating the vector part inverts a unit quaternion only; for another length the result would
    // also need dividing by the squared length.
    Quat inverse() const { return {-x, -y, -z, w}; }
    static Quat slerp(Quat a, Quat b, float t);

private:
    float turnedZAngle() const;
    // v + 2w (u x v) + u x (2 (u x v)), u the vector part, written out in the same operations.
    Vec3 rotateTurned(float vx, float vy, float vz) const {
        // t is twice the cross product of the vector part and v. A quarter turn about z has z = w
        // = 0.7071: for (1, 0, 0), ty is 1.414, so x is 1 - 1 = 0 and y is 1.
        const float tx = (y * vz - z * vy) * 2.f, ty = (z * vx - x * vz) * 2.f, tz = (x * vy - y * vx) * 2.f;
        return {vx + tx * w + (y * tz - z * ty), vy + ty * w + (z * tx - x * tz), vz + tz * w + (x * ty - y * tx)};
    }
};

// Float channels, opaque white by default, so multiplying by a default Color changes nothing.
// Channels are not clamped and may leave 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // A tint: each channel is multiplied, alpha included, so two half-transparent colours give
    // alpha 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is blended like the other channels, and t outside 0 to 1 extrapolates.
    static constexpr Color lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255, not 256, makes a full byte exactly 1.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Black with alpha 0, so a lerp from here to a colour darkens the in-between steps as well as
    // fading them.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // h, s, v in [0, 1].
    static Color hsv(float h, float s, float v, float a = 1);
    // Alpha is left out; a caller going through hsv() and back must pass it on itself.
    void toHsv(float& h, float& s, float& v) const;
};

// A colour of four byte channels, as stored in pictures.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

// An axis-aligned box kept as corner and size. Width and height are expected not to be negative:
// with a negative size contains() is false for every point.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0; // x, y: the minimum corner
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    // Edges count as inside, so a point on the border shared by two neighbours is in both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool overlaps(const Rect& o) const {
        // Strict, unlike contains(): boxes that merely touch, such as x 0 to 10 and x 10 to 20, do
        // not overlap.
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    // lo must be the smaller corner on both axes; the two are not sorted here.
    static constexpr Rect minMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

namespace Mathf {
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.f;
constexpr float Rad2Deg = 180.f / PI;
// lo is tested first and so wins if the bounds are swapped; NaN fails both tests and passes
// through.
constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.f, 1.f); }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b: 15 in 10 to 20 gives 0.5. a may be the larger one, and equal ends
// give 0 instead of dividing by zero.
constexpr float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.f; }
float moveTowards(float current, float target, float maxDelta);
bool approximately(float a, float b);
} // namespace Mathf

} // namespace Keldo::Engine
