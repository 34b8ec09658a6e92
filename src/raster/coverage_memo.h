#pragma once
// Inside the raster module only: the coverage of a fill or a stroke kept to
// be laid again.
//
//   CoverageRows   the rows of coverage one drawing handed its renderer
//   CoverageUse    what a drawing does with kept rows: lay them instead of
//                  rasterising, or keep the rows it makes
//   CoverageKey    what decides a fill's or a stroke's coverage
//   CoverageMemo   the rows of a few fills and strokes drawn more than once,
//                  per thread
//
// Animations draw the same outline on every frame (a glow around the arrow
// is twelve strokes of it, each frame; a brush shape is filled, shadowed and
// clipped to several times a frame, the same on every frame). Coverage
// depends only on the path, the stroke style or fill rule, the transform and
// the size of the area drawn on, so the rows made once can be laid again
// with any paint, mask or opacity, or into a mask: the pixels come out
// exactly as if the shape were rasterised anew. Only a shape asked for a
// second time is kept, so shapes that never repeat cost one hash each; a few
// of the most recently used are kept.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "raster/path.h"
#include "raster/stroke.h"
#include "raster/transform.h"

namespace raster::detail {

class CoverageRows {
public:
    void clear() {
        rows_.clear();
        spans_.clear();
        covers_.clear();
        complete_ = false;
    }

    // Copies one row as the renderer receives it.
    template <class Scanline>
    void add(const Scanline& sl) {
        Row row{sl.y(), std::uint32_t(spans_.size()), 0};
        unsigned count = sl.num_spans();
        auto span = sl.begin();
        for (;;) {
            const int len = span->len;
            if (spans_.empty() && rows_.empty()) {
                min_x_ = span->x;
                max_x_ = span->x + len - 1;
            } else {
                min_x_ = std::min(min_x_, span->x);
                max_x_ = std::max(max_x_, span->x + len - 1);
            }
            spans_.push_back(Span{span->x, std::uint32_t(len), std::uint32_t(covers_.size())});
            covers_.insert(covers_.end(), span->covers, span->covers + len);
            ++row.spans;
            if (--count == 0) break;
            ++span;
        }
        rows_.push_back(row);
    }

    // The drawing that made the rows ran to its end (it may have stopped
    // early, for a paint that draws nothing, before any row was made).
    void mark_complete() { complete_ = true; }
    bool complete() const { return complete_; }
    std::size_t bytes() const { return covers_.size() + spans_.size() * sizeof(Span) + rows_.size() * sizeof(Row); }

    // Hands the rows to a renderer as the rasteriser handed them.
    template <class Scanline, class Renderer>
    void replay(Scanline& sl, Renderer& renderer) const {
        if (rows_.empty()) return;
        sl.reset(min_x_, max_x_);
        renderer.prepare();
        for (const Row& row : rows_) {
            sl.reset_spans();
            for (std::uint32_t k = row.first_span; k < row.first_span + row.spans; ++k) {
                const Span& s = spans_[k];
                sl.add_cells(s.x, s.len, covers_.data() + s.first_cover);
            }
            sl.finalize(row.y);
            renderer.render(sl);
        }
    }

private:
    struct Row {
        int y;
        std::uint32_t first_span;
        std::uint32_t spans;
    };
    struct Span {
        int x;
        std::uint32_t len;
        std::uint32_t first_cover;
    };
    std::vector<Row> rows_;
    std::vector<Span> spans_;
    std::vector<std::uint8_t> covers_;
    int min_x_ = 0;
    int max_x_ = 0;
    bool complete_ = false;
};

struct CoverageUse {
    const CoverageRows* replay = nullptr;
    CoverageRows* record = nullptr;
};

// A renderer that keeps every row it passes on.
template <class Renderer>
class RecordingRenderer {
public:
    RecordingRenderer(Renderer& inner, CoverageRows& rows) : inner_(inner), rows_(rows) {}
    void prepare() { inner_.prepare(); }
    template <class Scanline>
    void render(const Scanline& sl) {
        rows_.add(sl);
        inner_.render(sl);
    }

private:
    Renderer& inner_;
    CoverageRows& rows_;
};

// What decides a fill's or a stroke's coverage, seen without copying: its
// path, fill rule or stroke style, transform, and the size of the area drawn
// on. Compared bit for bit.
class CoverageKey {
public:
    CoverageKey(const Path& path, const Stroke& stroke, const Transform& transform, int width, int height,
                bool anti_alias)
        : CoverageKey(path, stroke.width, stroke.miter_limit, transform,
                      {kStroke, std::uint32_t(stroke.cap), std::uint32_t(stroke.join), std::uint32_t(width),
                       std::uint32_t(height), anti_alias ? 1u : 0u}) {}

