/*
 * Holds the longer rotation maths and the colour parser behind the value types. Rotations are
 * built from AngleAxis, whose results Euler multiplies together and eulerAngles takes apart again.
 * The rotation formulas expect unit quaternions; Slerp normalizes its result to keep to that.
 */
#include "engine/core/Math.h"

#include <cstdlib>
#include <cstring>

namespace engine {

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    auto axis = [](float deg, Vector3 a) { return AngleAxis(deg, a); };
    return axis(ey, Vector3::up()) * axis(ex, Vector3::right()) * axis(ez, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about z gives z and w of about 0.707.
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = bIn;
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so flipping one takes the shorter way
    // round.
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0 = 1 - t, s1 = t;
    // For nearly equal rotations sin(omega) approaches zero, so the plain linear weights are kept
    // instead of dividing by it.
    if (1 - cosom > 1e-6f) {
        float omega = std::acos(cosom), sinom = std::sin(omega);
        s0 = std::sin((1 - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    Quaternion q{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w};
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return m > 0 ? Quaternion{q.x / m, q.y / m, q.z / m, q.w / m} : identity();
}

Quaternion Quaternion::LookRotation2D(const Vector2& dir) {
    return AngleAxis(std::atan2(dir.y, dir.x) * Mathf::Rad2Deg, Vector3::forward());
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * Mathf::Rad2Deg;
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): y * x * z order.
    float sinx = 2 * (w * x - y * z);
    sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
    float ex = std::asin(sinx);
    float ey, ez;
    if (std::fabs(sinx) < 0.99999f) {
        ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    } else {
        // With x at plus or minus 90 degrees, y and z turn about the same axis, so the whole turn
        // goes into y: Euler(90, 30, 10) reads back as (90, 20, 0).
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        ez = 0;
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // Rounding can leave a tiny negative angle just below 360; it is reported as 0.
        if (d >= 359.9999f) d = 0;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha stays 255 for the six-digit form: "#FF8000" gives about (1, 0.502, 0, 1). `out` is
    // written only on success.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        char buf[3] = {text[1 + 2 * i], text[2 + 2 * i], 0};
        char* end = nullptr;
        long part = std::strtol(buf, &end, 16);
        if (end != buf + 2) return false;
        v[i] = static_cast<unsigned>(part);
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

}  // namespace engine
