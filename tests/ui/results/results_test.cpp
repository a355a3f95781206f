// The result and level-up popups on an off-screen run: outcome, players, reward rows, timeout,
// the star's flight to the menu, and the level-up popup's number and reward line.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/popup_bkg.h"
#include "ui/popup_content.h"
#include "ui/popups.h"
#include "ui/rays.h"
#include "ui/result_popup.h"

namespace {

using ui::PopupParams;

// Serves both as the run's screen size and as the world's canvas size, so one canvas unit is one
// pixel on the tablet. The two uses have to stay equal for that.
constexpr engine::Vec2 kTabletCanvas{940, 660};

// Compares the characters, not the pointers, so any string with the same content counts as the
// tablet scene.
bool isTablet(const char* scene) {
    return std::string(scene) == core::Main::TABLET_SCENE;
}

// Builds a small off-screen game for one scene and edition, opens popups in it and reads their
// nodes by path. The tests make a new one for each case, so a popup from one case is not on top in
// the next.
class ResultRun {
public:
    // The edition and scene are set through static calls, not kept in this object, so the
    // constructor sets both even for the defaults. Otherwise a phone test could inherit the tablet
    // scene or another edition from the test before it.
    explicit ResultRun(const char* scene = core::Main::MOBILE_SCENE,
                       core::ReskinVersion edition = core::ReskinVersion::Blue)
        : run_(VANTOR_TEST_CONTENT_DIR, isTablet(scene) ? kTabletCanvas : engine::Vec2{750, 1334}),
          watch_(run_.app().log()) {
        // The component types are registered before the Content is built from this registry, and
        // so before a template that names them is opened.
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        ui::registerResultContent(registry_);
        registry_.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
        registry_.component("RaysScript", ui::RaysScript::fromContent);
        core::Config::SetReskinVersion(edition);
        core::Main::setActiveScene(scene);
        core::Platform::detect(nullptr);
        engine::ContentOptions options;
        options.tablet = isTablet(scene);
        // Just this edition passes a name to the content options; the others leave the option at
        // its default.
        if (edition == core::ReskinVersion::Quillmoor) options.edition = "quillmoor";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, options));
        core::Localization::Instance()->load("en");
        // The tablet canvas of the game: 940 by 660 units, one pixel each here.
        if (isTablet(scene)) run_.world().setCanvas(kTabletCanvas, 1);
        // The scene consists of the popup, topmost and loading layers, each stretched. Tests that
        // need the game's menu add those nodes themselves.
        engine::Node* canvas = run_.world().addRoot("Canvas");
        canvas->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
        run_.world().addRoot("Topmost Layer")->rect().stretch();
        run_.world().addRoot("Loading Layer")->rect().stretch();
    }

    engine::App& app() { return run_.app(); }
    void frames(int count) { run_.frames(count); }

    // Opens the popup with the parameters and lets it come up; returns its root.
    engine::Node& open(const char* file, PopupParams parameters) {
        // The parameters are moved into a shared object, so each popup gets its own set and the
        // caller's braces can be temporary.
        ui::Popups::Add(app().content().templ(file),
                        std::make_shared<PopupParams>(std::move(parameters)));
        frames(2);
        engine::Node* top = ui::Popups::top();
        EXPECT_NE(top, nullptr) << file;
        static engine::Node none;
        return top ? *top : none;
    }
    static std::string text(engine::Node& root, const std::string& path) {
        engine::Node* n = root.find(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // False covers both a node that is switched off and one that does not exist, so a path used
    // with EXPECT_FALSE has to match the template's spelling.
    static bool shown(engine::Node& root, const std::string& path) {
        engine::Node* n = root.find(path);
        return n != nullptr && n->activeSelf();
    }

private:
    // The order of these members matters. They are destroyed in reverse, so the log watch goes
    // before the run whose log it was given, and the registry outlasts the app and the content
    // built from it.
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    testing_support::LogWatch watch_;
};

constexpr const char* kResult = "templates/ui/game_result_popup.xml";
constexpr const char* kSingle = "templates/ui/single_game_result_popup.xml";
constexpr const char* kLevelUp = "templates/ui/level_up_popup.xml";

// A popup without a result counts as won. A draw (2) has its own title but keeps the win's button
// and stars, while 0 and -1 both count as lost.
TEST(ResultPopup, OutcomeChoosesTitleButtonAndDecorations) {
    struct Case {
        std::optional<int> result;
        const char* title;
        const char* button;
        bool win;
    };
    for (const Case& c :
         {Case{std::nullopt, "YOU WON!", "OK", true}, Case{1, "YOU WON!", "OK", true},
          Case{2, "IT'S A DRAW!", "OK", true}, Case{0, "YOU LOST", "OH WELL", false},
          Case{-1, "YOU LOST", "OH WELL", false}}) {
        ResultRun run;
        PopupParams p;
        // An empty optional leaves the key out altogether, which is the case of an opener that
        // gives no result.
        if (c.result) p["result"] = *c.result;
        engine::Node& popup = run.open(kResult, p);
        EXPECT_EQ(ResultRun::text(popup, "Title"), c.title);
        EXPECT_EQ(ResultRun::text(popup, "Close Button/Text"), c.button);
        EXPECT_EQ(ResultRun::shown(popup, "Title/Star Left"), c.win);
    }
}

TEST(ResultPopup, PlayersScoresAndGuestName) {
    ResultRun run;
    core::Profile* profile = core::Profile::Instance();
    // The name "Player" with the number "4821" is shown as GUEST, while an ordinary name such as
    // "Marta" is shown in capitals.
    profile->firstName = "Player";
    profile->lastName = "4821";
    profile->level = 3;
    // The level and the scores travel as strings, while the player's own level comes from the
    // profile as a number. Both end up in the same form, "5 Level" and "3 Level".
    engine::Node& popup = run.open(kResult, {{"rivalName", std::string("Marta")},
                                             {"rivalLevel", std::string("5")},
                                             {"playerScore", std::string("264")},
                                             {"rivalScore", std::string("218")}});
    EXPECT_EQ(ResultRun::text(popup, "Players/Player Info/Name"), "GUEST");
    EXPECT_EQ(ResultRun::text(popup, "Players/Player Info/Level"), "3 Level");
    EXPECT_EQ(ResultRun::text(popup, "Players/Player Info/Score"), "264");
    EXPECT_EQ(ResultRun::text(popup, "Players/Rival Info/Name"), "MARTA");
    EXPECT_EQ(ResultRun::text(popup, "Players/Rival Info/Level"), "5 Level");
    EXPECT_EQ(ResultRun::text(popup, "Players/Rival Info/Score"), "218");
    EXPECT_FALSE(ResultRun::shown(popup, "Players/QM Player Info"));
}

// Five amounts are passed but -1 and 0 make no row, which leaves exp 264, stars 2 and exp_bonus
// 12, in that order.
TEST(ResultPopup, RewardRowsOnlyForAmountsAboveZero) {
    ResultRun run;
    engine::Node& popup = run.open(kResult, {{"chips", std::string("-1")},
                                             {"exp", std::string("264")},
                                             {"stars", std::string("2")},
                                             {"chips_bonus", std::string("0")},
                                             {"exp_bonus", std::string("12")}});
    // The row count is asserted before the rows are read by index, because child(2) needs three of
    // them.
    engine::Node* reward = popup.find("Reward");
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->childCount(), 3u);
    EXPECT_EQ(reward->child(0)->name(), "Exp Reward");
    EXPECT_EQ(reward->child(1)->name(), "Stars Reward");
    EXPECT_EQ(reward->child(2)->name(), "Exp Bonus Reward");
    // The amount and its label share one text, split by a line break.
    EXPECT_EQ(ResultRun::text(*reward, "Exp Reward/Name"), "264\nXP");
    EXPECT_EQ(ResultRun::text(*reward, "Stars Reward/Name"), "2\nSTARS");
    // The VIP label belongs to the bonus rows, so the plain exp row hides it although the node's
    // path is the same in both.
    EXPECT_FALSE(ResultRun::shown(*reward, "Exp Reward/Vip Bonus"));
    EXPECT_EQ(ResultRun::text(*reward, "Exp Bonus Reward/Vip Bonus"), "VIP BONUS");
    EXPECT_TRUE(ResultRun::shown(*reward, "Exp Bonus Reward/Vip Bonus"));
    auto* icon = reward->find("Stars Reward/Image")->get<engine::Image>();
    EXPECT_EQ(icon->sprite(), "star");
    // On a phone "chips_bonus" (even "0") shrinks every row.
    for (std::size_t i = 0; i < reward->childCount(); ++i)
        EXPECT_FLOAT_EQ(reward->child(i)->rect().scale().x, 0.7f);
}

