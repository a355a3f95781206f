#pragma once
// A server in a fresh temporary folder on a clock moved by hand, for tests and tools. The folder
// goes with the sandbox. reopen() closes the server and opens the same folder again, as a restart
// does.

#include <filesystem>
#include <memory>
#include <string>

#include "server/local_server.h"
#include "server/log_collector.h"
#include "server/options.h"
#include "server/server.h"

namespace server {

class Sandbox {
public:
    // `contentDir` holds config.json and avatars/; the clock starts at `startMs`.
    Sandbox(std::filesystem::path contentDir, std::uint64_t seed, std::int64_t startMs);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // The options the sandbox opens its server with; change them before reopen().
    Options& options() { return options_; }
    ManualClock& clock() { return clock_; }
    LogCollector& log() { return log_; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }

    // The open server; null when it could not open (logged).
    Server* server() { return local_ ? local_->server() : server_.get(); }
    // Closes the server (and its port) and opens the folder again.
    Server* reopen();
    // Puts the server on a loopback port; null when it cannot listen.
    LocalServer* serve();

private:
    ManualClock clock_;
    LogCollector log_;
    Options options_;
    std::unique_ptr<Server> server_;
    std::unique_ptr<LocalServer> local_;
};

}  // namespace server
