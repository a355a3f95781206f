// The shop, the season pass and its rewards by taps through the real client against the local
// server, on the phone and on the tablet, in the three editions and two languages besides
// English: a pack bought in the shop, a VIP subscription, the season pass from the rewards popup,
// rewards claimed across a level; after a restart the balances are the server's, and the funnel
// events reached the server with their parameters.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "server/database.h"
#include "server/local_server.h"
#include "server/tracked_events.h"
#include "shop/shop_screen.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "support/test_run.h"
#include "support/tutorial_steps.h"
#include "ui/popups.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::reachableNamed;
using testing_support::tapReachable;
using testing_support::waitFor;

core::Profile& profile() {
    return *core::Profile::Instance();
}

int bonusRolls() {
    return profile().CountPowerUp("bonus_roll");
}

engine::Node* shopPanel(Harness& h) {
    return h.app().world().find("Canvas/Popups Layer/Shop");
}

// The popup on top whose tree holds `part`; nullptr while there is none.
engine::Node* topWith(const char* part) {
    engine::Node* top = ui::Popups::top();
    return top != nullptr && top->find(part) != nullptr ? top : nullptr;
}

// The phone opens the shop and the season from the lobby, the tablet from the match screen.
std::string openLobbyOnPhone(Harness& h, bool tablet) {
    if (tablet || testing_support::openLobby(h) != nullptr) return {};
    return testing_support::openLobbyByTaps(h);
}

std::string openShop(Harness& h, bool tablet) {
    if (std::string error = openLobbyOnPhone(h, tablet); !error.empty()) return error;
    if (std::string error = tapReachable(h, "Shop Button"); !error.empty()) return error;
    if (!waitFor(h, 3, [&] { return shopPanel(h) != nullptr; })) return "no shop";
    h.wait(1.0);  // the slide
    return {};
}

// Buys by tapping `name` in the shop and closes the announcement.
std::string buyInShop(Harness& h, const char* name) {
    engine::Node* target = nullptr;
    if (!waitFor(h, 5, [&] { return (target = reachableNamed(h, shopPanel(h), name)) != nullptr; }))
        return std::string("nothing to buy: ") + name;
    if (std::string error = h.tap(target->path()); !error.empty()) return error;
    if (!waitFor(h, 3, [] { return topWith("Message") != nullptr; })) return "no announcement";
    h.wait(0.6);
    return h.tap(ui::Popups::top()->find("Close Button")->path());
}

std::string openSeasonRewards(Harness& h, bool tablet) {
    if (std::string error = openLobbyOnPhone(h, tablet); !error.empty()) return error;
    if (std::string error = tapReachable(h, tablet ? "Star Icon" : "Season Pass"); !error.empty())
        return error;
    if (!waitFor(h, 3, [] { return topWith("Rewards/Rewards List") != nullptr; })) {
        engine::Node* top = ui::Popups::top();
        return "no season rewards; on top: " +
               (top == nullptr ? std::string("nothing") : top->path()) + ", queued " +
               std::to_string(ui::Popups::queuedCount());
    }
    h.wait(1.0);
    return {};
}

// Taps the free or the pass reward of a level's row and waits for the server's answer.
std::string claim(Harness& h, int level, const char* cell) {
    engine::Node* popup = topWith("Rewards/Rewards List");
    engine::Node* row =
        popup == nullptr
            ? nullptr
            : popup->find("Rewards/Rewards List/Season Reward Item " + std::to_string(level));
    engine::Node* target = row == nullptr ? nullptr : reachableNamed(h, row, cell);
    if (target == nullptr) return "cannot reach " + std::to_string(level) + " " + cell;
    const int rolls = bonusRolls();
    const std::int64_t chips = profile().chips;
    if (std::string error = h.tap(target->path()); !error.empty()) return error;
    if (!waitFor(h, 5, [&] { return bonusRolls() != rolls || profile().chips != chips; }))
        return "nothing credited for " + std::to_string(level) + " " + cell;
    h.wait(1.5);  // the divider's move
    return {};
}

bool hasEvent(const std::vector<server::TrackedEvent>& events, const std::string& name,
              const std::map<std::string, std::string>& params) {
    for (const server::TrackedEvent& e : events) {
        if (e.name != name) continue;
        bool all = true;
        for (const auto& [key, value] : params) {
            auto it = e.params.find(key);
            all = all && it != e.params.end() && it->second == value;
        }
        if (all) return true;
    }
    return false;
}

