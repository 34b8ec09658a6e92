// GIF: giflib reads the records and unpacks the LZW data; composing frames on
// one canvas with their disposal methods is ours.
//
// Sections: the record reader · composing the canvas · decoding (two passes)
//
// The file is read twice. The first pass skips the pixel data and learns the
// frame count and delays, so the kept frames are known before any is drawn;
// the second composes every frame in order onto one canvas and copies out only
// the kept ones. At most one canvas (plus the area saved for "restore to
// previous") and the kept frames are in memory at any time.

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "render/image/gif_frames.h"
#include "render/image/image_format.h"
#include "render/image/picture_limits.h"

namespace render {

namespace {

// ---- the record reader ------------------------------------------------------

struct GifFrameHeader {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlace = false;
    const ColorMapObject* colours = nullptr;  // the frame's own table, else the global one
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparent = NO_TRANSPARENT_COLOR;
    GifDelay delay;
};

morlo::Error gif_error(const std::string& what) { return morlo::fail("Couldn't read GIF: " + what); }

class GifReader {
public:
    explicit GifReader(Bytes bytes) : input_{bytes, 0} {}
    ~GifReader() {
        if (gif_) {
            int ignored;
            DGifCloseFile(gif_, &ignored);
        }
    }
    GifReader(const GifReader&) = delete;
    GifReader& operator=(const GifReader&) = delete;

    morlo::Status open() {
        int code = 0;
        gif_ = DGifOpen(&input_, read_input, &code);
        if (!gif_) return error_for(code);
        return {};
    }

    int canvas_width() const { return gif_->SWidth; }
    int canvas_height() const { return gif_->SHeight; }

    // Reads up to and including the next image descriptor, gathering its
    // graphic control extension; none at the end of the stream.
    morlo::Result<std::optional<GifFrameHeader>> next_frame() {
        GifFrameHeader header;
        for (;;) {
            GifRecordType type;
            if (DGifGetRecordType(gif_, &type) == GIF_ERROR) {
                // Many files stop right after their last frame without the
                // trailer byte; that is the end, not damage.
                if (gif_->Error == D_GIF_ERR_READ_FAILED && input_.at_end() && frames_seen_ > 0)
                    return std::optional<GifFrameHeader>();
                return error();
            }
            if (type == TERMINATE_RECORD_TYPE) return std::optional<GifFrameHeader>();
            if (type == EXTENSION_RECORD_TYPE) {
                if (auto s = read_extension(header); !s) return std::move(s).take_error();
                continue;
            }
            if (type != IMAGE_DESC_RECORD_TYPE) return gif_error("unexpected record in the file");
            if (DGifGetImageDesc(gif_) == GIF_ERROR) return error();
            // giflib keeps a copy of every descriptor for its slurping API;
            // drop it, or a GIF of a million frames grows without end.
            GifFreeSavedImages(gif_);
            gif_->ImageCount = 0;
            header.left = gif_->Image.Left;
            header.top = gif_->Image.Top;
            header.width = gif_->Image.Width;
            header.height = gif_->Image.Height;
            header.interlace = gif_->Image.Interlace;
            header.colours = gif_->Image.ColorMap ? gif_->Image.ColorMap : gif_->SColorMap;
            ++frames_seen_;
            return std::optional<GifFrameHeader>(header);
        }
    }

    morlo::Status skip_pixels() {
        int code_size = 0;
        GifByteType* block = nullptr;
        if (DGifGetCode(gif_, &code_size, &block) == GIF_ERROR) return error();
        while (block)
            if (DGifGetCodeNext(gif_, &block) == GIF_ERROR) return error();
        return {};
    }

    // One row of colour indices, `width` of them, in file order.
    morlo::Status read_row(GifPixelType* row, int width) {
        if (DGifGetLine(gif_, row, width) == GIF_ERROR) return error();
        return {};
    }

private:
    struct Input {
        Bytes bytes;
        std::size_t pos;
        bool at_end() const { return pos >= bytes.size(); }
    };

    static int read_input(GifFileType* gif, GifByteType* out, int length) {
        auto* in = static_cast<Input*>(gif->UserData);
        const std::size_t n = std::min(std::size_t(std::max(length, 0)), in->bytes.size() - in->pos);
        std::memcpy(out, in->bytes.data() + in->pos, n);
        in->pos += n;
        return int(n);
    }

