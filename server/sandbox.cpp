/*
 * Runs a server in a temporary folder of its own. The server is held by server_ until serve()
 * moves it into local_, so closing it means resetting both, which happens before the folder is
 * opened again or removed.
 */
#include "server/sandbox.h"

#include <unistd.h>

#include <atomic>

namespace server {
namespace {

// The process id keeps concurrent processes apart and the counter keeps sandboxes within one
// process apart. A folder left by an earlier process with the same id is emptied first.
std::filesystem::path freshFolder() {
    static std::atomic<int> count{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("vantor-server-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

Sandbox::Sandbox(std::filesystem::path contentDir, std::uint64_t seed, std::int64_t startMs)
    : clock_(startMs) {
    options_.dataDir = freshFolder();
    options_.contentDir = std::move(contentDir);
    options_.clock = clock_.fn();
    options_.seed = seed;
    options_.log = log_.sink();
    server_ = Server::open(options_);
}

Sandbox::~Sandbox() {
    local_.reset();
    server_.reset();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(options_.dataDir, ec);
}

Server* Sandbox::reopen() {
    local_.reset();
    server_.reset();
    server_ = Server::open(options_);
    return server_.get();
}

}  // namespace server

namespace server {

LocalServer* Sandbox::serve() {
    if (local_) return local_.get();
    if (!server_) return nullptr;
    local_ = std::make_unique<LocalServer>(std::move(server_));
    // When start() fails, the server goes away with local_, and server() is null until reopen().
    if (!local_->start()) local_.reset();
    return local_.get();
}

}  // namespace server
