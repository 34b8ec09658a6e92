#pragma once
// The every-role set is slow to draw, so the window has it built on a thread
// of its own, one thread per design and display scale.

#include <optional>
#include <string>

#include "base/channel.h"
#include "config/cursor_config.h"
#include "motion/set/cursor_set.h"

namespace set {

// The worker's one answer: what was asked for, and the set or why it failed.
struct SetAnswer {
    config::CursorConfig design;
    float scale = 1.0f;
    std::optional<CursorSet> set;  // none when building failed
    std::string error;
};

// The thread's body: builds the set, sends one answer (a failed send is
// ignored), drops the sender and ends. Shares nothing with the UI.
void cursor_set_worker(morlo::Sender<SetAnswer> answers, config::CursorConfig design, float scale);

}  // namespace set
