#pragma once
// A run for the training panel tests: the lobby's shared run on a phone canvas of 750 by 1334, in
// a language of the test's choosing, with a "Canvas" holding the panel made from its template.
// The data folder can be kept between two runs, as a restart keeps it. Input goes through the
// real path: taps and presses in canvas units.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/profile.h"
#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/preferences.h"
#include "engine/slider.h"
#include "engine/toggle.h"
#include "lobby/lobby_run.h"
#include "lobby/new_game_training_panel.h"

namespace training_test {

using Panel = lobby::NewGameTrainingPanelScript;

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

class TrainingRun : public lobby_test::LobbyRun {
public:
    explicit TrainingRun(TrainingOptions options = {})
        : lobby_test::LobbyRun({.edition = options.edition,
                                .locale = options.locale,
                                .chips = options.chips,
                                .dataDir = options.dataDir}) {
        core::Profile* profile = core::Profile::Instance();
        profile->powerUps["bonus_roll"] = options.bonusRolls;
        profile->chips = options.chipsAmount;
        engine::Preferences& prefs = app().preferences();
        if (options.diceCount) prefs.setString(Panel::kDiceCountKey, options.diceCount);
        if (options.lastRoll) prefs.setString(Panel::kLastRollKey, options.lastRoll);

        canvas().addChild(app().content().instantiate("templates/lobby/training_panel.xml"));
        panel_ = canvas().find("Training Panel")->get<Panel>();
        frames(1);
    }

    Panel& panel() { return *panel_; }
    engine::Node& node(const std::string& path) { return lobby_test::found(&panel_->node(), path); }
    std::string text(const std::string& path) { return lobby_test::textOf(&node(path)); }
    engine::Node& die(int number) { return node("Dice Place/Die " + std::to_string(number)); }
    bool held(int number) { return die(number).get<engine::Toggle>()->isOn(); }
    // The face sprite die `number` shows.
    std::string face(int number) {
        return die(number).find("Background")->get<engine::Image>()->sprite();
    }
    bool rollInteractable() { return node("Roll Button").get<engine::Button>()->interactable(); }

    void tapRoll() { tap(node("Roll Button/Pill")); }
    // A press on the slider's track where `count` lies.
    void slideTo(int count) {
        engine::Rect r = node("Bet Panel/Bet Slider/Handle Slide Area").canvasRect();
        const float x = r.x + r.w * static_cast<float>(count - 1) / 5.0f;
        tapAt({x, r.center().y});
    }

private:
    Panel* panel_ = nullptr;
};

}  // namespace training_test
