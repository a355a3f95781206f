#pragma once
// Gathers the server's log lines from whatever thread writes them, until the owner's thread moves
// them into its own log (once a frame in the game, at the end of a test). A run's log serves one
// thread only; this is how server lines reach it safely.

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "server/options.h"

namespace server {

class LogCollector {
public:
    LogCollector() : state_(std::make_shared<State>()) {}

    // A sink for Options::log; it stays valid after the collector is gone (lines then drop).
    LogFn sink() const;
    // Writes the gathered lines into `log`, in order, and forgets them.
    void flushTo(engine::Log& log);
    // The gathered lines as "level: text", without forgetting them.
    std::vector<std::string> lines() const;

private:
    struct State {
        std::mutex mutex;
        std::vector<std::pair<engine::LogLevel, std::string>> lines;
    };
    std::shared_ptr<State> state_;
};

}  // namespace server
