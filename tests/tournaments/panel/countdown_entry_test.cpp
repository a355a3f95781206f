// The countdown text every tournament clock shows, the panel's timer, its enter event, and the
// entry flow the hosts share: the local charge, its refund on a refused join, a running game
// resumed without a charge, and too low a balance.

#include <chrono>

#include "core/utils_clock.h"
#include "panel_fixture.h"

namespace panel_test {
namespace {

using tournaments::TournamentEntry;
using tournaments::TournamentPanelScript;

TEST(PanelCountdown, TimeLeftStringAcrossTheRanges) {
    PanelRun run;
    using namespace std::chrono;
    struct Case {
        std::optional<core::TimeSpan> in;  // from now; none: no end time
        const char* text;
    };
    // From one hour up the text shows hours and minutes and drops the seconds (23:05:09 gives "23h
    // 05m"); below that it shows minutes and seconds. Only the second number is padded to two
    // digits. A past end and a missing end both read as zero.
    const Case cases[] = {
        {hours(25), "23h 59m"},  // a day or more stays fixed
        {hours(24), "23h 59m"},   {hours(23) + minutes(5) + seconds(9), "23h 05m"},
        {hours(1), "1h 00m"},     {minutes(59) + seconds(59), "59m 59s"},
        {seconds(1), "0m 01s"},   {seconds(0), "0m 00s"},
        {-seconds(30), "0m 00s"}, {std::nullopt, "0m 00s"},
    };
    for (const Case& c : cases) {
        core::DateTimeNullable end;
        // The clock is read anew for each case, right before the call, so the time left is that of
        // the case. Without a value, `end` stays empty.
        if (c.in) end = core::QX::Utils::LocalNow() + *c.in;
        EXPECT_EQ(TournamentPanelScript::GetTimeLeftString(end), c.text);
    }
}

TEST(PanelCountdown, TimerRunsDownToFinishedOnTheClock) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kShortCh);
    panel.UpdateFromServer();
    run.answer("getTournament", running("cfg_chips", 20));
    run.frames(1);
    const std::string first = textAt(panel, "Title Section/Timer");
    EXPECT_EQ(first, TournamentPanelScript::GetTimeLeftString(panel.endTime()));
    // Only the start of the text is compared: some of the 20 seconds have already run, so anything
    // from "0m 19s" down to "0m 10s" will do.
    EXPECT_EQ(first.substr(0, 4), "0m 1");
    // Redrawn once a second of the clock.
    run.seconds(5);
    EXPECT_EQ(textAt(panel, "Title Section/Timer"),
              TournamentPanelScript::GetTimeLeftString(panel.endTime()));
    // Without this check, a label that was never redrawn could go unnoticed.
    EXPECT_NE(textAt(panel, "Title Section/Timer"), first);
    // 5 + 16 = 21 seconds, just past the 20 that the tournament had left. The label then changes
    // to its closing text instead of staying at "0m 00s".
    run.seconds(16);
    EXPECT_EQ(textAt(panel, "Title Section/Timer"), "TOURNAMENT OVER");
}

TEST(PanelEnter, PlayButtonRaisesOnEnterOnlyWhileEnteringIsPossible) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kShortCh);
    std::vector<TournamentPanelScript*> entered;
    panel.OnEnter = [&](TournamentPanelScript& p) { entered.push_back(&p); };
    // OnEnterClick is called directly here and at the end, so it is the panel's own check that
    // holds the event back, not an unreachable button.
    panel.OnEnterClick();  // no card yet
    EXPECT_TRUE(entered.empty());
    panel.UpdateFromServer();
    run.answer("getTournament", running("cfg_chips", 3600));
    run.seconds(1);  // the card has faded in
    ASSERT_TRUE(panel.enterEnabled());
    engine::Node* play = panel.node().find("Sum Info Section/Play Free Button");
    ASSERT_NE(play, nullptr);
    run.tap(*play);
    // Exactly one entry, and it is this panel: the event passes on the panel that was entered.
    EXPECT_EQ(entered, (std::vector<TournamentPanelScript*>{&panel}));
    EXPECT_TRUE(run.log().contains("TournamentPanel: OnEnter"));
    panel.setEnterEnabled(false);
    panel.OnEnterClick();
    // Still the one entry from the tap, as the call with entering disabled added none.
    EXPECT_EQ(entered.size(), 1u);
}

