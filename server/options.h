#pragma once
// What a game server is started with, and a clock that a test or a frame loop moves by hand.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/log.h"

namespace server {

// Unix milliseconds. The server calls it from its own threads, so it must be safe to call from
// any thread.
using ClockFn = std::function<std::int64_t()>;
// Receives every log line of the server, from the server's threads, one call at a time.
using LogFn = std::function<void(engine::LogLevel, const std::string&)>;

struct Options {
    std::filesystem::path dataDir;      // holds the database; made when missing
    std::filesystem::path contentDir;   // holds config.json and avatars/
    int port = 0;                       // the loopback port; 0 takes any free one
    ClockFn clock;                      // default: the system clock
    std::optional<std::uint64_t> seed;  // dice and rivals; default: the system's entropy
    // How long a random match waits for another player before a server-side rival takes the
    // seat; 0 seats a server-side rival at once.
    int matchWaitSeconds = 0;
    // How long a chips match waits for another player with the same bet before a server-side
    // rival takes the seat; 0 seats one at once.
    int chipsMatchWaitSeconds = 5;
    // How long a player may take over a move before the game is lost on time; invitations
    // expire after the same time.
    std::int64_t turnSeconds = 3 * 24 * 3600;
    // After how many moves of a player (made while none of their offers runs) the next offer
    // rides on a move's answer; 0 grants none.
    int offerEveryMoves = 40;
    // The secret that signs the statistics endpoint's requests; empty: the build's.
    std::string statsSecret;
    // Deals the promotional video's two games to the first new player, in place of the tutorial.
    bool demoGames = false;
    LogFn log;  // default: standard error
};

// A clock that moves only when told. Copies share one time, so the server's copy of fn() follows
// every set() and advance() of the owner.
class ManualClock {
public:
    explicit ManualClock(std::int64_t startMs)
        : ms_(std::make_shared<std::atomic<std::int64_t>>(startMs)) {}
    std::int64_t now() const { return ms_->load(); }
    void set(std::int64_t ms) { ms_->store(ms); }
    void advance(std::int64_t ms) { ms_->fetch_add(ms); }
    ClockFn fn() const {
        return [ms = ms_] { return ms->load(); };
    }

private:
    std::shared_ptr<std::atomic<std::int64_t>> ms_;
};

}  // namespace server
