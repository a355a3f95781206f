// vantor-server: the local game server on its own, so that several clients can play each other.
//
//   vantor-server --port N --data-dir DIR [--seed N] [--content DIR] [--match-wait SECONDS]
//
// Listens on 127.0.0.1 only, writes "listening on URL" to standard output once it is ready and
// serves until SIGINT or SIGTERM.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "server/local_server.h"

namespace {

// The content folder beside the executables' folder, as the build lays it out.
std::filesystem::path defaultContent(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0);
    return exe.parent_path().parent_path() / "content" / "server";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"The local Vantor game server"};
    server::Options o;
    std::string dataDir, contentDir;
    std::uint64_t seed = 0;
    cli.add_option("--port", o.port, "the loopback port (0: any free one)")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--data-dir", dataDir, "where the games and players are kept")->required();
    auto* seedOption = cli.add_option("--seed", seed, "seed of the dice and the rivals");
    cli.add_option("--content", contentDir, "the folder with config.json and avatars/");
    cli.add_option("--match-wait", o.matchWaitSeconds,
                   "seconds a random match waits for another player before a rival sits down")
        ->check(CLI::Range(0, 24 * 3600));
    cli.add_option("--chips-wait", o.chipsMatchWaitSeconds,
                   "seconds a chips match waits for a player with the same bet (default 5)")
        ->check(CLI::Range(0, 24 * 3600));
    cli.add_flag("--demo-games", o.demoGames,
                 "deal the promotional video's two games to the first new player");
    cli.add_option("--stats-secret", o.statsSecret,
                   "the secret that signs statistics requests (default: the build's)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    o.dataDir = dataDir;
    o.contentDir = contentDir.empty() ? defaultContent(argv[0]) : std::filesystem::path(contentDir);
    if (seedOption->count() > 0) o.seed = seed;

    // Signals are taken by sigwait below, not by any thread of the server.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    server::LocalServer local(o);
    if (!local.start()) return 1;
    std::printf("listening on %s\n", local.baseUrl().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    local.stop();
    return 0;
}
