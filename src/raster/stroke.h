#pragma once
// Stroking paths: lines of a width with caps, joins and optional dashes,
// drawn into pixmaps or turned into outlines that fill like the stroke.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/result.h"
#include "raster/mask.h"
#include "raster/paint.h"
#include "raster/path.h"
#include "raster/pixmap.h"
#include "raster/transform.h"

namespace raster {

enum class LineCap : std::uint8_t { Butt, Round, Square };

// A miter join longer than miter_limit × width / 2 from the corner falls back
// to a bevel.
enum class LineJoin : std::uint8_t { Miter, Round, Bevel };

// A dash pattern: intervals alternate on and off, the first on; the pattern
// starts `offset` into itself at the start of every contour.
class StrokeDash {
public:
    // Refused with "Dash pattern is not usable" unless there is an even
    // number (2 … 32) of finite intervals, none negative, with a sum above 0,
    // and a finite offset. A negative offset or one past a period counts
    // modulo the period.
    static morlo::Result<StrokeDash> make(std::vector<float> intervals, float offset);

    const std::vector<float>& intervals() const { return intervals_; }
    // The offset brought into 0 … period.
    float offset() const { return offset_; }
    float period() const { return period_; }

private:
    std::vector<float> intervals_;
    float offset_ = 0.0f;
    float period_ = 0.0f;
};

struct Stroke {
    float width = 1.0f;
    float miter_limit = 4.0f;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    std::optional<StrokeDash> dash;
};

// Strokes the path in its own coordinates and maps the stroke's outline
// through the transform (so the transform scales the width too), then fills
// the outline like fill_path with the non-zero rule. A contour whose points
// all coincide draws a dot with round or square caps; a closed contour of
// two points strokes as the segment. Drawing never fails: a width that is not
// above 0 or not finite, a point that is not finite, or a dash that would cut
// the path into more than a million pieces draws nothing. A miter limit
// below 1 (or not a number) counts as 1.
void stroke_path(Pixmap& pixmap, const Path& path, const Paint& paint, const Stroke& stroke,
                 const Transform& transform = Transform{}, const Mask* mask = nullptr);

// The outline of the stroke as a path that, filled with the non-zero rule,
// covers what the stroke covers. resolution_scale is how many output pixels
// a unit of the path will span; it sets how finely curves and round parts
// are cut. Fails with "Stroke cannot be made" when stroke_path would draw
// nothing (see above) and with "Stroke is empty" when the outline has no
// contour.
morlo::Result<Path> stroke_to_path(const Path& path, const Stroke& stroke, float resolution_scale = 1.0f);

}  // namespace raster
