// The design reader: whatever it accepts writes out, reads back
// and writes out the same again.

#include "config/cursor_config.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto design = config::cursor_from_json(fuzz_text(data, size));
    if (!design) return 0;
    auto text = config::cursor_to_json(*design);
    if (!text) return 0;  // a path that is not UTF-8 cannot be written
    auto again = config::cursor_from_json(*text);
    FUZZ_CHECK(again.ok());
    // JSON has no infinity: an overflowing number reads as infinity and is
    // written as null, which reads as the field's default. So the second
    // write, not the first read, must match.
    auto text_again = config::cursor_to_json(*again);
    FUZZ_CHECK(text_again.ok());
    FUZZ_CHECK(*text_again == *text);
    return 0;
}
