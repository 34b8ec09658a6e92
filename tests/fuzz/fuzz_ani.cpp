// The strict animated-cursor reader: accepted frames are sound, and written
// again at the same rate they read back the same.

#include "fuzz/cursor_frames.h"
#include "fuzz/fuzz_check.h"
#include "platform/cursor_bytes.h"
#include "platform/cursor_fit.h"
#include "platform/cursor_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto ani = platform::read_ani_file({data, size});
    if (!ani) return 0;
    FUZZ_CHECK(!ani->frames.empty());
    render::Rendered rendered;
    for (const auto& frame : ani->frames) {
        FUZZ_CHECK(platform::frame_is_sound(frame));
        rendered.frames.push_back(frame);
    }
    auto again = platform::read_ani_file(platform::ani_file_bytes(rendered));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again->frames.size() == ani->frames.size());
    for (std::size_t i = 0; i < ani->frames.size(); ++i) FUZZ_CHECK(same_frame(again->frames[i], ani->frames[i]));
    return 0;
}
