#pragma once

#include <algorithm>

namespace kerno {

/// A position or a size in pixels. Scaling truncates toward zero.
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point& operator+=(Point other) { return *this = {x + other.x, y + other.y}; }
    constexpr Point& operator-=(Point other) { return *this = {x - other.x, y - other.y}; }
    constexpr Point& operator*=(double factor) {
        return *this = {static_cast<int>(x * factor), static_cast<int>(y * factor)};
    }

    constexpr Point divide(double divisor) const { return *this * (1.0 / divisor); }

    friend constexpr Point operator+(Point a, Point b) { return a += b; }
    friend constexpr Point operator-(Point a, Point b) { return a -= b; }
    friend constexpr Point operator*(Point point, double factor) { return point *= factor; }
    friend constexpr bool operator==(Point, Point) = default;
};

constexpr Point point_min(Point a, Point b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Point point_max(Point a, Point b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

}  // namespace kerno
