/*
 * Picks a function from one constant table by the first command-line word and calls it with the
 * remaining words and both streams. runDev checks the number of words against the row's limits
 * before the call, which is why the two sheet wrappers index their arguments unchecked. The help
 * text and the usage errors are built from the same rows, so they follow any change to the table.
 */
#include "subcommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "client_run.h"
#include "config_scene.h"
#include "demo.h"
#include "localization_tools.h"
#include "test_screens.h"

namespace dev {
namespace {

// Declared ahead because the table points to help while help's body loops over the table.
int help(const std::vector<std::string>&, std::ostream& out, std::ostream&);

int locExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The Dutch language file's own name, in the current folder, unless told otherwise.
    return exportSheet(args[0], args.size() > 1 ? args[1] : "localization_du.txt", out, err);
}

// Both indexes rely on the row's minimum of 2.
int locCompare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return compareSheet(args[0], args[1], out, err);
}

// A new tool is one line here.
constexpr Subcommand kSubcommands[] = {
    {"help", "", 0, 0, "lists the subcommands", help},
    {"loc-export", "SHEET.csv [OUT_FILE]", 1, 2,
     "writes the Dutch language file (a new file; default localization_du.txt) from the texts' "
     "sheet",
     locExport},
    {"loc-compare", "SHEET.csv LANGUAGE_FILE", 2, 2,
     "lists the keys of LANGUAGE_FILE that the texts' sheet lacks", locCompare},
    {"config", "[APP_ID]", 0, 1,
     "shows the analytics keys the build holds for APP_ID (default gp_free)", printConfig},
    {"demo", kRunFlagsUsage, 0, 9,
     "plays the promotional demo against the local server (--shot DIR: pictures, off-screen)",
     runDemo},
    {"popup", "NAME [FLAGS]", 1, 10,
     "opens a test popup over the match screen: rate, tournament-result, single-lost, "
     "single-won, single-draw, input-test, debug-console (FLAGS as for demo; --shot PNG)",
     popupCommand},
    {"scene", "NAME [FLAGS]", 1, 10,
     "opens a test scene in place of the game: games-list, stats (FLAGS as for demo; "
     "--shot PNG)",
     sceneCommand},
};

std::string usageLine(const Subcommand& command) {
    return command.usage.empty() ? fmt::format("vantor-dev {}", command.name)
                                 : fmt::format("vantor-dev {} {}", command.name, command.usage);
}

int help(const std::vector<std::string>&, std::ostream& out, std::ostream&) {
    out << "usage: vantor-dev SUBCOMMAND [ARGUMENTS]\n\n";
    // The longest usage line sets the column, so a first pass must measure every row before the
    // second prints.
    std::size_t width = 0;
    for (const Subcommand& command : kSubcommands)
        width = std::max(width, usageLine(command).size());
    for (const Subcommand& command : kSubcommands)
        out << fmt::format("  {:<{}}  {}\n", usageLine(command), width, command.summary);
    return 0;
}

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const Subcommand> subcommands() {
    return kSubcommands;
}

int runDev(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Must come before the lookup, since front() on an empty vector is undefined.
    if (args.empty()) return help({}, out, err);
    const auto* found =
        std::find_if(std::begin(kSubcommands), std::end(kSubcommands),
                     [&](const Subcommand& command) { return command.name == args.front(); });
    if (found == std::end(kSubcommands)) {
        err << fmt::format("vantor-dev: no subcommand \"{}\"; \"vantor-dev help\" lists them\n",
                           args.front());
        return 2;
    }
    // The limits leave out the subcommand's name: "loc-compare a.csv" leaves one word, below the
    // minimum of 2, so the usage line goes to `err` and the result is 2.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (rest.size() < found->minArgs || rest.size() > found->maxArgs) {
        err << "usage: " << usageLine(*found) << '\n';
        return 2;
    }
    // The tool's own result becomes the exit code through main.
    return found->run(rest, out, err);
}

}  // namespace dev
