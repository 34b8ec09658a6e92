/*
 * Fills or intersects a path's coverage into an 8-bit mask. draw_into runs the shared fill
 * rasterisation with a MaskRenderer as the scanline sink. The renderer's template flag picks union
 * or intersection. For intersection it tracks the next row it expects, so that rows and gaps the
 * rasteriser never reports are zeroed. finish must run after the last scanline, even when
 * rasterisation was skipped or failed, so that the rows below are cleared too.
 */
#include "raster/mask.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "raster/blend.h"
#include "raster/pixmap.h"

namespace raster {

namespace {

// Writes coverage into the mask row by row. Intersecting also clears every
// pixel the geometry does not reach: the rows and gaps between spans.
template <bool Intersect>
class MaskRenderer {
public:
    explicit MaskRenderer(Mask& mask) : mask_(mask) {}

    void prepare() {}

    // Expects at least one span per scanline and scanlines in increasing y. Rows skipped since the
    // previous call are cleared first; clear_rows does nothing when y is not past next_row_.
    template <class Scanline>
    void render(const Scanline& sl) {
        const int y = sl.y();
        if constexpr (Intersect) clear_rows(next_row_, y);
        next_row_ = y + 1;
        std::uint8_t* row = mask_.data().data() + std::size_t(y) * mask_.width();
        int cleared_to = 0;
        unsigned spans = sl.num_spans();
        auto span = sl.begin();
        for (;;) {
            const int x = span->x;
            const int len = span->len;
            if constexpr (Intersect) {
                // Zeroes the gap between the previous span's end (or the row start) and this span.
                std::memset(row + cleared_to, 0, std::size_t(x - cleared_to));
                cleared_to = x + len;
            }
            for (int i = 0; i < len; ++i) {
                const unsigned c = span->covers[i];
                std::uint8_t& m = row[x + i];
                // With m and c both at half coverage, the intersection leaves a quarter and the
                // union gives three quarters.
                if constexpr (Intersect) {
                    m = detail::mul255(m, c);
                } else {
                    m = std::uint8_t(m + c - detail::mul255(m, c));
                }
            }
            if (--spans == 0) break;
            ++span;
        }
        // Zeroes from the last span's end to the right edge of the row.
        if constexpr (Intersect) std::memset(row + cleared_to, 0, std::size_t(int(mask_.width()) - cleared_to));
    }

    // Clears the rows below the last one drawn.
    void finish() {
        if constexpr (Intersect) clear_rows(next_row_, int(mask_.height()));
    }

private:
    void clear_rows(int from, int to) {
        if (to > from) {
            std::memset(mask_.data().data() + std::size_t(from) * mask_.width(), 0,
                        std::size_t(to - from) * mask_.width());
        }
    }

    Mask& mask_;
    int next_row_ = 0;
};

template <bool Intersect>
void draw_into(Mask& mask, const Path& path, FillRule rule, bool anti_alias, const Transform& transform) {
    MaskRenderer<Intersect> renderer(mask);
    // Only a default 0 × 0 mask has width 0, since create refuses it, so there is nothing to draw
    // or clear.
    if (mask.width() == 0) return;
    try {
        const ScratchLease lease;
        detail::Scratch& s = lease.scratch();
        // An empty path or a non-finite transform draws nothing. The fill then leaves the mask as
        // it is, while the intersection clears all of it in finish, since next_row_ is still 0.
        if (!path.empty() && transform.is_finite()) {
            const int width = int(mask.width()), height = int(mask.height());
            detail::draw_fill_coverage(s, path, rule, transform, width, height, anti_alias,
                                       [&](auto&& add, detail::CoverageUse use) {
                                           detail::rasterise(s, width, height, rule, anti_alias, add, renderer, use);
                                       });
        }
    } catch (...) {
        // Out of memory: the rows not reached are still cleared below.
    }
    // Runs after success, a skipped draw and a caught failure alike.
    renderer.finish();
}

}  // namespace

morlo::Result<Mask> Mask::create(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return morlo::fail("Mask size is not usable");
    }
    Mask mask;
    try {
        // The product is taken in size_t so that width × height does not wrap in 32 bits;
        // bad_alloc and length_error give the same refusal.
        mask.data_.assign(std::size_t(width) * height, 0);
    } catch (const std::bad_alloc&) {
        return morlo::fail("Not enough memory for the mask");
    } catch (const std::length_error&) {
        return morlo::fail("Not enough memory for the mask");
    }
    mask.width_ = width;
    mask.height_ = height;
    return mask;
}

// Zeroes every byte but keeps the size.
void Mask::clear() { std::fill(data_.begin(), data_.end(), std::uint8_t{0}); }

void Mask::fill_path(const Path& path, FillRule rule, bool anti_alias, const Transform& transform) {
    draw_into<false>(*this, path, rule, anti_alias, transform);
}

void Mask::intersect_path(const Path& path, FillRule rule, bool anti_alias, const Transform& transform) {
    draw_into<true>(*this, path, rule, anti_alias, transform);
}

}  // namespace raster