// Stars the player earned by playing, waiting for the season on the server.
void earnStars(const std::filesystem::path& serverDir, int userId, int stars) {
    std::string error;
    auto db = server::Database::open(serverDir / "server.db", &error);
    ASSERT_TRUE(db) << error;
    db->prepare("UPDATE users SET stars = stars + ? WHERE id = ?").with(stars, userId).run();
}

// The client closed and started again on the same data; the start-up's popups closed.
void restartClient(std::unique_ptr<Harness>& h, const HarnessOptions& options) {
    h.reset();
    h = std::make_unique<Harness>(options);
    ASSERT_TRUE(waitFor(*h, 30, [] { return testing_support::startedUp(); }));
    h->wait(2.0);
    testing_support::closePopups(*h);
}

class ShopPlay : public ::testing::TestWithParam<testing_support::DeviceSetup> {};

TEST_P(ShopPlay, APackVipThePassAndRewardsAcrossALevelByTaps) {
    const bool tablet = GetParam().tablet;
    const bool quillmoor = GetParam().edition == app::EditionId::Quillmoor;
    const std::string look = GetParam().name() + "_";
    std::filesystem::path dir = testing_support::makeTempDir("vantor-shop");
    server::Options serverOptions = testing_support::localServerOptions(dir, 41);
    serverOptions.offerEveryMoves = 0;  // no offer in between
    server::LocalServer local(serverOptions);
    ASSERT_TRUE(local.start());
    HarnessOptions options;
    GetParam().apply(options);
    options.server = local.baseUrl();
    options.dataDir = dir / "client";
    auto h = std::make_unique<Harness>(options);
    testing_support::finishTutorial(*h);
    if (HasFatalFailure()) return;
    testing_support::closePopups(*h);
    if (HasFatalFailure()) return;

    // A pack of 35 bonus rolls.
    const int rolls = bonusRolls();
    ASSERT_EQ(openShop(*h, tablet), "");
    testing_support::shotIfAsked(*h, look + "shop.png");
    ASSERT_EQ(buyInShop(*h, "bonus_rolls_2"), "");
    EXPECT_EQ(bonusRolls(), rolls + 35);
    EXPECT_TRUE(profile().freeFromAds());

    // A VIP subscription from the VIP tab (Quillmoor on Google Play has none).
    if (!quillmoor) {
        ASSERT_EQ(tapReachable(*h, "VIP Tab"), "");
        h->wait(0.5);
        testing_support::shotIfAsked(*h, look + "shop_vip.png");
        ASSERT_EQ(buyInShop(*h, "vip_silver"), "");
        EXPECT_EQ(profile().vipId, "vip_silver");
    }
    h->back();
    ASSERT_TRUE(waitFor(*h, 3, [&] { return shopPanel(*h) == nullptr; }));

    // The season pass, bought from the rewards popup.
    ASSERT_EQ(openSeasonRewards(*h, tablet), "");
    testing_support::shotIfAsked(*h, look + "season.png");
    ASSERT_EQ(tapReachable(*h, "Season Pass Button"), "");
    ASSERT_TRUE(waitFor(*h, 3, [] { return topWith("Adv Text 1") != nullptr; }));
    h->wait(0.6);
    engine::Node* offer = ui::Popups::top();
    ASSERT_EQ(h->tap(offer->find("Buy Button")->path()), "");
    ASSERT_TRUE(waitFor(*h, 3, [] { return topWith("Message") != nullptr; }));
    EXPECT_TRUE(profile().IsSeasonPassActive());
    h->wait(0.6);
    ASSERT_EQ(h->tap(ui::Popups::top()->find("Close Button")->path()), "");
    ASSERT_TRUE(waitFor(*h, 3, [&] { return ui::Popups::top() == offer; }));
    ASSERT_EQ(h->tap(offer->find("Buy Button")->path()), "") << "OK closes the offer";
    ASSERT_TRUE(waitFor(*h, 3, [] { return topWith("Rewards/Rewards List") != nullptr; }));
    testing_support::closePopups(*h);
    if (HasFatalFailure()) return;

    // Ten stars more finish level 0; after a restart the client hears of them and shows what
    // the server holds.
    earnStars(dir / "server", profile().id, 10);
    const int rollsBefore = bonusRolls();
    const std::int64_t chipsBefore = profile().chips;
    restartClient(h, options);
    if (HasFatalFailure()) return;
    EXPECT_EQ(bonusRolls(), rollsBefore);
    EXPECT_EQ(profile().chips, chipsBefore);
    EXPECT_TRUE(profile().IsSeasonPassActive());
    if (!quillmoor) {
        EXPECT_EQ(profile().vipId, "vip_silver");
    }

    // The rewards of level 0, free and pass; the divider moves and level 1's free reward follows.
    ASSERT_EQ(openSeasonRewards(*h, tablet), "");
    ASSERT_EQ(claim(*h, 0, "Free Reward"), "");
    ASSERT_EQ(claim(*h, 0, "Pass Reward"), "");
    EXPECT_EQ(profile().SeasonLevel(), 1);
    ASSERT_EQ(claim(*h, 1, "Free Reward"), "");
    testing_support::shotIfAsked(*h, look + "season_claimed.png");
    testing_support::closePopups(*h);
    if (HasFatalFailure()) return;

    engine::Json server = testing_support::serverProfile(local.baseUrl());
    EXPECT_EQ(server.get("powerups").get("bonus_roll").getInt("count"), bonusRolls());
    EXPECT_EQ(server.getInt64("chips"), profile().chips);
    EXPECT_EQ(server.get("season").dump(), profile().season.dump());

    // The funnel, as the server heard it.
    std::vector<server::TrackedEvent> events = server::readTrackedEvents(dir / "server");
    EXPECT_TRUE(hasEvent(events, "show_inapp", {{"p1", "shop"}}));
    EXPECT_TRUE(hasEvent(events, "click_inapp", {{"p1", "shop"}, {"p3", "bonus_rolls_2"}}));
    EXPECT_TRUE(hasEvent(events, "buy_inapp", {{"p1", "shop"}, {"p3", "bonus_rolls_2"}}));
    EXPECT_TRUE(hasEvent(events, "buy_inapp",
                         {{"p1", "popup"}, {"p2", "action_season_pass"}, {"p3", "season_pass"}}));
    if (!quillmoor) {
        EXPECT_TRUE(hasEvent(events, "buy_inapp", {{"p1", "shop"}, {"p3", "vip_silver"}}));
    }
}

