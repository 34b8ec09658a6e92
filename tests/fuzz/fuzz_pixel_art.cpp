// The pixel-art reader: whatever it accepts writes out (compact, as the
// draft and saved cursors are) and reads back equal.

#include "config/pixel_art.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto art = config::pixel_art_from_json(fuzz_text(data, size));
    if (!art) return 0;
    auto again = config::pixel_art_from_json(art->serialize_compact());
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again->eq(*art));
    return 0;
}
