/*
 * Kills a running server in the middle of a turn and checks that a second one on the same data
 * folder carries on. ServerProcess starts the program and reads its address from the first line it
 * prints, and a Probe then plays over HTTP. The session token, device token, game id and last
 * record are kept outside the first server's scope for comparison with the second.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "server/probe.h"
#include "support/log_watch.h"

extern char** environ;

namespace {

// vantor-server as a child process; the URL it reports once it listens.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDir) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, from which the parent
        // reads the address.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string data = dataDir.string();
        std::string content = (std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server").string();
        // Port 0 lets the system choose a free port, so the address is known only from the
        // server's output. The list must end with a null pointer.
        const char* argv[] = {VANTOR_SERVER_BIN, "--port", "0", "--data-dir",
                              data.c_str(),      "--seed", "4", "--content",
                              content.c_str(),   nullptr};
        // A failed start leaves pid_ at 0, the mark for no child.
        if (posix_spawn(&pid_, VANTOR_SERVER_BIN, &actions, nullptr, const_cast<char**>(argv),
                        environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, fgets sees the end of the stream if the child dies
        // without a line, instead of waiting forever.
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        char line[256] = {};
        if (pid_ != 0 && in && std::fgets(line, sizeof line, in)) {
            std::string text(line);
            auto at = text.find("http://");
            // If the address begins at 3 and its last character is at 12, the length is 12 + 1 - 3
            // = 10.
            if (at != std::string::npos)
                url_ = text.substr(at, text.find_last_not_of("\r\n") + 1 - at);
        }
        if (in) std::fclose(in);
    }
    // Ends the child also when a failed assertion leaves the test early.
    ~ServerProcess() { kill(); }

    const std::string& url() const { return url_; }
    // Ends the process at once, as a crash or a power cut of the program would.
    void kill() {
        // Makes a second call harmless; besides, signalling pid 0 would hit the test's own process
        // group.
        if (pid_ == 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so the next server does not share the data folder with
        // it.
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    std::string url_;
};

TEST(ServerRestart, GamesGoOnAfterTheServerWasKilled) {
    testing_support::LogWatch watch;
    auto dir = std::filesystem::temp_directory_path() /
               ("vantor-server-restart-" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left.
    std::filesystem::remove_all(dir);

    std::string device, session, game;
    std::int64_t user = 0;
    engine::Json before;
    {
        ServerProcess first(dir);
        ASSERT_FALSE(first.url().empty()) << "the server did not start";
        server::Probe p(first.url());
        ASSERT_TRUE(p.signIn().has("sessionToken"));
        device = p.deviceToken();
        session = p.sessionToken();
        user = p.userId();
        std::string id =
            std::to_string(p.call("matchGame", {{"powerups", "bonus_roll"}}).getInt64("gameId"));
        game = id;
        for (const char* cell : {"chance", "upper_6s"}) {
            ASSERT_TRUE(p.call("roll", {{"gameId", id}, {"indices", "0_1_2_3_4"}}).has("dice"));
            ASSERT_TRUE(p.call("pickCell", {{"gameId", id}, {"cellName", cell}}).has("score"));
        }
        // This roll is left without a pick, so the server dies in an open turn.
        ASSERT_EQ(p.call("roll", {{"gameId", id}, {"indices", "0_1_2_3_4"}}).getInt("tries"), 1);
        before = p.call("loadGame", {{"gameId", id}}).get("game");
        first.kill();
    }

    ServerProcess second(dir);
    ASSERT_FALSE(second.url().empty());
    server::Probe same(second.url());
    // No sign-in here: the old token alone has to be accepted.
    same.setSessionToken(session);
    auto after = same.call("loadGame", {{"gameId", game}}).get("game");
    ASSERT_TRUE(after.isObject()) << "the session outlived the process";
    EXPECT_EQ(after.get("roll").dump(), before.get("roll").dump());
    EXPECT_EQ(after.get("userCells").dump(), before.get("userCells").dump());
    EXPECT_EQ(after.get("rivalCells").dump(), before.get("rivalCells").dump());
    // Picks without a new roll, so the dice from before the kill must still count.
    EXPECT_TRUE(same.call("pickCell", {{"gameId", game}, {"cellName", "3_of_kind"}}).has("score"));

    server::Probe again(second.url());
    again.signIn(device);
    EXPECT_EQ(again.userId(), user);
    // Two cells from before the kill and one after it.
    EXPECT_EQ(again.call("loadGame", {{"gameId", game}}).get("game").get("userCells").size(), 3u);
    second.kill();
    std::filesystem::remove_all(dir);
}

}  // namespace
