#include "main/window_failure.h"

namespace app {

std::string window_failure_reason(WindowStep step, std::string_view detail) {
    std::string reason;
    switch (step) {
        case WindowStep::Video: reason = "The video system did not start"; break;
        case WindowStep::Window: reason = "The system gave no window"; break;
        case WindowStep::OpenGl: reason = "The graphics driver gave no OpenGL 3.2 context"; break;
    }
    if (!detail.empty()) {
        reason += ": ";
        reason += detail;
    }
    return reason;
}

std::string window_failure_text(std::string_view reason) {
    std::string text = "Morlo could not open its window.\n\n";
    text += reason;
    return text;
}

}  // namespace app
