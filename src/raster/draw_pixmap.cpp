#include "raster/draw_pixmap.h"

#include <cmath>

#include "raster/shading.h"

namespace raster {

namespace {

// Filter weights in fixed point: each axis's weights sum to exactly
// kOne, so a flat picture and a sample on a pixel centre come out exact.
// Two axes give kOne² = 2^22; with the cubic's lobes (|w| summing to at most
// 1.25 per axis) a sum stays below 2^31.
constexpr int kShift = 11;
constexpr int kOne = 1 << kShift;

int fixed(float w) { return int(w * kOne + (w < 0 ? -0.5f : 0.5f)); }

// Catmull-Rom weights of the four taps around a sample t (0 ≤ t < 1) past
// the second tap; (0, 1, 0, 0) at t = 0.
void catmull_rom(float t, int w[4]) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    w[0] = fixed(-0.5f * t3 + t2 - 0.5f * t);
    w[2] = fixed(-1.5f * t3 + 2.0f * t2 + 0.5f * t);
    w[3] = fixed(0.5f * t3 - 0.5f * t2);
    w[1] = kOne - w[0] - w[2] - w[3];
}

// Back from kOne² fixed point to a valid premultiplied pixel: the cubic's
// negative lobes can overshoot either way.
inline std::uint8_t to_byte(int v) {
    v = (v + (1 << (2 * kShift - 1))) >> (2 * kShift);
    return std::uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
}

inline PremultipliedColor finish(int r, int g, int b, int a) {
    const std::uint8_t alpha = to_byte(a);
    auto channel = [alpha](int v) {
        const std::uint8_t c = to_byte(v);
        return c > alpha ? alpha : c;
    };
    return PremultipliedColor{channel(r), channel(g), channel(b), alpha};
}

class ImageSource {
public:
    static constexpr bool kSolid = false;

    ImageSource(const Pixmap& src, const detail::Affine& to_source, FilterQuality quality)
        : pixels_(src.data().data()),
          stride_(src.stride()),
          map_(to_source),
          quality_(quality),
          w_(int(src.width())),
          h_(int(src.height())) {}

