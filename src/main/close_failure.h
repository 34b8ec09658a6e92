#pragma once
// What the user is told when the last writes at close fail (a full disk, a
// settings folder taken away): the window is gone by then, so the lines go to
// standard error and, for whoever has no console, into a message box.

#include <string>
#include <vector>

namespace app {

// The message box's text around the failures, one a line.
std::string close_failure_text(const std::vector<std::string>& failures);

// "morlo: {failure}" on standard error for each, then one message box;
// nothing when the list is empty.
void report_close_failures(const std::vector<std::string>& failures);

}  // namespace app
