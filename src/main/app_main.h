#pragma once

#include <span>
#include <string>

namespace app {

// The program's entry: reads the command line, decides the exit code.
int main(std::span<const std::string> args);

}  // namespace app
