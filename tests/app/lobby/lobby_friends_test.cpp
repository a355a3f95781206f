// The classic setup's friends by taps through the real client against the local server, on the
// phone and on the tablet: signed out it offers the sign-in; signed in through the social
// network's sheet it lists the friends; a friend who plays gets a game at once, and one who does
// not gets an invitation through the network's dialog.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/localization.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "server/local_server.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "support/test_run.h"
#include "support/tutorial_steps.h"
#include "ui/popups.h"

namespace {

using testing_support::field;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::LobbyMode;
using testing_support::waitFor;

// The friend row whose name reads `name`, under the setup's friend list.
engine::Node* friendRow(engine::Node* setup, const std::string& name) {
    engine::Node* list = setup == nullptr ? nullptr : setup->find("FriendsScroll/Friends List");
    if (list == nullptr) return nullptr;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        engine::Node* row = list->child(i);
        engine::Node* label = row->find("Name");
        auto* text = label == nullptr ? nullptr : label->get<engine::Text>();
        if (text != nullptr && text->text() == name) return row;
    }
    return nullptr;
}

// Answers the social network's sheet (sign-in or invitation) by its Yes button, and waits until
// it has gone.
std::string acceptSheet(Harness& h) {
    engine::Node* yes = nullptr;
    if (!waitFor(h, 5, [&] {
            engine::Node* top = ui::Popups::top();
            yes = top != nullptr && top->name().rfind("Social Sheet", 0) == 0
                      ? top->find("Yes Button")
                      : nullptr;
            return yes != nullptr && h.reachable(*yes);
        }))
        return "no sheet";
    engine::Handle<engine::Node> sheet(ui::Popups::top());
    if (std::string error = h.tap(yes->path()); !error.empty()) return error;
    return waitFor(h, 3, [&] { return !sheet; }) ? "" : "the sheet stays";
}

class LobbyFriends : public ::testing::TestWithParam<bool> {};

TEST_P(LobbyFriends, SignInThenPlayAFriendAndInviteAnother) {
    const bool tablet = GetParam();
    std::filesystem::path dir = testing_support::makeTempDir("vantor-lobby-friends");
    server::LocalServer local(testing_support::localServerOptions(dir, 22));
    ASSERT_TRUE(local.start());
    HarnessOptions options;
    options.tablet = tablet;
    options.server = local.baseUrl();
    options.dataDir = dir / "client";
    Harness h(options);
    testing_support::finishTutorial(h);
    if (HasFatalFailure()) return;

    ASSERT_EQ(testing_support::openLobbyByTaps(h), "");
    ASSERT_EQ(testing_support::openModeByTaps(h, LobbyMode::Classic), "");
    engine::Node* setup = testing_support::openSetup(h, LobbyMode::Classic);
    const std::string panel = tablet ? setup->path() + "/Container/Friends Panel" : setup->path();
    ASSERT_EQ(h.tap(panel + "/Facebook Panel/Login Button"), "");
    ASSERT_EQ(acceptSheet(h), "");
    // The friends come once the network and the game server have answered.
    engine::Node* friends = h.app().world().find(panel);
    ASSERT_TRUE(waitFor(h, 10, [&] { return friendRow(friends, "MARTA VELL") != nullptr; }));
    ASSERT_NE(friendRow(friends, "MIRA HOLT"), nullptr);

    // One who does not play: the network's invitation dialog, then the popup that says so.
    ASSERT_EQ(h.tap(friendRow(friends, "MIRA HOLT")->path()), "");
    ASSERT_EQ(acceptSheet(h), "");
    ASSERT_TRUE(waitFor(h, 5, [&] {
        return h.texts().dump().find(core::Loc::str("info_invitationSent_title", true)) !=
               std::string::npos;
    }));
    testing_support::closePopups(h);

    // One who plays: a game against her opens.
    const int before = field().game->id;
    ASSERT_EQ(h.tap(friendRow(friends, "MARTA VELL")->path()), "");
    ASSERT_TRUE(waitFor(h, 20, [&] {
        return testing_support::settled() && field().game->id != before &&
               testing_support::lobbyClosed(h);
    }));
    EXPECT_EQ(field().game->rivalName, "Marta");
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, LobbyFriends, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Tablet" : "Phone";
                         });

}  // namespace
