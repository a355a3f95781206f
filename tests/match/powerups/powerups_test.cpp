// The power-ups of a turn against a scripted server: the confirmation popup and what it shows,
// the fifth roll and the turn reset with their charge in bonus rolls, the shop when the bonus
// rolls are too few, a reset the server refuses, and answers that come back for another game.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "../games/field_fixture.h"
#include "core/config.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/profile.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "match/game_field.h"
#include "match/powerup_popup.h"
#include "match/roll_button.h"
#include "sdk/local_ads.h"
#include "sdk/services.h"
#include "services/ads_helper.h"
#include "shop/video_widgets.h"
#include "ui/popups.h"

namespace match {

// The controller's first-frame lookup, run on the buttons the test puts up.
struct GameFieldTestAccess {
    static void lookUp(GameField& field) { field.findSceneObjects(); }
};

}  // namespace match

namespace {

using field_test::FieldRun;

constexpr int kFifthPrice = 3;
constexpr int kResetPrice = 2;

// The scripted run with the turn buttons of the dice section, each tapped through the input
// path into its handler, the power-up popup's template and the power-ups' configuration.
class PowerupRun : public FieldRun {
public:
    PowerupRun() {
        core::Config* config = core::Config::Instance();
        config->globals["fifthRollPrice"] = engine::Json(kFifthPrice);
        config->globals["fifthRollPerGame"] = engine::Json(2);
        config->globals["resetTurnPrice"] = engine::Json(kResetPrice);
        config->globals["resetTurnPerGame"] = engine::Json(1);
        match::GameField& f = field();
        f.powerupPopupTemplate = f.qmPowerupPopupTemplate =
            app().content().templ("templates/match/powerup_popup.xml");

        engine::Node* section = root().addChild("GameField Container");
        section->rect().stretch();
        section = section->addChild("Fixed Container");
        section->rect().stretch();
        section = section->addChild("Dice Section");
        section->rect().stretch();
        button(*section, "Roll Button", {-240, 0}, [&f] { f.RollButtonClick(); });
        button(*section, "Fifth Roll Button", {0, 0}, [&f] { f.FifthRollClick(); });
        button(*section, "Reset Turn Button", {240, 0}, [&f] { f.ResetTurnClick(); });
        button(*section, "Video For BR Button", {0, -200}, [&f] { f.WatchVideoForBr(); });
        button(*section, "Buy BR Button", {240, -200}, [] {});
        at("Roll Button").add<match::RollButton>();
        at("Video For BR Button").add<shop::WatchVideoForBrScript>();
        match::GameFieldTestAccess::lookUp(f);
        setBonusRolls(10);
    }

    // The run's ads controller over the ads stand-in, with a rewarded video loaded.
    sdk::LocalAds& ads() {
        if (services::AdsHelper::Instance() == nullptr) {
            // Made as the run makes it, on a persistent object at the top of the world.
            auto node = std::make_unique<engine::Node>("AdsHelper");
            node->setPersistent(true);
            node->add<services::AdsHelper>();
            world().addRoot(std::move(node));
        }
        services::AdsHelper& helper = *services::AdsHelper::Instance();
        for (int i = 0; i < 60 && !helper.hasRewardedAd(); ++i) frames(1);
        EXPECT_TRUE(helper.hasRewardedAd());
        return dynamic_cast<sdk::LocalAds&>(sdk::services().ads());
    }
    bool videoLoading() {
        return at("Video For BR Button").get<shop::WatchVideoForBrScript>()->isLoading();
    }
    // The stand-in's card runs its countdown to the reward; its Close Button then ends the
    // video.
    void watchToTheEnd(sdk::LocalAds& stand) {
        seconds(sdk::LocalAds::kRewardSeconds + 0.2);
        closeCard(stand);
    }
    void closeCard(sdk::LocalAds& stand) {
        ASSERT_NE(stand.card(), nullptr);
        tap(*stand.card()->find(sdk::LocalAds::kCloseButtonPath));
        frames(1);
    }

