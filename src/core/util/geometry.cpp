/*
 * Reduces the work on three axes to two: `xy` or `xz` picks a plane, the Vec2 version calculates,
 * and the axis left out is ignored or carried over unchanged.
 */
#include "core/util/geometry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

Vec2 xy(const Vec3& point) {
    return {point.x, point.y};
}

Vec2 xz(const Vec3& point) {
    return {point.x, point.z};
}

} // namespace

double distance(float x1, float x2, float y1, float y2) {
    const double across = x2 - x1;
    const double up = y2 - y1;
    return std::sqrt(up * up + across * across);
}

double distance(Vec2 a, Vec2 b) {
    return distance(a.x, b.x, a.y, b.y);
}

double distance(const Vec3& a, const Vec3& b) {
    return distance(xy(a), xy(b));
}

double DistanceV3(const Vec3& a, const Vec3& b) {
    return distance(xz(a), xz(b));
}

double rotate(Vec2 p1, Vec2 p2) {
    // Two equal points give 0, not an error.
    return std::atan2(p1.y - p2.y, p1.x - p2.x);
}

double rotate(const Vec3& p1, const Vec3& p2) {
    return rotate(xy(p1), xy(p2));
}

Vec2 RotatePoint(Vec2 pointToRotate, Vec2 centerPoint, double angleInDegrees) {
    const double cosine = std::cos(angleInDegrees * radiansPerDegree);
    const double sine = std::sin(angleInDegrees * radiansPerDegree);
    // The turn is about the origin, so the centre is taken off first and added back after.
    const Vec2 arm = pointToRotate - centerPoint;
    return {static_cast<float>(cosine * arm.x - sine * arm.y + centerPoint.x),
            static_cast<float>(sine * arm.x + cosine * arm.y + centerPoint.y)};
}

Vec3 RotateV3(const Vec3& point, const Vec3& center, double angleInDegrees) {
    const Vec2 turned = RotatePoint(xy(point), xy(center), angleInDegrees);
    return {turned.x, turned.y, point.z};
}

Vec3 RotateAroundV3(const Vec3& point, const Vec3& center, double angleInDegrees) {
    const Vec2 turned = RotatePoint(xz(point), xz(center), angleInDegrees);
    // The second coordinate of the turned point is z here.
    return {turned.x, point.y, turned.y};
}

Vec3 firetowardstarget(const Vec3& center, const Vec3& target, float reach) {
    // Starts `reach` to the right of the centre and turns that point towards the target. With the
    // centre at (0, 0), the target at (0, 5) and a reach of 2, (2, 0) turns by 90 degrees to (0,
    // 2).
    return RotateV3({center.x + reach, center.y, center.z}, center, rotate(target, center) / radiansPerDegree);
}