// The popup of a promotion on top, by its root's name ("Promo1 Popup ..."); nullptr before.
engine::Node* promotionPopup(int n) {
    engine::Node* top = ui::Popups::top();
    return top != nullptr && top->name().rfind("Promo" + std::to_string(n) + " Popup", 0) == 0
               ? top
               : nullptr;
}

class PromotionsPlay : public ::testing::TestWithParam<testing_support::DeviceSetup> {};

// Each promotion rides on a move's answer, shows its popup, sells (or is closed), and ends when
// its time is over: the server's clock moves a day on, and the client restarted learns it.
TEST_P(PromotionsPlay, EachPromotionFromItsMoveToItsEnd) {
    const bool tablet = GetParam().tablet;
    const std::string look = GetParam().name() + "_";
    std::filesystem::path dir = testing_support::makeTempDir("vantor-promotions");
    server::Options serverOptions = testing_support::localServerOptions(dir, 43);
    // Every second move brings an offer while none runs; the tutorial's last moves count too.
    serverOptions.offerEveryMoves = 2;
    serverOptions.turnSeconds = 30LL * 24 * 3600;  // the games outlast the days moved on
    server::ManualClock serverClock(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
    serverOptions.clock = serverClock.fn();
    server::LocalServer local(serverOptions);
    ASSERT_TRUE(local.start());
    HarnessOptions options;
    GetParam().apply(options);
    options.server = local.baseUrl();
    options.dataDir = dir / "client";
    auto h = std::make_unique<Harness>(options);
    testing_support::finishTutorial(*h);
    if (HasFatalFailure()) return;
    testing_support::closePopups(*h);
    if (HasFatalFailure()) return;

    // The offer that the tutorial's last moves may have brought (its popup gives way to the
    // tutorial's tip) ends first; the client starts again a day later.
    auto nextDay = [&] {
        serverClock.advance(25LL * 3600 * 1000);
        restartClient(h, options);
    };
    nextDay();
    if (HasFatalFailure()) return;

    const char* keys[] = {"action1", "action2", "action3"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(keys[n - 1]);
        // Moves until one's answer brings the promotion, whose popup comes up; the moves of the
        // tutorial's game bring none, so a game of its own is played.
        if (testing_support::field().game && testing_support::field().game->isTutorial) {
            ASSERT_EQ(testing_support::openLobbyByTaps(*h), "");
            ASSERT_EQ(
                testing_support::startRandomGameInLobby(*h, testing_support::field().game->id), "");
        }
        for (int move = 0; move < 3 && promotionPopup(n) == nullptr; ++move) {
            ASSERT_TRUE(waitFor(*h, 30, [] {
                return testing_support::settled() && testing_support::field().game &&
                       testing_support::field().game->isOurMove();
            }));
            testing_support::rollAndWriteFirstFree(*h);
            if (HasFatalFailure()) return;
            waitFor(*h, 3, [n] { return promotionPopup(n) != nullptr; });
        }
        ASSERT_NE(promotionPopup(n), nullptr)
            << "offers " << profile().actions.dump() << ", on top "
            << (ui::Popups::top() ? ui::Popups::top()->path() : std::string("nothing"));
        h->wait(0.8);
        EXPECT_TRUE(profile().actions.has(keys[n - 1]));
        testing_support::shotIfAsked(*h, look + "promo" + std::to_string(n) + ".png");
        if (tablet) {
            engine::Node* button =
                h->app().world().find("Canvas/GameField/GameField Container/Menu Section/Promo1");
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->activeInHierarchy()) << "the promotion's button with its time";
        }

        // The first two sell a pack by a tap; the third is closed.
        const int rolls = bonusRolls();
        engine::Node* popup = promotionPopup(n);
        if (n == 1) {
            engine::Node* cell = reachableNamed(*h, popup, "promo1_bonus_rolls_1");
            ASSERT_NE(cell, nullptr);
            ASSERT_EQ(h->tap(cell->path()), "");
        } else {
            ASSERT_EQ(h->tap(popup->find(n == 2 ? "Buy Button" : "Close Button")->path()), "");
        }
        ASSERT_TRUE(waitFor(*h, 3, [n] { return promotionPopup(n) == nullptr; }));
        h->wait(1.0);
        testing_support::closePopups(*h);
        if (HasFatalFailure()) return;
        EXPECT_EQ(bonusRolls(), rolls + (n == 1 ? 20 : n == 2 ? 25 : 0));
        if (n == 2) {
            EXPECT_FALSE(profile().actions.has("action2")) << "it ends on purchase";
        }

        // A day later the promotion has ended.
        nextDay();
        if (HasFatalFailure()) return;
        EXPECT_FALSE(profile().actions.has(keys[n - 1]));
        if (tablet) {
            engine::Node* button =
                h->app().world().find("Canvas/GameField/GameField Container/Menu Section/Promo1");
            EXPECT_TRUE(button == nullptr || !button->activeInHierarchy());
        }
        engine::Json server = testing_support::serverProfile(local.baseUrl());
        EXPECT_EQ(server.get("powerups").get("bonus_roll").getInt("count"), bonusRolls());
    }

    std::vector<server::TrackedEvent> events = server::readTrackedEvents(dir / "server");
    EXPECT_TRUE(hasEvent(events, "show_inapp", {{"p1", "popup"}, {"p2", "action1"}}));
    EXPECT_TRUE(hasEvent(events, "buy_inapp",
                         {{"p1", "popup"}, {"p2", "action1"}, {"p3", "promo1_bonus_rolls_1"}}));
    EXPECT_TRUE(hasEvent(events, "show_inapp", {{"p1", "popup"}, {"p2", "action2"}}));
    EXPECT_TRUE(hasEvent(events, "buy_inapp",
                         {{"p1", "popup"}, {"p2", "action2"}, {"p3", "action2_bonus_rolls_1"}}));
    EXPECT_TRUE(hasEvent(events, "show_inapp", {{"p1", "popup"}, {"p2", "action3"}}));
}

INSTANTIATE_TEST_SUITE_P(
    DevicesEditionsAndLanguages, PromotionsPlay,
    ::testing::Values(testing_support::DeviceSetup{false, app::EditionId::Blue, "en_US"},
                      testing_support::DeviceSetup{true, app::EditionId::Quillmoor, "ru_RU"}),
    [](const ::testing::TestParamInfo<testing_support::DeviceSetup>& p) { return p.param.name(); });

INSTANTIATE_TEST_SUITE_P(
    DevicesEditionsAndLanguages, ShopPlay,
    ::testing::Values(testing_support::DeviceSetup{false, app::EditionId::Blue, "en_US"},
                      testing_support::DeviceSetup{true, app::EditionId::Blue, "en_US"},
                      testing_support::DeviceSetup{false, app::EditionId::Green, "de_DE"},
                      testing_support::DeviceSetup{true, app::EditionId::Quillmoor, "ru_RU"}),
    [](const ::testing::TestParamInfo<testing_support::DeviceSetup>& p) { return p.param.name(); });

}  // namespace
