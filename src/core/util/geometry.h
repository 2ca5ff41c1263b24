// Distances, angles and turns. Angles in degrees turn counter-clockwise.
#pragma once

#include "engine/math/vec2.h"

// The world is flat; only maps that lay it out in the x/z plane need a third axis.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct IntVector {
    int x = 0;
    int y = 0;
};

// Mind the order: both x, then both y.
double distance(float x1, float x2, float y1, float y2);
double distance(Vec2 a, Vec2 b);
// Over x and y.
double distance(const Vec3& a, const Vec3& b);
// Over x and z.
double DistanceV3(const Vec3& a, const Vec3& b);

// The angle of the line from p2 to p1 in the x/y plane, in radians.
double rotate(Vec2 p1, Vec2 p2);
double rotate(const Vec3& p1, const Vec3& p2);

Vec2 RotatePoint(Vec2 pointToRotate, Vec2 centerPoint, double angleInDegrees);
// In the x/y plane, and in the x/z plane.
Vec3 RotateV3(const Vec3& point, const Vec3& center, double angleInDegrees);
Vec3 RotateAroundV3(const Vec3& point, const Vec3& center, double angleInDegrees);
// The point `reach` away from the centre on the way to the target, in the x/y plane.
Vec3 firetowardstarget(const Vec3& center, const Vec3& target, float reach);
