/*
 * Builds a temporary copy of the game content with one extra scene in it and starts the match
 * controller on that scene for each test. The copy is made on first use and shared, while each
 * Screen has its own run, world and controller. The constructor works in a fixed order: global
 * settings, registry, content, scene, controller, object lookup, then dice, ids and one frame. A
 * test calls game() to install a running game, changes it through the returned pointer, calls the
 * controller's update methods, advances the clock with frames() or seconds() and reads nodes by
 * path. Configuration, profile and localization are reached statically, so values a test writes
 * there can outlast its Screen.
 */
#pragma once
// A small match screen for the tests of the board, the dice and the match widgets: off-screen,
// on a simulated clock, with a transport that never answers, the English texts and a scene of
// its own that carries the objects those parts look up, built from the match widgets' templates
// (dice, roll button, score-cell pointer, info strip). The controller sits on "Main Camera",
// switched off so that its start-up chain never runs; the test runs its first-frame lookup.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/selectable.h"
#include "engine/text.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace match {

// The first-frame lookup of the controller, which the tests run on their own scene.
struct GameFieldTestAccess {
    // Screen's constructor calls this once the scene is loaded and the controller sits on its
    // node; run earlier, the lookup would have no scene objects to find.
    static void lookUp(GameField& field) { field.findSceneObjects(); }
};

}  // namespace match