    morlo::Status read_extension(GifFrameHeader& header) {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif_, &code, &block) == GIF_ERROR) return error();
        // Graphic control block: packed fields, delay (hundredths, little
        // endian), transparent index. A malformed one is ignored.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
            const GifByteType packed = block[1];
            header.disposal = (packed >> 2) & 0x07;
            header.delay = {std::uint32_t(block[2] | (block[3] << 8)) * 10u, 1u};
            header.transparent = (packed & 0x01) ? int(block[4]) : NO_TRANSPARENT_COLOR;
        }
        while (block)
            if (DGifGetExtensionNext(gif_, &block) == GIF_ERROR) return error();
        return {};
    }

    morlo::Error error() const { return error_for(gif_->Error); }

    static morlo::Error error_for(int code) {
        // Reading from memory fails only when the data runs out.
        if (code == D_GIF_ERR_READ_FAILED) return gif_error("the file ends early");
        const char* text = GifErrorString(code);
        return gif_error(text ? text : "unknown error " + std::to_string(code));
    }

    Input input_;
    GifFileType* gif_ = nullptr;
    int frames_seen_ = 0;
};

// ---- composing the canvas ---------------------------------------------------

// A frame's rectangle clipped to the canvas, in canvas pixels.
struct Area {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Area clip(const GifFrameHeader& h, int canvas_w, int canvas_h) {
    return {std::clamp(h.left, 0, canvas_w), std::clamp(h.top, 0, canvas_h),
            std::clamp(h.left + h.width, 0, canvas_w), std::clamp(h.top + h.height, 0, canvas_h)};
}

// The canvas row each row of a frame lands on: interlaced frames store rows
// 0, 8, 16 … then 4, 12 … then 2, 6 … then 1, 3 ….
std::vector<int> row_order(int height, bool interlace) {
    std::vector<int> rows;
    rows.reserve(std::size_t(height));
    if (!interlace) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
    return rows;
}

class Canvas {
public:
    Canvas(int width, int height) : w_(width), h_(height), rgba_(std::size_t(width) * std::size_t(height) * 4, 0) {}

    const std::vector<std::uint8_t>& pixels() const { return rgba_; }

    void clear(const Area& a) {
        for (int y = a.y0; y < a.y1; ++y) std::fill_n(at(a.x0, y), std::size_t(a.x1 - a.x0) * 4, 0);
    }
    std::vector<std::uint8_t> save(const Area& a) const {
        std::vector<std::uint8_t> copy;
        for (int y = a.y0; y < a.y1; ++y) copy.insert(copy.end(), at(a.x0, y), at(a.x1, y));
        return copy;
    }
    void restore(const Area& a, const std::vector<std::uint8_t>& saved) {
        const std::size_t row = std::size_t(a.x1 - a.x0) * 4;
        for (int y = a.y0; y < a.y1; ++y) std::copy_n(saved.data() + std::size_t(y - a.y0) * row, row, at(a.x0, y));
    }

    // Draws one decoded row of the frame. The transparent index, and indices
    // past the end of the colour table, leave the canvas as it was.
    void draw_row(const GifFrameHeader& h, int frame_row, const GifPixelType* indices) {
        const int y = h.top + frame_row;
        if (y < 0 || y >= h_ || !h.colours) return;
        const int count = h.colours->ColorCount;
        for (int x = 0; x < h.width; ++x) {
            const int cx = h.left + x;
            if (cx >= w_) break;
            const int index = indices[x];
            if (index == h.transparent || index >= count) continue;
            const GifColorType& c = h.colours->Colors[index];
            std::uint8_t* p = at(cx, y);
            p[0] = c.Red;
            p[1] = c.Green;
            p[2] = c.Blue;
            p[3] = 255;
        }
    }

private:
    std::uint8_t* at(int x, int y) { return rgba_.data() + (std::size_t(y) * std::size_t(w_) + std::size_t(x)) * 4; }
    const std::uint8_t* at(int x, int y) const {
        return rgba_.data() + (std::size_t(y) * std::size_t(w_) + std::size_t(x)) * 4;
    }

