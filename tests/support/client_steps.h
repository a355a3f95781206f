#pragma once
// Small steps of tests that drive the whole client through the harness: the match screen of the
// client being driven, waiting on the simulated clock, and closing popups by their buttons.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/start.h"
#include "engine/json.h"
#include "server/options.h"

namespace engine {
class Node;
}
namespace match {
class GameField;
}

namespace testing_support {

class Harness;
struct HarnessOptions;

// A device, an edition and a language, for tests that run in several.
struct DeviceSetup {
    bool tablet;
    app::EditionId edition;
    const char* locale;
    // "Phone", "Tablet" followed by the edition and the locale ("Tabletgreende_DE").
    std::string name() const;
    // Sets the device, the edition and the language of `options`.
    void apply(HarnessOptions& options) const;
};

// A picture of the screen into the folder VANTOR_SHOTS names; nothing without it.
void shotIfAsked(Harness& h, const std::string& name);

// A quiet local server of a test's own, its data in `dir`/server, on the build's server content.
server::Options localServerOptions(const std::filesystem::path& dir, std::uint64_t seed);
// The client has started up: a match screen shows a game, with no loading overlay.
bool startedUp();
// The match screen of the run being driven; throws when there is none.
match::GameField& field();
// Runs frames of `h` (which makes its run the current one) until `done` holds, at most
// `seconds` of simulated time.
bool waitFor(Harness& h, double seconds, const std::function<bool()>& done);
// The match screen shows a game and is not busy: no load, no roll, no loading overlay.
bool settled();
// The first category of the board that the player's side of the game on the screen has not
// filled; empty when every one is.
std::string firstFreeCategory();
// One plain turn by taps: roll once, choose the first free category, write it, and wait until
// the dice have flown.
void rollAndWriteFirstFree(Harness& h);
// The player's profile as the server keeps it, signed in with the client's own device token;
// absent when the server does not answer.
engine::Json serverProfile(const std::string& baseUrl);
// Closes the queued popups on the screen, one after the other, by their close buttons.
void closePopups(Harness& h);
// The first object named `name` at or below `root` that a tap would reach; nullptr without one.
engine::Node* reachableNamed(Harness& h, engine::Node* root, const std::string& name);
// Taps the first object named `name` on the canvas that a tap would reach, waiting up to 10 s
// for one; the harness's error, or "nothing to tap: NAME".
std::string tapReachable(Harness& h, const std::string& name);

}  // namespace testing_support