namespace board_test {

// Holds every request and answers none.
class SilentTransport final : public engine::Transport {
public:
    // The request is dropped, not stored. Since poll() returns an empty list, no request ever
    // finishes and cancel() has nothing to undo.
    void submit(Id, const engine::Request&) override {}
    std::vector<Finished> poll() override { return {}; }
    void cancel(Id) override {}
    // Returns at once whatever the time-out, so no real time is spent waiting here.
    bool waitForActivity(int) override { return false; }
};

// The ids serve as the node names of the table rows, in the order the rows stand in the grid.
// Screen::row() and the tests' paths rely on the same spelling.
inline const std::vector<std::string>& categoryIds() {
    static const std::vector<std::string> ids = {
        "upper_1s",       "upper_2s",  "upper_3s",  "upper_4s",   "upper_5s",
        "upper_6s",       "3_of_kind", "4_of_kind", "full_house", "small_straight",
        "large_straight", "5_of_kind", "chance"};
    return ids;
}

// The scene: the parts of the match screen that the board, the dice and the widgets reach.
inline std::string sceneXml() {
    std::string rows;
    for (const std::string& id : categoryIds()) {
        rows += "<node name=\"" + id + "\" anchors=\"top-stretch\" pivot=\"top\" height=\"80\">";
        // These child names repeat in each row, and "Rival Score" also appears in the players
        // section, so a lookup has to name the row first, as in "Grid/chance/Rival Score".
        rows += R"(<node name="Title" size="250 60"><Text text=""/></node>
            <use template="templates/match/player_points.xml" with:score=""/>
            <node name="Player Bonus" size="30 30"><Image/></node>
            <node name="Rival Score" size="100 62"><Text text=""/></node>
            <node name="Rival Bonus" size="30 30"><Image/></node>
            <node name="Player Last Move" size="10 60"><Image/></node>
            <node name="Rival Last Move" size="10 60"><Image/></node>)";
        // Just these two rows carry a star, with one child for its normal and one for its active
        // look.
        if (id == "5_of_kind" || id == "large_straight")
            rows +=
                R"(<node name="Star" size="30 30"><node name="Normal" style="fill"><Image/></node>
                <node name="Active" style="fill"><Image/></node></node>)";
        rows += "</node>\n";
    }
    std::string dice;
    // Five dice in a row, 140 apart and centred on die 3: (n - 3) * 140 gives x = -280, -140, 0,
    // 140 and 280. The node names count from 1, while the controller's lists count from 0.
    for (int n = 1; n <= 5; ++n)
        dice += "<use template=\"templates/match/die.xml\" name=\"Die " + std::to_string(n) +
                "\" anchors=\"center\" x=\"" + std::to_string((n - 3) * 140) +
                "\" with:face=\"die_" + std::to_string(n) + "\"/>\n";
    // The raw string is interrupted twice, to splice the rows in after the grid's layout and the
    // dice in after the tip. Tests address nodes by name and nesting, so renaming or moving a node
    // here breaks their paths.
    return R"(<scene>
  <styles file="styles/common.xml"/>
  <node name="Canvas" anchors="stretch">
    <node name="GameField" style="fill">
      <node name="Moves Progress" anchors="top-stretch" height="6">
        <Slider min="0" max="26" whole="true" interactable="false" transition="none"/>
      </node>
      <node name="GameField Container" style="fill">
        <node name="Fixed Container" style="fill">
          <node name="Players Section" anchors="top-stretch" pivot="top" height="114">
            <node name="Player Info" style="fill">
              <node name="Player Name" size="220 36"><Text text=""/></node>
              <node name="Player Level" size="220 30"><Text text=""/></node>
              <node name="Player Exp" size="220 30"><Text text=""/></node>
            </node>
            <node name="Rival Info" style="fill">
              <node name="Rival Name" size="220 36"><Text text=""/></node>
              <node name="Rival Level" size="220 30"><Text text=""/></node>
            </node>
            <node name="Player Score" size="110 64"><Text text=""/></node>
            <node name="Rival Score" size="110 64"><Text text=""/></node>
            <node name="Timer" size="78 78">
              <node name="Circle" style="fill"><Image type="filled" fill="radial" origin="top"/></node>
              <node name="Text" style="fill"><Text text=""/></node>
            </node>
            <node name="Forfeit Button" size="100 40"><Image/><Button/></node>
            <node name="Chat Button" size="60 60"><Image/></node>
          </node>
          <node name="Table Section" style="fill" offsets="0 294 0 114">
            <Image style="hit"/>
            <ScrollView content="Grid"/>
            <node name="Grid" anchors="top-stretch" pivot="top" height="1360">
              <GridLayout columns="1" cell="750 80"/>
)" + rows + R"(
              <node name="Upper Subtotal" anchors="top-stretch" height="80">
                <node name="1_upper_subtotal" size="60 40"><Text text=""/></node>
                <node name="2_upper_subtotal" size="60 40"><Text text=""/></node>
              </node>
              <node name="Bonus" anchors="top-stretch" height="80">
                <node name="1_bonus" size="60 40"><Text text=""/></node>
                <node name="2_bonus" size="60 40"><Text text=""/></node>
              </node>
              <node name="Lower Total" anchors="top-stretch" height="80">
                <node name="1_lower_total" size="60 40"><Text text=""/></node>
                <node name="2_lower_total" size="60 40"><Text text=""/></node>
              </node>
            </node>
          </node>
          <node name="Dice Section" anchors="bottom-stretch" pivot="bottom" height="294">
            <node name="Dice Place" style="fill">
              <node name="Your Move Tip" size="400 40"><Text text="YOUR MOVE"/></node>
)" + dice + R"(
            </node>
            <use template="templates/pill_button.xml" name="Play Button" anchors="center" x="-195" y="-61">
              <Button style="tap" target="Pill"/>
              <node name="Pill" style="fill"><Image style="pill-reward"/></node>
            </use>
            <use template="templates/match/roll_button.xml" name="Roll Button" anchors="center" x="195" y="-61"/>
            <node name="Buy BR Button" size="200 80"><Image/><Button/></node>
            <node name="Video For BR Button" size="200 80"><Image/><Button/></node>
            <node name="Reset Turn Button" size="200 80"><Image/><Button/></node>
            <node name="Fifth Roll Button" size="200 80"><Image/><Button/>
              <node name="Frame" style="fill"><Image/></node>
            </node>
          </node>
          <use template="templates/match/info_section.xml" name="Info Section"/>
        </node>
      </node>
    </node>
    <node name="Effects" style="fill">
      <node name="Vantor Effect" size="500 160"><Image/></node>
      <node name="Straight Effect" size="500 160"><Image/></node>
      <node name="Particle Star" size="30 30"><Image sprite="star"/></node>
      <node name="Video Finger" size="30 30"><Image/></node>
    </node>
  </node>
</scene>
)";
}

