/*
 * Attaches a parent console, calls keep_freed_memory, then runs app::main with the arguments as
 * strings.
 */
#include <string>
#include <vector>

#include "main/app_main.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    platform::attach_parent_console();
    platform::keep_freed_memory();
    std::vector<std::string> args(argv, argv + argc);
    return app::main(args);
}