TEST(PanelEnter, PlacesButtonFadesToTheLeaderboardAndBackButtonRaisesOnBack) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kShortCh);
    int back = 0;
    panel.OnBack = [&] { ++back; };
    panel.UpdateFromServer();
    run.answer("getTournament", running("cfg_chips", 3600));
    run.seconds(1);
    run.tap(*panel.node().find("Sum Info Section/Places Button"));
    // Long enough for the cross-fade to end, so the alphas below are exactly 1 and 0.
    run.seconds(0.6);
    // The table is requested once, by the tap on the places button.
    EXPECT_EQ(run.server().of("getTournamentTable").size(), 1u);
    EXPECT_FLOAT_EQ(panel.topTable()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel.tournamentInfo()->alpha(), 0.0f);
    run.tap(*panel.node().find("Menu Section/Back Button"));
    EXPECT_EQ(back, 1);
}

// A panel of `id` loaded with tries used, and a host of it that records what it is asked.
struct EntryCase {
    // Declared first and so destroyed last; `panel` points to a panel that was added to this run.
    PanelRun run;
    TournamentPanelScript* panel = nullptr;
    std::vector<int> loaded;
    std::vector<std::string> shops;
    int counters = 0;

    EntryCase(const std::string& id, const std::string& configId, int attempts) {
        panel = &run.addPanel(id);
        panel->UpdateFromServer();
        // A panel with an old type asks for that id first. The error sends it on to the current
        // id, which the next answer then serves.
        if (!panel->oldType().empty()) run.answer("getTournament", kError);
        run.answer("getTournament", running(configId, 3600, attempts));
    }
    // The callbacks capture `this`, so the EntryCase must stay in place and outlive any answer
    // that may still call them.
    TournamentEntry::Host host(bool withShop = false) {
        TournamentEntry::Host h;
        h.panels = {panel};
        h.loadGame = [this](int gameId) { loaded.push_back(gameId); };
        // Left empty without a shop, which makes the entry flow turn to the hub instead.
        if (withShop) h.openShop = [this](const std::string& c) { shops.push_back(c); };
        h.countersChanged = [this] { ++counters; };
        return h;
    }
    std::string tracked(const char* key) {
        auto events = run.server().of("trackEvent");
        // Looks at the latest event only. The placeholder keeps back() off an empty list and makes
        // a failed comparison easy to read.
        return events.empty() ? "<none>" : events.back().param(key);
    }
};

TEST(TournamentEntryFlow, PaidTryIsChargedJoinedAndReported) {
    struct Case {
        const char* id;
        const char* configId;
        bool chips;
    };
    // Each round starts from a fresh profile: the first leaves 8 bonus rolls, yet the second
    // expects 10 again.
    for (const Case& c : {Case{kShortBr, "cfg_sum", false}, Case{kDailyCh, "cfg_chips", true}}) {
        EntryCase e(c.id, c.configId, 1);  // the one free try is used: the next costs 2
        ASSERT_EQ(e.panel->GetTournamentPrice(), (std::map<std::string, int>{{"paid", 2}}));
        TournamentEntry::Enter(*e.panel, e.host());
        core::Profile* profile = core::Profile::Instance();
        // The charge is taken locally, before the join is answered. The price of 2 comes off one
        // balance only: chips go from 1000 to 998, or bonus rolls from 10 to 8.
        EXPECT_EQ(profile->chips, c.chips ? 998 : 1000) << c.id;
        EXPECT_EQ(profile->CountPowerUp("bonus_roll"), c.chips ? 10 : 8) << c.id;
        EXPECT_EQ(e.counters, 1);
        // Entering is off while the join is pending, so a second tap cannot charge again; the
        // answer switches it back on.
        EXPECT_FALSE(e.panel->enterEnabled());
        e.run.settle();
        ASSERT_EQ(e.run.server().of("joinTournament").size(), 1u);
        EXPECT_EQ(e.run.server().of("joinTournament")[0].param("tournamentId"), c.id);
        e.run.answer("joinTournament", R"({"ok":true,"gameId":4242})");
        e.run.settle();
        EXPECT_TRUE(e.panel->enterEnabled());
        EXPECT_EQ(e.tracked("eventName"), "tournamentEnter");
        EXPECT_EQ(e.tracked("p1"), c.id);
        // Reports the amount charged; the tests of a resumed game and of a free try expect "0"
        // here.
        EXPECT_EQ(e.tracked("p2"), "2");
        EXPECT_EQ(e.tracked("p3"), serverTime(3600));
        // The game to open is the one named in the server's answer, and it is opened once.
        EXPECT_EQ(e.loaded, (std::vector<int>{4242}));
    }
}

