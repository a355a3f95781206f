// The tournament result popup on an off-screen run: the title, the player, the place and score
// lines, the counted tries, the reward rows, the editions' looks and the star's flight to the menu.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
#include "tournaments/tournament_game_result.h"
#include "ui/popup_bkg.h"
#include "ui/popup_content.h"
#include "ui/popups.h"
#include "ui/rays.h"

namespace {

using ui::PopupParams;

// Opens the tournament result popup from a parameter map and checks what it draws and what its OK
// button does. ResultRun sets up the app, the content, the edition and the layers, and the tests
// then pass PopupParams either through open() or straight to Popups::Add. Edition, scene and
// profile are process-wide state that the constructor sets before a popup exists. In the flight
// tests the menu nodes must be in the world before OK is pressed, because the star moves under
// them at that moment.
constexpr const char* kPopup = "templates/tournaments/tournament_result_popup.xml";
constexpr engine::Vec2 kTabletCanvas{940, 660};

// One off-screen app with the popup's components registered and the shared profile filled in. The
// static helpers read a node below a given root and give a fallback when it is missing, so a wrong
// path shows up as a failed comparison and not as a crash.
class ResultRun {
public:
    explicit ResultRun(bool tablet = false, core::ReskinVersion edition = core::ReskinVersion::Blue)
        : run_(VANTOR_TEST_CONTENT_DIR, tablet ? kTabletCanvas : engine::Vec2{750, 1334}),
          watch_(run_.app().log()) {
        // The components are registered before the Content is built from this registry further
        // down.
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        registry_.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
        registry_.component("RaysScript", ui::RaysScript::fromContent);
        tournaments::registerTournamentGameResultContent(registry_);
        // Set for every run, Blue included, because the edition of the previous run would
        // otherwise stay in force.
        core::Config::SetReskinVersion(edition);
        core::Main::setActiveScene(tablet ? core::Main::TABLET_SCENE : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::ContentOptions options;
        options.tablet = tablet;
        // Blue matches neither test and leaves the option at its default.
        if (edition == core::ReskinVersion::Quillmoor) options.edition = "quillmoor";
        if (edition == core::ReskinVersion::Green) options.edition = "green";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, options));
        core::Localization::Instance()->load("en");
        if (tablet) run_.world().setCanvas(kTabletCanvas, 1);
        engine::Node* canvas = run_.world().addRoot("Canvas");
        canvas->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
        run_.world().addRoot("Topmost Layer")->rect().stretch();
        run_.world().addRoot("Loading Layer")->rect().stretch();
        core::Profile* profile = core::Profile::Instance();
        // The popup shows these as "ANNA" and "7 LEVEL".
        profile->firstName = "Anna";
        profile->level = 7;
    }

    engine::App& app() { return run_.app(); }
    void frames(int count) { run_.frames(count); }

