// The match screen's test popups and the developers' popups through the real client against the
// local server: each opens over the match screen and goes by its "Close Button"; the single-game
// result shows its three forms with the same numbers; the chat test sends nothing for an empty
// field and otherwise a "sendMessage" with the addressee in the query and the text in the form,
// which the server keeps, and stays open.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/localization.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/server_request.h"
#include "devscenes/debug_console.h"
#include "devscenes/input_test.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/text_input.h"
#include "match/game_field.h"
#include "server/messages.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "ui/popups.h"

namespace {

using testing_support::field;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::tapReachable;
using testing_support::waitFor;

HarnessOptions demoGames(bool tablet = false) {
    HarnessOptions o;
    o.tablet = tablet;
    o.demoGames = true;  // no tutorial over the match screen
    return o;
}

// The match screen shows its game, with nothing loading and no popup, for a second.
bool waitQuiet(Harness& h) {
    int quietFrames = 0;
    return waitFor(h, 60, [&] {
        bool quiet = testing_support::settled() && ui::Popups::shownCount() == 0 &&
                     ui::Popups::queuedCount() == 0;
        quietFrames = quiet ? quietFrames + 1 : 0;
        return quietFrames >= 10;
    });
}

// The texts on the popup's shown objects, but for its title and its button (which name the form).
std::vector<std::string> figures(engine::Node& popup) {
    std::vector<std::string> out;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        if (!n.activeInHierarchy() || n.name() == "Title" || n.name() == "Close Button") return;
        if (auto* t = n.get<engine::Text>(); t != nullptr && !t->text().empty())
            out.push_back(t->text());
        for (std::size_t i = 0; i < n.childCount(); ++i) walk(*n.child(i));
    };
    walk(popup);
    return out;
}

std::string textAt(engine::Node* root, const char* path) {
    engine::Node* n = root == nullptr ? nullptr : root->find(path);
    engine::Text* t = n == nullptr ? nullptr : n->get<engine::Text>();
    return t == nullptr ? std::string("<none>") : t->text();
}

class TestPopups : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(waitQuiet(h)) << "the match screen did not come up"; }
    // Opens a popup, waits for it on the screen, and returns its root.
    engine::Node* open(const std::function<void()>& op) {
        op();
        EXPECT_TRUE(waitFor(h, 5, [] { return ui::Popups::shownCount() == 1; }));
        h.wait(1.0);  // its fade-in
        return ui::Popups::top();
    }
    void closeByButton() {
        ASSERT_EQ(tapReachable(h, "Close Button"), "");
        EXPECT_TRUE(waitFor(h, 5, [] { return ui::Popups::shownCount() == 0; }))
            << "the popup did not close";
    }
    Harness h{demoGames()};
};

TEST_F(TestPopups, EachOpensOverTheMatchScreenAndClosesByItsButton) {
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* behaviour;  // a part that shows the popup is the one asked for
    };
    const Case cases[] = {
        {"rate", [] { field().TestRatePopup(); }, "Stars/Star 5"},
        {"tournament result", [] { field().TestTournamentResultPopup(); }, "Games"},
        {"input test", [] { field().showInputTest(); }, "InputField"},
        {"debug console", [] { ui::Popups::ShowDebugConsole({}); }, "ScrollView/Log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* popup = open(c.open);
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(popup->find(c.behaviour), nullptr);
        closeByButton();
    }
}

TEST_F(TestPopups, TheTournamentResultShowsTheCannedNumbers) {
    engine::Node* popup = open([] { field().TestTournamentResultPopup(); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textAt(popup, "Title"), "Short Tournament");
    EXPECT_EQ(textAt(popup, "Place"), "1");
    EXPECT_EQ(textAt(popup, "Score"), "500");
    EXPECT_EQ(textAt(popup, "Games"), "(300 + 200)");
}

TEST_F(TestPopups, TheSingleResultShowsItsThreeFormsWithTheSameNumbers) {
    const struct {
        int result;
        const char* titleKey;
    } forms[] = {{0, "gameResult_youLost"}, {1, "gameResult_youWon"}, {2, "gameResult_draw"}};
    std::vector<std::string> shownFirst;
    for (const auto& form : forms) {
        SCOPED_TRACE(form.result);
        engine::Node* popup = open([&] { field().TestSingleResultPopup(form.result); });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textAt(popup, "Title"), core::Loc::str(form.titleKey, true));
        EXPECT_EQ(textAt(popup, "Players/Player Info/Score"), "300");
        EXPECT_NE(textAt(popup, "Goal").find("270"), std::string::npos);
        if (form.result == 0) {
            shownFirst = figures(*popup);
            EXPECT_GE(std::count_if(shownFirst.begin(), shownFirst.end(),
                                    [](const std::string& t) { return t.find("300") != t.npos; }),
                      2)
                << "the score and the experience";
        } else {
            EXPECT_EQ(figures(*popup), shownFirst);
        }
        closeByButton();
    }
}

