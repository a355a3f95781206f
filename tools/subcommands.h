#pragma once
// vantor-dev: the developers' tools, one subcommand each.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dev {

struct Subcommand {
    std::string_view name;
    // The arguments as `help` shows them, and how many there may be.
    std::string_view usage;
    std::size_t minArgs;
    std::size_t maxArgs;
    std::string_view summary;
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

std::span<const Subcommand> subcommands();

// Runs `args` (the subcommand's name first); without arguments, "help".
int runDev(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dev
