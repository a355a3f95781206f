// vantor-drive: the client without a display, driven by one command a line on standard input,
// each answered by one line of JSON on standard output.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/log.h"
#include "support/harness.h"

// Exits with 0 when the input ends, 1 when an exception escapes the harness and 2 for a bad size.
// Argument errors and the help text leave through CLI11_PARSE with the library's own code.
int main(int argc, char** argv) {
    CLI::App cli{"Drives the Vantor client without a display"};
    testing_support::HarnessOptions o;
    std::string size, edition = "blue", dataDir;
    cli.add_flag("--tablet", o.tablet);
    cli.add_option("--size", size, "WxH in pixels");
    cli.add_option("--edition", edition)->check(CLI::IsMember({"blue", "green", "quillmoor"}));
    cli.add_option("--locale", o.locale);
    cli.add_option("--data-dir", dataDir);
    cli.add_option("--server", o.server);
    cli.add_option("--seed", o.seed);
    CLI11_PARSE(cli, argc, argv);
    if (!size.empty()) {
        int w = 0, h = 0;
        // Both numbers must be read: "1280x" yields only one and is refused, as is a side under
        // 100 pixels.
        if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 100 || h < 100) {
            std::fprintf(stderr, "vantor-drive: --size takes WxH\n");
            return 2;
        }
        o.size = {static_cast<float>(w), static_cast<float>(h)};
    }
    // The option's check has already refused other names, so what falls through to the last case
    // is "blue".
    o.edition = edition == "green"       ? app::EditionId::Green
                : edition == "quillmoor" ? app::EditionId::Quillmoor
                                         : app::EditionId::Blue;
    o.dataDir = dataDir;
    try {
        // Built inside the try, so a client that fails to start is reported like a failing
        // command.
        testing_support::Harness harness(o);
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.empty()) continue;
            // The indent of -1 keeps each answer on one line. Bytes that are not valid UTF-8 are
            // replaced, where the default handler would throw and end the session. std::endl
            // flushes, so a caller on a pipe gets its answer before it sends the next command.
            std::cout << harness.command(line).dump(-1, ' ', false,
                                                    nlohmann::json::error_handler_t::replace)
                      << std::endl;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantor-drive: %s\n", e.what());
        return 1;
    }
    return 0;
}