// The build's content with the test scene added; made once, removed when the program ends.
class ScreenContent {
public:
    // The build's own content folder is only read. The extra scene goes into the copy, as a
    // temporary stream that closes at the end of its statement, so the file is complete before a
    // Screen loads it.
    ScreenContent() {
        namespace fs = std::filesystem;
        dir_ = testing_support::makeTempDir("vantor-board-content");
        fs::copy(fs::path(VANTOR_TEST_CONTENT_DIR), dir_, fs::copy_options::recursive);
        std::ofstream(dir_ / "scenes" / "board_test.xml") << sceneXml();
    }
    ~ScreenContent() {
        // The overload with an error code does not throw on a file it cannot delete; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

inline const std::filesystem::path& screenContent() {
    // A function-local static: the first Screen pays for the copy, later ones reuse it, and its
    // destructor runs at program exit. Tests share these files and must leave them unchanged.
    static ScreenContent content;
    return content.path();
}

// The defaults give the blue edition on the mobile scene; a test names only what it wants
// different.
struct ScreenOptions {
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    bool tablet = false;
};

class Screen {
public:
    // runOptions() runs while the members are still being built, which is why it is static and
    // uses none of them.
    explicit Screen(ScreenOptions options = {}) : run_(runOptions()) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        // The edition and the active scene are static settings. Each Screen writes both from its
        // options, so the choice of an earlier test does not carry over.
        core::Config::SetReskinVersion(options.edition);
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        // The registry is filled before the content is made from it, and the content is set before
        // the scene is loaded through it.
        engine::registerEngineContent(registry_);
        match::GameField::registerContent(registry_);
        // An empty handler under this name lets content refer to "Sound.Play" without a sound
        // being played.
        registry_.handler("Sound.Play", [](engine::Node&, const std::string&) {});
        engine::ContentOptions co;
        co.tablet = options.tablet;
        // Green and Quillmoor have names of their own; every other value falls through to "blue".
        co.edition = options.edition == core::ReskinVersion::Green       ? "green"
                     : options.edition == core::ReskinVersion::Quillmoor ? "quillmoor"
                                                                         : "blue";
        run_.app().setContent(
            std::make_unique<engine::Content>(run_.app().resources(), registry_, co));
        run_.app().content().loadScene(world(), "scenes/board_test.xml");

        engine::Node* camera = world().addRoot("Main Camera");
        field_ = camera->add<match::GameField>();
        field_->setEnabled(false);  // no start-up chain: the tests drive the parts
        core::Localization* loc = core::Localization::Instance();
        loc->currentLang = "en";
        loc->load("en");
        field_->BriselFont = "quillmoor";

        match::GameFieldTestAccess::lookUp(*field_);
        // The list is rebuilt so that index n - 1 holds die n. A die that is not found is reported
        // but still takes its place, which keeps the indices of the others right.
        field_->diceList.clear();
        for (int n = 1; n <= 5; ++n) {
            engine::Node* die = world().find("Dice Place/Die " + std::to_string(n));
            EXPECT_NE(die, nullptr) << "Die " << n;
            if (die != nullptr) die->setActive(false);
            field_->diceList.emplace_back(die);
        }
        // Ordered by value: a 4 is drawn as "die_4" and a 6 as "die_6".
        field_->diceSprite = {"die_1", "die_2", "die_3", "die_4", "die_5", "die_6"};
        // Both sections start hidden, so a test that needs the dice section shown has to have the
        // controller show it, as UpdateInfoSection does.
        for (const char* section : {"Info Section", "Dice Section"}) {
            engine::Node* node = world().find(section);
            EXPECT_NE(node, nullptr) << section;
            if (node != nullptr) node->setActive(false);
        }
        // The same id as userId in game(); the two must stay equal for the profile to be the
        // game's player.
        profile().id = 10;
        frames(1);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    testing_support::TestRun& run() { return run_; }
    testing_support::LogWatch& log() { return *watch_; }
    match::GameField& field() { return *field_; }
    core::Profile& profile() { return *core::Profile::Instance(); }

    // One second is 60 frames. seconds() adds a half before cutting to a whole number, so it
    // rounds: 0.1 s gives 6.5, hence 6 frames, and 0.25 s gives 15.
    void frames(int count = 1) { run_.frames(count); }
    // Frames until `s` seconds of engine time have passed.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // A running standard game against "Marta" in which it is the player's move.
    std::shared_ptr<core::Game> game(int type = core::Game::GAME_TYPE_STANDARD) {
        // The controller and the caller share one object, so what a test writes to the game
        // afterwards is seen at the next update. Any earlier game of the controller is replaced.
        auto g = std::make_shared<core::Game>();
        g->id = 5;
        g->userId = 10;
        g->rivalId = 20;
        // Equal to userId, which makes it the player's move; tests hand the move over by writing
        // rivalId here.
        g->nextTurn = 10;
        g->state = core::Game::STATE_RUNNING;
        g->type = type;
        g->rivalName = "Marta";
        field_->game = g;
        field_->gameId = g->id;
        return g;
    }

    // An object anywhere in the scene, active or not: the first name anywhere, the rest below it.
    engine::Node* node(const std::string& path) {
        // Without a slash the whole path is the first name. Otherwise "Canvas/Effects/Video
        // Finger" finds "Canvas" and looks for "Effects/Video Finger" below it.
        const std::size_t slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (std::size_t i = 0; i < world().rootCount(); ++i) {
            engine::Node* root = world().root(i);
            engine::Node* top = root->name() == first ? root : engine::findDescendant(*root, first);
            // One candidate is tried per root. If the rest of the path is not below it, the search
            // moves on to the next root, not to another node of the same name.
            if (top == nullptr) continue;
            if (slash == std::string::npos) return top;
            if (engine::Node* n = top->find(path.substr(slash + 1))) return n;
        }
        return nullptr;
    }
    // For paths that must exist: the check puts the path into the test's output before the node is
    // used. Use node() or shown() where absence is a valid answer.
    engine::Node& at(const std::string& path) {
        engine::Node* n = node(path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    // The component has to sit on the named node itself, not on a child, so the path must go down
    // to it.
    engine::Text& text(const std::string& path) { return *at(path).get<engine::Text>(); }
    engine::Image& image(const std::string& path) { return *at(path).get<engine::Image>(); }
    engine::Node& row(const std::string& id) {
        return at("GameField/GameField Container/Fixed Container/Table Section/Grid/" + id);
    }
    // Shown and every parent shown.
    bool shown(const std::string& path) {
        engine::Node* n = node(path);
        return n != nullptr && n->activeInHierarchy();
    }

private:
    static testing_support::TestRunOptions runOptions() {
        testing_support::TestRunOptions o;
        // The first call makes the shared copy, so it exists before the run that reads it.
        o.contentDir = screenContent();
        o.wallStartMs = 1767000000000;  // 2025-12-29 09:20 UTC
        o.transport = std::make_unique<SilentTransport>();
        return o;
    }
    // In this order: the registry outlives the run's content, the log watch ends first.
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    // Not owned: the component belongs to its node in the run's world and is gone when the run is.
    match::GameField* field_ = nullptr;
};

}  // namespace board_test
