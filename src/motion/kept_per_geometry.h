#pragma once
// What a frame derives from its canvas geometry and a silhouette alone (a
// field of the arrow, say) is the same for every frame of a render: a few
// such values are kept, shared by the frames and the renders running side
// by side, and a frame takes the one made for its geometry.

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "motion/canvas.h"
#include "raster/path.h"

namespace motion {

// The values of one kind, up to `Capacity` of them, the least recently used
// made again when asked for once more. Safe to use from any thread.
template <class T, std::size_t Capacity = 4>
class KeptPerGeometry {
public:
    // The value for this canvas geometry (size, scale and origin), path and
    // variant, made by `make()` when none is kept. Geometry and path are
    // compared bit for bit. Two threads asking at once may both make it.
    template <class Make>
    std::shared_ptr<const T> get(const Canvas& canvas, const raster::Path& path, std::uint32_t variant, Make&& make) {
        Key key{{canvas.width(), canvas.height(), bits(canvas.scale), bits(canvas.origin.x), bits(canvas.origin.y),
                 variant},
                path.verbs(),
                path.points()};
        {
            std::lock_guard<std::mutex> hold(lock_);
            for (Entry& e : entries_) {
                if (e.key == key) {
                    e.used = ++clock_;
                    return e.value;
                }
            }
        }
        auto value = std::make_shared<const T>(make());
        std::lock_guard<std::mutex> hold(lock_);
        Entry* slot = nullptr;
        if (entries_.size() < Capacity) {
            slot = &entries_.emplace_back();
        } else {
            slot = &entries_.front();
            for (Entry& e : entries_) {
                if (e.used < slot->used) slot = &e;
            }
        }
        *slot = Entry{std::move(key), value, ++clock_};
        return value;
    }

private:
    static std::uint32_t bits(float v) {
        std::uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }

    struct Key {
        std::uint32_t words[6] = {};  // width, height, scale, origin x and y, variant
        std::vector<raster::PathVerb> verbs;
        std::vector<raster::Point> points;

        bool operator==(const Key& o) const {
            return std::memcmp(words, o.words, sizeof words) == 0 && verbs == o.verbs &&
                   points.size() == o.points.size() &&
                   (points.empty() ||
                    std::memcmp(points.data(), o.points.data(), points.size() * sizeof(raster::Point)) == 0);
        }
    };
    struct Entry {
        Key key;
        std::shared_ptr<const T> value;
        std::uint64_t used = 0;
    };

    std::mutex lock_;
    std::vector<Entry> entries_;
    std::uint64_t clock_ = 0;
};

}  // namespace motion
