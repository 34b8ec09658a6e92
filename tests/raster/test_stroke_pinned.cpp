// Strokes pinned to the bit: a handful of paths, each stroked with every cap
// and join at several widths, under the identity, a scale and a turn, plain
// and dashed, with the pixels of each path's strokes reduced to one FNV-1a
// hash; then thousands of random paths. Drawing in this order strokes the
// same path many times in a row and then another, as glows do. The values
// were taken from AGG's own stroker and cell sorting; any faster way of
// stroking has to give the same outlines and pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "fixtures.h"

using namespace raster;
using namespace raster_test;

namespace {

void hash_into(std::uint64_t& h, const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
}

struct Shape {
    std::string name;
    Path path;
};

std::vector<Shape> shapes() {
    std::vector<Shape> out;
    Path zigzag;
    zigzag.move_to(4, 30);
    zigzag.line_to(14, 6);
    zigzag.line_to(20, 34);
    zigzag.line_to(30, 8);
    zigzag.line_to(31, 30);
    out.push_back({"zigzag", zigzag});
    Path arrow;
    const float pts[][2] = {{10, 4}, {10, 36}, {17, 29}, {22, 40}, {26, 38}, {21, 27}, {31, 27}};
    arrow.move_to(pts[0][0], pts[0][1]);
    for (int i = 1; i < 7; ++i) arrow.line_to(pts[i][0], pts[i][1]);
    arrow.close();
    out.push_back({"arrow", arrow});
    out.push_back({"circle", Path::circle(20.3f, 21.7f, 9.2f).value()});
    out.push_back({"tiny circle", Path::circle(12.41f, 17.07f, 0.72f).value()});
    out.push_back({"oval", Path::oval(6.5f, 11.25f, 27.0f, 13.0f).value()});
    Path curves;
    curves.move_to(5, 35);
    curves.quad_to(12, 2, 22, 20);
    curves.cubic_to(30, 34, 38, 10, 26, 6);
    out.push_back({"curves", curves});
    Path bits;
    bits.move_to(8, 8);
    bits.line_to(8, 8);  // a dot
    bits.move_to(14, 30);
    bits.line_to(30, 12);
    bits.close();  // two points, closed
    bits.move_to(33, 33);
    bits.line_to(36, 37);
    bits.line_to(33, 33);
    out.push_back({"bits", bits});
    return out;
}

// Random paths of lines and curves, open and closed, with repeated points,
// stroked in random styles: each outline's verbs and points, and the pixels
// of the stroke and of a fill of the path, reduced to one FNV-1a hash.
std::uint64_t random_strokes_hash() {
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    const auto next = [&](float lo, float hi) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * float(state >> 40) / float(1 << 24);
    };
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    };
    for (int round = 0; round < 3000; ++round) {
        Path path;
        const int contours = 1 + round % 3;
        for (int c = 0; c < contours; ++c) {
            float x = next(-10, 50), y = next(-10, 50);
            path.move_to(x, y);
            const int pieces = 1 + int(next(0, 6));
            for (int k = 0; k < pieces; ++k) {
                const float pick = next(0, 1);
                if (pick < 0.15f) {
                    path.line_to(x, y);  // a repeated point
                } else if (pick < 0.3f) {
                    x = next(-10, 50);
                    y = next(-10, 50);
                    path.quad_to(next(-10, 50), next(-10, 50), x, y);
                } else if (pick < 0.4f) {
                    x = next(-10, 50);
                    y = next(-10, 50);
                    path.cubic_to(next(-10, 50), next(-10, 50), next(-10, 50), next(-10, 50), x, y);
                } else {
                    x = next(-10, 50);
                    y = next(-10, 50);
                    path.line_to(x, y);
                }
            }
            if (next(0, 1) < 0.5f) path.close();
        }
        Stroke s;
        s.width = next(0.05f, 14.0f);
        s.cap = LineCap(round % 3);
        s.join = LineJoin((round / 3) % 3);
        s.miter_limit = next(0.5f, 6.0f);
        auto outline = stroke_to_path(path, s, next(0.2f, 5.0f));
        const int ok = outline.ok() ? 1 : 0;
        mix(&ok, sizeof ok);
        if (outline.ok()) {
            mix(outline->verbs().data(), outline->verbs().size() * sizeof(PathVerb));
            mix(outline->points().data(), outline->points().size() * sizeof(Point));
        }
        // And drawn: stroked, then filled either way, over a 48 × 48 pixmap
        // the paths spill out of.
        Pixmap p = pixmap(48, 48);
        const Paint paint = Paint::from_color(Color{0.8f, 0.4f, 0.2f, 0.7f});
        stroke_path(p, path, paint, s);
        fill_path(p, path, Paint::from_color(Color{0.1f, 0.2f, 0.9f, 0.35f}),
                  round % 2 ? FillRule::EvenOdd : FillRule::NonZero);
        mix(p.data().data(), p.data().size());
    }
    return h;
}

}  // namespace

