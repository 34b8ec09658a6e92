#include "platform/cursor_bytes.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "platform/cursor_fit.h"

namespace platform {
namespace {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void tag(std::string_view four) { out_.insert(out_.end(), four.begin(), four.end()); }
    void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
    // Fills in a size written earlier as a placeholder.
    void patch_u32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    std::size_t size() const { return out_.size(); }

private:
    std::vector<std::uint8_t>& out_;
};

void write_cur_image(const render::Frame& source, std::vector<std::uint8_t>& out) {
    const render::Frame fitted = fit_cursor_frame(source);
    const std::uint32_t w = fitted.width;
    const std::uint32_t h = fitted.height;
    const std::uint32_t mask_row = (w + 31) / 32 * 4;
    const std::uint32_t mask = mask_row * h;
    const std::uint32_t image = 40 + 4 * w * h + mask;

    ByteWriter b(out);
    out.reserve(out.size() + 22 + image);
    b.u16(0);  // reserved
    b.u16(2);  // resource type: cursor
    b.u16(1);  // image count
    // A side of 256 is written as 0; fitting guarantees nothing larger.
    b.u8(w < 256 ? static_cast<std::uint8_t>(w) : 0);
    b.u8(h < 256 ? static_cast<std::uint8_t>(h) : 0);
    b.u8(0);  // colour count
    b.u8(0);  // reserved
    b.u16(static_cast<std::uint16_t>(fitted.hot_x));
    b.u16(static_cast<std::uint16_t>(fitted.hot_y));
    b.u32(image);
    b.u32(22);  // image offset

    b.u32(40);     // header size
    b.u32(w);
    b.u32(2 * h);  // colour picture plus mask
    b.u16(1);      // planes
    b.u16(32);     // bits per pixel
    b.zeros(24);   // compression, image size, resolutions, colour counts

    for (std::uint32_t y = h; y-- > 0;) {
        const std::uint8_t* p = fitted.rgba.data() + std::size_t(y) * w * 4;
        for (std::uint32_t x = 0; x < w; ++x, p += 4) {
            b.u8(p[2]);
            b.u8(p[1]);
            b.u8(p[0]);
            b.u8(p[3]);
        }
    }
    b.zeros(mask);
}

}  // namespace

std::vector<std::uint8_t> cur_image_bytes(const render::Frame& frame) {
    std::vector<std::uint8_t> out;
    write_cur_image(frame, out);
    return out;
}

std::uint32_t ani_rate(std::uint32_t frame_ms) {
    const float jiffies = std::round(static_cast<float>(frame_ms) * 60.0f / 1000.0f);
    std::uint32_t rate = jiffies >= 4294967295.0f ? std::numeric_limits<std::uint32_t>::max()
                                                  : static_cast<std::uint32_t>(jiffies);
    return rate == 0 ? 1 : rate;
}

std::vector<std::uint8_t> ani_file_bytes(const render::Rendered& rendered) {
    const auto n = static_cast<std::uint32_t>(rendered.frames.size());
    std::vector<std::uint8_t> out;
    ByteWriter b(out);

    b.tag("RIFF");
    const std::size_t riff_size_at = b.size();
    b.u32(0);
    b.tag("ACON");

    b.tag("anih");
    b.u32(36);
    b.u32(36);  // header size
    b.u32(n);   // frames
    b.u32(n);   // steps: each frame once, in order
    b.u32(0);   // width, height, bit count and planes come from the icons
    b.u32(0);
    b.u32(0);
    b.u32(0);
    b.u32(ani_rate(rendered.frame_ms));
    b.u32(1);  // frames are icon resources, no sequence

    b.tag("LIST");
    const std::size_t list_size_at = b.size();
    b.u32(0);
    b.tag("fram");
    for (const auto& frame : rendered.frames) {
        b.tag("icon");
        const std::size_t icon_size_at = b.size();
        b.u32(0);
        write_cur_image(frame, out);
        const std::size_t icon_size = b.size() - icon_size_at - 4;
        b.patch_u32(icon_size_at, static_cast<std::uint32_t>(icon_size));
        if (icon_size % 2 == 1) b.u8(0);  // chunks start on even offsets; the pad is not counted
    }
    b.patch_u32(list_size_at, static_cast<std::uint32_t>(b.size() - list_size_at - 4));
    b.patch_u32(riff_size_at, static_cast<std::uint32_t>(b.size() - riff_size_at - 4));
    return out;
}

}  // namespace platform
