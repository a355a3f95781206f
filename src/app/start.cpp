/*
 * Turns the command line into GameOptions and runs one Game with them. The folders are worked out
 * here, while a size that was not given stays zero for Game to fill in. Exit codes tell the
 * endings apart: 2 for a bad size, 1 for an exception, otherwise what the parser or the run
 * returns.
 */
#include "app/start.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "app/game.h"
#include "engine/content.h"

namespace app {
namespace {

// The user's data folder, as the desktop names it.
std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset, otherwise the path would become relative
    // to the working folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != 0)
        return std::filesystem::path(xdg) / "vantor";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0)
        return std::filesystem::path(home) / ".local" / "share" / "vantor";
    return std::filesystem::current_path() / "vantor-data";
}

// The content folder lies beside the executables' folder.
std::filesystem::path contentBeside(const char* argv0) {
    // Following the link to the real file makes the result independent of the working folder;
    // argv[0] serves only when that fails. An executable at /opt/game/bin/vantor gives
    // /opt/game/content.
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0);
    return exe.parent_path().parent_path() / "content";
}

}  // namespace

int start(int argc, char** argv, EditionId edition) {
    CLI::App cli{"Vantor, a dice game for two"};
    GameOptions o;
    o.edition = edition;
    std::string size, dataDir;
    cli.add_flag("--tablet", o.tablet, "play as a tablet");
    cli.add_option("--size", size, "the window's size in pixels, WxH");
    cli.add_option("--server", o.server, "the game server's address");
    cli.add_option("--data-dir", dataDir, "where the game keeps its files");
    cli.add_option("--locale", o.locale, "the language, e.g. de_DE");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError; exit() prints the fitting text and
        // gives the code to return.
        return cli.exit(e);
    }
    if (!size.empty()) {
        int w = 0, h = 0;
        // Each side must lie within 100 to 8192, both ends included: 1080x1920 passes, 99x500 is
        // refused.
        if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 100 || h < 100 || w > 8192 ||
            h > 8192) {
            std::fprintf(stderr, "vantor: --size takes WxH, e.g. 1080x1920\n");
            return 2;
        }
        o.size = {static_cast<float>(w), static_cast<float>(h)};
    }
    o.dataDir = dataDir.empty() ? defaultDataDir() : std::filesystem::path(dataDir);
    o.contentDir = contentBeside(argv[0]);
    try {
        // The options are moved because they own the transport and cannot be copied; `o` must not
        // be read afterwards.
        Game game(std::move(o));
        return game.run();
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "vantor: broken content: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantor: %s\n", e.what());
    }
    return 1;
}

}  // namespace app
