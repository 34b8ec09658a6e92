#include "platform/platform.h"

namespace platform {

// The stand-in's programs are started from a terminal, where the message on
// standard error is seen.
void show_error_box(const std::string&, const std::string&) {}

}  // namespace platform
