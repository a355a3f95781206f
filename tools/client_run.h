#pragma once
// A developer's run of the client for the subcommands that open a screen: a fresh data folder, the
// game's own local server (which deals the two demo games in place of the tutorial), and the
// command line's device, edition and language. With a picture asked for, the run goes off-screen
// on the simulated clock and ends when its work is done; otherwise it opens a window and runs until
// the window closes.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"

namespace dev {

// --tablet, --edition blue|green|quillmoor, --locale LANG and --shot PATH, in any order, around
// the subcommand's own words.
struct RunFlags {
    app::EditionId edition = app::EditionId::Blue;
    bool tablet = false;
    std::string locale;
    std::filesystem::path shot;  // a picture file, or a folder of pictures; empty: a window
    std::string scene;           // a test scene in place of the game; empty: the game
    std::vector<std::string> words;
};

// Reads the flags of `args`; on an error writes it to `err` and returns nothing.
std::optional<RunFlags> parseRunFlags(const std::vector<std::string>& args, std::ostream& err);

// The usage text of the flags, for the subcommands' help lines.
inline constexpr const char* kRunFlagsUsage =
    "[--tablet] [--edition blue|green|quillmoor] [--locale LANG] [--shot PATH]";

class ClientRun {
public:
    // `demo` records the promotional demo: the content's "demo:" settings apply.
    ClientRun(const RunFlags& flags, bool demo);
    ~ClientRun();
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    app::Game& game() { return *game_; }
    bool offScreen() const { return !flags_.shot.empty(); }
    const RunFlags& flags() const { return flags_; }

    // Calls `step` once a frame. Off-screen: until it returns true (true) or `limitSeconds` of
    // run time have passed (false). In a window: until the window closes (true).
    bool run(const std::function<bool()>& step, double limitSeconds);

    // Writes the next frame to `file`; false, with the reason on `err`, when it cannot.
    bool shot(const std::filesystem::path& file, std::ostream& err);

private:
    RunFlags flags_;
    std::filesystem::path dataDir_;
    std::unique_ptr<app::Game> game_;
};

// Where the build keeps the content: beside the folder of this program.
std::filesystem::path contentBesideProgram();

}  // namespace dev
