#include "main/window_failure.h"

namespace app {

std::string window_failure_reason(WindowStep step, std::string_view detail) {
    std::string reason;
    const auto with_detail = [&] {
        if (detail.empty()) return;
        reason += ": ";
        reason += detail;
    };
    switch (step) {
        case WindowStep::Display:
            reason = "No display was found";
            with_detail();
            reason += ". Start Morlo in a desktop session.";
            break;
        case WindowStep::Video:
            reason = "The video system did not start";
            with_detail();
            break;
        case WindowStep::Window:
            reason = "The system gave no window";
            with_detail();
            break;
        case WindowStep::OpenGl:
            // The toolkit's words are left out: on Windows they end with the
            // system's last error, which the driver need not have set, so
            // they can name a failure of some earlier call.
            reason = "The graphics driver gave no OpenGL 3.2 context. Updating the graphics driver may help.";
            break;
    }
    return reason;
}

std::string window_failure_text(std::string_view reason) {
    std::string text = "Morlo could not open its window.\n\n";
    text += reason;
    return text;
}

}  // namespace app
