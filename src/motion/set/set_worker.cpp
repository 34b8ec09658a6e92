/*
 * Builds one design's cursor set at one scale on its own thread and sends back a single answer
 * holding the set or the error text.
 */
#include "motion/set/set_worker.h"

#include <utility>

namespace set {

void cursor_set_worker(morlo::Sender<SetAnswer> answers, config::CursorConfig design, float scale) {
    auto built = build_cursor_set(design, scale);
    SetAnswer answer{std::move(design), scale, std::nullopt, {}};
    if (built) answer.set = std::move(*built);
    else answer.error = built.error();
    (void)answers.send(std::move(answer));
}

}  // namespace set