    static void setBonusRolls(int count) {
        core::Profile::Instance()->powerUps["bonus_roll"] = count;
    }
    static int bonusRolls() { return core::Profile::Instance()->CountPowerUp("bonus_roll"); }

    // The player's move with `tries` rolls made and dice on the table, the buttons drawn.
    std::shared_ptr<core::Game> turn(int id, int tries) {
        auto game = open(id);
        game->rivalId = 5;
        game->roll.tries = tries;
        game->roll.dice = {2, 3, 5, 1, 6};
        field().diceState = {false, false, false, false, false};
        field().UpdateRollButton(false);
        return game;
    }

    // A turn button, shown or not.
    engine::Node& at(const std::string& name) { return *buttons_.at(name); }
    bool interactable(const std::string& path) {
        return at(path).get<engine::Button>()->interactable();
    }
    void tapButton(const std::string& name) {
        frames(1);  // drawn once, so that the tap finds what the last redraw put up
        tap(at(name));
        settle();
    }

    // The popup on top, once it has faded in; nullptr when none.
    engine::Node* popup() {
        settle();
        return ui::Popups::top();
    }
    std::string popupText(const std::string& child) {
        engine::Node* p = ui::Popups::top();
        engine::Node* n = p == nullptr ? nullptr : p->find(child);
        return n == nullptr ? std::string("(none)") : n->get<engine::Text>()->text();
    }
    void answerPopup(const char* button) {
        engine::Node* p = popup();
        ASSERT_NE(p, nullptr);
        tap(*p->find(button));
        settle();
    }

private:
    void button(engine::Node& section, const char* name, engine::Vec2 place,
                std::function<void()> onClick) {
        engine::Node* node = section.addChild(name);
        buttons_[name] = node;
        node->rect().setSizeDelta({200, 80});
        node->rect().setAnchoredPosition(place);
        node->add<engine::Image>();
        node->add<engine::Button>()->onClick.add(*node, std::move(onClick));
    }

    std::map<std::string, engine::Node*> buttons_;
};

TEST(PowerupPopup, TheUsesLeftLineTakesTheFormForTwoToFourByTheLastDigit) {
    // Russian tells the two forms apart ("раз" and "раза").
    struct Case {
        int left;
        const char* key;
        const char* shown;
    };
    const Case cases[] = {
        {1, "powerups_single_rule", "МОЖНО ЕЩЁ 1 РАЗ ЗА ИГРУ"},
        {5, "powerups_single_rule", "МОЖНО ЕЩЁ 5 РАЗ ЗА ИГРУ"},
        {2, "powerups_multiple_rule", "МОЖНО ЕЩЁ 2 РАЗА ЗА ИГРУ"},
        {3, "powerups_multiple_rule", "МОЖНО ЕЩЁ 3 РАЗА ЗА ИГРУ"},
        {4, "powerups_multiple_rule", "МОЖНО ЕЩЁ 4 РАЗА ЗА ИГРУ"},
        {12, "powerups_multiple_rule", "МОЖНО ЕЩЁ 12 РАЗА ЗА ИГРУ"},
        {22, "powerups_multiple_rule", "МОЖНО ЕЩЁ 22 РАЗА ЗА ИГРУ"},
        {24, "powerups_multiple_rule", "МОЖНО ЕЩЁ 24 РАЗА ЗА ИГРУ"},
        {0, "powerups_single_rule", "МОЖНО ЕЩЁ 0 РАЗ ЗА ИГРУ"},
        {-2, "powerups_single_rule", "МОЖНО ЕЩЁ -2 РАЗ ЗА ИГРУ"},
    };
    PowerupRun run;
    core::Localization::Instance()->load("ru");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_STREQ(match::PowerupPopup::ruleKey(c.left), c.key);
        auto parameters = std::make_shared<ui::PopupParams>();
        (*parameters)["left"] = c.left;
        ui::Popups::Add(run.field().powerupPopupTemplate, parameters);
        ASSERT_NE(run.popup(), nullptr);
        EXPECT_EQ(run.popupText("Text"), c.shown);
        run.answerPopup("No Button");
        EXPECT_EQ(ui::Popups::shownCount(), 0u);
    }
}

