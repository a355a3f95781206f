#pragma once
// The tournament panel's sub-panels, each on its own: the panel tests' run (off-screen, the
// simulated clock, the build's content, a signed-in player, the scripted game server and the
// hub), with a sub-panel made from its template under "Screen" as the panel places it, and the
// configuration entries the sub-panels read.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config.h"
#include "core/game_data.h"
#include "core/profile.h"
#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "tournaments/panel/panel_fixture.h"
#include "tournaments/tournament_info.h"
#include "tournaments/tournament_prize.h"
#include "tournaments/tournament_top.h"

namespace parts_test {

using panel_test::kDailyBr;
using panel_test::kPlayerId;
using panel_test::kShortBr;
using panel_test::kShortCh;

// Two free tries, then 10, 20 and 50 (the last repeating); a configured paid price of 0; the
// cut-off rank 25.
inline constexpr const char* kEntries = R"({
  "cfg_price": {"scoringType": "sum", "attempts": {"free": 2, "paidPrice": [10, 20, 50],
                "currency": 0},
                "rewards": [{"rank": "1", "bonusRolls": 25}, {"rank": "2", "bonusRolls": 15},
                            {"rank": "3", "bonusRolls": 35}, {"rank": 25, "bonusRolls": 1},
                            {"rank": "all", "tokens": 3}]},
  "cfg_zero": {"scoringType": "best", "attempts": {"free": 0, "paidPrice": [0], "currency": 1},
               "rewards": []}
})";

class PartsRun : public panel_test::PanelRun {
public:
    explicit PartsRun(panel_test::PanelOptions options = {}) : panel_test::PanelRun(options) {
        core::Config* config = core::Config::Instance();
        engine::Json section = config->data.get("tournaments");
        for (auto& [key, value] : engine::Json::parse(kEntries)->members()) section.set(key, value);
    }

    // The sub-panel of `file` ("info_sum.xml" ...) made under "Screen".
    template <class T>
    T& add(const std::string& file) {
        auto tree = app().content().templ("templates/tournaments/" + file).instantiate();
        engine::Node* node = screen().addChild(std::move(tree));
        frames(1);
        T* part = node->get<T>();
        EXPECT_NE(part, nullptr) << file;
        return *part;
    }

    // A running tournament game of the tournament `id` in the games list.
    void runTournamentGame(const std::string& id) {
        auto game = std::make_shared<core::GameData>();
        game->id = 900;
        game->type = core::GameData::GAME_TYPE_TORUNAMENT;
        game->subType = id;
        game->state = core::GameData::STATE_RUNNING;
        hub().gameList.push_back(game);
    }
};

inline engine::Json json(const std::string& text) {
    auto parsed = engine::Json::parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed ? *parsed : engine::Json();
}

// The text at `path` below the sub-panel, or "<no text>".
inline std::string text(engine::Component& part, const std::string& path) {
    engine::Node* n = part.node().find(path);
    engine::Text* t = n != nullptr ? n->getInChildren<engine::Text>() : nullptr;
    return t != nullptr ? t->text() : std::string("<no text>");
}

inline bool shown(engine::Component& part, const std::string& path) {
    engine::Node* n = part.node().find(path);
    EXPECT_NE(n, nullptr) << path;
    return n != nullptr && n->activeInHierarchy();
}

}  // namespace parts_test
