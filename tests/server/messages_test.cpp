// "sendMessage": kept from the caller to a known addressee, refused for an unknown one, an empty
// message or one past the length bound, and kept across a restart.

#include "server/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "server/database.h"
#include "server/probe.h"
#include "server/sandbox.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC

class ServerMessages : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the sandbox and destroyed after it.
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 5, kStart};
    // These probes take the server object itself, without HTTP, and must come after box, which
    // provides it.
    server::Probe ann{*box.server()};
    server::Probe ben{*box.server()};
    void SetUp() override {
        ann.signIn();
        ben.signIn();
    }
    void TearDown() override { box.log().flushTo(engine::log()); }
    // The sender is Ann in every case; a test chooses only the addressee and the text.
    engine::Json send(std::int64_t to, const std::string& message, const char* smiles = "") {
        return ann.call(
            "sendMessage",
            {{"userIdTo", std::to_string(to)}, {"message", message}, {"smiles", smiles}});
    }
};

TEST_F(ServerMessages, AMessageToAKnownPlayerIsKeptWithItsSenderAndTime) {
    EXPECT_TRUE(send(ben.userId(), "good game!", ":)").getBool("res"));
    // Moves the sandbox's clock by two seconds, so the two messages can be told apart by their
    // time.
    box.clock().advance(2000);
    EXPECT_TRUE(send(2, "to a server-side rival").getBool("res"));

    // Reads the data folder and not an answer of the server, so it shows what was really stored,
    // in the order of sending.
    auto kept = server::readMessages(box.dataDir());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].from, ann.userId());
    EXPECT_EQ(kept[0].to, ben.userId());
    EXPECT_EQ(kept[0].time, kStart);
    EXPECT_EQ(kept[0].message, "good game!");
    EXPECT_EQ(kept[0].smiles, ":)");
    EXPECT_EQ(kept[1].to, 2);
    EXPECT_EQ(kept[1].time, kStart + 2000);

    box.reopen();
    EXPECT_EQ(server::readMessages(box.dataDir()).size(), 2u);
}

TEST_F(ServerMessages, RefusedMessagesAreNotKept) {
    // Exactly at the bound; one more character, as in the last case below, makes it too long.
    const std::string atLimit(server::kMessageChars, 'x');
    const struct {
        std::string to;
        std::string message;
        // An addressee that is no number is refused like an id nobody has, and a message of
        // nothing but white space counts as empty.
        const char* error;
    } refused[] = {
        {"999999", "hello", "unknown_user"},
        {"0", "hello", "unknown_user"},
        {"two", "hello", "unknown_user"},
        {std::to_string(ben.userId()), "", "empty_message"},
        {std::to_string(ben.userId()), "  \n ", "empty_message"},
        {std::to_string(ben.userId()), atLimit + "y", "message_too_long"},
    };
    for (const auto& r : refused)
        EXPECT_EQ(
            ann.call("sendMessage", {{"userIdTo", r.to}, {"message", r.message}}).getText("error"),
            r.error)
            << r.to << " / " << r.message.size();
    // Checked once after all six cases, so a single stored message among them would show.
    EXPECT_TRUE(server::readMessages(box.dataDir()).empty());

    // A message at the bound, in letters of more than one byte, is taken whole.
    std::string wide;
    // Each letter is one character in two bytes, so the text has twice kMessageChars bytes. A
    // bound counted in bytes would refuse it.
    for (std::size_t i = 0; i < server::kMessageChars; ++i) wide += "\xc3\xa9";  // é
    EXPECT_TRUE(send(ben.userId(), wide).getBool("res"));
    auto kept = server::readMessages(box.dataDir());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].message, wide);
}

}  // namespace

namespace {

// A data folder of the fourth layout gains the messages' table and keeps its players.
TEST_F(ServerMessages, TheFourthLayoutIsBroughtUpToDate) {
    {
        std::string why;
        auto db = server::Database::open(box.dataDir() / "server.db", &why);
        ASSERT_TRUE(db) << why;
        // Without the table and with the version set back to 4, the folder looks as it did before
        // messages existed. The block ends before box.reopen(), so db is out of scope by then.
        db->exec("DROP TABLE messages; PRAGMA user_version = 4");
    }
    ASSERT_TRUE(box.reopen());
    server::Probe again(*box.server());
    // The device token from before the reopening has to lead to the same player, which shows that
    // the accounts were kept.
    again.signIn(ann.deviceToken());
    EXPECT_EQ(again.userId(), ann.userId());
    EXPECT_TRUE(again
                    .call("sendMessage",
                          {{"userIdTo", std::to_string(ben.userId())}, {"message", "still here"}})
                    .getBool("res"));
    // The send above needs the dropped table, so one stored message proves that it was made again.
    ASSERT_EQ(server::readMessages(box.dataDir()).size(), 1u);
}

}  // namespace
