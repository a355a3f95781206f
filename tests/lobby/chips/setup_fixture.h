#pragma once
// A run for the chips and single setup tests: the lobby's shared run on a phone canvas (750 by
// 1334) or a tablet one (940 by 660), in an edition and a language of the test's choosing, with
// a configuration holding the setups' sections, and a profile. On the phone the setup is a panel
// under a stand-in lobby (a NewGamePopupScript whose hand-offs the test records); on the tablet it
// is the screen made by its Show over a stand-in tablet lobby under "Canvas/Popups Layer". Input
// goes through the real path: taps, drags and the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/profile.h"
#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/preferences.h"
#include "engine/slider.h"
#include "engine/toggle.h"
#include "lobby/lobby_run.h"
#include "lobby/new_game_delegates.h"

namespace setup_test {

using core::ReskinVersion;
using lobby_test::kTabletCanvas;

// Bets 100 (level 1), 500 (level 3), 1000 (level 5) and 2500 (level 5), in both sections; the
// five goals of the single game.
inline const char* kConfig = R"({
  "game_for_chips": {"bets": [{"bet": 100, "level": 1}, {"bet": 500, "level": 3},
                              {"bet": 1000, "level": 5}, {"bet": 2500, "level": 5}]},
  "single_game_chips": {
    "bets": [{"bet": 100, "level": 1}, {"bet": 500, "level": 3}, {"bet": 1000, "level": 5},
             {"bet": 2500, "level": 5}],
    "goals": [{"goalScore": 150, "reward": {"chipsK": 1.25}},
              {"goalScore": 200, "reward": {"chipsK": 1.5}},
              {"goalScore": 250, "reward": {"chipsK": 2}},
              {"goalScore": 300, "reward": {"chipsK": 3}},
              {"goalScore": 350, "reward": {"chipsK": 5}}]}
})";

// The editions' looks, each in a language of its own.
struct Look {
    ReskinVersion edition;
    const char* name;
    const char* locale;
};
inline constexpr Look kLooks[] = {
    {ReskinVersion::Blue, "blue", "en"},
    {ReskinVersion::Green, "green", "de"},
    {ReskinVersion::Quillmoor, "quillmoor", "ru"},
};

struct SetupOptions {
    bool tablet = false;
    ReskinVersion edition = ReskinVersion::Blue;
    const char* locale = "en";
    const char* config = kConfig;
    bool chipsEnabled = true;
    int level = 4;
    std::int64_t chips = 5000;
    bool singleGameActive = false;
    // Stored before the view is made, as the text the device would hold.
    std::vector<std::pair<std::string, std::string>> stored;
    std::vector<std::pair<std::string, int>> storedInts;
};

// What the view raised.
struct Raised {
    std::vector<int> chipsGames;                   // bets
    std::vector<std::pair<int, int>> singleGames;  // bets and goal scores
    std::vector<std::string> shops;
};

class SetupRun : public lobby_test::LobbyRun {
public:
    SetupRun(const char* phoneTemplate, const char* tabletTemplate, SetupOptions options = {})
        : lobby_test::LobbyRun({.tablet = options.tablet,
                                .edition = options.edition,
                                .locale = options.locale,
                                .chips = options.chipsEnabled}),
          tablet_(options.tablet) {
        core::Config* config = core::Config::Instance();
        auto data = engine::Json::parse(options.config);
        EXPECT_TRUE(data.has_value());
        config->data = data ? *data : engine::Json();
        core::Profile* profile = core::Profile::Instance();
        profile->level = options.level;
        profile->chips = options.chips;
        profile->powerUps["bonus_roll"] = 12;
        hub().singleGameActive = options.singleGameActive;
        engine::Preferences& prefs = app().preferences();
        for (const auto& [key, value] : options.stored) prefs.setString(key, value);
        for (const auto& [key, value] : options.storedInts) prefs.setInt(key, value);

        engine::Node& layer = addLayer("Popups Layer");
        if (options.tablet) {
            lobby_ = layer.addChild("New Game Screen");
            lobby_->rect().stretch();
            tabletTemplate_ = tabletTemplate;
        } else {
            lobby_ = layer.addChild("New Game Popup Mobile");
            lobby_->rect().stretch();
            auto* popup = lobby_->add<lobby::NewGamePopupScript>();
            popup->OnMatchChipsGame = [this](int bet) { raised.chipsGames.push_back(bet); };
            popup->OnMatchSingleGame = [this](int bet, int goal) {
                raised.singleGames.push_back({bet, goal});
            };
            popup->OnOpenShop = [this](const std::string& c) { raised.shops.push_back(c); };
            view_ = lobby_->addChild(app().content().instantiate(phoneTemplate));
            popup_ = popup;
            frames(1);
        }
    }