    int w_, h_;
    std::vector<std::uint8_t> rgba_;
};

// ---- decoding (two passes) --------------------------------------------------

morlo::Status check_frame_size(const GifFrameHeader& h) {
    const std::uint64_t w = std::uint64_t(h.width), hh = std::uint64_t(h.height);
    if (w > max_picture_side || hh > max_picture_side || w * hh > max_picture_pixels)
        return morlo::fail("Couldn't open image: the picture is too large");
    return {};
}

// First pass: the delay of every frame, pixel data skipped.
morlo::Result<std::vector<GifDelay>> read_delays(Bytes bytes) {
    GifReader reader(bytes);
    if (auto s = reader.open(); !s) return std::move(s).take_error();
    std::vector<GifDelay> delays;
    for (;;) {
        auto header = reader.next_frame();
        if (!header) return std::move(header).take_error();
        if (!*header) return delays;
        if (auto s = check_frame_size(**header); !s) return std::move(s).take_error();
        if (auto s = reader.skip_pixels(); !s) return std::move(s).take_error();
        delays.push_back((*header)->delay);
    }
}

morlo::Result<std::vector<DecodedFrame>> decode_gif(Bytes bytes) {
    GifReader reader(bytes);
    if (auto s = reader.open(); !s) return std::move(s).take_error();
    const int canvas_w = reader.canvas_width(), canvas_h = reader.canvas_height();
    if (auto s = check_picture_size(std::uint64_t(std::max(canvas_w, 0)), std::uint64_t(std::max(canvas_h, 0))); !s)
        return std::move(s).take_error();
    const std::uint64_t canvas_pixels = std::uint64_t(canvas_w) * std::uint64_t(canvas_h);
    if (canvas_pixels * 4 > gif_memory_limit) return gif_error("memory limit exceeded");

    auto delays = read_delays(bytes);
    if (!delays) return std::move(delays).take_error();
    const std::vector<KeptGifFrame> kept = pick_gif_frames(gif_delays_ms(*delays));
    if (kept.empty()) return std::vector<DecodedFrame>();
    if (kept.size() * canvas_pixels > max_animation_pixels)
        return morlo::fail("Couldn't open image: the picture is too large");

    Canvas canvas(canvas_w, canvas_h);
    std::vector<DecodedFrame> frames;
    frames.reserve(kept.size());
    std::vector<GifPixelType> row;
    std::optional<GifFrameHeader> previous;
    Area previous_area;
    std::vector<std::uint8_t> saved;  // what "restore to previous" puts back
    std::size_t next_kept = 0;
    for (std::size_t index = 0; next_kept < kept.size(); ++index) {
        auto header = reader.next_frame();
        if (!header) return std::move(header).take_error();
        if (!*header) return gif_error("a frame went missing on the second reading");
        const GifFrameHeader& h = **header;

        // What the previous frame asked to happen once it had been shown.
        if (previous && previous->disposal == DISPOSE_BACKGROUND) canvas.clear(previous_area);
        if (previous && previous->disposal == DISPOSE_PREVIOUS) canvas.restore(previous_area, saved);

        const Area area = clip(h, canvas_w, canvas_h);
        if (h.disposal == DISPOSE_PREVIOUS) saved = canvas.save(area);
        if (h.width > 0 && h.height > 0) {
            if (!h.colours) return gif_error("a frame has no colour table");
            row.resize(std::size_t(h.width));
            for (int y : row_order(h.height, h.interlace)) {
                if (auto s = reader.read_row(row.data(), h.width); !s) return std::move(s).take_error();
                canvas.draw_row(h, y, row.data());
            }
        } else if (auto s = reader.skip_pixels(); !s) {
            return std::move(s).take_error();
        }

        if (kept[next_kept].source == index) {
            frames.push_back({std::uint32_t(canvas_w), std::uint32_t(canvas_h), canvas.pixels(),
                              kept[next_kept].delay_ms});
            ++next_kept;
        }
        previous = h;
        previous_area = area;
    }
    return frames;
}

bool sniff_gif(Bytes bytes) {
    return bytes.size() >= 6 &&
           (std::memcmp(bytes.data(), "GIF87a", 6) == 0 || std::memcmp(bytes.data(), "GIF89a", 6) == 0);
}

}  // namespace

const ImageFormat gif_format = {"GIF", "Couldn't read GIF: ", sniff_gif, decode_gif};

}  // namespace render