TEST_F(TestPopups, TheChatTestSendsOnlyWhatWasTypedAndStaysOpen) {
    // The requests as the messenger sends them (their addresses, logged as they go) and the
    // answers as the popup logs them.
    std::vector<std::string> sentUrls, lines;
    auto token = engine::log().listen([&](engine::LogLevel, const std::string& line) {
        if (line.starts_with("MESSAGE SENT: ")) lines.push_back(line);
        if (line.starts_with("doRequest: fullurl = ") &&
            line.find(std::string("request=") + devscenes::InputTest::kCommand) !=
                std::string::npos)
            sentUrls.push_back(line);
    });
    engine::Node* popup = open([] { field().showInputTest(); });
    ASSERT_NE(popup, nullptr);

    ASSERT_EQ(tapReachable(h, "Send Button"), "");
    h.wait(4);
    EXPECT_TRUE(sentUrls.empty()) << "an empty field sent a message";
    EXPECT_TRUE(lines.empty());

    ASSERT_EQ(tapReachable(h, "InputField"), "");
    h.type("Hello & good luck");
    ASSERT_EQ(tapReachable(h, "Send Button"), "");
    ASSERT_TRUE(waitFor(h, 10, [&] { return !lines.empty(); }));
    ASSERT_EQ(sentUrls.size(), 1u);
    const std::string& url = sentUrls.front();
    EXPECT_NE(url.find("userIdTo=" + devscenes::chatTestUserId()), std::string::npos) << url;
    EXPECT_EQ(url.find("message="), std::string::npos) << "the text goes as a form field: " << url;
    EXPECT_EQ(url.find("smiles="), std::string::npos) << url;
    EXPECT_EQ(lines, std::vector<std::string>{"MESSAGE SENT: {\"res\":true}"});

    auto kept = server::readMessages(h.game().options().dataDir / "server");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(std::to_string(kept[0].to), devscenes::chatTestUserId());
    EXPECT_EQ(kept[0].from, core::Profile::Instance()->id);
    EXPECT_EQ(kept[0].message, "Hello & good luck");
    EXPECT_EQ(kept[0].smiles, "");

    EXPECT_EQ(ui::Popups::shownCount(), 1u) << "the chat test closed after a send";
    closeByButton();
}

// The settings popup's debug button opens the console on its third tap, over everything.
TEST(DebugConsole, TheThirdTapOfTheDebugButtonOpensItWithItsTemplateText) {
    Harness h{demoGames(true)};
    ASSERT_TRUE(waitQuiet(h));
    field().OnSettingsButton();
    ASSERT_TRUE(waitFor(h, 5, [] { return ui::Popups::shownCount() == 1; }));
    h.wait(1.0);
    for (int tap = 1; tap <= 3; ++tap) {
        EXPECT_EQ(ui::Popups::shownCount(), 1u) << "before tap " << tap;
        ASSERT_EQ(tapReachable(h, "Debug Button"), "");
        h.wait(0.2);
    }
    EXPECT_EQ(ui::Popups::shownCount(), 2u);
    engine::Node* top = ui::Popups::top();
    auto* console = top == nullptr ? nullptr : top->get<devscenes::DebugConsole>();
    ASSERT_NE(console, nullptr);
    ASSERT_NE(console->log(), nullptr);
    EXPECT_NE(console->log()->text().find("No log lines are shown here."), std::string::npos);
}

}  // namespace