TEST(StrokePinned, EveryStyleOfEveryShapeDrawsThePinnedPixels) {
    // One row per shape, in the order of shapes().
    const std::uint64_t expected[] = {
        0x162b23155f67a343ull, 0xc648c8cb5c282eb5ull, 0x9432d441e8c94a25ull, 0x9b264189b47e7b01ull,
        0x78496b7ee996fcb4ull, 0x54d376686e6fa4c2ull, 0xee8eb3c3103dc72bull,
    };
    const Transform transforms[] = {Transform{}, Transform{2.5f, 0.0f, 0.0f, 2.5f, -30.0f, -25.0f},
                                    Transform{0.8660254f, -0.5f, 0.5f, 0.8660254f, 4.0f, -6.0f}};
    const float widths[] = {0.3f, 1.0f, 2.5f, 7.0f};
    std::size_t row = 0;
    for (const Shape& shape : shapes()) {
        std::uint64_t h = 1469598103934665603ull;
        for (const Transform& m : transforms) {
            for (LineJoin join : {LineJoin::Miter, LineJoin::Round, LineJoin::Bevel}) {
                for (LineCap cap : {LineCap::Butt, LineCap::Round, LineCap::Square}) {
                    for (bool dashed : {false, true}) {
                        Pixmap p = pixmap(48, 48);
                        for (float w : widths) {
                            Stroke s;
                            s.width = w;
                            s.cap = cap;
                            s.join = join;
                            if (dashed) s.dash = StrokeDash::make({5.0f, 2.5f}, 1.0f).value();
                            stroke_path(p, shape.path, Paint::from_color(Color{0.2f, 0.6f, 1.0f, 0.4f}), s, m);
                        }
                        hash_into(h, p.data());
                    }
                }
            }
        }
        // The outline as a path, which shares the stroker with drawing.
        for (LineCap cap : {LineCap::Butt, LineCap::Round}) {
            Stroke s;
            s.width = 2.5f;
            s.cap = cap;
            s.join = LineJoin::Round;
            auto outline = stroke_to_path(shape.path, s, 3.0f);
            ASSERT_TRUE(outline.ok()) << shape.name;
            const auto* raw = reinterpret_cast<const std::uint8_t*>(outline->points().data());
            hash_into(h, std::vector<std::uint8_t>(raw, raw + outline->points().size() * sizeof(Point)));
        }
        ASSERT_LT(row, std::size(expected));
        EXPECT_EQ(h, expected[row]) << shape.name;
        ++row;
    }
}

