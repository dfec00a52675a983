#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return cli::runCli(arguments, std::cout, std::cerr);
}
