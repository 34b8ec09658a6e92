/*
 * Checks whether the kept stroke input still fits a path. matches compares the tolerance and the
 * path's points and verbs bit for bit, and remember copies them.
 */
#include "raster/scratch.h"

#include <cstring>

namespace raster::detail {

namespace {

template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
    // memcmp is skipped for empty vectors, whose data() may be null.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool StrokeInput::matches(const Path& path, double tolerance) const {
    return valid_ && tolerance == tolerance_ && same_bits(path.points(), points_) && same_bits(path.verbs(), verbs_);
}

void StrokeInput::remember(const Path& path, double tolerance) {
    verbs_ = path.verbs();
    points_ = path.points();
    tolerance_ = tolerance;
    valid_ = true;
}

}  // namespace raster::detail
