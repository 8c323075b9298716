/*
 * Runs every scenario file named on the command line: exits 2 with no files, 1 if any fails.
 */
#include <iostream>
#include <string>
#include <vector>

#include "runner/scenario.h"

int main(int argc, char** argv) {
    std::vector<std::string> paths(argv + 1, argv + argc);
    if (paths.empty()) {
        std::cerr << "usage: run-scenarios FILE.scn...\n";
        return 2;
    }
    return scenario::runAll(paths, std::cout) == 0 ? 0 : 1;
}
