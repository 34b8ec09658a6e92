#pragma once
// Inside the raster module only: the joins and caps of an undashed stroke,
// vertex for vertex as AGG's math_stroke makes them, written straight to
// their consumer.
//
// The arithmetic is AGG's own, from agg_math_stroke.h (Anti-Grain Geometry
// 2.4, Copyright (C) 2002-2005 Maxim Shemanarev; permission to copy, use,
// modify, sell and distribute granted provided this notice appears in all
// copies), kept operation for operation, so the vertices are the same to the
// bit. Two things cost less:
//   - the angle step of round joins and caps depends only on the width and
//     the approximation scale, so its acos is taken once per setting
//     instead of at every join;
//   - a round join whose turn is clearly smaller than that step gets no
//     points between its two ends (AGG's n is 0 there): that is told from
//     the dot product of its two offsets, and the two atan2 calls that
//     would only have confirmed it are left out. A turn near the step, near
//     zero, or not finite takes AGG's way.

#include <agg_basics.h>
#include <agg_math.h>
#include <agg_math_stroke.h>
#include <agg_vertex_sequence.h>

#include <cmath>

namespace raster::detail {

class StrokeMaths {
public:
    StrokeMaths() { update_step(); }

    void line_cap(agg::line_cap_e cap) { cap_ = cap; }
    void line_join(agg::line_join_e join) { join_ = join; }
    void inner_join(agg::inner_join_e join) { inner_join_ = join; }
    void miter_limit(double limit) { miter_limit_ = limit; }

    void width(double w) {
        width_ = w * 0.5;
        if (width_ < 0) {
            width_abs_ = -width_;
            width_sign_ = -1;
        } else {
            width_abs_ = width_;
            width_sign_ = 1;
        }
        width_eps_ = width_ / 1024.0;
        update_step();
    }

    void approximation_scale(double scale) {
        approx_scale_ = scale;
        update_step();
    }

    // `out.add(x, y)` takes each vertex of the cap at v0 of the segment
    // v0 → v1 (of length len).
    template <class Out>
    void calc_cap(Out& out, const agg::vertex_dist& v0, const agg::vertex_dist& v1, double len) const {
        double dx1 = (v1.y - v0.y) / len;
        double dy1 = (v1.x - v0.x) / len;
        double dx2 = 0;
        double dy2 = 0;
        dx1 *= width_;
        dy1 *= width_;
        if (cap_ != agg::round_cap) {
            if (cap_ == agg::square_cap) {
                dx2 = dy1 * width_sign_;
                dy2 = dx1 * width_sign_;
            }
            out.add(v0.x - dx1 - dx2, v0.y + dy1 - dy2);
            out.add(v0.x + dx1 - dx2, v0.y - dy1 - dy2);
            return;
        }
        double da = step_;
        const int n = int(agg::pi / da);
        da = agg::pi / (n + 1);
        out.add(v0.x - dx1, v0.y + dy1);
        if (width_sign_ > 0) {
            double a1 = std::atan2(dy1, -dx1);
            a1 += da;
            for (int i = 0; i < n; i++) {
                out.add(v0.x + std::cos(a1) * width_, v0.y + std::sin(a1) * width_);
                a1 += da;
            }
        } else {
            double a1 = std::atan2(-dy1, dx1);
            a1 -= da;
            for (int i = 0; i < n; i++) {
                out.add(v0.x + std::cos(a1) * width_, v0.y + std::sin(a1) * width_);
                a1 -= da;
            }
        }
        out.add(v0.x + dx1, v0.y - dy1);
    }