    CoverageKey(const Path& path, FillRule rule, const Transform& transform, int width, int height,
                bool anti_alias)
        : CoverageKey(path, 0.0f, 0.0f, transform,
                      {kFill, std::uint32_t(rule), 0u, std::uint32_t(width), std::uint32_t(height),
                       anti_alias ? 1u : 0u}) {}

    std::uint64_t hash() const { return hash_; }

private:
    friend class CoverageMemo;
    static constexpr int kStyle = 8;
    static constexpr int kSettings = 6;
    static constexpr std::uint32_t kFill = 0;
    static constexpr std::uint32_t kStroke = 1;

    CoverageKey(const Path& path, float width, float miter_limit, const Transform& transform,
                const std::uint32_t (&settings)[kSettings])
        : path_(path) {
        const float style[kStyle] = {width,       miter_limit, transform.a, transform.b,
                                     transform.c, transform.d, transform.e, transform.f};
        std::memcpy(style_, style, sizeof style_);
        std::memcpy(settings_, settings, sizeof settings_);
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        const auto mix = [&h](std::uint32_t word) { h = (h ^ word) * 0x100000001B3ull; };
        for (PathVerb v : path.verbs()) mix(std::uint32_t(v));
        for (const Point& p : path.points()) {
            mix(bits(p.x));
            mix(bits(p.y));
        }
        for (std::uint32_t w : style_) mix(w);
        for (std::uint32_t w : settings_) mix(w);
        hash_ = h;
    }

    static std::uint32_t bits(float v) {
        std::uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }

    const Path& path_;
    std::uint32_t style_[kStyle];
    std::uint32_t settings_[kSettings];
    std::uint64_t hash_ = 0;
};

class CoverageMemo {
public:
    // The kept rows of this shape, or nothing.
    const CoverageRows* find(const CoverageKey& key) {
        for (Entry& e : entries_) {
            if (e.matches(key)) {
                e.used = ++clock_;
                return &e.rows;
            }
        }
        return nullptr;
    }

    // Rows to record the shape into when it has been asked for before;
    // nothing the first time (its hash is noted).
    CoverageRows* record_if_repeated(const CoverageKey& key) {
        // The hashes seen, one slot per low bits of the hash: a later hash
        // in the same slot makes the earlier one forgotten.
        std::uint64_t& slot = seen_[key.hash() % kSeen];
        if (slot != key.hash()) {
            slot = key.hash();
            return nullptr;
        }
        pending_.clear();
        return &pending_;
    }

    // Keeps the recorded rows when the drawing ran to its end and they are
    // not too large, in place of the least recently used.
    void keep(const CoverageKey& key) {
        if (!pending_.complete() || pending_.bytes() > kMaxBytes) return;
        Entry* slot = nullptr;
        if (entries_.size() < kEntries) {
            slot = &entries_.emplace_back();
        } else {
            slot = &entries_.front();
            for (Entry& e : entries_) {
                if (e.used < slot->used) slot = &e;
            }
        }
        slot->verbs = key.path_.verbs();
        slot->points = key.path_.points();
        std::memcpy(slot->style, key.style_, sizeof slot->style);
        std::memcpy(slot->settings, key.settings_, sizeof slot->settings);
        slot->hash = key.hash_;
        std::swap(slot->rows, pending_);
        slot->used = ++clock_;
    }

private:
    // A glow is twelve strokes, an outline one, a shape filled and shadowed
    // one or two: room for two or three designs' repeated shapes, each kept
    // while it is at most 64 KiB.
    static constexpr std::size_t kEntries = 64;
    static constexpr std::size_t kSeen = 1024;
    static constexpr std::size_t kMaxBytes = 1 << 16;

    struct Entry {
        std::vector<PathVerb> verbs;
        std::vector<Point> points;
        std::uint32_t style[CoverageKey::kStyle] = {};
        std::uint32_t settings[CoverageKey::kSettings] = {};
        std::uint64_t hash = 0;
        CoverageRows rows;
        std::uint64_t used = 0;

        bool matches(const CoverageKey& key) const {
            const auto& v = key.path_.verbs();
            const auto& p = key.path_.points();
            return hash == key.hash_ && verbs.size() == v.size() && points.size() == p.size() &&
                   std::memcmp(style, key.style_, sizeof style) == 0 &&
                   std::memcmp(settings, key.settings_, sizeof settings) == 0 &&
                   (v.empty() || std::memcmp(verbs.data(), v.data(), v.size() * sizeof(PathVerb)) == 0) &&
                   (p.empty() || std::memcmp(points.data(), p.data(), p.size() * sizeof(Point)) == 0);
        }
    };
    std::vector<Entry> entries_;
    // 0 marks an empty slot (a key whose hash is 0 only counts as seen once
    // too soon).
    std::uint64_t seen_[kSeen] = {};
    CoverageRows pending_;
    std::uint64_t clock_ = 0;
};

}  // namespace raster::detail
