#pragma once
// A run for the chips and single setup tests: off-screen on a simulated clock, a phone canvas
// (750 by 1334) or a tablet one (940 by 660), the build's content, an edition and a language of
// the test's choosing, a configuration with the setups' sections, and a profile. On the phone
// the setup is a panel under a stand-in lobby (a NewGamePopupScript whose hand-offs the test
// records); on the tablet it is the screen made by its Show over a stand-in tablet lobby under
// "Canvas/Popups Layer". Input goes through the real path: taps, drags and the back key.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "engine/input_event.h"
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
#include "lobby/new_game_delegates.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"

namespace setup_test {

using core::ReskinVersion;

constexpr engine::Vec2 kPhoneCanvas{750, 1334};
constexpr engine::Vec2 kTabletCanvas{940, 660};

// The match screen as the setups see it: the edition font and whether a single game runs.
class SetupHub final : public ui::Hub {
public:
    const ui::PopupTemplates& templates() const override { return none_; }
    std::string editionFont() const override { return "quillmoor"; }
    bool isSingleGameActive() const override { return singleGameActive; }
    bool singleGameActive = false;

private:
    ui::PopupTemplates none_;
};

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

class SetupRun {
public:
    SetupRun(const char* phoneTemplate, const char* tabletTemplate, SetupOptions options = {})
        : tablet_(options.tablet), run_(runOptions(options)) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        lobby::registerLobbyContent(registry_);
        engine::ContentOptions co;
        co.tablet = options.tablet;
        co.edition = options.edition == ReskinVersion::Green       ? "green"
                     : options.edition == ReskinVersion::Quillmoor ? "quillmoor"
                                                                   : "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load(options.locale);
        core::Config* config = core::Config::Instance();
        auto data = engine::Json::parse(options.config);
        EXPECT_TRUE(data.has_value());
        config->data = data ? *data : engine::Json();
        config->globals["chipsEnabled"] = engine::Json(options.chipsEnabled ? 1 : 0);
        core::Profile* profile = core::Profile::Instance();
        profile->level = options.level;
        profile->chips = options.chips;
        profile->powerUps["bonus_roll"] = 12;
        hub_.singleGameActive = options.singleGameActive;
        engine::Preferences& prefs = app().preferences();
        for (const auto& [key, value] : options.stored) prefs.setString(key, value);
        for (const auto& [key, value] : options.storedInts) prefs.setInt(key, value);

        if (options.tablet) run_.world().setCanvas(kTabletCanvas, 1.5f);
        canvas_ = app().world().addRoot("Canvas");
        canvas_->rect().stretch();
        ui::Hub::install(hub_, *canvas_);
        engine::Node* layer = canvas_->addChild("Popups Layer");
        layer->rect().stretch();
        if (options.tablet) {
            lobby_ = layer->addChild("New Game Screen");
            lobby_->rect().stretch();
            tabletTemplate_ = tabletTemplate;
        } else {
            lobby_ = layer->addChild("New Game Popup Mobile");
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
    SetupRun(const SetupRun&) = delete;
    SetupRun& operator=(const SetupRun&) = delete;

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

    engine::App& app() { return run_.app(); }
    testing_support::LogWatch& log() { return *watch_; }
    SetupHub& hub() { return hub_; }
    bool tablet() const { return tablet_; }
    engine::Node* view() { return view_.get(); }
    engine::Node& lobby() { return *lobby_; }
    // The phone's stand-in lobby, which the panel is handed as its lobby would hand it.
    lobby::NewGamePopupScript* popup() { return popup_; }
    engine::Node* popupsLayer() { return canvas_->find("Popups Layer"); }
    template <class T>
    T& component() {
        T* c = view_.get() ? view_->get<T>() : nullptr;
        EXPECT_NE(c, nullptr);
        return *c;
    }

    engine::Node& node(const std::string& path) {
        engine::Node* n = view_.get() ? view_->find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        static engine::Node none("none");
        return n ? *n : none;
    }
    std::string text(const std::string& path) {
        auto* t = node(path).getInChildren<engine::Text>();
        return t ? t->text() : std::string("<no text>");
    }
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
    std::string stored(const char* key) { return app().preferences().getString(key); }

    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    void tap(const std::string& path) { run_.tapAt(node(path).canvasRect().center()); }
    // Drags the slider's handle to where position `to` of `count` lies on the track.
    void dragSlider(const std::string& panel, int to, int count) {
        engine::Node& area = node(panel + "/Bet Slider/Handle Slide Area");
        engine::Node& handle = node(panel + "/Bet Slider/Handle Slide Area/Handle");
        const engine::Rect track = area.canvasRect();
        const engine::Vec2 from = handle.canvasRect().center();
        const float x = track.x + track.w * static_cast<float>(to - 1) /
                                      static_cast<float>(std::max(1, count - 1));
        pointer(engine::InputEvent::Type::PointerMove, from);
        pointer(engine::InputEvent::Type::PointerDown, from);
        frames(1);
        for (int i = 1; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8.0f;
            pointer(engine::InputEvent::Type::PointerMove, {from.x + (x - from.x) * t, from.y});
            frames(1);
        }
        pointer(engine::InputEvent::Type::PointerUp, {x, from.y});
        frames(1);
    }
    void back() {
        run_.backend().inject({engine::InputEvent::Type::Back, {}, {}, {}, {}});
        frames(1);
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

    Raised raised;

private:
    static testing_support::TestRunOptions runOptions(const SetupOptions& options) {
        testing_support::TestRunOptions o;
        o.wallStartMs = 1714550400000;
        o.size = options.tablet ? engine::Vec2{1410, 990} : kPhoneCanvas;
        return o;
    }
    void pointer(engine::InputEvent::Type type, engine::Vec2 canvasPoint) {
        engine::Vec2 px = app().renderer().canvasToPixels().apply(canvasPoint);
        run_.backend().inject({type, px, {}, {}, {}});
    }

    bool tablet_;
    // In this order: the registry outlives the run's content, the log watch ends first.
    engine::ContentRegistry registry_;
    SetupHub hub_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    engine::Node* canvas_ = nullptr;
    engine::Node* lobby_ = nullptr;
    lobby::NewGamePopupScript* popup_ = nullptr;
    engine::Handle<engine::Node> view_;
    const char* tabletTemplate_ = nullptr;
};

}  // namespace setup_test
