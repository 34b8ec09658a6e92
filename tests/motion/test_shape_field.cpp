/*
 * Checks the squared Euclidean distance transform against a look at every cell, its radius-bounded
 * form against the full one, and the one-dimensional pass on a row worked by hand. Then checks
 * shape_field on a canvas used only for its size, origin and scale: coverage must equal the alpha
 * a fill of the same path leaves, inside and outside distances come in design units, edge points
 * are inside pixels beside an outside pixel in the row or column, and half coverage separates
 * inside from outside. cover_bytes must agree with coverage byte for byte, and empty, full and
 * zero-sized cases close the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "fixtures.h"
#include "motion/color.h"
#include "motion/distance_transform.h"
#include "motion/draw.h"
#include "motion/paths.h"
#include "motion/shape_field.h"

using namespace motion;
using namespace motion_test;

namespace {

// Squared distance to the nearest set cell by looking at every cell.
std::vector<float> brute_force(const std::vector<std::uint8_t>& cells, int w, int h) {
    // 1e20 marks a cell with no set cell anywhere, the same far value the transform itself gives,
    // as the empty-grid test below expects.
    std::vector<float> out(cells.size(), 1e20f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int v = 0; v < h; ++v) {
                for (int u = 0; u < w; ++u) {
                    if (!cells[std::size_t(v * w + u)]) continue;
                    // Coordinates are small integers, so the squared distance is exact in float
                    // and the tests can compare with ASSERT_EQ rather than a tolerance; the four
                    // nested loops cost (w·h)², which these grids of at most 20 × 20 keep small.
                    const float d = float((x - u) * (x - u) + (y - v) * (y - v));
                    out[std::size_t(y * w + x)] = std::min(out[std::size_t(y * w + x)], d);
                }
            }
        }
    }
    return out;
}

bool has_point(const std::vector<raster::Point>& points, raster::Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

}  // namespace

TEST(DistanceTransform, MatchesBruteForceOnRandomGrids) {
    std::mt19937 rng(11);
    const struct {
        int w, h;
        double density;
    } cases[] = {{1, 1, 0.5}, {1, 9, 0.3}, {9, 1, 0.3}, {7, 5, 0.1}, {12, 12, 0.02}, {16, 9, 0.5}, {13, 17, 0.9},
                 {20, 20, 0.05}};
    for (const auto& t : cases) {
        // Eight random grids per size, covering single cells, single rows and columns, and
        // densities from nearly empty to nearly full.
        for (int round = 0; round < 8; ++round) {
            std::bernoulli_distribution set(t.density);
            std::vector<std::uint8_t> cells(std::size_t(t.w * t.h));
            for (auto& c : cells) c = set(rng) ? 1 : 0;
            // Forcing one set cell means every grid has finite distances, so the exact comparison
            // tests real values and never only the far marker.
            cells[std::size_t(rng() % cells.size())] = 1;  // at least one set cell
            const std::vector<float> got = distance_transform(cells, std::uint32_t(t.w), std::uint32_t(t.h));
            const std::vector<float> want = brute_force(cells, t.w, t.h);
            ASSERT_EQ(got, want) << t.w << "x" << t.h << " round " << round;
        }
    }
}

TEST(DistanceTransform, WithoutSetCellsEverythingIsFar) {
    const std::vector<std::uint8_t> none(6 * 4, 0);
    // The tolerance of 1e15 allows for the far value being stored as float, where 1e20 is not
    // exact.
    for (float d : distance_transform(none, 6, 4)) EXPECT_NEAR(d, 1e20f, 1e15f);
    EXPECT_TRUE(distance_transform(none, 0, 4).empty());
    // 7 × 4 asks for 28 cells while 24 are given, and the transform answers with an empty result
    // instead of reading past the end.
    EXPECT_TRUE(distance_transform(none, 7, 4).empty());  // fewer cells than the grid
}

// Near a set cell the cut-off transform is the full one to the bit; farther
// out it only tells that the cell lies beyond the radius. Grids without a
// set cell, radii of 0 and radii past the grid included.
TEST(DistanceTransform, CutOffAtARadiusIsExactWithinIt) {
    // Unlike the full-transform test, no set cell is forced here, so grids with none at all are
    // among the cases.
    std::mt19937 rng(23);
    const struct {
        int w, h;
        double density;
    } cases[] = {{1, 1, 0.5}, {1, 9, 0.2}, {9, 1, 0.2}, {11, 7, 0.05}, {24, 17, 0.01}, {16, 16, 0.3}, {30, 41, 0.02}};
    for (const auto& t : cases) {
        for (int round = 0; round < 6; ++round) {
            std::bernoulli_distribution set(t.density);
            std::vector<std::uint8_t> cells(std::size_t(t.w * t.h));
            for (auto& c : cells) c = set(rng) ? 1 : 0;
            const std::vector<float> full = distance_transform(cells, std::uint32_t(t.w), std::uint32_t(t.h));
            // Radius 0 keeps only the set cells themselves exact; radius 100 lies past every grid,
            // so there the whole result must equal the full transform.
            for (std::uint32_t radius : {0u, 1u, 3u, 6u, 100u}) {
                const std::vector<float> near = distance_transform_near(cells, std::uint32_t(t.w), std::uint32_t(t.h), radius);
                ASSERT_EQ(near.size(), full.size());
                // Squared in integers before converting, so 100 gives exactly 10000.
                const float r2 = float(radius * radius);
                for (std::size_t i = 0; i < full.size(); ++i) {
                    // Within the radius the value must match to the bit; beyond it the only
                    // promise is that it exceeds r², so callers can tell "far" but not how far.
                    if (full[i] <= r2) {
                        ASSERT_EQ(near[i], full[i]) << t.w << "x" << t.h << " r " << radius << " cell " << i;
                    } else {
                        ASSERT_GT(near[i], r2) << t.w << "x" << t.h << " r " << radius << " cell " << i;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(distance_transform_near({}, 0, 4, 2).empty());
    // Five cells for a 3 × 2 grid is a size mismatch, answered with an empty result.
    EXPECT_TRUE(distance_transform_near(std::vector<std::uint8_t>(5, 1), 3, 2, 2).empty());
}

TEST(DistanceTransform, OneDimensionalEnvelope) {
    const std::vector<double> f = {1e20, 0, 1e20, 1e20, 4, 1e20};
    // Each output is the minimum over j of f[j] + (i − j)²; for example i = 3 gets 0 + 2² = 4 from
    // j = 1, beating 4 + 1² = 5 from j = 4, while i = 5 gets 4 + 1 = 5 from j = 4.
    EXPECT_EQ(distance_transform_1d(f), (std::vector<double>{1, 0, 1, 4, 4, 5}));
    EXPECT_TRUE(distance_transform_1d({}).empty());
}

TEST(ShapeField, CoverageIsTheFilledAlpha) {
    Canvas c = canvas(30, 26, {0.6f, 0.6f}, 24.0f);
    const raster::Path heart = heart_path(0.5f);
    // shape_field reads only the canvas geometry, so filling the same path afterwards gives the
    // alpha its coverage must match exactly.
    const ShapeField field = shape_field(c, heart);
    EXPECT_TRUE(blank(c));  // the canvas lends its geometry only
    fill_path(c, heart, rgba(255, 255, 255));
    ASSERT_EQ(field.coverage.size(), 30u * 26u);
    for (std::size_t i = 0; i < field.coverage.size(); ++i) {
        ASSERT_EQ(field.coverage[i], float(c.pixmap.data()[4 * i + 3]) / 255.0f) << i;
    }
    EXPECT_EQ(field.width, 30u);
    EXPECT_EQ(field.height, 26u);
    EXPECT_EQ(field.scale, 24.0f);
    EXPECT_EQ(field.origin, (raster::Point{0.6f, 0.6f}));
}

// Pixel = (design + 0.2) × 10, so the square spans pixel edges 2 … 7; distances are pixel counts
// over the scale, e.g. (0, 0) reaches inside pixel (2, 2) at √8 px = √8 / 10.
TEST(ShapeField, DistancesAndEdgesOfASquare) {
    // Design square 0 … 0.5 at scale 10, origin 0.2: pixels 2 … 6 inside.
    const Canvas c = canvas(10, 10, {0.2f, 0.2f}, 10.0f);
    const ShapeField field = shape_field(c, rect(0, 0, 0.5f, 0.5f));
    const auto at = [&](const std::vector<float>& v, int x, int y) { return v[std::size_t(y * 10 + x)]; };
    EXPECT_EQ(at(field.coverage, 4, 4), 1.0f);
    EXPECT_EQ(at(field.outside_distance, 4, 4), 0.0f);
    EXPECT_FLOAT_EQ(at(field.inside_distance, 4, 4), 0.3f);  // three pixels to column 1 or 7
    EXPECT_FLOAT_EQ(at(field.inside_distance, 2, 4), 0.1f);
    EXPECT_EQ(at(field.inside_distance, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(at(field.outside_distance, 0, 0), std::sqrt(8.0f) / 10.0f);
    EXPECT_FLOAT_EQ(at(field.outside_distance, 9, 4), 0.3f);
    // The ring of 5 × 5 inside pixels minus its 3 × 3 core, in row order.
    ASSERT_EQ(field.edge_points.size(), 16u);
    // Edge points are pixel indices turned back into design units as index / scale − origin, so
    // pixel (2, 2) maps to (0, 0).
    EXPECT_EQ(field.edge_points.front(), (raster::Point{2 / 10.0f - 0.2f, 2 / 10.0f - 0.2f}));
    EXPECT_EQ(field.edge_points.back(), (raster::Point{6 / 10.0f - 0.2f, 6 / 10.0f - 0.2f}));
    EXPECT_FALSE(has_point(field.edge_points, {4 / 10.0f - 0.2f, 4 / 10.0f - 0.2f}));
}

TEST(ShapeField, ADiagonalNeighbourDoesNotMakeAnEdge) {
    // An L of whole pixels: rows 2 … 4 of columns 2 … 7 and columns 2 … 4 of
    // rows 2 … 7. Pixel (4, 4) touches the outside only at (5, 5).
    raster::Path l_shape = rect(2, 2, 6, 3);
    l_shape.push_path(rect(2, 2, 3, 6));
    const ShapeField field = shape_field(canvas(10, 10), l_shape);
    // Distances are Euclidean, so the diagonal outside pixel (5, 5) sets √2, yet only row and
    // column neighbours make a pixel an edge, so (4, 4) stays off the list.
    EXPECT_FLOAT_EQ(field.inside_distance[4 * 10 + 4], std::sqrt(2.0f));
    EXPECT_FALSE(has_point(field.edge_points, {4, 4}));
    EXPECT_TRUE(has_point(field.edge_points, {4, 5}));
    EXPECT_TRUE(has_point(field.edge_points, {5, 4}));
}

TEST(ShapeField, HalfCoveredPixelsAndTheThreshold) {
    // An edge through the middle of column 5 covers it 128/255 (above 0.5:
    // inside); a quarter is outside.
    const ShapeField half = shape_field(canvas(10, 3), rect(0, 0, 5.5f, 3));
    // Half of 255 is 127.5, stored as 128, which passes the inside threshold and so gives an
    // outside distance of 0.
    EXPECT_FLOAT_EQ(half.coverage[1 * 10 + 5], 128.0f / 255.0f);
    EXPECT_EQ(half.outside_distance[1 * 10 + 5], 0.0f);
    const ShapeField quarter = shape_field(canvas(10, 3), rect(0, 0, 5.25f, 3));
    EXPECT_GT(quarter.coverage[1 * 10 + 5], 0.0f);
    // About a quarter covered counts as outside even though coverage is above zero, and lies one
    // pixel from the inside column 4.
    EXPECT_EQ(quarter.outside_distance[1 * 10 + 5], 1.0f);
}

TEST(ShapeField, CoverBytesAreTheFieldsCoverage) {
    Canvas c = canvas(30, 26, {0.6f, 0.6f}, 24.0f);
    const raster::Path heart = heart_path(0.5f);
    const ShapeField field = shape_field(c, heart);
    const std::vector<std::uint8_t> cover = cover_bytes(c, heart);
    EXPECT_TRUE(blank(c));
    ASSERT_EQ(cover.size(), field.coverage.size());
    int inside = 0, whole = 0;
    for (std::size_t i = 0; i < cover.size(); ++i) {
        ASSERT_EQ(float(cover[i]) / 255.0f, field.coverage[i]) << i;
        // inside_cover is the same test that makes outside_distance zero, so callers holding only
        // bytes get the same inside set.
        ASSERT_EQ(inside_cover(cover[i]), field.outside_distance[i] == 0.0f) << i;
        inside += inside_cover(cover[i]);
        whole += cover[i] == 255;
    }
    EXPECT_GT(whole, 10);
    // Partly covered pixels at 128 or more count as inside, so there are more inside pixels than
    // wholly covered ones.
    EXPECT_GT(inside, whole);
    EXPECT_FALSE(inside_cover(127));
    EXPECT_TRUE(inside_cover(128));
    EXPECT_TRUE(cover_bytes(Canvas{}, heart).empty());
}

TEST(ShapeField, NothingOrEverythingInside) {
    const float scale = 4.0f;
    const ShapeField empty = shape_field(canvas(6, 5, {0, 0}, scale), raster::Path{});
    // With nothing inside, the far squared value 1e20 becomes √1e20 = 1e10 pixels, divided by the
    // scale of 4 into design units.
    for (float d : empty.outside_distance) EXPECT_NEAR(d, 1e10f / scale, 1e5f);
    for (float d : empty.inside_distance) EXPECT_EQ(d, 0.0f);
    EXPECT_TRUE(empty.edge_points.empty());

    // The canvas border is not outside.
    const ShapeField full = shape_field(canvas(6, 5, {0, 0}, scale), rect(-1, -1, 10, 10));
    for (float d : full.outside_distance) EXPECT_EQ(d, 0.0f);
    for (float d : full.inside_distance) EXPECT_NEAR(d, 1e10f / scale, 1e5f);
    EXPECT_TRUE(full.edge_points.empty());

    Canvas none;
    const ShapeField nothing = shape_field(none, rect(0, 0, 1, 1));
    EXPECT_TRUE(nothing.coverage.empty());
    EXPECT_TRUE(nothing.edge_points.empty());
}