TEST(ResultPopup, TabletRowsKeepTheirScaleAndOneStarIsSingular) {
    ResultRun run(core::Main::TABLET_SCENE);
    // "chips_bonus" is passed here too, so the scale of 1.0 comes from the tablet and not from a
    // missing key. With one star the label is STAR, against STARS for two.
    engine::Node& popup =
        run.open(kResult, {{"stars", std::string("1")}, {"chips_bonus", std::string("0")}});
    EXPECT_EQ(ResultRun::text(popup, "Reward/Stars Reward/Name"), "1\nSTAR");
    EXPECT_FLOAT_EQ(popup.find("Reward/Stars Reward")->rect().scale().x, 1.0f);
}

TEST(ResultPopup, TimeoutColoursByOutcomeAndDrawKeepsTemplateColour) {
    // Kept outside the blocks as a value, since the popup it is read from goes away with the first
    // run.
    engine::Color templateColour;
    {
        ResultRun run;
        engine::Node& popup = run.open(kResult, {{"result", 2}, {"timeout", true}});
        EXPECT_TRUE(ResultRun::shown(popup, "Timeout Message"));
        EXPECT_TRUE(ResultRun::shown(popup, "Timeout Band"));
        EXPECT_EQ(ResultRun::text(popup, "Timeout Message"), "THE GAME TIMED OUT");
        templateColour = popup.find("Timeout Message")->get<engine::Text>()->color();
    }
    // If the template already had the winning colour, the next block could not tell a recoloured
    // message from an untouched one.
    EXPECT_NE(templateColour, core::rgba(30, 210, 255, 255));
    {
        ResultRun run;
        engine::Node& popup = run.open(kResult, {{"result", 1}, {"timeout", true}});
        EXPECT_EQ(popup.find("Timeout Message")->get<engine::Text>()->color(),
                  core::rgba(30, 210, 255, 255));
    }
    {
        ResultRun run;
        // With no "timeout" key both the message and its band stay hidden, even for a lost game.
        engine::Node& popup = run.open(kResult, {{"result", 0}});
        EXPECT_FALSE(ResultRun::shown(popup, "Timeout Message"));
        EXPECT_FALSE(ResultRun::shown(popup, "Timeout Band"));
    }
}