    // Tablet: the screen made by `show` (the view's Show with the recording hand-offs), let
    // slide in for a second.
    using ShowFn = std::function<engine::Node*(const engine::Template&, engine::Node*,
                                               std::function<void(int)>,
                                               std::function<void(const std::string&)>)>;
    engine::Node* showTablet(const ShowFn& show) {
        view_ = show(
            app().content().templ(tabletTemplate_), lobby_,
            [this](int bet) { raised.chipsGames.push_back(bet); },
            [this](const std::string& c) { raised.shops.push_back(c); });
        seconds(1);
        return view_.get();
    }
    // The single screen's Show takes a hand-off of two arguments.
    using ShowSingleFn = std::function<engine::Node*(const engine::Template&, engine::Node*,
                                                     std::function<void(int, int)>,
                                                     std::function<void(const std::string&)>)>;
    engine::Node* showTabletSingle(const ShowSingleFn& show) {
        view_ = show(
            app().content().templ(tabletTemplate_), lobby_,
            [this](int bet, int goal) {
                raised.singleGames.push_back({bet, goal});
            },
            [this](const std::string& c) { raised.shops.push_back(c); });
        seconds(1);
        return view_.get();
    }

    bool tablet() const { return tablet_; }
    engine::Node* view() { return view_.get(); }
    engine::Node& lobby() { return *lobby_; }
    // The phone's stand-in lobby, which the panel is handed as its lobby would hand it.
    lobby::NewGamePopupScript* popup() { return popup_; }
    engine::Node* popupsLayer() { return canvas().find("Popups Layer"); }
    template <class T>
    T& component() {
        T* c = view_.get() ? view_->get<T>() : nullptr;
        EXPECT_NE(c, nullptr);
        return *c;
    }

    engine::Node& node(const std::string& path) { return lobby_test::found(view_.get(), path); }
    std::string text(const std::string& path) { return lobby_test::textOf(&node(path)); }
    engine::Color textColour(const std::string& path) {
        auto* t = node(path).getInChildren<engine::Text>();
        return t ? t->color() : engine::Color{};
    }
    bool interactable(const std::string& path) {
        engine::Node& n = node(path);
        if (auto* b = n.get<engine::Selectable>()) return b->interactable();
        ADD_FAILURE() << path << " is no control";
        return false;
    }
    float slider(const std::string& panel) {
        auto* s = node(panel + "/Bet Slider").get<engine::Slider>();
        return s ? s->value() : -1;
    }

    void tap(const std::string& path) { lobby_test::LobbyRun::tap(node(path)); }
    // Drags the slider's handle to where position `to` of `count` lies on the track.
    void dragSlider(const std::string& panel, int to, int count) {
        engine::Node& area = node(panel + "/Bet Slider/Handle Slide Area");
        engine::Node& handle = node(panel + "/Bet Slider/Handle Slide Area/Handle");
        const engine::Rect track = area.canvasRect();
        const engine::Vec2 from = centre(handle);
        const float x = track.x + track.w * static_cast<float>(to - 1) /
                                      static_cast<float>(std::max(1, count - 1));
        drag(from, {x - from.x, 0}, 8);
    }

    Raised raised;

private:
    bool tablet_;
    engine::Node* lobby_ = nullptr;
    lobby::NewGamePopupScript* popup_ = nullptr;
    engine::Handle<engine::Node> view_;
    const char* tabletTemplate_ = nullptr;
};

}  // namespace setup_test
