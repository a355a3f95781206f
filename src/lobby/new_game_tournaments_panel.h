#pragma once
// NewGameTournamentsPanel: the phone lobby's tournaments, one of its sub-panels, living as long
// as the lobby. A list of the four tournaments (short and daily classic, short and daily chips),
// each item with its title and countdown, and beside it, one screen width to the right, a full
// tournament panel for each, made from `tournamentTemplate`. Tapping an item slides the whole
// panel left until that tournament fills the screen; its back button or the back key slides it
// back. The panel loads the four tournaments one after the other behind a spinner, rewrites the
// countdowns once a second, asks again for a tournament whose end has passed (at most every
// 5 s), keeps the counters in the top menu and enters a tournament through the shared entry flow
// (tournaments::TournamentEntry), handing the game to the lobby's load-game action.
//
// The lobby calls HideTournamentPanels and then LoadTournaments each time it shows the panel,
// and reads activeTournamentInfo to leave the back key to the panel while a tournament fills the
// screen. Main thread only.

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/tween_handle.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
}  // namespace engine

namespace tournaments {
class TournamentPanelScript;
}

namespace lobby {

class NewGameTournamentsPanel : public engine::Component {
public:
    static constexpr float _transitionTime = 0.5f;
    // An expired tournament is asked for again no sooner than this after the last time.
    static constexpr double kExpiredRetrySecs = 5;

    // One row of the list: the panel object's name (also the list item's below "Items"), and
    // the configuration key of its tournament id below "tournaments" / "ids".
    struct Row {
        const char* name;
        const char* idKey;
    };
    static constexpr std::array<Row, 4> kRows{{{"Short Tournament", "br_short"},
                                               {"Daily Tournament", "br_daily"},
                                               {"Short Chips Tournament", "ch_short"},
                                               {"Daily Chips Tournament", "ch_daily"}}};

    // One tournament panel (set by the template).
    engine::Template tournamentTemplate;
    // The lobby that owns the panel; set by the lobby at its initialisation.
    engine::Handle<NewGamePopupScript> popup;

    // Makes all four tournament panels invisible.
    void HideTournamentPanels();
    // Loads the four tournaments one after the other, behind the spinner.
    void LoadTournaments();
    // Slides to the panel of tournament `id` (an unknown id: the short classic one).
    void OnTournamentClick(const std::string& id);
    // Slides back to the list.
    void OnTournamentInfoBack();
    // The entry flow for the try `panel` offers.
    void EnterTournament(tournaments::TournamentPanelScript& panel);
    // The tournament panel that fills the screen, or nullptr while the list shows.
    engine::Node* activeTournamentInfo() const { return _activeTournamentInfo.get(); }

    void UpdateTopCounters();
    void AlignTopCounters();
    void UpdateItems();

    bool loadingTournaments() const { return _loadingTournaments; }
    // The panels in the order of kRows.
    tournaments::TournamentPanelScript* panel(std::size_t row) const;

    // <NewGameTournamentsPanel tournamentTemplate="templates/tournaments/tournament_panel.xml"/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    // The component and "TournamentsPanel.OnTournamentClick(KEY)" (KEY one of kRows' idKey).
    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void update(float dt) override;
    const char* typeName() const override { return "NewGameTournamentsPanel"; }

private:
    engine::Node* find(const std::string& path) const;
    double now() const;
    float screenWidth() const;
    void Reskin();
    void updateTimers();
    void refreshExpired();
    void loadFrom(std::size_t row);
    void slideTo(float x, engine::Node* active);

    // The four in the order of kRows.
    std::array<engine::Handle<tournaments::TournamentPanelScript>*, kRows.size()> panels();

    engine::Handle<tournaments::TournamentPanelScript> _shortTournament;
    engine::Handle<tournaments::TournamentPanelScript> _dailyTournament;
    engine::Handle<tournaments::TournamentPanelScript> _chipsShortTournament;
    engine::Handle<tournaments::TournamentPanelScript> _chipsDailyTournament;
    std::array<double, kRows.size()> _lastExpiredAsk{-1e9, -1e9, -1e9, -1e9};
    engine::Handle<engine::Node> _loadingPanel;
    engine::Handle<engine::Node> _tournamentsList;
    engine::Handle<engine::Node> _activeTournamentInfo;
    engine::Sequence _slide;
    double _timerStart = -1;  // the stopwatch: engine time it counts from; below 0 not started
    double lastClickTime = -1000;
    bool _loadingTournaments = false;
};

}  // namespace lobby
