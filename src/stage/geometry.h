/*
 * The plane geometry that layout, drawing and touch share: points, upright rectangles and
 * transforms that scale evenly, rotate and shift. Rectangles may come out with a negative size,
 * which counts as empty, and the operations on them rely on that. Transforms chain from a clip to
 * its parent by multiplication, and the inverse leads a point back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pellix {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point from, Point to) { return {from.x, from.y, to.x - from.x, to.y - from.y}; }

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    // Without the test for emptiness, two negative sides would multiply to a positive area.
    double area() const { return empty() ? 0 : width * height; }
    Point corner() const { return {left, top}; }
    Point centre() const { return {left + width / 2, top + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border of two neighbours lies in just one of them.
    bool contains(Point p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !(*this & other).empty(); }

    Rect moved(Point by) const { return {left + by.x, top + by.y, width, height}; }
    Rect scaled(double by) const { return {left * by, top * by, width * by, height * by}; }
    Rect grown(double dx, double dy) const { return {left - dx, top - dy, width + 2 * dx, height + 2 * dy}; }

    /// The part that both cover.
    Rect operator&(const Rect& other) const {
        // Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 give a left of 20
        // and a width of -10, which is empty. Those that merely share an edge give 0, so they do
        // not overlap either.
        return between({std::max(left, other.left), std::max(top, other.top)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    /// The smallest rectangle around both.
    Rect operator|(const Rect& other) const {
        // An empty side is ignored, position and all, so a union can start from a default Rect
        // without being stretched to the origin.
        if (empty() || other.empty()) {
            return empty() ? other : *this;
        }
        return between({std::min(left, other.left), std::min(top, other.top)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

/// Scale, rotation and a shift: (x, y) goes to (a x - b y, b x + a y) + shift.
struct Transform {
    double a = 1;
    double b = 0;
    Point shift;

    static Transform of(Point position, double scale, double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return {scale * std::cos(radians), scale * std::sin(radians), position};
    }

    Point operator()(Point p) const { return Point{a * p.x - b * p.y, b * p.x + a * p.y} + shift; }

    /// The upright box around the transformed rectangle.
    Rect operator()(const Rect& r) const {
        if (r.empty()) {
            return {};
        }
        // A quarter turn has a near 0 and b near 1, so a box of 100 by 20 becomes one of about 20
        // by 100 around the transformed centre.
        const double width = std::abs(a) * r.width + std::abs(b) * r.height;
        const double height = std::abs(b) * r.width + std::abs(a) * r.height;
        const Point centre = (*this)(r.centre());
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a - b * inner.b, b * inner.a + a * inner.b, (*this)(inner.shift)};
    }

    Transform inverse() const {
        // The scale must not be 0, as this square of it is the divisor. At scale 2 with a shift of
        // (10, 0), the inverse has scale 0.5 and a shift of (-5, 0).
        const double square = a * a + b * b;
        const Transform turn{a / square, -b / square, {}};
        return {turn.a, turn.b, Point{} - turn(shift)};
    }

    bool operator==(const Transform&) const = default;
};

inline constexpr Rect stageRect{0, 0, 1400, 700};

}  // namespace pellix
