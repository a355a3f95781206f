/*
 * Passes each line to the sink, or to standard error when there is none, one writer at a time.
 */
#include "server/server_log.h"

#include <cstdio>

namespace server {

ServerLog::ServerLog(LogFn sink) : sink_(std::move(sink)) {}

void ServerLog::write(engine::LogLevel level, const std::string& line) {
    // Held while the sink runs: a sink that logs through this object would deadlock.
    std::lock_guard lock(mutex_);
    if (sink_) {
        sink_(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", engine::toString(level), line.c_str());
}

std::string ServerLog::mask(std::string_view secret) {
    if (secret.empty()) return "(none)";
    return std::string(secret.substr(0, 4)) + "****";
}

}  // namespace server
