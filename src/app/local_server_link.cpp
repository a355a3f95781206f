/*
 * Runs a local server inside the game's own run, as a component on a node. start() builds the
 * server, then update() passes on the time and log lines each frame, and onDestroy() stops it. The
 * log collector sits between the two, since the server writes to its sink and this component
 * empties it into the run's log.
 */
#include "app/local_server_link.h"

#include "engine/app.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"

namespace app {

bool LocalServerLink::start(const std::filesystem::path& dataDir,
                            const std::filesystem::path& contentDir, std::uint64_t seed,
                            bool followRunClock, bool demoGames) {
    engine::App& run = *node().world()->app();
    server::Options o;
    o.dataDir = dataDir;
    o.contentDir = contentDir;
    o.seed = seed;
    o.demoGames = demoGames;
    o.log = log_.sink();
    if (followRunClock) {
        // The server's clock begins at the run's present wall time; without this branch the server
        // keeps its default clock.
        clock_.emplace(run.clock().wallMillis());
        o.clock = clock_->fn();
    }
    server_ = std::make_unique<server::LocalServer>(std::move(o));
    bool ok = server_->start();
    // Flushed before the result is tested, so that the lines of a failed start reach the log too.
    log_.flushTo(run.log());
    if (!ok) {
        engine::logError("LocalServerLink: the local server could not start");
        // With no server held, baseUrl() answers an empty string and onDestroy() has nothing to
        // stop.
        server_.reset();
    }
    return ok;
}

void LocalServerLink::update(float) {
    engine::App* run = node().world()->app();
    if (run == nullptr) return;
    if (clock_) clock_->set(run->clock().wallMillis());
    log_.flushTo(run->log());
}

void LocalServerLink::onDestroy() {
    // Stopping comes before the last flush, so lines logged during the stop are still collected.
    if (server_) server_->stop();
    if (engine::App* run = engine::App::current()) log_.flushTo(run->log());
}

}  // namespace app
