#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "motion/canvas.h"
#include "motion/fx/fx_forms.h"
#include "motion/shape_field.h"

namespace {

using config::FxForm;

struct BoundsCase {
    FxForm form;
    float left, top, right, bottom;
};

TEST(FxForms, BoundsOfEveryForm) {
    const BoundsCase cases[] = {
        {FxForm::Arrow, 0, 0, 0.6f, 1},
        {FxForm::Wedge, 0, 0, 0.58f, 0.8f},
        {FxForm::Dart, 0, 0, 0.8f, 0.92f},
        {FxForm::Hand, -0.215f, 0, 0.42f, 0.86f},
        {FxForm::Blade, 0, 0, 0.9646f, 0.9646f},
        {FxForm::Kunai, 0, 0, 0.7623f, 0.7623f},
        {FxForm::Fang, 0, 0, 0.6f, 0.98f},
        {FxForm::Wand, -0.1515f, -0.1515f, 0.6576f, 0.6576f},
        {FxForm::Crystal, 0, 0, 0.6718f, 0.6718f},
        {FxForm::Leaf, 0, 0, 0.76f, 0.76f},
        {FxForm::Crosshair, -0.56f, -0.56f, 0.56f, 0.56f},
        {FxForm::Orb, -0.36f, -0.36f, 0.36f, 0.36f},
        {FxForm::Star, -0.4185f, -0.44f, 0.4185f, 0.356f},
        {FxForm::Heart, -0.42f, -0.399f, 0.42f, 0.378f},
        {FxForm::Moon, -0.4f, -0.4f, 0.379f, 0.4f},
        {FxForm::Ghost, -0.3f, -0.3f, 0.3f, 0.56f},
        {FxForm::Cat, -0.32f, -0.33f, 0.32f, 0.34f},
        {FxForm::Paw, -0.355f, -0.38f, 0.355f, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(fx::name(c.form)));
        const auto b = fx::form_path(c.form).bounds();
        EXPECT_NEAR(b.left, c.left, 1e-3f);
        EXPECT_NEAR(b.top, c.top, 1e-3f);
        EXPECT_NEAR(b.right, c.right, 1e-3f);
        EXPECT_NEAR(b.bottom, c.bottom, 1e-3f);
    }
}

TEST(FxForms, PolygonPointCounts) {
    EXPECT_EQ(fx::form_path(FxForm::Hand).points().size(), 69u);
    EXPECT_EQ(fx::form_path(FxForm::Cat).points().size(), 60u);
    // 68 rim points and 52 bite points.
    EXPECT_EQ(fx::crescent_path(0.4f).points().size(), 120u);
}

TEST(FxForms, HandTouchesTheHotspot) {
    const auto path = fx::form_path(FxForm::Hand);
    // Point 0 is the wrist corner; the fingertip arc's middle (point 1 + 5) is the tip.
    const auto tip = path.points()[6];
    EXPECT_NEAR(tip.x, 0.0f, 1e-6f);
    EXPECT_NEAR(tip.y, 0.0f, 1e-6f);
}

TEST(FxForms, CrescentRunsRimThenBite) {
    const auto path = fx::crescent_path(0.4f);
    const auto& p = path.points();
    ASSERT_EQ(p.size(), 120u);
    EXPECT_NEAR(p[0].x, 0.3788f, 1e-3f);
    EXPECT_NEAR(p[0].y, 0.1286f, 1e-3f);
    EXPECT_NEAR(p[67].x, 0.0f, 1e-4f);
    EXPECT_NEAR(p[67].y, -0.4f, 1e-4f);
    EXPECT_NEAR(p[68].x, 0.008f, 1e-3f);
    EXPECT_NEAR(p[68].y, -0.3971f, 1e-3f);
    EXPECT_NEAR(p[119].x, 0.3790f, 1e-3f);
    EXPECT_NEAR(p[119].y, 0.1206f, 1e-3f);
}

// Coverage of single design points, on a 100 px-per-unit grid centred on the
// hotspot.
float coverage_at(FxForm form, float x, float y) {
    auto canvas = motion::Canvas::create(200, 200, {1.0f, 1.0f}, 100.0f);
    EXPECT_TRUE(canvas.ok());
    const auto field = motion::shape_field(*canvas, fx::form_path(form));
    const auto col = std::uint32_t((x + 1.0f) * 100.0f);
    const auto row = std::uint32_t((y + 1.0f) * 100.0f);
    return field.coverage[row * 200 + col];
}

TEST(FxForms, FillRuleKeepsHolesAndMergesOverlaps) {
    // Crosshair: ring, the hole inside it, the free centre dot, a bar.
    EXPECT_GT(coverage_at(FxForm::Crosshair, 0.345f, 0.005f), 0.99f);
    EXPECT_LT(coverage_at(FxForm::Crosshair, 0.2f, 0.005f), 0.01f);
    EXPECT_GT(coverage_at(FxForm::Crosshair, 0.005f, 0.005f), 0.99f);
    EXPECT_GT(coverage_at(FxForm::Crosshair, 0.005f, -0.47f), 0.99f);
    // Wand: where the shaft runs under the star the two merge.
    EXPECT_GT(coverage_at(FxForm::Wand, 0.085f, 0.085f), 0.99f);
    // Blade: guard and grip abut without a gap along the turned axis.
    EXPECT_GT(coverage_at(FxForm::Blade, 0.7071f * 0.9f, 0.7071f * 0.9f), 0.99f);
    // Paw toes and pad.
    EXPECT_GT(coverage_at(FxForm::Paw, -0.1f, -0.29f), 0.99f);
    EXPECT_GT(coverage_at(FxForm::Paw, 0.005f, 0.12f), 0.99f);
    // Moon: the bite is empty, the lower left is solid.
    EXPECT_LT(coverage_at(FxForm::Moon, 0.15f, -0.15f), 0.01f);
    EXPECT_GT(coverage_at(FxForm::Moon, -0.25f, 0.2f), 0.99f);
}

TEST(FxForms, ArcPointsAppendEnds) {
    std::vector<raster::Point> points{{9, 9}};
    fx::arc_points(points, 1.0f, 2.0f, 0.5f, 0.0f, 3.14159265f, 4);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_NEAR(points[1].x, 1.5f, 1e-6f);
    EXPECT_NEAR(points[1].y, 2.0f, 1e-6f);
    EXPECT_NEAR(points[3].x, 1.0f, 1e-6f);
    EXPECT_NEAR(points[3].y, 2.5f, 1e-6f);  // clockwise on screen: +y first
    EXPECT_NEAR(points[5].x, 0.5f, 1e-6f);
}

}  // namespace
