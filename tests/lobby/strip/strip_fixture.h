#pragma once
// A run for the games strip tests: the lobby's shared run in English, with a "Canvas" holding the
// strip made from its template, and a hub whose games list the strip's paging redraws from. On a
// tablet the scene and content are the tablet's over the phone's surface. Input goes through the
// real path: presses, moves and releases in canvas units.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/utils_clock.h"
#include "lobby/game_item_script.h"
#include "lobby/game_list_script.h"
#include "lobby/lobby_run.h"

namespace strip_test {

using core::GameData;
using Rows = lobby::GameListScript::GameList;

struct StripOptions {
    bool tablet = false;
    core::ReskinVersion edition = core::ReskinVersion::Blue;
};

class StripRun : public lobby_test::LobbyRun {
public:
    explicit StripRun(StripOptions options = {})
        : lobby_test::LobbyRun(
              {.tablet = options.tablet, .tabletCanvas = false, .edition = options.edition}) {
        hub().font.clear();  // the strip's texts keep their own fonts
        canvas().addChild(app().content().instantiate("templates/lobby/games_strip.xml"));
        strip_ = canvas().find("Games List")->get<lobby::GameListScript>();
        frames(1);
    }

    lobby::GameListScript& strip() { return *strip_; }
    engine::Node& node(const char* path) { return *strip_->node().find(path); }
    Rows& rows() { return hub().gameList; }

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
        strip_->updateGameList(rows());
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

private:
    lobby::GameListScript* strip_ = nullptr;
};

// A row of `state` and `type` against a rival without a picture.
inline std::shared_ptr<GameData> row(int id, int state, int type = GameData::GAME_TYPE_STANDARD) {
    return lobby_test::game(id, state, type);
}

inline core::DateTime daysAgo(int days) {
    return core::QX::Utils::LocalNow() - std::chrono::days(days);
}

}  // namespace strip_test