TEST(PowerupPopup, ShowsWhatTheFifthRollAndTheResetCostAndCentresThePriceLine) {
    PowerupRun run;
    match::GameField& field = run.field();
    auto game = run.turn(1, 4);
    game->userFifthRollCount = 1;
    run.tapButton("Fifth Roll Button");
    engine::Node* p = run.popup();
    ASSERT_NE(p, nullptr);
    // The fifth roll's title as the language file writes it; the rest upper-cased.
    EXPECT_EQ(run.popupText("Title"), "Fifth Roll");
    EXPECT_EQ(run.popupText("Price Desc"), "PRICE:");
    EXPECT_EQ(run.popupText("Price Value"), "3");
    EXPECT_EQ(run.popupText("Price Currency"), "BONUS ROLLS");
    EXPECT_EQ(run.popupText("Text"), "USES LEFT IN THIS GAME: 1");
    EXPECT_EQ(run.popupText("No Button/Text"), "NO");
    EXPECT_EQ(run.popupText("Yes Button/Text"), "YES");

    // The line's four parts stand 10 apart and as far from either edge.
    auto part = [&](const char* name) { return p->find(name); };
    auto width = [&](const char* name) {
        return part(name)->get<engine::Text>()->preferredWidth();
    };
    const float desc = part("Price Desc")->rect().anchoredPosition().x;
    const float value = part("Price Value")->rect().anchoredPosition().x;
    const float icon = part("Br Icon")->rect().anchoredPosition().x;
    const float currency = part("Price Currency")->rect().anchoredPosition().x;
    EXPECT_FLOAT_EQ(value, desc + width("Price Desc") + 10);
    EXPECT_FLOAT_EQ(icon, value + width("Price Value") + 10);
    EXPECT_FLOAT_EQ(currency, icon + part("Br Icon")->rect().size().x + 10);
    EXPECT_NEAR(p->rect().size().x - (currency + width("Price Currency")), desc, 0.01);

    // "No" only closes the popup.
    run.answerPopup("No Button");
    EXPECT_EQ(ui::Popups::shownCount(), 0u);
    EXPECT_EQ(run.bonusRolls(), 10);
    EXPECT_TRUE(run.server().of("roll").empty());

    // The reset's title upper-cased; one price for one roll takes the single form.
    core::Config::Instance()->globals["resetTurnPrice"] = engine::Json(1);
    field.UpdateRollButton(false);
    run.tapButton("Reset Turn Button");
    ASSERT_NE(run.popup(), nullptr);
    EXPECT_EQ(run.popupText("Title"), "RESET TURN");
    EXPECT_EQ(run.popupText("Price Value"), "1");
    EXPECT_EQ(run.popupText("Price Currency"), "BONUS ROLL");
    EXPECT_EQ(run.popupText("Text"), "USES LEFT IN THIS GAME: 1");
}

TEST(PowerupPopup, WithoutTheUsesLeftThePriceLineStaysWhereTheTemplatePutsIt) {
    PowerupRun run;
    auto parameters = std::make_shared<ui::PopupParams>();
    (*parameters)["price"] = 250;
    ui::Popups::Add(run.field().powerupPopupTemplate, parameters);
    engine::Node* p = run.popup();
    ASSERT_NE(p, nullptr);
    auto fresh = run.field().powerupPopupTemplate.instantiate();
    for (const char* name : {"Price Desc", "Price Value", "Br Icon", "Price Currency"})
        EXPECT_EQ(p->find(name)->rect().anchoredPosition().x,
                  fresh->find(name)->rect().anchoredPosition().x)
            << name;
    EXPECT_EQ(run.popupText("Price Value"), "250");
    EXPECT_EQ(run.popupText("Text"), fresh->find("Text")->get<engine::Text>()->text());
}