    // The join at v1 between v0 → v1 (length len1) and v1 → v2 (len2).
    template <class Out>
    void calc_join(Out& out, const agg::vertex_dist& v0, const agg::vertex_dist& v1, const agg::vertex_dist& v2,
                   double len1, double len2) const {
        const double dx1 = width_ * (v1.y - v0.y) / len1;
        const double dy1 = width_ * (v1.x - v0.x) / len1;
        const double dx2 = width_ * (v2.y - v1.y) / len2;
        const double dy2 = width_ * (v2.x - v1.x) / len2;
        double cp = agg::cross_product(v0.x, v0.y, v1.x, v1.y, v2.x, v2.y);
        if (cp != 0 && (cp > 0) == (width_ > 0)) {
            // Inner join.
            double limit = ((len1 < len2) ? len1 : len2) / width_abs_;
            if (limit < inner_miter_limit_) limit = inner_miter_limit_;
            switch (inner_join_) {
            default:  // inner_bevel
                out.add(v1.x + dx1, v1.y - dy1);
                out.add(v1.x + dx2, v1.y - dy2);
                break;
            case agg::inner_miter:
                calc_miter(out, v0, v1, v2, dx1, dy1, dx2, dy2, agg::miter_join_revert, limit, 0);
                break;
            case agg::inner_jag:
            case agg::inner_round:
                cp = (dx1 - dx2) * (dx1 - dx2) + (dy1 - dy2) * (dy1 - dy2);
                if (cp < len1 * len1 && cp < len2 * len2) {
                    calc_miter(out, v0, v1, v2, dx1, dy1, dx2, dy2, agg::miter_join_revert, limit, 0);
                } else if (inner_join_ == agg::inner_jag) {
                    out.add(v1.x + dx1, v1.y - dy1);
                    out.add(v1.x, v1.y);
                    out.add(v1.x + dx2, v1.y - dy2);
                } else {
                    out.add(v1.x + dx1, v1.y - dy1);
                    out.add(v1.x, v1.y);
                    calc_arc(out, v1.x, v1.y, dx2, -dy2, dx1, -dy1);
                    out.add(v1.x, v1.y);
                    out.add(v1.x + dx2, v1.y - dy2);
                }
                break;
            }
            return;
        }
        // Outer join. dbevel is the distance from v1 to the middle of the
        // bevel; when a bevel would not show, one point replaces the join.
        double dx = (dx1 + dx2) / 2;
        double dy = (dy1 + dy2) / 2;
        const double dbevel = std::sqrt(dx * dx + dy * dy);
        if (join_ == agg::round_join || join_ == agg::bevel_join) {
            if (approx_scale_ * (width_abs_ - dbevel) < width_eps_) {
                if (agg::calc_intersection(v0.x + dx1, v0.y - dy1, v1.x + dx1, v1.y - dy1, v1.x + dx2, v1.y - dy2,
                                           v2.x + dx2, v2.y - dy2, &dx, &dy)) {
                    out.add(dx, dy);
                } else {
                    out.add(v1.x + dx1, v1.y - dy1);
                }
                return;
            }
        }
        switch (join_) {
        case agg::miter_join:
        case agg::miter_join_revert:
        case agg::miter_join_round:
            calc_miter(out, v0, v1, v2, dx1, dy1, dx2, dy2, join_, miter_limit_, dbevel);
            break;
        case agg::round_join: calc_arc(out, v1.x, v1.y, dx1, -dy1, dx2, -dy2); break;
        default:  // bevel
            out.add(v1.x + dx1, v1.y - dy1);
            out.add(v1.x + dx2, v1.y - dy2);
            break;
        }
    }

private:
    // A step below this (a half width of tens of thousands of pixels) always
    // takes AGG's way: the margin of the quick test would not be safe.
    static constexpr double kQuickStepMin = 1e-3;
    // How far inside the step a turn must be for the quick test: a relative
    // margin far above the rounding of atan2 and of the dot product.
    static constexpr double kQuickMargin = 1e-6;
    // Turns whose sine is below this take AGG's way: there rounding could
    // put the two angles the wrong way round, which AGG reads as a whole
    // turn.
    static constexpr double kQuickMinSine = 1e-9;

    void update_step() {
        step_ = std::acos(width_abs_ / (width_abs_ + 0.125 / approx_scale_)) * 2;
        quick_ = step_ >= kQuickStepMin && step_ <= agg::pi && width_sign_ > 0;
        quick_cos_ = quick_ ? std::cos(step_ * (1.0 - kQuickMargin)) : 2.0;
    }

    // Whether the turn from offset (dx1, dy1) to (dx2, dy2), counter-clockwise
    // as AGG's positive-width arc goes, is surely above 0 and below the step.
    bool turn_below_step(double dx1, double dy1, double dx2, double dy2) const {
        if (!quick_) return false;
        const double cross = dx1 * dy2 - dy1 * dx2;
        const double dot = dx1 * dx2 + dy1 * dy2;
        const double norms = std::sqrt((dx1 * dx1 + dy1 * dy1) * (dx2 * dx2 + dy2 * dy2));
        return cross > kQuickMinSine * norms && dot > quick_cos_ * norms;
    }

