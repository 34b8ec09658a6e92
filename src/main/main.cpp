#include <string>
#include <vector>

#include "main/app_main.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    return app::main(args);
}
