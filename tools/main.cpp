// vantor-dev: the developers' tools. "vantor-dev help" lists them.

#include <iostream>
#include <string>
#include <vector>

#include "subcommands.h"

int main(int argc, char** argv) {
    return dev::runDev(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