    template <class Out>
    void calc_arc(Out& out, double x, double y, double dx1, double dy1, double dx2, double dy2) const {
        if (turn_below_step(dx1, dy1, dx2, dy2)) {
            out.add(x + dx1, y + dy1);
            out.add(x + dx2, y + dy2);
            return;
        }
        double a1 = std::atan2(dy1 * width_sign_, dx1 * width_sign_);
        double a2 = std::atan2(dy2 * width_sign_, dx2 * width_sign_);
        double da = step_;
        int n;
        out.add(x + dx1, y + dy1);
        if (width_sign_ > 0) {
            if (a1 > a2) a2 += 2 * agg::pi;
            n = int((a2 - a1) / da);
            da = (a2 - a1) / (n + 1);
            a1 += da;
            for (int i = 0; i < n; i++) {
                out.add(x + std::cos(a1) * width_, y + std::sin(a1) * width_);
                a1 += da;
            }
        } else {
            if (a1 < a2) a2 -= 2 * agg::pi;
            n = int((a1 - a2) / da);
            da = (a1 - a2) / (n + 1);
            a1 -= da;
            for (int i = 0; i < n; i++) {
                out.add(x + std::cos(a1) * width_, y + std::sin(a1) * width_);
                a1 -= da;
            }
        }
        out.add(x + dx2, y + dy2);
    }

    template <class Out>
    void calc_miter(Out& out, const agg::vertex_dist& v0, const agg::vertex_dist& v1, const agg::vertex_dist& v2,
                    double dx1, double dy1, double dx2, double dy2, agg::line_join_e lj, double mlimit,
                    double dbevel) const {
        double xi = v1.x;
        double yi = v1.y;
        double di = 1;
        const double lim = width_abs_ * mlimit;
        bool miter_limit_exceeded = true;
        bool intersection_failed = true;
        if (agg::calc_intersection(v0.x + dx1, v0.y - dy1, v1.x + dx1, v1.y - dy1, v1.x + dx2, v1.y - dy2,
                                   v2.x + dx2, v2.y - dy2, &xi, &yi)) {
            di = agg::calc_distance(v1.x, v1.y, xi, yi);
            if (di <= lim) {
                out.add(xi, yi);
                miter_limit_exceeded = false;
            }
            intersection_failed = false;
        } else {
            // Most probably the three points lie on one line: whether the
            // next segment goes on or turns back.
            const double x2 = v1.x + dx1;
            const double y2 = v1.y - dy1;
            if ((agg::cross_product(v0.x, v0.y, v1.x, v1.y, x2, y2) < 0.0) ==
                (agg::cross_product(v1.x, v1.y, v2.x, v2.y, x2, y2) < 0.0)) {
                out.add(v1.x + dx1, v1.y - dy1);
                miter_limit_exceeded = false;
            }
        }
        if (!miter_limit_exceeded) return;
        switch (lj) {
        case agg::miter_join_revert:
            out.add(v1.x + dx1, v1.y - dy1);
            out.add(v1.x + dx2, v1.y - dy2);
            break;
        case agg::miter_join_round: calc_arc(out, v1.x, v1.y, dx1, -dy1, dx2, -dy2); break;
        default:
            if (intersection_failed) {
                mlimit *= width_sign_;
                out.add(v1.x + dx1 + dy1 * mlimit, v1.y - dy1 + dx1 * mlimit);
                out.add(v1.x + dx2 - dy2 * mlimit, v1.y - dy2 - dx2 * mlimit);
            } else {
                const double x1 = v1.x + dx1;
                const double y1 = v1.y - dy1;
                const double x2 = v1.x + dx2;
                const double y2 = v1.y - dy2;
                di = (lim - dbevel) / (di - dbevel);
                out.add(x1 + (xi - x1) * di, y1 + (yi - y1) * di);
                out.add(x2 + (xi - x2) * di, y2 + (yi - y2) * di);
            }
            break;
        }
    }

    double width_ = 0.5;
    double width_abs_ = 0.5;
    double width_eps_ = 0.5 / 1024.0;
    int width_sign_ = 1;
    double miter_limit_ = 4.0;
    double inner_miter_limit_ = 1.01;
    double approx_scale_ = 1.0;
    agg::line_cap_e cap_ = agg::butt_cap;
    agg::line_join_e join_ = agg::miter_join;
    agg::inner_join_e inner_join_ = agg::inner_miter;
    // AGG's angle step of round parts, and the quick test's cosine bound.
    double step_ = 0.0;
    double quick_cos_ = 2.0;
    bool quick_ = false;
};

}  // namespace raster::detail