// Small geometry is summed on a grid of cells, large or spread-out geometry
// by the rasteriser's sorted cells; both must give the same coverage. The
// same random shapes are drawn alone (small: the grid) and together with a
// speck in the far corner of a large pixmap (spread out: sorted cells),
// which touches nothing near the shape.
TEST(StrokePinned, SmallAndSpreadOutGeometryCoverAlike) {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    const auto random = [&](float lo, float hi) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * float(state >> 40) / float(1 << 24);
    };
    const auto speck = [](Path& p) {
        p.move_to(290.0f, 290.0f);
        p.line_to(291.5f, 290.25f);
        p.line_to(290.5f, 291.75f);
        p.close();
    };
    const auto same_near_shape = [](const Pixmap& alone, const Pixmap& spread) {
        for (std::uint32_t y = 0; y < 100; ++y) {
            for (std::uint32_t x = 0; x < 100; ++x) {
                if (!(alone.pixel(x, y) == spread.pixel(x, y))) return false;
            }
        }
        return true;
    };
    for (int round = 0; round < 200; ++round) {
        Path shape;
        const int contours = 1 + round % 3;
        for (int c = 0; c < contours; ++c) {
            shape.move_to(random(8, 70), random(8, 70));
            const int corners = 2 + int(random(0, 6));
            for (int k = 0; k < corners; ++k) {
                if (k % 3 == 2) {
                    shape.quad_to(random(8, 70), random(8, 70), random(8, 70), random(8, 70));
                } else {
                    shape.line_to(random(8, 70), random(8, 70));
                }
            }
            if (round % 2 == 0) shape.close();
        }
        Path spread = shape;
        speck(spread);
        const Paint paint = Paint::from_color(Color{0.9f, 0.3f, 0.1f, 0.8f});
        for (FillRule rule : {FillRule::NonZero, FillRule::EvenOdd}) {
            Pixmap a = pixmap(300, 300), b = pixmap(300, 300);
            fill_path(a, shape, paint, rule);
            fill_path(b, spread, paint, rule);
            ASSERT_TRUE(same_near_shape(a, b)) << "fill, round " << round;
        }
        Stroke s;
        s.width = random(0.2f, 9.0f);
        s.cap = LineCap(round % 3);
        s.join = LineJoin((round / 3) % 3);
        Pixmap a = pixmap(300, 300), b = pixmap(300, 300);
        stroke_path(a, shape, paint, s);
        stroke_path(b, spread, paint, s);
        ASSERT_TRUE(same_near_shape(a, b)) << "stroke, round " << round;
        Mask ma = mask(300, 300), mb = mask(300, 300);
        ma.fill_path(shape, FillRule::NonZero, true, Transform{});
        mb.fill_path(spread, FillRule::NonZero, true, Transform{});
        for (std::uint32_t y = 0; y < 100; ++y) {
            for (std::uint32_t x = 0; x < 100; ++x) ASSERT_EQ(ma.value(x, y), mb.value(x, y)) << "mask, round " << round;
        }
    }
}

// A stroke drawn again is laid from the coverage kept the first times; it
// must come out as a stroke drawn afresh, whatever paint, mask or opacity it
// is laid with, and a stroke that differs in anything that shapes it (width,
// path, transform, the size drawn on) must never take another's coverage.
// The fresh drawings are made on a new thread, which has kept nothing.
TEST(StrokePinned, RepeatedStrokesDrawAsIfFresh) {
    Path path;
    path.move_to(6.2f, 30.5f);
    path.line_to(20.1f, 4.7f);
    path.cubic_to(30, 10, 40, 20, 33.3f, 38.9f);
    path.close();
    Stroke wide;
    wide.width = 4.5f;
    wide.cap = LineCap::Round;
    wide.join = LineJoin::Round;
    Stroke narrow = wide;
    narrow.width = 1.25f;
    Path moved = path;
    moved.line_to(33.3f, 38.8f);
    const Transform turned{0.8f, -0.6f, 0.6f, 0.8f, 10.0f, -2.0f};
    const Paint red = Paint::from_color(kRed);
    Paint faint = Paint::from_color(Color{0.1f, 0.7f, 0.3f, 0.5f});
    faint.blend_mode = BlendMode::DestinationOut;
    Mask m = mask(48, 48);
    m.fill_path(rect(0, 0, 30, 48), FillRule::NonZero, true, Transform{});

    struct Draw {
        const Path* path;
        const Stroke* stroke;
        Transform transform;
        std::uint32_t size;
        const Paint* paint;
        bool masked;
    };
    const Draw draws[] = {
        {&path, &wide, Transform{}, 48, &red, false},   {&path, &wide, Transform{}, 48, &faint, true},
        {&path, &narrow, Transform{}, 48, &red, false}, {&moved, &wide, Transform{}, 48, &red, false},
        {&path, &wide, turned, 48, &red, false},        {&path, &wide, Transform{}, 40, &red, false},
    };
    const auto draw = [&](const Draw& d) {
        Pixmap p = pixmap(d.size, d.size);
        stroke_path(p, *d.path, Paint::from_color(Color{0.3f, 0.3f, 0.9f, 1.0f}), narrow);  // something below
        stroke_path(p, *d.path, *d.paint, *d.stroke, d.transform, d.masked ? &m : nullptr);
        return p.data();
    };
    expect_repeats_draw_as_fresh(std::size(draws), [&](std::size_t i) { return draw(draws[i]); });
}

TEST(StrokePinned, RandomStrokesAndFillsMatchThePinnedOnes) {
    EXPECT_EQ(random_strokes_hash(), 0xc21dbb7a3fcd8d51ull);
}
