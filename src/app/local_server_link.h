#pragma once
// The game's own local server, for a run that was given no server address: it listens on a
// loopback port for as long as the run lives, reads the run's clock (so that a simulated run and
// its server agree on the time) and brings the server's log lines into the run's log once a frame.

#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "server/local_server.h"
#include "server/log_collector.h"

namespace app {

class LocalServerLink : public engine::Component {
public:
    // Starts the server on the given folders, dealing the demo games when asked; false (logged)
    // when it cannot listen.
    bool start(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
               std::uint64_t seed, bool followRunClock, bool demoGames = false);
    std::string baseUrl() const { return server_ ? server_->baseUrl() : std::string(); }

    void update(float dt) override;
    void onDestroy() override;
    const char* typeName() const override { return "LocalServerLink"; }

private:
    std::unique_ptr<server::LocalServer> server_;
    std::optional<server::ManualClock> clock_;
    server::LogCollector log_;
};

}  // namespace app