    // Takes the parameters by value and moves them into the shared pointer the popup gets, so a
    // caller can pass a temporary or keep its own copy. The two frames let the popup be built
    // before it is read.
    engine::Node& open(PopupParams parameters) {
        ui::Popups::Add(app().content().templ(kPopup),
                        std::make_shared<PopupParams>(std::move(parameters)));
        frames(2);
        engine::Node* top = ui::Popups::top();
        EXPECT_NE(top, nullptr);
        // Gives the function something to refer to after the failed expectation. It is static so
        // that the reference stays valid after the return.
        static engine::Node none;
        return top ? *top : none;
    }
    // Looks for the text on the node itself, not on its children, so the path must name the text
    // node.
    static std::string text(engine::Node& root, const std::string& path) {
        engine::Node* n = root.find(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Reads the node's own flag only: a child of a hidden parent still counts as shown, so tests
    // ask for the node that is switched.
    static bool shown(engine::Node& root, const std::string& path) {
        engine::Node* n = root.find(path);
        return n != nullptr && n->activeSelf();
    }
    static engine::Color color(engine::Node& root, const std::string& path) {
        engine::Node* n = root.find(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        return t ? t->color() : engine::Color{};
    }

private:
    // Declared first and so destroyed last: the registry outlives the app whose Content was built
    // with it. watch_ comes after run_ because it is made from that app's log.
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    testing_support::LogWatch watch_;
};

// The text must be valid JSON, since the parsed value is dereferenced without a check.
engine::Json scores(const char* json) {
    return *engine::Json::parse(json);
}

// What the match screen passes after a tournament game.
PopupParams matchParameters() {
    // The value types are part of the contract: the game score and the rewards are strings, the
    // place and the tournament score are ints, and the tries are a JSON array.
    return {{"type", std::string("br_short_2")},
            {"title", std::string("SPRINT CUP")},
            {"gameScore", std::string("212")},
            {"tournamentPlace", 4},
            {"tournamentScore", 398},
            {"tournamentGames", scores("[212, 186, 150]")},
            {"exp", std::string("40")},
            {"stars", std::string("2")},
            {"exp_bonus", std::string("10")}};
}

TEST(TournamentResultPopup, ShowsTheGameThePlaceTheTriesAndTheRewards) {
    ResultRun run;
    engine::Node& popup = run.open(matchParameters());
    EXPECT_EQ(ResultRun::text(popup, "Title"), "SPRINT CUP");
    EXPECT_EQ(ResultRun::text(popup, "Player Info/Name"), "ANNA");
    EXPECT_EQ(ResultRun::text(popup, "Player Info/Level"), "7 LEVEL");
    EXPECT_EQ(ResultRun::text(popup, "Player Info/Score"), "212");
    EXPECT_EQ(ResultRun::text(popup, "Place Caption"), "YOUR PLACE:");
    EXPECT_EQ(ResultRun::text(popup, "Place"), "4");
    EXPECT_EQ(ResultRun::text(popup, "Score Caption"), "TOURNAMENT SCORE:");
    EXPECT_EQ(ResultRun::text(popup, "Score"), "398");
    // Three tries are passed but only the first two are counted; 212 + 186 gives the 398 shown as
    // the score.
    EXPECT_EQ(ResultRun::text(popup, "Games"), "(212 + 186)");
    EXPECT_EQ(ResultRun::text(popup, "Close Button/Text"), "OK");
    EXPECT_FALSE(ResultRun::shown(popup, "QM Player Info"));
    EXPECT_TRUE(ResultRun::shown(popup, "Rays"));

    engine::Node* reward = popup.find("Reward");
    // One row each for the experience, the stars and the bonus, in that order. Fatal on a mismatch
    // because the rows are then read by index.
    ASSERT_EQ(reward->childCount(), 3u);
    EXPECT_EQ(ResultRun::text(*reward->child(0), "Name"), "40\nXP");
    EXPECT_FALSE(ResultRun::shown(*reward->child(0), "Vip Bonus"));
    // The star's flight finds its image through this name.
    EXPECT_EQ(reward->child(1)->name(), "Stars Reward");  // only the stars row is renamed
    EXPECT_EQ(ResultRun::text(*reward->child(1), "Name"), "2\nSTARS");
    EXPECT_EQ(reward->child(1)->find("Image")->get<engine::Image>()->sprite(), "star");
    EXPECT_EQ(ResultRun::text(*reward->child(2), "Name"), "10\nXP");
    // Both experience rows read "XP", so this label is what tells the bonus from the plain reward.
    EXPECT_TRUE(ResultRun::shown(*reward->child(2), "Vip Bonus"));
    EXPECT_EQ(ResultRun::text(*reward->child(2), "Vip Bonus"), "VIP BONUS");
}

TEST(TournamentResultPopup, PlaceLinesAndDefaults) {
    struct Case {
        // Empty means that the parameter is left out, which must look the same as a place of 0 or
        // below.
        std::optional<int> place;
        bool lines;
    };
    for (const Case& c :
         {Case{std::nullopt, false}, Case{0, false}, Case{-1, false}, Case{1, true}}) {
        // A new run for each case, so no popup is left open from the one before.
        ResultRun run;
        PopupParams p{{"title", std::string("DAILY CUP")},
                      {"exp", std::string("0")},
                      {"stars", std::string("0")},
                      {"exp_bonus", std::string("0")}};
        if (c.place) p["tournamentPlace"] = *c.place;
        engine::Node& popup = run.open(p);
        // The two captions and their values appear or vanish together.
        for (const char* path : {"Place Caption", "Place", "Score Caption", "Score"})
            EXPECT_EQ(ResultRun::shown(popup, path), c.lines) << path;
        if (c.lines) {
            EXPECT_EQ(ResultRun::text(popup, "Score"), "0");  // no score given
        }
        EXPECT_EQ(ResultRun::text(popup, "Title"), "DAILY CUP");
        EXPECT_EQ(ResultRun::text(popup, "Player Info/Score"), "0");
        // The rewards are given but are the string "0", and a zero amount makes no row.
        EXPECT_EQ(popup.find("Reward")->childCount(), 0u);
        EXPECT_FALSE(ResultRun::shown(popup, "Games"));
    }
}

TEST(TournamentResultPopup, CountedTriesShowTheFirstTwo) {
    struct Case {
        std::optional<engine::Json> games;
        const char* shown;  // nullptr: the line is hidden
    };
    // A missing second try shows as "?", and an empty array leaves the first place blank as well.
    // Of four tries the first two are taken, and a number given as a string reads like a plain
    // one. A JSON null hides the line just as a missing parameter does.
    for (const Case& c : {Case{scores("[150]"), "(150 + ?)"}, Case{scores("[]"), "( + ?)"},
                          Case{scores("[90, 80, 70, 60]"), "(90 + 80)"},
                          Case{scores("[\"120\", 95]"), "(120 + 95)"},
                          Case{engine::Json(nullptr), nullptr}, Case{std::nullopt, nullptr}}) {
        ResultRun run;
        PopupParams p{{"title", std::string("CUP")}, {"tournamentPlace", 2}};
        if (c.games) p["tournamentGames"] = *c.games;
        engine::Node& popup = run.open(p);
        EXPECT_EQ(ResultRun::shown(popup, "Games"), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(ResultRun::text(popup, "Games"), c.shown);
        }
    }
}

// The match screen's menu, where the star lands.
engine::Node* menuTarget(ResultRun& run, bool tablet) {
    // Both possible targets are built for either device, so a star sent to the wrong one fails the
    // check on its parent. The phone expects the button and the tablet the star icon.
    engine::Node* menu = run.app().world().addRoot("GameField Container")->addChild("Menu Section");
    engine::Node* button = menu->addChild("New Game Button");
    engine::Node* icon = menu->addChild("Star Icon");
    button->rect().setSizeDelta({120, 80});
    icon->rect().setSizeDelta({40, 40});
    return tablet ? icon : button;
}

TEST(TournamentResultPopup, OkFliesTheStarToTheMenuAndCloses) {
    for (bool tablet : {false, true}) {
        ResultRun run(tablet);
        engine::Node* target = menuTarget(run, tablet);
        bool closed = false;
        // Added directly and not through open(), which has no way to pass the closing callback.
        ui::Popups::Add(run.app().content().templ(kPopup),
                        std::make_shared<PopupParams>(matchParameters()),
                        [&closed] { closed = true; });
        run.frames(2);
        engine::Node* popup = ui::Popups::top();
        ASSERT_NE(popup, nullptr);
        // The path goes through the renamed stars row; the image in it is the very node that
        // flies.
        engine::Node* star = popup->find("Reward/Stars Reward/Image");
        ASSERT_NE(star, nullptr);
        // Taken in canvas coordinates, which can still be compared after the star changes its
        // parent.
        engine::Vec2 before = star->canvasRect().center();
        popup->find("Close Button")->get<engine::Button>()->press();
        // The star moves under the target as soon as OK is pressed, so it does not go away with
        // the popup. Its centre must stay within half a unit, or it would be seen to jump.
        EXPECT_EQ(star->parent(), target) << tablet;
        EXPECT_NEAR(star->canvasRect().center().x, before.x, 0.5f);
        EXPECT_NEAR(star->canvasRect().center().y, before.y, 0.5f);
        run.frames(30);  // half a second: the popup has faded out, the star still flies
        EXPECT_TRUE(closed);
        EXPECT_EQ(ui::Popups::shownCount(), 0u);
        ASSERT_EQ(target->childCount(), 1u);
        // Its position is now relative to the target; an x still above 0 means that it has not
        // arrived yet.
        EXPECT_GT(star->rect().anchoredPosition().x, 0.f);
        run.frames(30);
        // One second after the press the star has landed and been removed, so nothing is left
        // behind in the menu.
        EXPECT_EQ(target->childCount(), 0u);
    }
}

TEST(TournamentResultPopup, OkWithoutStarsOnlyCloses) {
    ResultRun run;
    engine::Node* target = menuTarget(run, false);
    PopupParams p = matchParameters();
    // Replaces only the star count, so the experience row and its bonus remain, which makes the
    // two rows below, and no stars row exists to take a star from.
    p["stars"] = std::string("0");
    engine::Node& popup = run.open(p);
    EXPECT_EQ(popup.find("Reward")->childCount(), 2u);
    popup.find("Close Button")->get<engine::Button>()->press();
    run.frames(60);
    EXPECT_EQ(target->childCount(), 0u);
    EXPECT_EQ(ui::Popups::shownCount(), 0u);
}

TEST(TournamentResultPopup, EditionsRestyle) {
    {
        // The block ends this run before the next one starts, so the two do not share a world or a
        // popup list.
        ResultRun run(false, core::ReskinVersion::Green);
        engine::Node& popup = run.open(matchParameters());
        // Green keeps the nodes and the texts of the plain look and changes the colours.
        EXPECT_EQ(ResultRun::color(popup, "Title"), core::ConfigPalette::PopupTitleColor);
        EXPECT_EQ(ResultRun::color(popup, "Player Info/Score"),
                  core::ConfigPalette::TournamentGameResultGameScoreColor);
        EXPECT_EQ(ResultRun::color(popup, "Player Info/Level"), core::ConfigPalette::YellowColor);
        EXPECT_EQ(ResultRun::color(popup, "Place Caption"),
                  core::ConfigPalette::TournamentGameResultTextColor);
        EXPECT_EQ(ResultRun::color(popup, "Reward/Stars Reward/Name"),
                  core::ConfigPalette::CommonTextColor);
        EXPECT_EQ(ResultRun::text(popup, "Reward/Stars Reward/Name"), "2\nSTARS");
        EXPECT_FALSE(ResultRun::shown(popup, "QM Player Info"));
    }
    for (bool tablet : {false, true}) {
        ResultRun run(tablet, core::ReskinVersion::Quillmoor);
        engine::Node& popup = run.open(matchParameters());
        // Quillmoor fills a player block of its own, and the plain one is hidden below.
        EXPECT_EQ(ResultRun::text(popup, "QM Player Info/Name"), "ANNA");
        EXPECT_EQ(ResultRun::text(popup, "QM Player Info/Score"), "212");
        EXPECT_FALSE(ResultRun::shown(popup, "Player Info"));
        EXPECT_FALSE(ResultRun::shown(popup, "Rays"));
        EXPECT_TRUE(ResultRun::shown(popup, "QM Background"));
        // The button itself stays the same; only the image inside it is exchanged.
        EXPECT_TRUE(ResultRun::shown(popup, "Close Button/QM Image"));
        EXPECT_FALSE(ResultRun::shown(popup, "Close Button/Image"));
        EXPECT_EQ(ResultRun::text(popup, "Reward/Stars Reward/Name"), "2");  // the number only
        // The title's height comes from the device as well as the edition, which is why both
        // devices are run.
        EXPECT_FLOAT_EQ(popup.find("Title")->rect().anchoredPosition().y, tablet ? -144 : -257);
    }
}

}  // namespace
