// The stroker's joins and caps against AGG's math_stroke, vertex for vertex
// and bit for bit: random corners at random widths and approximation
// scales, and corners whose turn lies just either side of the angle step of
// round joins, where the quick test for a join without inner points has to
// hand over to AGG's way.
#include <gtest/gtest.h>

#include <agg_array.h>
#include <agg_math_stroke.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "raster/stroke_maths.h"

using raster::detail::StrokeMaths;

namespace {

using AggStroker = agg::math_stroke<agg::pod_bvector<agg::point_d, 6>>;

struct Collect {
    std::vector<agg::point_d> points;
    void add(double x, double y) { points.emplace_back(x, y); }
};

struct Style {
    double width;
    double approximation;
    agg::line_join_e join;
    agg::line_cap_e cap;
};

template <class Stroker>
void configure(Stroker& s, const Style& style) {
    s.width(style.width);
    s.line_cap(style.cap);
    s.line_join(style.join);
    s.inner_join(agg::inner_round);
    s.miter_limit(4.0);
    s.approximation_scale(style.approximation);
}

bool same_bits(const agg::pod_bvector<agg::point_d, 6>& a, const std::vector<agg::point_d>& b) {
    if (a.size() != b.size()) return false;
    for (unsigned i = 0; i < a.size(); ++i) {
        if (std::memcmp(&a[i], &b[i], sizeof(agg::point_d)) != 0) return false;
    }
    return true;
}

agg::vertex_dist at(double x, double y) { return agg::vertex_dist(x, y); }

// Joins v0 → v1 → v2 and the cap at v0 both ways; true when every vertex
// matches.
bool joins_match(const Style& style, agg::vertex_dist v0, agg::vertex_dist v1, agg::vertex_dist v2) {
    AggStroker theirs;
    StrokeMaths ours;
    configure(theirs, style);
    configure(ours, style);
    v0(v1);  // measures v0 → v1 into v0.dist
    v1(v2);
    agg::pod_bvector<agg::point_d, 6> expected;
    Collect got;
    theirs.calc_join(expected, v0, v1, v2, v0.dist, v1.dist);
    ours.calc_join(got, v0, v1, v2, v0.dist, v1.dist);
    if (!same_bits(expected, got.points)) return false;
    // And the way back, which turns the other way.
    got.points.clear();
    theirs.calc_join(expected, v2, v1, v0, v1.dist, v0.dist);
    ours.calc_join(got, v2, v1, v0, v1.dist, v0.dist);
    if (!same_bits(expected, got.points)) return false;
    got.points.clear();
    theirs.calc_cap(expected, v0, v1, v0.dist);
    ours.calc_cap(got, v0, v1, v0.dist);
    return same_bits(expected, got.points);
}

}  // namespace

TEST(StrokeMaths, RandomCornersMatchAgg) {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    const auto next = [&](double lo, double hi) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * double(state >> 11) / double(1ull << 53);
    };
    const agg::line_join_e joins[] = {agg::round_join, agg::miter_join_revert, agg::bevel_join};
    const agg::line_cap_e caps[] = {agg::round_cap, agg::butt_cap, agg::square_cap};
    int mismatches = 0;
    for (int i = 0; i < 60000; ++i) {
        const Style style{next(0.01, 40.0), next(0.1, 8.0), joins[i % 3], caps[(i / 3) % 3]};
        if (!joins_match(style, at(next(-50, 50), next(-50, 50)), at(next(-50, 50), next(-50, 50)),
                         at(next(-50, 50), next(-50, 50)))) {
            ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Corners turning by the step itself and a hair either side of it, and by
// almost nothing, at widths from a hairline to a thick line: where n, the
// count of inner points, changes between 0 and 1.
TEST(StrokeMaths, TurnsAtTheRoundJoinStepMatchAgg) {
    const double widths[] = {0.02, 0.3, 1.0, 2.5, 9.0, 60.0};
    const double scales[] = {0.5, 1.0, 3.0};
    const double nudges[] = {-1e-4, -1e-7, -1e-9, -1e-12, 0.0, 1e-12, 1e-9, 1e-7, 1e-4};
    int mismatches = 0, cases = 0;
    for (double width : widths) {
        for (double scale : scales) {
            const double half = width * 0.5;
            const double step = std::acos(half / (half + 0.125 / scale)) * 2;
            for (double nudge : nudges) {
                for (double turn : {step * (1.0 + nudge), step * 2.0 * (1.0 + nudge), 1e-10 + nudge * 1e-3}) {
                    for (double heading = 0.0; heading < 6.3; heading += 0.37) {
                        const double x1 = 10.0 * std::cos(heading), y1 = 10.0 * std::sin(heading);
                        const double x2 = x1 + 7.0 * std::cos(heading + turn);
                        const double y2 = y1 + 7.0 * std::sin(heading + turn);
                        const Style style{width, scale, agg::round_join, agg::round_cap};
                        if (!joins_match(style, at(0.0, 0.0), at(x1, y1), at(x2, y2))) ++mismatches;
                        ++cases;
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << cases;
}