TEST(Powerups, TheFifthRollIsChargedAndRollsTheDiceNotHeldWithoutAPowerUpMark) {
    PowerupRun run;
    match::GameField& field = run.field();
    auto game = run.turn(1, 4);
    field.diceState = {true, false, true, false, true};
    run.tapButton("Fifth Roll Button");
    run.answerPopup("Yes Button");
    EXPECT_EQ(run.bonusRolls(), 10 - kFifthPrice);
    EXPECT_EQ(game->userFifthRollCount, 1);
    const auto rolls = run.server().of("roll");
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls[0].param("indices"), "1_3");
    EXPECT_FALSE(rolls[0].has("powerups"));
    EXPECT_FALSE(rolls[0].has("forVideo"));
    for (const char* button : {"Roll Button", "Fifth Roll Button", "Reset Turn Button"})
        EXPECT_FALSE(run.interactable(button)) << button;
    run.answer("roll", R"({"tries":5,"dice":["2","4","5","6","6"]})");
    EXPECT_EQ(game->roll.tries, 5);
    EXPECT_EQ(game->roll.dice, (std::vector<int>{2, 4, 5, 6, 6}));
    // The buttons come back with the dice: one fifth roll a turn, but the reset is still there.
    run.seconds(1);
    EXPECT_FALSE(field.isRollInProgress());
    EXPECT_FALSE(run.interactable("Fifth Roll Button"));
    EXPECT_TRUE(run.interactable("Reset Turn Button"));
}

TEST(Powerups, TheResetThrowsTheTurnAwayWhenTheServerSaysSo) {
    PowerupRun run;
    match::GameField& field = run.field();
    auto game = run.turn(1, 4);
    field.diceState = {true, true, false, false, false};
    engine::Node cellRow("chance");
    field.selectedCell = cellRow.addChild("Player Points")->addChild("Score");
    run.tapButton("Reset Turn Button");
    run.answerPopup("Yes Button");
    EXPECT_EQ(run.bonusRolls(), 10 - kResetPrice);
    EXPECT_EQ(game->userResetTurnCount, 1);
    const auto resets = run.server().of("resetTurn");
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].param("gameId"), "1");
    EXPECT_FALSE(run.interactable("Reset Turn Button"));
    EXPECT_FALSE(run.interactable("Fifth Roll Button"));

    run.answer("resetTurn", R"({"res":true})");
    EXPECT_EQ(game->roll.tries, 0);
    EXPECT_TRUE(game->roll.dice.empty());
    EXPECT_FALSE(field.selectedCell);
    EXPECT_EQ(field.getDiceToRollIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    // The turn starts again: the roll button is back, for free rolls.
    EXPECT_TRUE(run.at("Roll Button").activeSelf());
    EXPECT_TRUE(run.interactable("Roll Button"));
    EXPECT_FALSE(run.at("Reset Turn Button").activeSelf());
    EXPECT_EQ(run.bonusRolls(), 10 - kResetPrice);
}

TEST(Powerups, TooFewBonusRollsOpenTheShopAndChargeNothing) {
    struct Case {
        const char* button;
        int bonusRolls;
    };
    for (const Case& c :
         {Case{"Fifth Roll Button", kFifthPrice - 1}, Case{"Reset Turn Button", kResetPrice - 1}}) {
        SCOPED_TRACE(c.button);
        PowerupRun run;
        auto game = run.turn(1, 4);
        run.setBonusRolls(c.bonusRolls);
        run.tapButton(c.button);
        run.answerPopup("Yes Button");
        EXPECT_TRUE(run.log().contains("ShowShop bonus_rolls"));
        EXPECT_EQ(run.bonusRolls(), c.bonusRolls);
        EXPECT_EQ(game->userFifthRollCount + game->userResetTurnCount, 0);
        EXPECT_TRUE(run.server().of("roll").empty());
        EXPECT_TRUE(run.server().of("resetTurn").empty());
        EXPECT_TRUE(run.interactable("Fifth Roll Button"));
        EXPECT_TRUE(run.interactable("Reset Turn Button"));
    }
}

