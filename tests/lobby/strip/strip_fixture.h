#pragma once
// A run for the games strip tests: off-screen, on a simulated clock, with the build's content and
// English texts, a transport that never answers (no picture arrives), a "Canvas" holding the
// strip made from its template, and a hub whose games list the strip's paging redraws from.
// Input goes through the real path: presses, moves and releases in canvas units.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/game_data.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/utils_clock.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/game_item_script.h"
#include "lobby/game_list_script.h"
#include "lobby/lobby_content.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"

namespace strip_test {

using core::GameData;
using Rows = lobby::GameListScript::GameList;

// Takes every request and answers none.
class SilentTransport final : public engine::Transport {
public:
    void submit(Id, const engine::Request&) override {}
    std::vector<Finished> poll() override { return {}; }
    void cancel(Id) override {}
    bool waitForActivity(int) override { return false; }
};

// The match screen as the strip sees it: only its games list.
class ListHub final : public ui::Hub {
public:
    Rows rows;
    const ui::PopupTemplates& templates() const override { return none_; }
    Rows* games() override { return &rows; }

private:
    ui::PopupTemplates none_;
};

struct StripOptions {
    bool tablet = false;
    core::ReskinVersion edition = core::ReskinVersion::Blue;
};

class StripRun {
public:
    explicit StripRun(StripOptions options = {}) : run_(runOptions()) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        lobby::registerLobbyContent(registry_);
        engine::ContentOptions co;
        co.tablet = options.tablet;
        co.edition = options.edition == core::ReskinVersion::Green       ? "green"
                     : options.edition == core::ReskinVersion::Quillmoor ? "quillmoor"
                                                                         : "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load("en");
        canvas_ = app().world().addRoot("Canvas");
        canvas_->rect().stretch();
        ui::Hub::install(hub_, *canvas_);
        canvas_->addChild(app().content().instantiate("templates/lobby/games_strip.xml"));
        strip_ = canvas_->find("Games List")->get<lobby::GameListScript>();
        frames(1);
    }
    StripRun(const StripRun&) = delete;
    StripRun& operator=(const StripRun&) = delete;

    engine::App& app() { return run_.app(); }
    testing_support::LogWatch& log() { return *watch_; }
    lobby::GameListScript& strip() { return *strip_; }
    engine::Node& node(const char* path) { return *strip_->node().find(path); }
    Rows& rows() { return hub_.rows; }

    // The layout step of the match screen on a phone (shown) or a tablet (fixed), then Init, in
    // the order of the match screen's start.
    void layOut(int pageSize = 6) {
        lobby::GameListScript& s = *strip_;
        const bool tablet = !core::Platform::Instance()->IsMobile();
        s.yShift = tablet ? -4 : 95;
        s.yShift4 = tablet ? 18 : -56;
        s.ITEM_WIDTH = tablet ? 115 : 200;
        s.itemsPageSize = pageSize;
        s.maxGamesToShow = pageSize;
        s.outSize = tablet ? 40 : 80;
        s.topY = tablet ? 130 : 0;
        s.bottomY = tablet ? 1 : -305;
        s.showHide(true, false);
        if (tablet) {
            s.showHideTab(false);
            s.isFixed = true;
        }
        s.Init(false);
        frames(1);
    }

    // Draws `rows()` as the match screen does.
    void redraw() {
        strip_->updateGameList(hub_.rows);
        frames(1);
    }

    // The ids of the items in display order.
    std::vector<int> itemIds() {
        std::vector<int> ids;
        for (auto& item : strip_->items())
            if (item) ids.push_back(item->data->id);
        return ids;
    }
    lobby::GameItemScript* item(int id) {
        for (auto& item : strip_->items())
            if (item && item->data->id == id) return item.get();
        return nullptr;
    }

    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    static engine::Vec2 centre(const engine::Node& n) { return n.canvasRect().center(); }
    void tap(const engine::Node& n) { run_.tapAt(centre(n)); }
    // Presses at `from`, moves by `by` in `steps` frames and, unless `hold`, lets go.
    void drag(engine::Vec2 from, engine::Vec2 by, int steps = 10, bool hold = false) {
        pointer(engine::InputEvent::Type::PointerMove, from);
        pointer(engine::InputEvent::Type::PointerDown, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            pointer(engine::InputEvent::Type::PointerMove, {from.x + by.x * t, from.y + by.y * t});
            frames(1);
        }
        if (!hold) release(from + by);
    }
    void release(engine::Vec2 at) {
        pointer(engine::InputEvent::Type::PointerUp, at);
        frames(1);
    }

private:
    static testing_support::TestRunOptions runOptions() {
        testing_support::TestRunOptions o;
        o.wallStartMs = 1714550400000;
        o.transport = std::make_unique<SilentTransport>();
        return o;
    }
    void pointer(engine::InputEvent::Type type, engine::Vec2 canvasPoint) {
        engine::Vec2 px = app().renderer().canvasToPixels().apply(canvasPoint);
        run_.backend().inject({type, px, {}, {}, {}});
    }

    // In this order: the registry outlives the run's content, the log watch ends first.
    engine::ContentRegistry registry_;
    ListHub hub_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    engine::Node* canvas_ = nullptr;
    lobby::GameListScript* strip_ = nullptr;
};

// A row of `state` and `type` against a rival without a picture.
inline std::shared_ptr<GameData> row(int id, int state, int type = GameData::GAME_TYPE_STANDARD) {
    auto r = std::make_shared<GameData>();
    r->id = id;
    r->state = state;
    r->type = type;
    r->playerName = "Rival " + std::to_string(id);
    r->isYourMove = state == GameData::STATE_RUNNING;
    return r;
}

inline core::DateTime daysAgo(int days) {
    return core::QX::Utils::LocalNow() - std::chrono::days(days);
}

}  // namespace strip_test
