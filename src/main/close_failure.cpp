/*
 * Prints each failure of the last writes as its own line on standard error, then shows one message
 * box whose text is a fixed first line with the failures under it.
 */
#include "main/close_failure.h"

#include <cstdio>

#include "platform/platform.h"

namespace app {

std::string close_failure_text(const std::vector<std::string>& failures) {
    std::string text = "Morlo could not save your last changes.\n";
    for (const std::string& failure : failures) text += "\n" + failure;
    return text;
}

void report_close_failures(const std::vector<std::string>& failures) {
    if (failures.empty()) return;
    for (const std::string& failure : failures) std::fprintf(stderr, "morlo: %s\n", failure.c_str());
    // Flushed first, so the lines reach standard error before the message box shows.
    std::fflush(stderr);
    platform::show_error_box("Morlo", close_failure_text(failures));
}

}  // namespace app
