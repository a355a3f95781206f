/*
 * Passes lines to the registered listeners and, when echo is on, to standard error. log() picks
 * the current run's log, and guarded() turns exceptions into error lines there.
 */
#include "engine/log.h"

#include <cstdio>
#include <exception>

#include "engine/app.h"

namespace engine {

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string message) {
    if (echo_) std::fprintf(stderr, "[%s] %s\n", toString(level), message.c_str());
    if (depth_ > 2) return;  // a listener that logs must not recurse for ever
    ++depth_;
    // Listeners may call listen() or write() while this loop runs, and both can change entries_;
    // the copy keeps the iteration valid and the entries alive. A listener added meanwhile hears
    // only later writes.
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
        if (entry->token.expired()) continue;
        try {
            entry->listener(level, message);
        } catch (...) {  // a failing listener must not take the log down
        }
    }
    std::erase_if(entries_, [](const auto& e) { return e->token.expired(); });
    --depth_;
}

std::shared_ptr<void> Log::listen(Listener listener) {
    // The entry holds this token weakly, so the caller's copy alone keeps the listener.
    auto token = std::make_shared<char>(0);
    entries_.push_back(std::make_shared<Entry>(Entry{token, std::move(listener)}));
    return token;
}

Log& log() {
    if (App* app = App::current()) return app->log();
    static Log fallback;
    return fallback;
}

void guarded(const char* where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logError("{}: {}", where, e.what());
    } catch (...) {
        logError("{}: unknown error", where);
    }
}

}  // namespace engine