TEST(Powerups, AFifthRollWithEveryDieHeldIsNeitherOfferedNorCharged) {
    PowerupRun run;
    auto game = run.turn(1, 4);
    run.field().diceState = {true, true, true, true, true};
    run.tapButton("Fifth Roll Button");
    EXPECT_EQ(run.popup(), nullptr);
    EXPECT_EQ(run.bonusRolls(), 10);
    EXPECT_EQ(game->userFifthRollCount, 0);
    EXPECT_TRUE(run.server().of("roll").empty());
    EXPECT_TRUE(run.interactable("Fifth Roll Button"));
    EXPECT_TRUE(run.interactable("Reset Turn Button"));

    // Held while the popup was up: the confirmation charges nothing either.
    run.field().diceState[4] = false;
    run.tapButton("Fifth Roll Button");
    ASSERT_NE(run.popup(), nullptr);
    run.field().diceState[4] = true;
    run.answerPopup("Yes Button");
    EXPECT_EQ(run.bonusRolls(), 10);
    EXPECT_TRUE(run.server().of("roll").empty());
    EXPECT_TRUE(run.interactable("Fifth Roll Button"));
}

TEST(Powerups, ARefusedResetGivesTheBonusRollsAndTheUseBack) {
    for (const char* refusal : {R"({"error":"reset_limit"})", R"({"res":false})"}) {
        SCOPED_TRACE(refusal);
        PowerupRun run;
        run.log().expectError("Reset turn refused");
        auto game = run.turn(1, 4);
        run.tapButton("Reset Turn Button");
        run.answerPopup("Yes Button");
        ASSERT_EQ(run.bonusRolls(), 10 - kResetPrice);
        ASSERT_FALSE(run.interactable("Reset Turn Button"));
        run.answer("resetTurn", refusal);
        EXPECT_EQ(run.bonusRolls(), 10);
        EXPECT_EQ(game->userResetTurnCount, 0);
        EXPECT_EQ(game->roll.tries, 4);
        EXPECT_EQ(game->roll.dice.size(), 5u);
        EXPECT_TRUE(run.interactable("Reset Turn Button"));
        EXPECT_TRUE(run.interactable("Fifth Roll Button"));
    }
}

TEST(Powerups, AResetAnswerChangesOnlyTheGameItWasSentFor) {
    PowerupRun run;
    run.log().expectError("Reset turn refused");
    auto first = run.turn(1, 4);
    run.tapButton("Reset Turn Button");
    run.answerPopup("Yes Button");
    auto second = run.turn(2, 2);
    run.answer("resetTurn", R"({"res":true})");
    EXPECT_EQ(second->roll.tries, 2);
    EXPECT_EQ(second->roll.dice.size(), 5u);

    // A refusal for the first game gives its use back and leaves the second's buttons alone.
    run.turn(1, 4);
    first = run.field().game;
    run.tapButton("Reset Turn Button");
    run.answerPopup("Yes Button");
    second = run.turn(2, 4);
    second->userResetTurnCount = 1;  // its one reset is used
    run.field().UpdateRollButton(false);
    run.answer("resetTurn", R"({"error":"not_your_turn"})");
    EXPECT_EQ(first->userResetTurnCount, 0);
    EXPECT_EQ(second->userResetTurnCount, 1);
    EXPECT_FALSE(run.interactable("Reset Turn Button"));
    EXPECT_EQ(run.bonusRolls(), 10 - kResetPrice);
}

