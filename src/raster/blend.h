#pragma once
// Inside the raster module only: byte arithmetic of premultiplied pixels and
// the renderer that lays a colour source over a pixmap through coverage.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "raster/mask.h"
#include "raster/paint.h"
#include "raster/pixmap.h"
#include "raster/scratch.h"

namespace raster::detail {

// a·b / 255, rounded to nearest, exact for all bytes.
inline std::uint8_t mul255(unsigned a, unsigned b) {
    const unsigned t = a * b + 128;
    return std::uint8_t((t + (t >> 8)) >> 8);
}

// Pixels as one 32-bit word each, bytes in memory order, so that two
// channels share one multiply.
inline std::uint32_t load(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline void store(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

inline std::uint32_t pack(PremultipliedColor c) {
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    return load(bytes);
}

// mul255 of every byte of v by k at once: each pair of channels sits in two
// 16-bit lanes, and no lane overflows (65025 + 128 + 254 < 65536).
inline std::uint32_t scale_bytes(std::uint32_t v, unsigned k) {
    std::uint32_t rb = (v & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((v >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Source-over of the premultiplied colour scaled by cover/255:
// d = s·k + d·(1 − sa·k), each product rounded as mul255. The bytes add
// without carrying, and the result stays validly premultiplied. The colour
// comes packed (see pack) with its alpha, or as a colour.
inline void blend_packed_over(std::uint8_t* d, std::uint32_t src, unsigned alpha, unsigned cover) {
    if (cover == 0) return;
    if (cover != 255) {
        src = scale_bytes(src, cover);
        alpha = mul255(alpha, cover);
    }
    if (alpha == 255) {
        store(d, src);
    } else if (alpha != 0) {
        store(d, src + scale_bytes(load(d), 255u - alpha));
    }
}

inline void blend_source_over(std::uint8_t* d, PremultipliedColor s, unsigned cover) {
    blend_packed_over(d, pack(s), s.a, cover);
}

// blend_packed_over of one colour over `count` pixels, each with its cover.
// Four pixels go at once where the processor has SSE2: every cover,
// 0 and 255 included, then takes the general sum s·k + d·(255 − sa·k),
// which gives what the special cases give (a zero k scales the colour to
// 0, premultiplied channels being at most its alpha, and d·255 is d; a
// full alpha leaves d·0), in the same 16-bit lanes as scale_bytes.
inline void blend_packed_over_run(std::uint8_t* d, std::uint32_t src, unsigned alpha, const std::uint8_t* covers,
                                  unsigned count) {
    unsigned i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i round = _mm_set1_epi16(128);
    const __m128i all = _mm_set1_epi16(255);
    const __m128i colour = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(src)), zero);
    const __m128i colour2 = _mm_unpacklo_epi64(colour, colour);
    // mul255 lane by lane: t = a·b + 128, (t + (t >> 8)) >> 8; no lane
    // passes 65535.
    const auto mul = [&](__m128i a, __m128i b) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), round);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const auto two = [&](__m128i pixels, __m128i k) {
        const __m128i s = mul(colour2, k);
        __m128i sa = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
        sa = _mm_shufflehi_epi16(sa, _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(s, mul(pixels, _mm_sub_epi16(all, sa)));
    };
    for (; i + 4 <= count; i += 4, d += 16) {
        std::uint32_t four;
        std::memcpy(&four, covers + i, 4);
        const __m128i k = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
        const __m128i kk = _mm_unpacklo_epi16(k, k);
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        const __m128i lo = two(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(kk, kk));
        const __m128i hi = two(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(kk, kk));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i, d += 4) blend_packed_over(d, src, alpha, covers[i]);
}

// Destination-out: d = d·(1 − sa·k); the source colour does not matter.
inline void blend_destination_out(std::uint8_t* d, PremultipliedColor s, unsigned cover) {
    const unsigned erase = mul255(s.a, cover);
    if (erase != 0) store(d, scale_bytes(load(d), 255u - erase));
}

// One colour everywhere.
struct SolidSource {
    static constexpr bool kSolid = true;
    PremultipliedColor color;
    void generate(PremultipliedColor*, int, int, unsigned) {}
};

// The AGG renderer interface (prepare, render(scanline)) over a pixmap. Each
// pixel's coverage is multiplied by the mask (when there is one) and by the
// opacity before blending. The rasteriser is clipped to the pixmap and the
// mask, so every span lies inside both.
template <class Source, BlendMode Mode>
class PixmapRenderer {
public:
    PixmapRenderer(Pixmap& dst, Source& source, const Mask* mask, std::uint8_t opacity, Scratch& s)
        : dst_(dst), source_(source), mask_(mask), opacity_(opacity), s_(s) {
        if (s_.covers.size() < dst.width()) s_.covers.resize(dst.width());
        if (!Source::kSolid && s_.colors.size() < dst.width()) s_.colors.resize(dst.width());
    }

    void prepare() {}

    template <class Scanline>
    void render(const Scanline& sl) {
        const int y = sl.y();
        std::uint8_t* row = dst_.data().data() + std::size_t(y) * dst_.stride();
        const std::uint8_t* mask_row = mask_ ? mask_->data().data() + std::size_t(y) * mask_->width() : nullptr;
        unsigned spans = sl.num_spans();
        auto span = sl.begin();
        for (;;) {
            const int x = span->x;
            const unsigned len = unsigned(span->len);
            const std::uint8_t* covers = span->covers;
            if (mask_row || opacity_ != 255) {
                std::uint8_t* scaled = s_.covers.data();
                for (unsigned i = 0; i < len; ++i) {
                    unsigned c = covers[i];
                    if (mask_row) c = mul255(c, mask_row[x + i]);
                    if (opacity_ != 255) c = mul255(c, opacity_);
                    scaled[i] = std::uint8_t(c);
                }
                covers = scaled;
            }
            std::uint8_t* d = row + std::size_t(x) * 4;
            if constexpr (Source::kSolid && Mode == BlendMode::SourceOver) {
                blend_packed_over_run(d, pack(source_.color), source_.color.a, covers, len);
            } else if constexpr (Source::kSolid) {
                for (unsigned i = 0; i < len; ++i, d += 4) blend(d, source_.color, covers[i]);
            } else {
                PremultipliedColor* colors = s_.colors.data();
                source_.generate(colors, x, y, len);
                for (unsigned i = 0; i < len; ++i, d += 4) blend(d, colors[i], covers[i]);
            }
            if (--spans == 0) break;
            ++span;
        }
    }

private:
    static void blend(std::uint8_t* d, PremultipliedColor c, unsigned cover) {
        if constexpr (Mode == BlendMode::SourceOver) {
            blend_source_over(d, c, cover);
        } else {
            blend_destination_out(d, c, cover);
        }
    }

    Pixmap& dst_;
    Source& source_;
    const Mask* mask_;
    std::uint8_t opacity_;
    Scratch& s_;
};

// Width and height of the area a drawing may touch: the pixmap, cut to the
// mask when there is one.
inline void clip_size(const Pixmap& dst, const Mask* mask, int& width, int& height) {
    width = int(dst.width());
    height = int(dst.height());
    if (mask) {
        if (int(mask->width()) < width) width = int(mask->width());
        if (int(mask->height()) < height) height = int(mask->height());
    }
}

// Lays `source` over the pixmap through the coverage of `add`'s geometry.
template <class Source, class Add>
void render_source(Pixmap& dst, Source& source, BlendMode mode, std::uint8_t opacity, bool anti_alias,
                   FillRule rule, const Mask* mask, Add&& add, CoverageUse use = {}) {
    int width = 0, height = 0;
    clip_size(dst, mask, width, height);
    if (width <= 0 || height <= 0 || opacity == 0) return;
    const ScratchLease lease;
    Scratch& s = lease.scratch();
    if (mode == BlendMode::SourceOver) {
        PixmapRenderer<Source, BlendMode::SourceOver> renderer(dst, source, mask, opacity, s);
        rasterise(s, width, height, rule, anti_alias, add, renderer, use);
    } else {
        PixmapRenderer<Source, BlendMode::DestinationOut> renderer(dst, source, mask, opacity, s);
        rasterise(s, width, height, rule, anti_alias, add, renderer, use);
    }
}

}  // namespace raster::detail