    void generate(PremultipliedColor* out, int x, int y, unsigned len) const {
        // Sample positions are affine in x along the span.
        const double py = y + 0.5;
        const double u0 = map_.a * (x + 0.5) + map_.b * py + map_.e;
        const double v0 = map_.c * (x + 0.5) + map_.d * py + map_.f;
        for (unsigned i = 0; i < len; ++i) {
            const double u = u0 + map_.a * i;
            const double v = v0 + map_.c * i;
            switch (quality_) {
            case FilterQuality::Nearest: out[i] = nearest(u, v); break;
            case FilterQuality::Bilinear: out[i] = bilinear(u - 0.5, v - 0.5); break;
            case FilterQuality::Bicubic: out[i] = bicubic(u - 0.5, v - 0.5); break;
            }
        }
    }

private:
    // Index i limited to 0 … n − 1: edge pixels repeat.
    static int clamp(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

    // Whole part and fraction of a sample position. Positions far outside
    // the picture are pulled in first so the whole part fits an int (they
    // sample the edge either way); after that f + 8 > 0, so truncation
    // floors. Not-a-number lands on −4.
    static void split(double f, int n, int& whole, float& frac) {
        if (!(f > -4.0)) f = -4.0;
        if (f > n + 4.0) f = n + 4.0;
        whole = int(f + 8.0) - 8;
        frac = float(f - whole);
    }

    const std::uint8_t* pixel(int i, int j) const {
        return pixels_ + std::size_t(clamp(j, h_)) * stride_ + std::size_t(clamp(i, w_)) * 4;
    }

    PremultipliedColor nearest(double u, double v) const {
        int i, j;
        float unused;
        split(u, w_, i, unused);
        split(v, h_, j, unused);
        const std::uint8_t* p = pixel(i, j);
        return PremultipliedColor{p[0], p[1], p[2], p[3]};
    }

    PremultipliedColor bilinear(double fx, double fy) const {
        int x0, y0;
        float tx, ty;
        split(fx, w_, x0, tx);
        split(fy, h_, y0, ty);
        const int wx1 = fixed(tx), wx0 = kOne - wx1;
        const int wy1 = fixed(ty), wy0 = kOne - wy1;
        const std::uint8_t* p00 = pixel(x0, y0);
        const std::uint8_t* p01 = pixel(x0 + 1, y0);
        const std::uint8_t* p10 = pixel(x0, y0 + 1);
        const std::uint8_t* p11 = pixel(x0 + 1, y0 + 1);
        auto mix = [&](int k) {
            return wy0 * (wx0 * p00[k] + wx1 * p01[k]) + wy1 * (wx0 * p10[k] + wx1 * p11[k]);
        };
        return finish(mix(0), mix(1), mix(2), mix(3));
    }

    PremultipliedColor bicubic(double fx, double fy) const {
        int x0, y0;
        float tx, ty;
        split(fx, w_, x0, tx);
        split(fy, h_, y0, ty);
        int wx[4], wy[4];
        catmull_rom(tx, wx);
        catmull_rom(ty, wy);
        std::size_t cols[4];
        for (int i = 0; i < 4; ++i) cols[i] = std::size_t(clamp(x0 - 1 + i, w_)) * 4;
        // Four named sums stay in registers; an array would round-trip memory.
        int r = 0, g = 0, b = 0, a = 0;
        for (int j = 0; j < 4; ++j) {
            const std::uint8_t* row = pixels_ + std::size_t(clamp(y0 - 1 + j, h_)) * stride_;
            const std::uint8_t* p0 = row + cols[0];
            const std::uint8_t* p1 = row + cols[1];
            const std::uint8_t* p2 = row + cols[2];
            const std::uint8_t* p3 = row + cols[3];
            const int w = wy[j];
            r += w * (wx[0] * p0[0] + wx[1] * p1[0] + wx[2] * p2[0] + wx[3] * p3[0]);
            g += w * (wx[0] * p0[1] + wx[1] * p1[1] + wx[2] * p2[1] + wx[3] * p3[1]);
            b += w * (wx[0] * p0[2] + wx[1] * p1[2] + wx[2] * p2[2] + wx[3] * p3[2]);
            a += w * (wx[0] * p0[3] + wx[1] * p1[3] + wx[2] * p2[3] + wx[3] * p3[3]);
        }
        return finish(r, g, b, a);
    }

    const std::uint8_t* pixels_;
    std::size_t stride_;
    detail::Affine map_;
    FilterQuality quality_;
    int w_;
    int h_;
};

}  // namespace

void draw_pixmap(Pixmap& dst, const Pixmap& src, const Transform& transform, const PixmapPaint& paint,
                 const Mask* mask) {
    if (dst.width() == 0 || src.width() == 0 || !transform.is_finite()) return;
    const float opacity = paint.opacity >= 1.0f ? 1.0f : (paint.opacity > 0.0f ? paint.opacity : 0.0f);
    const auto opacity8 = std::uint8_t(opacity * 255.0f + 0.5f);
    if (opacity8 == 0) return;
    detail::Affine to_source;
    if (!detail::Affine::of(transform).invert(to_source)) return;
    try {
        if (&src == &dst) {
            const Pixmap copy = src;
            draw_pixmap(dst, copy, transform, paint, mask);
            return;
        }
        const ScratchLease lease;
        detail::Scratch& s = lease.scratch();
        s.flat.clear();
        const double corners[4][2] = {{0.0, 0.0}, {double(src.width()), 0.0},
                                      {double(src.width()), double(src.height())}, {0.0, double(src.height())}};
        const detail::Affine m = detail::Affine::of(transform);
        for (int k = 0; k < 4; ++k) {
            const double x = m.a * corners[k][0] + m.b * corners[k][1] + m.e;
            const double y = m.c * corners[k][0] + m.d * corners[k][1] + m.f;
            if (!std::isfinite(x) || !std::isfinite(y)) return;
            if (k == 0) {
                s.flat.move_to(x, y);
            } else {
                s.flat.line_to(x, y);
            }
        }
        s.flat.close();
        // On whole pixels every filter samples pixel centres exactly and
        // gives the source back; nearest does that cheapest.
        const bool whole_pixels = transform.is_translate() && transform.e == std::floor(transform.e) &&
                                  transform.f == std::floor(transform.f);
        ImageSource source(src, to_source, whole_pixels ? FilterQuality::Nearest : paint.quality);
        detail::render_source(dst, source, paint.blend_mode, opacity8, paint.anti_alias, FillRule::NonZero, mask,
                              [&](auto& sink) { sink.add_path(s.flat); });
    } catch (...) {
        // Only running out of memory lands here; nothing more is drawn.
    }
}

}  // namespace raster