// The fourth roll for a video: the button with its loading look, the stand-in's video watched
// to its reward, and the roll two seconds after the result, marked as paid by the video.
TEST(VideoRoll, ARewardedVideoRollsTwoSecondsAfterItsResult) {
    PowerupRun run;
    sdk::LocalAds& stand = run.ads();
    run.setBonusRolls(0);
    auto game = run.turn(1, 3);
    run.tapButton("Video For BR Button");
    EXPECT_TRUE(run.videoLoading());
    run.watchToTheEnd(stand);
    EXPECT_EQ(stand.card(), nullptr);
    run.seconds(1.9);
    EXPECT_TRUE(run.server().of("roll").empty());
    EXPECT_TRUE(run.videoLoading());
    run.seconds(0.2);
    EXPECT_FALSE(run.videoLoading());
    const auto rolls = run.server().of("roll");
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls[0].param("forVideo"), "1");
    EXPECT_EQ(rolls[0].param("powerups"), "bonus_roll");
    EXPECT_EQ(rolls[0].param("indices"), "0_1_2_3_4");
    EXPECT_EQ(run.bonusRolls(), 0);
    run.answer("roll", R"({"tries":4,"dice":["1","1","2","2","3"]})");
    EXPECT_EQ(game->roll.tries, 4);
}

TEST(VideoRoll, AVideoThatNoLongerStandsForTheGameOnTheScreenRollsNothing) {
    enum class Then { CancelPress, OpenAnotherGame, WriteACategory, CloseEarly };
    for (Then then :
         {Then::CancelPress, Then::OpenAnotherGame, Then::WriteACategory, Then::CloseEarly}) {
        SCOPED_TRACE(static_cast<int>(then));
        PowerupRun run;
        sdk::LocalAds& stand = run.ads();
        run.setBonusRolls(0);
        auto game = run.turn(1, 3);
        run.tapButton("Video For BR Button");
        switch (then) {
            case Then::CancelPress:
                // The stand-in's card covers the screen at once; a real video loads first, with
                // the button still there to be pressed again.
                run.field().WatchVideoForBr();
                EXPECT_FALSE(run.videoLoading());
                run.watchToTheEnd(stand);
                break;
            case Then::OpenAnotherGame:
                run.watchToTheEnd(stand);
                run.turn(2, 3);
                break;
            case Then::WriteACategory: {
                run.watchToTheEnd(stand);
                engine::Node cellRow("chance");
                run.field().selectedCell = cellRow.addChild("Player Points")->addChild("Score");
                run.field().Submit();
                break;
            }
            case Then::CloseEarly:
                run.seconds(1);
                run.closeCard(stand);
                break;
        }
        // A video closed early is given up only after the controller's wait for a late
        // reward; two more seconds, and every press is settled.
        run.seconds(services::AdsHelper::waitForLateRewardSeconds + 2.5);
        EXPECT_TRUE(run.server().of("roll").empty());
        EXPECT_FALSE(run.videoLoading());
        EXPECT_EQ(ui::Popups::shownCount(), 0u);
        // The press is over: the next one starts a new video.
        if (then == Then::CloseEarly) {
            run.tapButton("Video For BR Button");
            EXPECT_TRUE(run.videoLoading());
        }
    }
}

TEST(VideoRoll, AVideoThatFailsShowsTheVideoErrorTwoSecondsLater) {
    PowerupRun run;
    sdk::LocalAds& stand = run.ads();
    stand.script().showFails = true;
    run.log().expectError("Failed to show rewarded");
    run.setBonusRolls(0);
    run.turn(1, 3);
    run.tapButton("Video For BR Button");
    run.seconds(1.5);
    EXPECT_EQ(ui::Popups::shownCount(), 0u);
    run.seconds(1.5);
    EXPECT_EQ(ui::Popups::shownCount(), 1u);
    const std::string texts = run.topPopupText();
    EXPECT_NE(texts.find("NO VIDEO"), std::string::npos) << texts;
    EXPECT_NE(texts.find("WE COULDN'T LOAD A VIDEO."), std::string::npos) << texts;
    EXPECT_TRUE(run.server().of("roll").empty());
    EXPECT_FALSE(run.videoLoading());
}

}  // namespace
