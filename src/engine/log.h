#pragma once
// The run log. Every line goes to the listeners; a listener may be added by anyone who owns it.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* toString(LogLevel level);

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string& message)>;

    void write(LogLevel level, std::string message);

    // The listener lives as long as the returned token; dropping it removes the listener.
    [[nodiscard]] std::shared_ptr<void> listen(Listener listener);

    void info(std::string m) { write(LogLevel::Info, std::move(m)); }
    void warning(std::string m) { write(LogLevel::Warning, std::move(m)); }
    void error(std::string m) { write(LogLevel::Error, std::move(m)); }

    // Also echo lines to standard error (the game does; the test driver does not).
    void setEcho(bool echo) { echo_ = echo; }

private:
    struct Entry {
        std::weak_ptr<void> token;
        Listener listener;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    bool echo_ = false;
    int depth_ = 0;
};

// The log of the run that is active on this thread (see App). A process-wide fallback serves
// code that runs outside any run.
Log& log();

template <class... A>
void logInfo(fmt::format_string<A...> f, A&&... a) {
    log().write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void logWarning(fmt::format_string<A...> f, A&&... a) {
    log().write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void logError(fmt::format_string<A...> f, A&&... a) {
    log().write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

// Runs fn; an exception it raises is logged as an error naming `where` and goes no further.
void guarded(const char* where, const std::function<void()>& fn);

}  // namespace engine
