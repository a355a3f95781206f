#pragma once
// A run for the training panel tests: off-screen on a simulated clock, a phone canvas of 750 by
// 1334, the build's content, a language of the test's choosing and a "Canvas" holding the panel
// made from its template. The data folder can be kept between two runs, as a restart keeps it.
// Input goes through the real path: taps and presses in canvas units.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/renderer.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "engine/world.h"
#include "lobby/lobby_content.h"
#include "lobby/new_game_training_panel.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"

namespace training_test {

using Panel = lobby::NewGameTrainingPanelScript;

// The match screen as the panel sees it: nothing but the edition font.
class FontHub final : public ui::Hub {
public:
    const ui::PopupTemplates& templates() const override { return none_; }
    std::string editionFont() const override { return "quillmoor"; }

private:
    ui::PopupTemplates none_;
};

struct TrainingOptions {
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    const char* locale = "en";
    bool chips = true;
    std::filesystem::path dataDir;  // empty: a fresh one
    // Stored before the panel is made; a null pointer leaves the key absent.
    const char* diceCount = nullptr;
    const char* lastRoll = nullptr;
    int bonusRolls = 7;
    std::int64_t chipsAmount = 1250;
};

class TrainingRun {
public:
    explicit TrainingRun(TrainingOptions options = {}) : run_(runOptions(options)) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        core::Main::setActiveScene(core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        lobby::registerLobbyContent(registry_);
        engine::ContentOptions co;
        co.edition = options.edition == core::ReskinVersion::Green       ? "green"
                     : options.edition == core::ReskinVersion::Quillmoor ? "quillmoor"
                                                                         : "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load(options.locale);
        core::Config::Instance()->globals["chipsEnabled"] = engine::Json(options.chips ? 1 : 0);
        core::Profile* profile = core::Profile::Instance();
        profile->powerUps["bonus_roll"] = options.bonusRolls;
        profile->chips = options.chipsAmount;
        engine::Preferences& prefs = app().preferences();
        if (options.diceCount) prefs.setString(Panel::kDiceCountKey, options.diceCount);
        if (options.lastRoll) prefs.setString(Panel::kLastRollKey, options.lastRoll);

        canvas_ = app().world().addRoot("Canvas");
        canvas_->rect().stretch();
        ui::Hub::install(hub_, *canvas_);
        canvas_->addChild(app().content().instantiate("templates/lobby/training_panel.xml"));
        panel_ = canvas_->find("Training Panel")->get<Panel>();
        frames(1);
    }
    TrainingRun(const TrainingRun&) = delete;
    TrainingRun& operator=(const TrainingRun&) = delete;

    engine::App& app() { return run_.app(); }
    testing_support::LogWatch& log() { return *watch_; }
    Panel& panel() { return *panel_; }
    engine::Node& node(const std::string& path) {
        engine::Node* n = panel_->node().find(path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    std::string text(const std::string& path) {
        auto* t = node(path).getInChildren<engine::Text>();
        return t ? t->text() : std::string("<no text>");
    }
    engine::Node& die(int number) { return node("Dice Place/Die " + std::to_string(number)); }
    bool held(int number) { return die(number).get<engine::Toggle>()->isOn(); }
    // The face sprite die `number` shows.
    std::string face(int number) {
        return die(number).find("Background")->get<engine::Image>()->sprite();
    }
    std::string stored(const char* key) { return app().preferences().getString(key); }
    bool rollInteractable() { return node("Roll Button").get<engine::Button>()->interactable(); }

    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    void tap(const engine::Node& n) { run_.tapAt(n.canvasRect().center()); }
    void tapRoll() { tap(node("Roll Button/Pill")); }
    // A press on the slider's track where `count` lies.
    void slideTo(int count) {
        engine::Rect r = node("Bet Panel/Bet Slider/Handle Slide Area").canvasRect();
        const float x = r.x + r.w * static_cast<float>(count - 1) / 5.0f;
        run_.tapAt({x, r.center().y});
    }

    // Writes the screen to a PNG when VANTOR_SHOTS names a folder: for looking, not checking.
    void shotIfAsked(const std::string& name) {
        const char* dir = std::getenv("VANTOR_SHOTS");
        if (dir == nullptr || *dir == '\0') return;
        app().world().markDirty();
        frames(1);
        std::filesystem::create_directories(dir);
        engine::Pixels pixels = run_.backend().graphics().readPixels();
        run_.backend().images().encodePng(pixels, (std::filesystem::path(dir) / name).string());
    }

private:
    static testing_support::TestRunOptions runOptions(const TrainingOptions& options) {
        testing_support::TestRunOptions o;
        o.wallStartMs = 1714550400000;
        o.dataDir = options.dataDir;
        return o;
    }

    // In this order: the registry outlives the run's content, the log watch ends first.
    engine::ContentRegistry registry_;
    FontHub hub_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    engine::Node* canvas_ = nullptr;
    Panel* panel_ = nullptr;
};

}  // namespace training_test
