#pragma once
// The server's log: one sink, safe to write from any thread. Secrets never reach it in the clear:
// callers pass tokens through mask().

#include <mutex>
#include <string>
#include <string_view>

#include "server/options.h"

namespace server {

class ServerLog {
public:
    // A sink that is empty writes to standard error.
    explicit ServerLog(LogFn sink);

    void info(const std::string& line) { write(engine::LogLevel::Info, line); }
    void warning(const std::string& line) { write(engine::LogLevel::Warning, line); }
    void error(const std::string& line) { write(engine::LogLevel::Error, line); }
    void write(engine::LogLevel level, const std::string& line);

    // The first four characters and a fixed tail: enough to tell tokens apart, too little to use.
    static std::string mask(std::string_view secret);

private:
    std::mutex mutex_;
    LogFn sink_;
};

}  // namespace server