TEST(TournamentEntryFlow, RefusedJoinGivesTheChargeBackAndSaysSo) {
    EntryCase e(kShortCh, "cfg_chips", 1);
    TournamentEntry::Enter(*e.panel, e.host());
    EXPECT_EQ(core::Profile::Instance()->chips, 998);
    e.run.answer("joinTournament", R"({"error":"not_enough_chips"})");
    e.run.seconds(1);
    EXPECT_EQ(core::Profile::Instance()->chips, 1000);
    // Once for the charge (1000 to 998) and once for the refund (back to 1000), so the host
    // redraws its counters both times.
    EXPECT_EQ(e.counters, 2);
    EXPECT_TRUE(e.panel->enterEnabled());
    EXPECT_TRUE(e.loaded.empty());
    // The enter event belongs to a successful join, so a refused one must leave no trace of it.
    EXPECT_TRUE(e.run.server().of("trackEvent").empty());
    EXPECT_NE(e.run.topPopupText().find("ENTRY FAILED"), std::string::npos) << e.run.topPopupText();
}

TEST(TournamentEntryFlow, RunningGameIsResumedWithoutACharge) {
    EntryCase e(kShortBr, "cfg_sum", 3);
    auto row = std::make_shared<core::GameData>();
    row->id = 900;
    row->type = core::GameData::GAME_TYPE_TORUNAMENT;
    row->subType = kShortBr;
    row->state = core::GameData::STATE_RUNNING;
    // The row has to be in the hub's list before Enter, as this list is what shows that a game is
    // already running.
    e.run.hub().gameList.push_back(row);
    EXPECT_TRUE(TournamentEntry::IsTournamentGameActive(kShortBr));
    // The match is by tournament id: a running game of one kind does not make another kind count
    // as active.
    EXPECT_FALSE(TournamentEntry::IsTournamentGameActive(kDailyBr));
    TournamentEntry::Enter(*e.panel, e.host());
    // The balance stays at 10 even with three tries used, because the running game is joined again
    // instead of a new one being bought.
    EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 10);
    e.run.answer("joinTournament", R"({"ok":true,"gameId":900})");
    e.run.settle();
    EXPECT_EQ(e.tracked("p2"), "0");
    EXPECT_EQ(e.loaded, (std::vector<int>{900}));
}

TEST(TournamentEntryFlow, FreeTryChargesNothing) {
    EntryCase e(kDailyBr, "cfg_best", 0);
    // With no tries used, the price is given under "free" and not under "paid", and the flow must
    // not deduct that 1.
    ASSERT_EQ(e.panel->GetTournamentPrice(), (std::map<std::string, int>{{"free", 1}}));
    TournamentEntry::Enter(*e.panel, e.host());
    // The host is not told to redraw its counters when no balance has changed.
    EXPECT_EQ(e.counters, 0);
    e.run.answer("joinTournament", R"({"ok":true,"gameId":31})");
    e.run.settle();
    EXPECT_EQ(e.tracked("p2"), "0");
    EXPECT_EQ(e.loaded, (std::vector<int>{31}));
}

TEST(TournamentEntryFlow, TooLowBalanceAsksForTheShopAndKeepsEnterWorking) {
    for (bool hostShop : {true, false}) {
        EntryCase e(kShortBr, "cfg_sum", 1);
        // One below the price of 2, so the flow must stop before both the charge and the join.
        core::Profile::Instance()->powerUps["bonus_roll"] = 1;
        TournamentEntry::Enter(*e.panel, e.host(hostShop));
        EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 1);
        e.run.settle();
        EXPECT_TRUE(e.run.server().of("joinTournament").empty());
        // Must stay on, as the player may come back from the shop with enough; the second Enter
        // below relies on it.
        EXPECT_TRUE(e.panel->enterEnabled());
        if (hostShop) {
            // The host's callback gets only the name of the goods, while the hub below records the
            // whole request as "shop bonus_rolls".
            EXPECT_EQ(e.shops, (std::vector<std::string>{"bonus_rolls"}));
        } else {
            EXPECT_EQ(e.run.hub().asked, (std::vector<std::string>{"shop bonus_rolls"}));
        }
        // Exactly the price is enough: the balance goes to 0.
        core::Profile::Instance()->powerUps["bonus_roll"] = 2;
        TournamentEntry::Enter(*e.panel, e.host(hostShop));
        EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 0);
    }
}

}  // namespace
}  // namespace panel_test
