/*
 * Sinks append to a list shared under a mutex, which flushTo empties into the owner's log.
 */
#include "server/log_collector.h"

namespace server {

LogFn LogCollector::sink() const {
    // Weak, so that a sink held elsewhere does not keep the state alive.
    std::weak_ptr<State> weak = state_;
    return [weak](engine::LogLevel level, const std::string& line) {
        auto state = weak.lock();
        if (!state) return;
        std::lock_guard lock(state->mutex);
        state->lines.emplace_back(level, line);
    };
}

void LogCollector::flushTo(engine::Log& log) {
    std::vector<std::pair<engine::LogLevel, std::string>> taken;
    {
        std::lock_guard lock(state_->mutex);
        // Swapped out under the lock and written after it, so logging threads do not wait for the
        // log.
        taken.swap(state_->lines);
    }
    for (auto& [level, line] : taken) log.write(level, std::move(line));
}

std::vector<std::string> LogCollector::lines() const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> out;
    for (const auto& [level, line] : state_->lines)
        out.push_back(std::string(engine::toString(level)) + ": " + line);
    return out;
}

}  // namespace server