// The star leaves the popup when Close is pressed, flies on under a menu node and is removed at
// the end of its flight.
TEST(ResultPopup, ClosingFliesTheStarToTheMenuAndOutlivesThePopup) {
    for (const char* scene : {core::Main::MOBILE_SCENE, core::Main::TABLET_SCENE}) {
        ResultRun run(scene);
        engine::World& world = run.app().world();
        // Both possible targets are built in both scenes, so the popup has to choose by scene: the
        // New Game button on the phone, the star icon on the tablet.
        engine::Node* menu = world.addRoot("GameField Container")->addChild("Menu Section");
        engine::Node* button = menu->addChild("New Game Button");
        engine::Node* icon = menu->addChild("Star Icon");
        engine::Node* target = std::string(scene) == core::Main::MOBILE_SCENE ? button : icon;
        engine::Node& popup = run.open(kResult, {{"stars", std::string("2")}});
        engine::Node* star = popup.find("Reward/Stars Reward/Image");
        ASSERT_NE(star, nullptr);
        // Taken before the press, because pressing gives the star a new parent at once, without
        // waiting for a frame.
        engine::Vec2 before = star->canvasRect().center();
        popup.find("Close Button")->get<engine::Button>()->press();
        EXPECT_EQ(star->parent(), target) << scene;
        engine::Vec2 after = star->canvasRect().center();
        // Changing the parent must not move the star on screen. Canvas positions are compared, as
        // local ones are relative to different parents, and half a unit is allowed for rounding.
        EXPECT_NEAR(after.x, before.x, 0.5f);
        EXPECT_NEAR(after.y, before.y, 0.5f);
        // Halfway, after 30 frames, the popup has closed but the star is still a child of the
        // target. After 60 it has gone, so the test counts the target's children and no longer
        // touches the star's pointer.
        run.frames(30);
        EXPECT_EQ(ui::Popups::shownCount(), 0u);
        EXPECT_EQ(target->childCount(), 1u);  // the popup is gone, the star still flies
        run.frames(30);
        EXPECT_EQ(target->childCount(), 0u);
    }
}

