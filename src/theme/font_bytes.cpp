// Opening a font file the way the toolkit does, before it does: a damaged
// system font would otherwise stop the program at start with the toolkit's
// assertion, the first time it bakes its fonts. The toolkit's font reader
// trusts the file's table directory and reads wherever it points, so a
// directory that points past the end of the file counts as damaged too.

#include <cstdint>
#include <span>

#include "theme/fonts.h"

// The toolkit's own font reader, as a private copy of this file.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <imstb_truetype.h>

namespace theme {
namespace {

std::uint32_t big_endian(std::span<const std::uint8_t> b, std::size_t at, std::size_t bytes) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < bytes; ++i) v = v << 8 | b[at + i];
    return v;
}

// The table directory of the font at `offset`, and every table it names,
// lie inside the bytes.
bool tables_inside(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    constexpr std::uint64_t header = 12, record = 16;
    if (offset + header > bytes.size()) return false;
    const std::uint64_t tables = big_endian(bytes, offset + 4, 2);
    if (offset + header + tables * record > bytes.size()) return false;
    for (std::uint64_t i = 0; i < tables; ++i) {
        const std::uint64_t at = offset + header + i * record;
        const std::uint64_t start = big_endian(bytes, at + 8, 4), length = big_endian(bytes, at + 12, 4);
        if (start + length > bytes.size()) return false;
    }
    return true;
}

}  // namespace

bool opens_as_font(std::span<const std::uint8_t> bytes) {
    // What the reader looks at to find the first font: the kind of file,
    // and in a collection the first font's offset.
    if (bytes.size() < 16) return false;
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !tables_inside(bytes, static_cast<std::uint64_t>(offset))) return false;
    stbtt_fontinfo info;
    return stbtt_InitFont(&info, bytes.data(), offset) != 0;
}

}  // namespace theme
