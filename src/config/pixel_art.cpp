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

// The fields in the order the file writes them and the array form lists them.
constexpr std::array pixel_art_fields{
    field<&PixelArt::id>("id"),
    field<&PixelArt::name>("name"),
    field<&PixelArt::w>("w"),
    field<&PixelArt::h>("h"),
    field<&PixelArt::hotspot>("hotspot"),
    field<&PixelArt::frame_ms>("frame_ms"),
    field<&PixelArt::smooth>("smooth"),
    field<&PixelArt::frames>("frames"),
};

constexpr RecordForm<PixelArt> pixel_art_form{"struct PixelArt", pixel_art_fields};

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

void PixelArt::serialize(JsonWriter& writer) const {
    // Every field of a picture has a JSON form, so this cannot fail.
    (void)write_record<PixelArt>(writer, pixel_art_fields, *this, PixelArt{});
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
    if (!read_record(r, pixel_art_form, art)) return false;
    out = std::move(art);
    return true;
}

morlo::Result<PixelArt> pixel_art_from_json(std::string_view text) {
    if (!is_utf8(text)) return morlo::fail("stream did not contain valid UTF-8");
    JsonReader r(text);
    PixelArt art;
    if (!PixelArt::deserialize(r, art) || !r.end()) return morlo::fail(r.error_text());
    return art;
}

}  // namespace config
