// The strict one-image cursor reader: an accepted frame is sound, and written
// again it reads back the same.

#include "fuzz/cursor_frames.h"
#include "fuzz/fuzz_check.h"
#include "platform/cursor_bytes.h"
#include "platform/cursor_fit.h"
#include "platform/cursor_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto frame = platform::read_cur_image({data, size});
    if (!frame) return 0;
    FUZZ_CHECK(platform::frame_is_sound(*frame));
    auto again = platform::read_cur_image(platform::cur_image_bytes(*frame));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(same_frame(*again, *frame));
    return 0;
}
