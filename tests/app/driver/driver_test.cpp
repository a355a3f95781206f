// The test driver's commands on the real client, and the driver program's own output.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/app.h"
#include "support/harness.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace {

// Sends text commands to a client running in this process, and starts two built programs through a
// shell to check what they print and how they exit. A command's answer is JSON whose "ok" tells
// whether it worked, so a refused command is a result to compare and not an exception. In the
// first test the wait has to precede the roll button's commands. The child programs' output is
// read to its end before pclose hands over the exit status.
TEST(Driver, CommandsAnswerOkOrSayWhy) {
    testing_support::Harness harness;
    testing_support::LogWatch log(harness.app().log());
    // The roll button shows once the start-up has opened the first game.
    EXPECT_TRUE(harness.command("wait 2")["ok"]);
    auto got = harness.command("get Roll Button");
    EXPECT_TRUE(got["ok"]);
    EXPECT_TRUE(got["shown"]);
    EXPECT_TRUE(got["interactable"]);
    EXPECT_TRUE(harness.command("tap Roll Button")["ok"]);

    auto missing = harness.command("tap No Such Thing");
    EXPECT_FALSE(missing["ok"]);
    EXPECT_NE(missing["error"].get<std::string>().find("not found"), std::string::npos);
    EXPECT_FALSE(harness.command("get No Such Thing")["shown"]);
    EXPECT_FALSE(harness.command("fly away")["ok"]);
    EXPECT_FALSE(harness.command("wait soon")["ok"]);

    auto texts = harness.command("texts");
    ASSERT_TRUE(texts["ok"]);
    ASSERT_FALSE(texts["texts"].empty());
    for (auto& t : texts["texts"]) EXPECT_TRUE(t["fits"]) << t.dump();

    auto dir = testing_support::makeTempDir("vantor-shot");
    auto file = (dir / "screen.png").string();
    EXPECT_TRUE(harness.command("shot " + file)["ok"]);
    std::ifstream png(file, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove_all(dir);
}

TEST(Driver, TheMonkeyLeavesTheClientStanding) {
    testing_support::HarnessOptions options;
    options.seed = 7;
    testing_support::Harness harness(options);
    testing_support::LogWatch log(harness.app().log());
    EXPECT_TRUE(harness.command("monkey 300")["ok"]);
    // The client shares this process, so a crash would end the test program itself; this asks in
    // addition that the canvas is still shown.
    EXPECT_TRUE(harness.command("get Canvas")["shown"]);
}

TEST(Driver, TheProgramPrintsOnlyJsonLines) {
    auto dir = testing_support::makeTempDir("vantor-drive");
    auto script = dir / "commands.txt";
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // script before the shell opens it.
    std::ofstream(script) << "wait 0.2\nget Canvas\nbogus\ntexts\n";
    std::string command =
        std::string(VANTOR_DRIVE_BIN) + " --seed 3 < " + script.string() + " 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string all;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) all.append(buffer, n);
    EXPECT_EQ(pclose(out), 0);
    std::istringstream lines(all);
    std::string line;
    std::vector<bool> ok;
    // Parsing throws on a line that is not JSON, and at() on one without "ok", so a stray line of
    // output fails the test.
    while (std::getline(lines, line))
        ok.push_back(nlohmann::json::parse(line).at("ok").get<bool>());
    // One answer per command, in order: "bogus" is the third and gets false, yet "texts" after it
    // is still answered.
    EXPECT_EQ(ok, (std::vector<bool>{true, true, false, true}));
    std::filesystem::remove_all(dir);
}

TEST(Game, WithoutADisplayItSaysSoInOneLineAndFails) {
    auto dir = testing_support::makeTempDir("vantor-nodisplay");
    std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
        std::string(VANTOR_GAME_BIN) + " --data-dir " + dir.string() + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string all;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) all.append(buffer, n);
    int status = pclose(out);
    EXPECT_NE(status, 0);
    // A crash would give a non-zero status too; the message tells a deliberate refusal from one.
    EXPECT_NE(all.find("vantor: No display could be opened"), std::string::npos) << all;
    std::filesystem::remove_all(dir);
}

}  // namespace
