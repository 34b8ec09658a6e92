/*
 * Builds each form's closed outline as a raster::Path in design units, with y growing downward,
 * and rebuilds it on every call. Forms are made from point-list polygons, cubic or quadratic
 * curves, circles or a stroked ring. Long forms are laid out along +x and rotated by turned, and
 * forms with several pieces append each piece as its own subpath. crescent_path cuts a bite circle
 * out of a disc by sampling both circles.
 */
#include "motion/fx/fx_forms.h"

#include <algorithm>
#include <cmath>

#include "motion/paths.h"
#include "raster/stroke.h"

namespace fx {
namespace {

using morlo::pi;
using morlo::two_pi;

using Points = std::vector<raster::Point>;

// Laid out along +x, the long forms are turned 45° clockwise about the tip.
Points turned(Points points) {
    for (auto& p : points) {
        const float x = p.x;
        const float y = p.y;
        // 0.70710677 is both cos 45° and sin 45°. The point (1, 0) becomes (0.707, 0.707), so a
        // form drawn along +x ends up pointing down-right on screen, while the tip at (0, 0) stays
        // fixed.
        p = {0.70710677f * (x - y), 0.70710677f * (x + y)};
    }
    return points;
}

raster::Path polygon(const Points& points) { return motion::polygon_path(points); }

void push_polygon(raster::Path& path, const Points& points) { path.push_path(motion::polygon_path(points)); }

raster::Path hand() {
    Points p;
    p.push_back({-0.075f, 0.5f});
    // Because y grows downward, an arc from π to 2π runs over the top of its circle. This one
    // starts at (−0.075, 0.075), passes the hotspot (0, 0) and ends at (0.075, 0.075). The three
    // arcs after it round three lower columns.
    arc_points(p, 0.0f, 0.075f, 0.075f, pi, two_pi, 10);
    p.push_back({0.075f, 0.36f});
    arc_points(p, 0.1325f, 0.36f, 0.0575f, pi, two_pi, 8);
    p.push_back({0.19f, 0.39f});
    arc_points(p, 0.2475f, 0.39f, 0.0575f, pi, two_pi, 8);
    p.push_back({0.305f, 0.43f});
    arc_points(p, 0.3625f, 0.43f, 0.0575f, pi, two_pi, 8);
    p.push_back({0.42f, 0.74f});
    arc_points(p, 0.32f, 0.74f, 0.1f, 0.0f, pi / 2.0f, 6);
    p.push_back({0.06f, 0.86f});
    arc_points(p, 0.04f, 0.76f, 0.1f, pi / 2.0f, pi, 6);
    p.push_back({-0.2f, 0.6f});
    arc_points(p, -0.165f, 0.565f, 0.05f, 2.3561945f, 5.4977875f, 8);
    p.push_back({-0.075f, 0.6f});
    return polygon(p);
}

raster::Path blade() {
    raster::Path path;
    // The first piece runs from the tip to 0.864 and widens to half-width 0.09 by x = 0.168. Next
    // comes a crosspiece of half-width 0.24 up to 0.948, then a narrower piece to 1.224. Last is a
    // ten-sided disc centred at 1.272, whose left edge at 1.206 overlaps the narrower piece.
    push_polygon(path, turned({{0, 0}, {0.168f, -0.09f}, {0.864f, -0.09f}, {0.864f, 0.09f}, {0.168f, 0.09f}}));
    push_polygon(path, turned({{0.864f, -0.24f}, {0.948f, -0.24f}, {0.948f, 0.24f}, {0.864f, 0.24f}}));
    push_polygon(path, turned({{0.948f, -0.048f}, {1.224f, -0.048f}, {1.224f, 0.048f}, {0.948f, 0.048f}}));
    Points pommel;
    for (int k = 0; k < 10; ++k) {
        const float a = float(k) * 36.0f * (pi / 180.0f);
        pommel.push_back({1.272f + 0.066f * std::cos(a), 0.066f * std::sin(a)});
    }
    push_polygon(path, turned(pommel));
    return path;
}

raster::Path kunai() {
    return polygon(turned({{0, 0},
                           {0.418f, -0.132f},
                           {0.55f, -0.0385f},
                           {0.924f, -0.0385f},
                           {0.968f, -0.088f},
                           {1.078f, 0},
                           {0.968f, 0.088f},
                           {0.924f, 0.0385f},
                           {0.55f, 0.0385f},
                           {0.418f, 0.132f}}));
}

raster::Path fang() {
    raster::Path path;
    path.move_to(0, 0);
    path.cubic_to(0.34f, 0.16f, 0.6f, 0.5f, 0.56f, 0.98f);
    path.line_to(0.24f, 0.9f);
    path.cubic_to(0.3f, 0.58f, 0.2f, 0.28f, 0, 0);
    path.close();
    return path;
}

raster::Path wand() {
    raster::Path path = motion::star_path(0.17f, 0.075f, 0.4712389f, 5);
    push_polygon(path, turned({{0.09f, -0.03f}, {0.9f, -0.03f}, {0.9f, 0.03f}, {0.09f, 0.03f}}));
    return path;
}

raster::Path leaf() {
    raster::Path path;
    path.move_to(0, 0);
    // The second curve mirrors the first across y = x, since each control point has its
    // coordinates swapped. The leaf is therefore symmetric about the diagonal from (0, 0) to (0.7,
    // 0.7).
    path.cubic_to(0.5f, 0.02f, 0.76f, 0.3f, 0.7f, 0.7f);
    path.cubic_to(0.3f, 0.76f, 0.02f, 0.5f, 0, 0);
    path.close();
    return path;
}

raster::Path crosshair() {
    raster::Path path;
    raster::Path circle;
    (void)circle.push_circle(0, 0, 0.34f);
    raster::Stroke stroke;
    stroke.width = 0.07f;
    stroke.miter_limit = 4.0f;
    stroke.cap = raster::LineCap::Butt;
    stroke.join = raster::LineJoin::Miter;
    // If stroking fails, the ring is left out, but the ticks and the centre dot are still added.
    if (auto ring = raster::stroke_to_path(circle, stroke, 1.0f)) path.push_path(*ring);
    push_polygon(path, {{-0.03f, -0.56f}, {0.03f, -0.56f}, {0.03f, -0.375f}, {-0.03f, -0.375f}});
    push_polygon(path, {{-0.03f, 0.375f}, {0.03f, 0.375f}, {0.03f, 0.56f}, {-0.03f, 0.56f}});
    push_polygon(path, {{-0.56f, -0.03f}, {-0.375f, -0.03f}, {-0.375f, 0.03f}, {-0.56f, 0.03f}});
    push_polygon(path, {{0.375f, -0.03f}, {0.56f, -0.03f}, {0.56f, 0.03f}, {0.375f, 0.03f}});
    (void)path.push_circle(0, 0, 0.05f);
    return path;
}

raster::Path ghost() {
    Points head;
    arc_points(head, 0, 0, 0.3f, pi, two_pi, 16);
    raster::Path path;
    path.move_to(-0.3f, 0.42f);
    for (const auto& p : head) path.line_to(p.x, p.y);
    path.line_to(0.3f, 0.42f);
    path.quad_to(0.2f, 0.56f, 0.1f, 0.42f);
    path.quad_to(0.0f, 0.56f, -0.1f, 0.42f);
    path.quad_to(-0.2f, 0.56f, -0.3f, 0.42f);
    path.close();
    return path;
}

raster::Path cat() {
    Points p;
    for (int i = 0; i < 72; ++i) {
        const float a = (float(i) / 72.0f) * two_pi;
        const float d = a * 57.29578f;
        // The ellipse is sampled at 5° steps, with d the angle in degrees. With y down, the gaps
        // from 200° to 235° and from 305° to 340° lie on the head's upper left and upper right.
        if (d < 200.0f || (d >= 235.0f && d < 305.0f) || d >= 340.0f) {
            p.push_back({0.32f * std::cos(a), 0.05f + 0.29f * std::sin(a)});
        } else if (d < 205.0f) {
            // A sample in [200°, 205°) is replaced by the left ear's tip, which is joined by
            // straight edges to the rim points on either side.
            p.push_back({-0.27f, -0.33f});
        } else if (d >= 305.0f && d < 310.0f) {
            p.push_back({0.27f, -0.33f});
        }
        // 205° … 235° and 310° … 340°: the ears' outer flanks replace the head's rim.
    }
    return polygon(p);
}

raster::Path paw() {
    raster::Path path;
    (void)path.push_oval(-0.22f, -0.06f, 0.44f, 0.36f);
    const struct { float x, y, r; } toes[] = {
        {-0.27f, -0.14f, 0.085f}, {-0.1f, -0.29f, 0.09f}, {0.1f, -0.29f, 0.09f}, {0.27f, -0.14f, 0.085f}};
    for (const auto& toe : toes) (void)path.push_circle(toe.x, toe.y, std::max(toe.r, 0.001f));
    return path;
}

}  // namespace

void arc_points(std::vector<raster::Point>& points, float cx, float cy, float r, float a0, float a1,
                std::uint32_t n) {
    for (std::uint32_t i = 0; i <= n; ++i) {
        // Both ends are included. With a0 = π, a1 = 2π and n = 8, point 0 is at π, point 4 at 3π/2
        // and point 8 at 2π.
        const float a = a0 + (a1 - a0) * float(i) / float(n);
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

raster::Path crescent_path(float size) {
    const float s = size;
    const float bx = 0.42f * s;
    const float by = -0.3f * s;
    const float bite = 0.8f * s;
    // cut points opposite the bite centre, to the middle of the crescent's thick part. For size
    // 0.4 the bite centre is (0.168, −0.12), atan2 gives about −0.62 rad, and cut is about 2.52
    // rad, towards the lower left.
    const float cut = std::atan2(by, bx) + pi;
    struct Keyed {
        float key;
        raster::Point p;
    };
    std::vector<Keyed> rim;
    std::vector<Keyed> bites;
    const auto key_of = [&](float theta) {
        // key_of measures theta from cut, wrapped into [−π, π). The wrap seam then faces the bite
        // centre, where both kept arcs have their gap, so sorting by key keeps each arc in one
        // piece.
        float v = std::fmod(theta - cut + pi, two_pi);
        if (v < 0.0f) v += two_pi;
        return v - pi;
    };
    for (int i = 0; i < 96; ++i) {
        const float theta = (float(i) / 96.0f) * two_pi;
        const float c = std::cos(theta);
        const float sn = std::sin(theta);
        const raster::Point outer{s * c, s * sn};
        if (std::hypot(outer.x - bx, outer.y - by) > bite) rim.push_back({key_of(theta), outer});
        const raster::Point inner{bx + bite * c, by + bite * sn};
        if (std::hypot(inner.x, inner.y) < s) bites.push_back({key_of(theta), inner});
    }
    std::stable_sort(rim.begin(), rim.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    // The rim is sorted by rising key and the bite arc by falling key. The outline therefore goes
    // out along the outer edge and returns along the inner edge without crossing itself.
    std::stable_sort(bites.begin(), bites.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    Points points;
    for (const auto& k : rim) points.push_back(k.p);
    for (const auto& k : bites) points.push_back(k.p);
    return polygon(points);
}

raster::Path form_path(config::FxForm form) {
    using F = config::FxForm;
    switch (form) {
    case F::Arrow:
        return polygon({{0, 0}, {0, 0.84f}, {0.2f, 0.665f}, {0.335f, 1}, {0.47f, 0.945f}, {0.335f, 0.62f}, {0.6f, 0.62f}});
    case F::Wedge: return polygon({{0, 0}, {0, 0.8f}, {0.23f, 0.62f}, {0.58f, 0.58f}});
    case F::Dart: return polygon({{0, 0}, {0.8f, 0.42f}, {0.38f, 0.5f}, {0.24f, 0.92f}});
    case F::Hand: return hand();
    case F::Blade: return blade();
    case F::Kunai: return kunai();
    case F::Fang: return fang();
    case F::Wand: return wand();
    case F::Crystal:
        return polygon(turned({{0, 0}, {0.22f, -0.13f}, {0.82f, -0.13f}, {0.95f, 0}, {0.82f, 0.13f}, {0.22f, 0.13f}}));
    case F::Leaf: return leaf();
    case F::Crosshair: return crosshair();
    case F::Orb: {
        raster::Path path;
        (void)path.push_circle(0, 0, 0.36f);
        return path;
    }
    case F::Star: return motion::star_path(0.44f, 0.2f, 0.0f, 5);
    case F::Heart: return motion::heart_path(0.42f);
    case F::Moon: return crescent_path(0.4f);
    case F::Ghost: return ghost();
    case F::Cat: return cat();
    case F::Paw: return paw();
    }
    // This line is reached only for a value outside the listed forms, which gets the Arrow
    // outline.
    return polygon({{0, 0}, {0, 0.84f}, {0.2f, 0.665f}, {0.335f, 1}, {0.47f, 0.945f}, {0.335f, 0.62f}, {0.6f, 0.62f}});
}

}  // namespace fx
