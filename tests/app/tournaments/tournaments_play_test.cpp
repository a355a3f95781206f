// The tournaments by taps through the real client against the local server, on the phone and on
// the tablet: from the lobby to a tournament's panel, and a free try that opens a tournament game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/game.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "server/local_server.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "support/test_run.h"
#include "support/tutorial_steps.h"

namespace {

using testing_support::field;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::waitFor;

void shot(Harness& h, const std::string& name) {
    if (const char* dir = std::getenv("VANTOR_SHOTS")) h.shot(std::filesystem::path(dir) / name);
}

// The first object named `name` below `root` that a tap would reach.
engine::Node* reachableNamed(Harness& h, engine::Node* root, const std::string& name) {
    if (root == nullptr || !root->activeInHierarchy()) return nullptr;
    if (root->name() == name && h.reachable(*root)) return root;
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (engine::Node* found = reachableNamed(h, root->child(i), name)) return found;
    return nullptr;
}

std::string tapReachable(Harness& h, const std::string& name) {
    engine::Node* target = nullptr;
    if (!waitFor(h, 10, [&] {
            target = reachableNamed(h, h.app().world().find("Canvas"), name);
            return target != nullptr;
        }))
        return "nothing to tap: " + name;
    return h.tap(target->path());
}

class TournamentsPlay : public ::testing::TestWithParam<bool> {};

TEST_P(TournamentsPlay, AFreeTryFromTheLobbyOpensATournamentGame) {
    const bool tablet = GetParam();
    const std::string look = tablet ? "tablet_" : "phone_";
    std::filesystem::path dir = testing_support::makeTempDir("vantor-tournaments");
    server::LocalServer local(testing_support::localServerOptions(dir, 31));
    ASSERT_TRUE(local.start());
    HarnessOptions options;
    options.tablet = tablet;
    options.server = local.baseUrl();
    options.dataDir = dir / "client";
    Harness h(options);
    testing_support::finishTutorial(h);
    if (HasFatalFailure()) return;
    const int before = field().game->id;

    ASSERT_EQ(testing_support::openLobbyByTaps(h), "");
    if (tablet) {
        ASSERT_EQ(tapReachable(h, "Tournaments Game Type"), "");
        h.wait(1.0);
        shot(h, look + "types.png");
        ASSERT_EQ(tapReachable(h, "Classic Tournaments"), "");
    } else {
        ASSERT_EQ(tapReachable(h, "Tournaments Button"), "");
        h.wait(3.0);
        shot(h, look + "list.png");
        ASSERT_EQ(tapReachable(h, "Short Tournament"), "");
    }
    h.wait(3.0);
    shot(h, look + "panel.png");
    ASSERT_EQ(tapReachable(h, "Play Free Button"), "");
    ASSERT_TRUE(waitFor(h, 15, [&] {
        return field().game && field().game->id != before &&
               field().game->type == core::Game::GAME_TYPE_TORUNAMENT &&
               testing_support::settled() && testing_support::lobbyClosed(h);
    }));
    h.wait(1.0);
    shot(h, look + "game.png");
    EXPECT_EQ(field().game->subType, *core::Game::ShortBrType());
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, TournamentsPlay, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Tablet" : "Phone";
                         });

}  // namespace
