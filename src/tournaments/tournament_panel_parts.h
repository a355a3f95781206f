#pragma once
// The objects a tournament panel works with, found once at creation, and its clocks.

#include <optional>

#include "core/date_time_nullable.h"
#include "engine/object.h"
#include "engine/tween_handle.h"
#include "tournaments/tournament_info.h"
#include "tournaments/tournament_panel.h"
#include "tournaments/tournament_prize.h"
#include "tournaments/tournament_top.h"

namespace engine {
class Text;
}

namespace tournaments {

struct TournamentPanelScript::Parts {
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> timer;
    engine::Handle<engine::Node> brDailyOrnament;
    engine::Handle<engine::Node> shortOrnament;
    engine::Handle<TournamentInfoScript> sumInfo;
    engine::Handle<TournamentInfoScript> bestInfo;
    // The card in use; empty until chosen (and for good when none fits).
    engine::Handle<TournamentInfoScript> info;
    engine::Handle<TournamentTopScript> top;
    engine::Handle<TournamentPrizeScript> prize;
    // The sub-panel shown, from the start of its fade.
    engine::Handle<TournamentSubPanel> shown;
    bool cardChosen = false;
    // The last countdown redraw and leaderboard refresh; empty: never.
    std::optional<core::DateTime> timerStamp;
    std::optional<core::DateTime> topStamp;
};

}  // namespace tournaments
