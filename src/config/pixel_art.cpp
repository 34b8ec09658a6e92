#include "config/pixel_art.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <optional>

#include "config/json_record.h"
#include "config/text_encoding.h"

namespace config {
namespace {

constexpr std::array<std::string_view, 8> pixel_art_keys{"id", "name", "w", "h", "hotspot", "frame_ms", "smooth", "frames"};

constexpr std::string_view invalid_digit = "invalid digit found in string";

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One chunk of one or two bytes as a base-16 number, "+" allowed in front of
// a lone digit.
std::optional<std::uint8_t> chunk_value(std::string_view chunk) {
    if (chunk.size() == 2 && chunk[0] == '+') chunk.remove_prefix(1);
    int value = 0;
    for (char c : chunk) {
        int d = hex_digit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + d;
    }
    return static_cast<std::uint8_t>(value);
}

// The smallest id number this process may still hand out. Two ids read from
// the clock within one tick would be equal, and the second saved cursor would
// overwrite the first one's file; so every id is above the one before it.
std::atomic<std::uint64_t> next_id_floor{0};

std::string new_id() {
    auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
    const std::uint64_t now = ns > 0 ? static_cast<std::uint64_t>(ns) : 0;
    std::uint64_t lowest = next_id_floor.load();
    std::uint64_t id = 0;
    do {
        id = std::max(now, lowest);
    } while (!next_id_floor.compare_exchange_weak(lowest, id + 1));
    return "c" + std::to_string(id);
}

}  // namespace

PixelArt PixelArt::new_art(std::uint32_t w, std::uint32_t h) {
    PixelArt art;
    art.id = new_id();
    art.w = w;
    art.h = h;
    // The pixel count is taken in 32 bits, as the frame length always is.
    art.frames.push_back(PixelFrame(static_cast<std::uint32_t>(w * h), 0));
    return art;
}

PixelArt PixelArt::new_drawing(std::uint32_t size) {
    PixelArt art = new_art(size, size);
    art.name = "My drawing";
    art.smooth = true;
    return art;
}

bool PixelArt::is_valid() const {
    if (w < 1 || w > 256 || h < 1 || h > 256 || frames.empty()) return false;
    for (const auto& f : frames) {
        if (f.size() != static_cast<std::size_t>(w) * h) return false;
    }
    return true;
}

void share_equal_frames(PixelArt& art, const PixelArt& with) {
    if (art.w != with.w || art.h != with.h) return;
    const std::size_t n = std::min(art.frames.size(), with.frames.size());
    for (std::size_t i = 0; i < n; ++i)
        if (art.frames[i] == with.frames[i]) art.frames[i] = with.frames[i];
}

std::string frame_to_hex(const PixelFrame& frame) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out(frame.size() * 8, '\0');
    char* o = out.data();
    for (std::uint32_t px : frame) {
        for (int byte = 0; byte < 4; ++byte) {
            unsigned v = (px >> (8 * byte)) & 0xFF;
            *o++ = hex[v >> 4];
            *o++ = hex[v & 15];
        }
    }
    return out;
}

std::vector<std::string> frames_to_hex(const std::vector<PixelFrame>& frames) {
    std::vector<std::string> out;
    out.reserve(frames.size());
    for (const auto& f : frames) out.push_back(frame_to_hex(f));
    return out;
}

morlo::Result<PixelFrame> frame_from_hex(std::string_view text) {
    std::vector<std::uint32_t> frame;
    frame.reserve(text.size() / 8);
    std::uint32_t pixel = 0;
    int filled = 0;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // Two plain digits, as the program writes them; anything else by the
        // whole rule.
        const int hi = hex_digit(text[i]);
        const int lo = i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
        std::optional<std::uint8_t> v;
        if (hi >= 0 && lo >= 0) v = static_cast<std::uint8_t>(hi * 16 + lo);
        else v = chunk_value(text.substr(i, 2));
        if (!v) return morlo::fail(std::string(invalid_digit));
        pixel |= static_cast<std::uint32_t>(*v) << (8 * filled);
        if (++filled == 4) {
            frame.push_back(pixel);
            pixel = 0;
            filled = 0;
        }
    }
    return PixelFrame(std::move(frame));
}

void PixelArt::serialize(JsonWriter& w_) const {
    w_.begin_object();
    w_.key("id");
    w_.string(id);
    w_.key("name");
    w_.string(name);
    w_.key("w");
    w_.integer(w);
    w_.key("h");
    w_.integer(h);
    w_.key("hotspot");
    w_.begin_array();
    w_.integer(hotspot[0]);
    w_.integer(hotspot[1]);
    w_.end_array();
    w_.key("frame_ms");
    w_.integer(frame_ms);
    w_.key("smooth");
    w_.boolean(smooth);
    w_.key("frames");
    w_.begin_array();
    for (const auto& f : frames) w_.string(frame_to_hex(f));
    w_.end_array();
    w_.end_object();
}

std::string PixelArt::serialize_compact() const {
    JsonWriter w(JsonLayout::Compact);
    serialize(w);
    return w.take();
}

std::string PixelArt::serialize_pretty() const {
    JsonWriter w(JsonLayout::Pretty);
    serialize(w);
    return w.take();
}

bool PixelArt::deserialize(JsonReader& r, PixelArt& out) {
    PixelArt art = new_art(16, 16);
    const RecordForm form{"struct PixelArt", pixel_art_keys};
    bool ok = read_record(r, form, [&](std::size_t field) {
        switch (field) {
            case 0: return r.read_string(art.id);
            case 1: return r.read_string(art.name);
            case 2: return r.read_u32(art.w);
            case 3: return r.read_u32(art.h);
            case 4:
                return r.read_array<2>("an array of length 2",
                                       [&](std::size_t i) { return r.read_u32(art.hotspot[i]); });
            case 5: return r.read_u32(art.frame_ms);
            case 6: return r.read_bool(art.smooth);
            default: {
                // The whole list is read before any string is decoded.
                std::vector<std::string> texts;
                bool listed = r.read_seq("a sequence", [&](JsonReader::Seq& seq) {
                    for (;;) {
                        bool has = false;
                        if (!seq.next(has)) return false;
                        if (!has) return true;
                        texts.emplace_back();
                        if (!r.read_string(texts.back())) return false;
                    }
                });
                if (!listed) return false;
                art.frames.clear();
                art.frames.reserve(texts.size());
                for (const auto& t : texts) {
                    auto frame = frame_from_hex(t);
                    if (!frame) return r.fail_unplaced(frame.error());
                    art.frames.push_back(std::move(frame).value());
                }
                return true;
            }
        }
    });
    if (ok) out = std::move(art);
    return ok;
}

morlo::Result<PixelArt> pixel_art_from_json(std::string_view text) {
    if (!is_utf8(text)) return morlo::fail("stream did not contain valid UTF-8");
    JsonReader r(text);
    PixelArt art;
    if (!PixelArt::deserialize(r, art) || !r.end()) return morlo::fail(r.error_text());
    return art;
}

}  // namespace config