// The target exists here as well, so its empty child list means that no star was sent, not that
// there was nowhere to send it. The 60 frames match the whole flight in the test above.
TEST(ResultPopup, ClosingWithoutStarsFliesNothing) {
    ResultRun run;
    engine::Node* menu = run.app().world().addRoot("GameField Container")->addChild("Menu Section");
    engine::Node* target = menu->addChild("New Game Button");
    engine::Node& popup = run.open(kResult, {{"stars", std::string("0")}});
    popup.find("Close Button")->get<engine::Button>()->press();
    run.frames(60);
    EXPECT_EQ(target->childCount(), 0u);
    EXPECT_EQ(ui::Popups::shownCount(), 0u);
}

// In this edition names keep their own case, "Anna" and not "ANNA", and a reward row shows the
// bare number, "25" without the XP label.
TEST(ResultPopup, QuillmoorUsesItsOwnPlayersBackgroundsAndPlainValues) {
    ResultRun run(core::Main::MOBILE_SCENE, core::ReskinVersion::Quillmoor);
    core::Profile::Instance()->firstName = "Anna";
    engine::Node& popup = run.open(
        kResult, {{"result", 0}, {"rivalName", std::string("Marta")}, {"exp", std::string("25")}});
    EXPECT_EQ(ResultRun::text(popup, "Players/QM Player Info/Name"), "Anna");
    EXPECT_EQ(ResultRun::text(popup, "Players/QM Rival Info/Name"), "Marta");
    EXPECT_FALSE(ResultRun::shown(popup, "Players/Player Info"));
    EXPECT_FALSE(ResultRun::shown(popup, "Rays"));
    // A lost game shows no skull here. The loss is told by the background, which replaces the
    // usual one instead of lying over it.
    EXPECT_FALSE(ResultRun::shown(popup, "Title/Skull Left"));
    EXPECT_TRUE(ResultRun::shown(popup, "QM Lost Background"));
    EXPECT_FALSE(ResultRun::shown(popup, "QM Background"));
    EXPECT_EQ(ResultRun::text(popup, "Reward/Exp Reward/Name"), "25");
}

// The single-player popup follows the same rules for outcome, capitals and rows, and adds the goal
// line.
TEST(SingleResultPopup, GoalLineRowsAndOutcome) {
    ResultRun run;
    core::Profile::Instance()->firstName = "anna";
    engine::Node& popup = run.open(kSingle, {{"result", 0},
                                             {"playerScore", std::string("180")},
                                             {"goal", std::string("250")},
                                             {"exp", std::string("30")},
                                             {"stars", std::string("3")},
                                             {"chips_bonus", std::string("0")}});
    EXPECT_EQ(ResultRun::text(popup, "Title"), "YOU LOST");
    EXPECT_TRUE(ResultRun::shown(popup, "Title/Skull Left"));
    EXPECT_FALSE(ResultRun::shown(popup, "Title/Star Left"));
    EXPECT_EQ(ResultRun::text(popup, "Goal"), "GOAL: 250");
    EXPECT_EQ(ResultRun::text(popup, "Players/Player Info/Name"), "ANNA");
    EXPECT_EQ(ResultRun::text(popup, "Players/Player Info/Score"), "180");
    engine::Node* reward = popup.find("Reward");
    // Exp 30 and stars 3 give two rows, and the chips bonus of 0 gives none.
    ASSERT_EQ(reward->childCount(), 2u);
    EXPECT_EQ(reward->child(0)->name(), "Loot");  // only the stars row is renamed
    EXPECT_EQ(reward->child(1)->name(), "Stars Reward");
    EXPECT_EQ(ResultRun::text(*reward, "Stars Reward/Name"), "3\nSTARS");
}

