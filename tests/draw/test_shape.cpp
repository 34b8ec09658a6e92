/*
 * Checks the shape drawing paths. raster_shape_pixel paints whole cells from a ShapeParams and is
 * checked against letter pictures. shape_path builds a geometric path, or nothing for non-finite
 * input. draw_shape_smooth paints that path into the frame with stroke size, soft edges, erasing
 * and mirroring. Every case starts from the params helper and changes only the fields under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "draw/pixel.h"
#include "draw/shape.h"
#include "support/cell_picture.h"

namespace {

using draw::DrawShape;
using draw::ShapeStyle;
using test_support::Legend;
using test_support::picture;
using test_support::rows_of;

constexpr std::uint32_t fill_colour = draw::rgba(230, 40, 60);
constexpr std::uint32_t outline_colour = draw::rgba(20, 20, 24);
// Maps each colour to the letter used in the expected pictures. '.' is the zero pixel.
const Legend legend{{'x', fill_colour}, {'o', outline_colour}, {'z', draw::rgba(0, 200, 0)}};

// Fill and outline take different colours so the pictures show which one each cell got. Fields not
// set here keep their defaults.
draw::ShapeParams params(DrawShape shape, ShapeStyle style, raster::Point start, raster::Point end) {
    draw::ShapeParams p;
    p.start = start;
    p.end = end;
    p.color = fill_colour;
    p.color2 = outline_colour;
    p.shape = shape;
    p.style = style;
    return p;
}

struct PixelShapeCase {
    const char* name;
    draw::ShapeParams params;
    std::vector<std::string_view> before;
    std::vector<std::string> want;
};

class PixelShape : public testing::TestWithParam<PixelShapeCase> {};

TEST_P(PixelShape, CoversCellsByTheirCentresAndPaintsEdgesAndInteriorByStyle) {
    const PixelShapeCase& c = GetParam();
    // The frame size comes from the before picture: its first row gives the width and its row
    // count the height.
    const auto w = static_cast<std::uint32_t>(c.before.front().size());
    const auto h = static_cast<std::uint32_t>(c.before.size());
    auto frame = picture(c.before, legend);
    draw::raster_shape_pixel(frame, w, h, c.params);
    EXPECT_EQ(rows_of(frame, w, legend), c.want);
}

// Takes the params by value and returns a changed copy, so one params call can be combined inline.
draw::ShapeParams with(draw::ShapeParams p, bool erase, bool mirror) {
    p.erase = erase;
    p.mirror = mirror;
    return p;
}

const std::vector<std::string_view> blank5{".....", ".....", ".....", ".....", "....."};

// The corners 1 and 3 cover cells 1 to 3 on both axes: the ring of edge cells gets color2 and the
// single inner cell gets color. The Outline-only case paints its edge in color and keeps the green
// centre. A box reaching past a 4×4 canvas still outlines the canvas's border cells. The line from
// (0, 0) to (3.5, 1.2) uses color whatever the style. Mirroring cells 0–2 on a width of 5 fills
// the whole row.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PixelShape,
    testing::Values(
        PixelShapeCase{"Box3x3FillAndOutline", params(DrawShape::Box, ShapeStyle::FillOutline, {1, 1}, {3, 3}), blank5,
                       {".....", ".ooo.", ".oxo.", ".ooo.", "....."}},
        PixelShapeCase{"CornersInAnyOrder", params(DrawShape::Box, ShapeStyle::Fill, {3.9f, 3.2f}, {1, 1.5f}), blank5,
                       {".....", ".xxx.", ".xxx.", ".xxx.", "....."}},
        PixelShapeCase{"OutlineLeavesTheInteriorAlone", params(DrawShape::Box, ShapeStyle::Outline, {1, 1}, {3, 3}),
                       {".....", ".....", "..z..", ".....", "....."},
                       {".....", ".xxx.", ".xzx.", ".xxx.", "....."}},
        PixelShapeCase{"OneCellIsAnEdgeInEveryStyle",
                       params(DrawShape::Box, ShapeStyle::FillOutline, {2.2f, 2.7f}, {2.9f, 2.1f}), blank5,
                       {".....", ".....", "..o..", ".....", "....."}},
        PixelShapeCase{"OneCellFilled", params(DrawShape::Oval, ShapeStyle::Fill, {2, 2}, {2, 2}), blank5,
                       {".....", ".....", "..x..", ".....", "....."}},
        PixelShapeCase{"BorderCellsAreAlwaysEdges",
                       params(DrawShape::Box, ShapeStyle::FillOutline, {-1, -1}, {4, 4}),
                       {"....", "....", "....", "...."}, {"oooo", "oxxo", "oxxo", "oooo"}},
        PixelShapeCase{"OvalTakesCellsWhoseCentreItHolds", params(DrawShape::Oval, ShapeStyle::Fill, {0, 0}, {4, 4}),
                       blank5, {".xxx.", "xxxxx", "xxxxx", "xxxxx", ".xxx."}},
        PixelShapeCase{"TriangleStandsOnItsBase", params(DrawShape::Triangle, ShapeStyle::Fill, {0, 0}, {4, 2}),
                       {".....", ".....", "....."}, {"..x..", ".xxx.", "xxxxx"}},
        PixelShapeCase{"LineIgnoresTheStyle", params(DrawShape::Line, ShapeStyle::FillOutline, {0, 0}, {3.5f, 1.2f}),
                       {".....", "....."}, {"xx...", "..xx."}},
        PixelShapeCase{"EraseClearsCoveredCells",
                       with(params(DrawShape::Box, ShapeStyle::FillOutline, {1, 0}, {2, 1}), true, false),
                       {"zzzz", "zzzz"}, {"z..z", "z..z"}},
        PixelShapeCase{"MirrorOnAnOddWidth",
                       with(params(DrawShape::Box, ShapeStyle::Fill, {0, 0}, {2, 0}), false, true), {"....."},
                       {"xxxxx"}}),
    [](const auto& info) { return info.param.name; });

TEST(ShapePath, RefusesABoxThatIsNotFiniteButAllowsAFlatOne) {
    EXPECT_FALSE(draw::shape_path(DrawShape::Box, 0, 0, NAN, 1));
    EXPECT_FALSE(draw::shape_path(DrawShape::Star, 0, INFINITY, 1, 1));
    // Lines and flat or zero-sized boxes are finite, so each of these still gives a path.
    EXPECT_TRUE(draw::shape_path(DrawShape::Line, 0, 0, 1, 1));
    EXPECT_TRUE(draw::shape_path(DrawShape::Oval, 0, 0, 0, 5));
    EXPECT_TRUE(draw::shape_path(DrawShape::Box, 2, 2, 2, 2));
}

TEST(ShapePath, StarStartsAtTheTopTipAndStretchesWithItsBox) {
    const auto star = draw::shape_path(DrawShape::Star, 0, 0, 20, 10);
    ASSERT_TRUE(star);
    // At least ten points, the count for five outer tips alternating with five inner ones.
    const auto& pts = star->points();
    ASSERT_GE(pts.size(), 10u);
    EXPECT_NEAR(pts[0].x, 10.0f, 1e-4f);
    EXPECT_NEAR(pts[0].y, 0.0f, 1e-4f);
    // Point 2 is the next outer tip, clockwise on screen: up and to the right.
    EXPECT_NEAR(pts[2].x, 10.0f + 10.0f * std::cos(-std::numbers::pi_v<float> / 10), 1e-4f);
    EXPECT_LT(pts[2].y, 5.0f);
    const raster::Rect box = star->bounds();
    // The tips on either side sit at ±π/10 from the horizontal, so the star's bounds are
    // 20·cos(π/10) wide, narrower than the 20-wide box.
    EXPECT_NEAR(box.width(), 20.0f * std::cos(std::numbers::pi_v<float> / 10), 1e-3f);
}

// Drawing-mode shapes, with soft edges off so that each pixel is either in
// or out.
TEST(SmoothShape, FillsWithTheColourAndStrokesWithTheOutlineColour) {
    std::vector<std::uint32_t> f(10 * 10, 0);
    auto p = params(DrawShape::Box, ShapeStyle::FillOutline, {2, 2}, {8, 8});
    // A stroke of size 2 centred on the edge y = 2 spans rows 1 and 2 at x = 5, leaving row 0
    // untouched.
    p.size = 2;
    p.soft_edges = false;
    draw::draw_shape_smooth(f, 10, 10, p);
    EXPECT_EQ(f[5 * 10 + 5], fill_colour);
    EXPECT_EQ(f[2 * 10 + 5], outline_colour);
    EXPECT_EQ(f[1 * 10 + 5], outline_colour);
    EXPECT_EQ(f[0 * 10 + 5], 0u);

    p.shape = DrawShape::Line;  // a line is stroked in the main colour
    p.start = {0, 9.5f};
    p.end = {9, 9.5f};
    draw::draw_shape_smooth(f, 10, 10, p);
    EXPECT_EQ(f[9 * 10 + 4], fill_colour);
}

TEST(SmoothShape, ErasingRemovesWhatThePaintCoversAndMirrorRepeatsIt) {
    std::vector<std::uint32_t> f(8 * 4, draw::rgba(9, 9, 9));
    auto p = params(DrawShape::Box, ShapeStyle::Fill, {0, 0}, {2, 4});
    p.erase = true;
    p.mirror = true;
    p.soft_edges = false;
    // With mirroring on a width of 8, the box over columns 0–1 also covers columns 6–7. Erasing
    // clears both and leaves the middle four columns.
    draw::draw_shape_smooth(f, 8, 4, p);
    EXPECT_EQ(rows_of(f, 8, {{'#', draw::rgba(9, 9, 9)}}),
              (std::vector<std::string>{"..####..", "..####..", "..####..", "..####.."}));
}

TEST(SmoothShape, SoftEdgesBlendTheBorderAndKeepSeeThroughPixelsClose) {
    // A half-transparent picture goes through the premultiplied round trip.
    std::vector<std::uint32_t> f(10 * 10, draw::rgba(200, 100, 50, 128));
    f[0] = draw::rgba(7, 8, 9, 0);
    // Every pixel except f[0] starts half transparent, and the oval spans 2 to 10, a circle of
    // radius 4 about (6, 6).
    draw::draw_shape_smooth(f, 10, 10, params(DrawShape::Oval, ShapeStyle::Fill, {2, 2}, {10, 10}));
    EXPECT_EQ(f[0], 0u);                                       // a transparent pixel's hidden colour is dropped
    EXPECT_EQ(f[1 * 10 + 1], draw::rgba(199, 100, 50, 128));  // untouched, through premultiplied bytes
    EXPECT_EQ(f[6 * 10 + 6], fill_colour);
    const std::uint8_t edge = draw::alpha(f[6 * 10 + 2]);  // mostly inside the circle of radius 4 about (6, 6)
    // The edge pixel is blended over the half-transparent background, so its alpha must land
    // strictly between 128 and 255.
    EXPECT_GT(edge, 128);
    EXPECT_LT(edge, 255);
}

TEST(SmoothShape, NoPathDrawsNothing) {
    std::vector<std::uint32_t> f(4 * 4, draw::rgba(1, 2, 3, 77));
    const auto before = f;
    // A NaN corner gives no path, so the frame must be left exactly as it was.
    draw::draw_shape_smooth(f, 4, 4, params(DrawShape::Box, ShapeStyle::Fill, {NAN, 0}, {2, 2}));
    EXPECT_EQ(f, before);
}

}  // namespace
