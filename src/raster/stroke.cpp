// Stroking through AGG's stroker and dasher.
//
//   StrokeDash::make     checks and normalises a dash pattern
//   StrokeGeometry       flattens a path and feeds its stroke outline (AGG's
//                        for dashes, StrokeOutline's otherwise), and the dots
//                        of its zero-length contours, to a sink
//   stroke_path          draws the outline, or lays the coverage kept from
//                        drawing it before
//   stroke_to_path       collects the outline into a path

#include "raster/stroke.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <type_traits>

#include <agg_conv_dash.h>
#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_trans_affine.h>

#include "raster/reach.h"
#include "raster/shading.h"

namespace raster {

namespace {

// More dash pieces than this and a dashed stroke draws nothing: tiny
// intervals over a long path would otherwise take unbounded time.
constexpr double kMaxDashPieces = 1000000.0;

// AGG cuts round joins and caps finer as width × scale grows; past this many
// pixels of half width the pieces stop getting finer, which keeps a huge
// width from costing unbounded vertices.
constexpr double kMaxRoundHalfWidth = 4096.0;

agg::line_cap_e agg_cap(LineCap cap) {
    switch (cap) {
    case LineCap::Round: return agg::round_cap;
    case LineCap::Square: return agg::square_cap;
    case LineCap::Butt: break;
    }
    return agg::butt_cap;
}

agg::line_join_e agg_join(LineJoin join) {
    switch (join) {
    case LineJoin::Round: return agg::round_join;
    case LineJoin::Bevel: return agg::bevel_join;
    case LineJoin::Miter: break;
    }
    // The SVG rule: past the limit the miter becomes a bevel.
    return agg::miter_join_revert;
}

// The stroke of one path, ready to be fed (once or more) to a sink through
// a map into the sink's coordinates.
class StrokeGeometry {
public:
    // `scale` is how many sink units one path unit spans at most.
    bool prepare(const Path& path, const Stroke& stroke, double scale, detail::Scratch& s) {
        s_ = &s;
        stroke_ = &stroke;
        if (path.empty() || !std::isfinite(stroke.width) || !(stroke.width > 0.0f)) return false;
        if (!std::isfinite(scale) || scale < 1e-9) return false;
        half_width_ = stroke.width * 0.5;
        approximation_ = std::min(scale, kMaxRoundHalfWidth / half_width_);
        s.dots.clear();
        const double tolerance = detail::kPixelTolerance / scale;
        detail::StrokeInput& in = s.stroke_input;
        if (!in.matches(path, tolerance)) {
            in.forget();
            in.flat.clear();
            in.dot_centres.clear();
            if (!detail::flatten_for_stroke(path, tolerance, in.flat, in.dot_centres)) return false;
            in.outline.read(in.flat);
            in.remember(path, tolerance);
        }
        if (stroke.dash) {
            // Dashing drops zero-length contours, as it drops zero-length
            // dashes: no dots.
            const double pieces = in.flat.length() / stroke.dash->period() * double(stroke.dash->intervals().size());
            if (!(pieces <= kMaxDashPieces)) return false;
        } else if (stroke.cap != LineCap::Butt) {
            build_dots(tolerance, in.dot_centres);
        }
        return true;
    }

    // `direct` leaves out the map when it is the identity: x × 1 + y × 0 + 0
    // is x, or turns −0 into +0, which no rasterising sink tells apart. (A
    // path made from the outline would keep the −0, so stroke_to_path maps.)
    template <class Sink>
    void feed(Sink& sink, agg::trans_affine& map, bool direct = false) {
        const bool skip_map = direct && map.sx == 1.0 && map.shy == 0.0 && map.shx == 0.0 && map.sy == 1.0 &&
                              map.tx == 0.0 && map.ty == 0.0;
        detail::FlatPath& flat = s_->stroke_input.flat;
        if (stroke_->dash) {
            agg::conv_dash<detail::FlatPath> dash(flat);
            const auto& iv = stroke_->dash->intervals();
            for (std::size_t i = 0; i + 1 < iv.size(); i += 2) dash.add_dash(iv[i], iv[i + 1]);
            dash.dash_start(stroke_->dash->offset());
            agg::conv_stroke<agg::conv_dash<detail::FlatPath>> outline(dash);
            configure(outline);
            feed_outline(sink, outline, map, skip_map);
        } else {
            configure(s_->stroker);
            if constexpr (std::is_same_v<Sink, detail::VertexRecord>) {
                // Straight into the rasteriser's record when nothing is
                // mapped.
                if (skip_map) {
                    s_->stroke_input.outline.write(s_->stroker, sink);
                    add_dots(sink, map, skip_map);
                    return;
                }
            }
            s_->outline.clear();
            s_->stroke_input.outline.write(s_->stroker, s_->outline);
            detail::VertexRecord::Source outline(s_->outline);
            feed_outline(sink, outline, map, skip_map);
        }
        add_dots(sink, map, skip_map);
    }

private:
    template <class Sink>
    void add_dots(Sink& sink, agg::trans_affine& map, bool skip_map) {
        if (s_->dots.empty()) return;
        if (skip_map) {
            sink.add_path(s_->dots);
        } else {
            agg::conv_transform<detail::FlatPath> mapped(s_->dots, map);
            sink.add_path(mapped);
        }
    }

    // Every setting is made on every stroke: the undashed stroker is reused
    // from the last one.
    template <class Stroker>
    void configure(Stroker& stroker) const {
        stroker.width(stroke_->width);
        stroker.line_cap(agg_cap(stroke_->cap));
        stroker.line_join(agg_join(stroke_->join));
        stroker.inner_join(agg::inner_round);
        stroker.miter_limit(stroke_->miter_limit >= 1.0f ? stroke_->miter_limit : 1.0f);
        stroker.approximation_scale(approximation_);
    }