// Empty parameters are valid: the result falls back to a win, and both the goal line and the
// reward rows are left out.
TEST(SingleResultPopup, NoGoalHidesTheLine) {
    ResultRun run;
    engine::Node& popup = run.open(kSingle, {});
    EXPECT_EQ(ResultRun::text(popup, "Title"), "YOU WON!");
    EXPECT_FALSE(ResultRun::shown(popup, "Goal"));
    EXPECT_EQ(popup.find("Reward")->childCount(), 0u);
}

// The reward line comes from the game's configuration, not from the popup's parameters. One roll
// gives "+1 BONUS ROLL", three give "+3 BONUS ROLLS", and without the setting the whole reward
// part is hidden. A missing level is shown as 1.
TEST(LevelUpPopup, LevelAndTheRewardReallyGranted) {
    struct Case {
        std::optional<std::string> level;
        const char* globals;
        const char* shownLevel;
        const char* line;  // nullptr: no reward part
    };
    for (const Case& c :
         {Case{std::nullopt, R"({"globals": {"levelUpReward": 1}})", "1", "+1 BONUS ROLL"},
          Case{std::string("7"), R"({"globals": {"levelUpReward": 3}})", "7", "+3 BONUS ROLLS"},
          Case{std::string("4"), R"({"globals": {}})", "4", nullptr}}) {
        ResultRun run;
        // The configuration is read before the popup opens, because the popup takes its reward
        // line from it.
        ASSERT_TRUE(core::Config::Instance()->Parse(*engine::Json::parse(c.globals)));
        PopupParams p;
        if (c.level) p["level"] = *c.level;
        engine::Node& popup = run.open(kLevelUp, p);
        EXPECT_EQ(ResultRun::text(popup, "Level"), c.shownLevel);
        EXPECT_EQ(ResultRun::text(popup, "Title"), "LEVEL UP!");
        // The ribbon's text is spread out with spaces between the letters, so the expected string
        // contains them.
        EXPECT_EQ(ResultRun::text(popup, "Ribbon/Text"), "C O N G R A T U L A T I O N S !");
        EXPECT_EQ(ResultRun::text(popup, "Close Button/Text"), "GREAT!");
        // One check serves both kinds of case: the reward part must be visible exactly when the
        // case expects a line.
        EXPECT_EQ(ResultRun::shown(popup, "Reward"), c.line != nullptr);
        if (c.line) {
            EXPECT_EQ(ResultRun::text(popup, "Reward/Bonus Roll Loot/Name"), c.line);
            EXPECT_EQ(ResultRun::text(popup, "Prize Title"), "YOUR REWARD");
        }
    }
}

}  // namespace

namespace {

// Opens the level-up popup as a phone shows it in this edition: its own background and ribbon are
// on, while the blue background, the dice and the rays are off.
TEST(LevelUpPopup, QuillmoorSwapsItsLookAndDropsTheDiceOnPhones) {
    ResultRun run(core::Main::MOBILE_SCENE, core::ReskinVersion::Quillmoor);
    // A reward is configured, so the dice are hidden although there are bonus rolls to give.
    ASSERT_TRUE(core::Config::Instance()->Parse(
        *engine::Json::parse(R"({"globals": {"levelUpReward": 2}})")));
    engine::Node& popup = run.open(kLevelUp, {{"level", std::string("12")}});
    EXPECT_EQ(ResultRun::text(popup, "Level"), "12");
    EXPECT_TRUE(ResultRun::shown(popup, "QM Background"));
    EXPECT_FALSE(ResultRun::shown(popup, "Blue Background"));
    EXPECT_TRUE(ResultRun::shown(popup, "Ribbon/QM Ribbon"));
    EXPECT_FALSE(ResultRun::shown(popup, "Dice Decor"));
    EXPECT_FALSE(ResultRun::shown(popup, "Rays"));
    auto* level = popup.find("Level")->get<engine::Text>();
    // Compared with the palette's constant and not with a literal, so a change to the palette
    // needs no change here.
    EXPECT_EQ(level->color(), core::ConfigPalette::LevelupPopupNumberTextColor);
}

}  // namespace