    template <class Sink, class Outline>
    void feed_outline(Sink& sink, Outline& outline, agg::trans_affine& map, bool skip_map) {
        if (skip_map) {
            sink.add_path(outline);
        } else {
            agg::conv_transform<Outline> mapped(outline, map);
            sink.add_path(mapped);
        }
    }

    // Round dots as polygons within tolerance of the circle; square dots
    // upright, as a zero-length segment has no direction to turn them by.
    void build_dots(double tolerance, const std::vector<Point>& centres) {
        const double r = half_width_;
        int sides = 8;
        if (stroke_->cap == LineCap::Round && tolerance < r) {
            const double step = 2.0 * std::acos(1.0 - tolerance / r);
            sides = int(std::min(1024.0, std::max(8.0, std::ceil(2.0 * std::numbers::pi / step))));
        }
        for (const Point& p : centres) {
            if (stroke_->cap == LineCap::Square) {
                s_->dots.move_to(p.x - r, p.y - r);
                s_->dots.line_to(p.x + r, p.y - r);
                s_->dots.line_to(p.x + r, p.y + r);
                s_->dots.line_to(p.x - r, p.y + r);
            } else {
                for (int k = 0; k < sides; ++k) {
                    const double angle = 2.0 * std::numbers::pi * k / sides;
                    const double x = p.x + r * std::cos(angle);
                    const double y = p.y + r * std::sin(angle);
                    if (k == 0) {
                        s_->dots.move_to(x, y);
                    } else {
                        s_->dots.line_to(x, y);
                    }
                }
            }
            s_->dots.close();
        }
    }

    detail::Scratch* s_ = nullptr;
    const Stroke* stroke_ = nullptr;
    double half_width_ = 0.5;
    double approximation_ = 1.0;
};

// Collects vertices into a path of straight lines.
struct PathSink {
    Path path;

    template <class VertexSource>
    void add_path(VertexSource& vs) {
        vs.rewind(0);
        double x = 0.0, y = 0.0;
        unsigned cmd;
        while (!agg::is_stop(cmd = vs.vertex(&x, &y))) {
            if (agg::is_move_to(cmd)) {
                path.move_to(float(x), float(y));
            } else if (agg::is_vertex(cmd)) {
                path.line_to(float(x), float(y));
            } else if (agg::is_end_poly(cmd)) {
                path.close();
            }
        }
    }
};

}  // namespace

morlo::Result<StrokeDash> StrokeDash::make(std::vector<float> intervals, float offset) {
    if (intervals.size() < 2 || intervals.size() > 32 || intervals.size() % 2 != 0 || !std::isfinite(offset)) {
        return morlo::fail("Dash pattern is not usable");
    }
    double period = 0.0;
    for (float v : intervals) {
        if (!std::isfinite(v) || v < 0.0f) return morlo::fail("Dash pattern is not usable");
        period += v;
    }
    if (!(period > 0.0) || !std::isfinite(float(period))) return morlo::fail("Dash pattern is not usable");
    double start = std::fmod(double(offset), period);
    if (start < 0.0) start += period;
    StrokeDash dash;
    dash.intervals_ = std::move(intervals);
    dash.period_ = float(period);
    dash.offset_ = float(start);
    return dash;
}

void stroke_path(Pixmap& pixmap, const Path& path, const Paint& paint, const Stroke& stroke,
                 const Transform& transform, const Mask* mask) {
    if (pixmap.width() == 0 || !transform.is_finite()) return;
    try {
        const ScratchLease lease;
        detail::Scratch& s = lease.scratch();
        int clip_width = 0, clip_height = 0;
        detail::clip_size(pixmap, mask, clip_width, clip_height);
        const float reach = detail::stroke_reach(stroke.width, stroke.miter_limit) * transform.max_scale();
        if (detail::misses_clip(path, transform, reach, clip_width, clip_height)) return;
        // An undashed stroke drawn before is laid from its kept coverage; one
        // asked for the second time is kept (see coverage_memo.h).
        detail::CoverageUse use;
        std::optional<detail::CoverageKey> key;
        if (!stroke.dash) {
            key.emplace(path, stroke, transform, clip_width, clip_height, paint.anti_alias);
            if (const detail::CoverageRows* rows = s.coverage.find(*key)) {
                use.replay = rows;
                detail::paint_geometry(pixmap, paint, transform, FillRule::NonZero, mask, [](auto&) {}, use);
                return;
            }
            use.record = s.coverage.record_if_repeated(*key);
        }
        StrokeGeometry geometry;
        if (!geometry.prepare(path, stroke, transform.max_scale(), s)) return;
        agg::trans_affine map(transform.a, transform.c, transform.b, transform.d, transform.e, transform.f);
        detail::paint_geometry(pixmap, paint, transform, FillRule::NonZero, mask,
                               [&](auto& sink) { geometry.feed(sink, map, true); }, use);
        if (use.record) s.coverage.keep(*key);
    } catch (...) {
        // Only running out of memory lands here; the stroke draws nothing more.
    }
}

morlo::Result<Path> stroke_to_path(const Path& path, const Stroke& stroke, float resolution_scale) {
    try {
        const ScratchLease lease;
        detail::Scratch& s = lease.scratch();
        StrokeGeometry geometry;
        if (!geometry.prepare(path, stroke, resolution_scale, s)) return morlo::fail("Stroke cannot be made");
        PathSink sink;
        agg::trans_affine identity;
        geometry.feed(sink, identity);
        if (sink.path.empty()) return morlo::fail("Stroke is empty");
        return std::move(sink.path);
    } catch (...) {
        return morlo::fail("Stroke cannot be made");
    }
}

}  // namespace raster
