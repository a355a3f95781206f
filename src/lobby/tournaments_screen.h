#pragma once
// TournamentsScreen: the tablet's tournaments of one kind, classic (tries paid in bonus rolls)
// or chips. A full screen that slides in over the screen that opened it (the tablet lobby, the
// type chooser or the match screen) with the short and the daily tournament panel side by side,
// the bonus-roll and chips counters and a spinner until both panels have loaded, one after the
// other. A panel's enter button goes through the shared entry flow (tournaments::TournamentEntry)
// with this screen's kind as the currency, behind the loading overlay; a joined game is handed
// to the opener's load-game action, a balance too low for the try to its open-shop action.
//
// At most one host is on screen: every Show sets the process-wide OnClose to its own slide-out,
// which the close button, the back key and the match screen's actions raise; it closes once and
// does nothing once the screen is gone. Main thread only.

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class ContentRegistry;
class Node;
class Template;
}  // namespace engine

namespace tournaments {
class TournamentPanelScript;
}

namespace lobby {

class TournamentsScreen : public engine::Component {
public:
    static constexpr const char* kName = "Tournaments Screen";
    static constexpr const char* kChips = "chips";
    static constexpr const char* kClassic = "classic";
    // The loading overlay's owner while a join is under way.
    static constexpr const char* kLoadingOwner = "TournamentScreen";

    // The slide-out of the host shown last; without one it does nothing. Reads as a delegate:
    // `if (TournamentsScreen::OnClose) TournamentsScreen::OnClose();`.
    struct CloseAction {
        explicit operator bool() const;
        void operator()() const;
    };
    static constexpr CloseAction OnClose{};

    NewGameScreen::OnLoadGameDelegate OnLoadGame;
    NewGameScreen::OnOpenShopDelegate OnOpenShop;

    // Makes the host from `screenTemplate` under "Canvas/Popups Layer", stores the actions, runs
    // Init(kind) and slides it in over `toHide`. `kind` is "chips" or "classic" (anything else
    // counts as classic). Returns the screen, or nullptr (logged) when it cannot be made.
    static engine::Node* Show(const engine::Template& screenTemplate, engine::Node* toHide,
                              const std::string& kind, NewGameScreen::OnLoadGameDelegate onLoadGame,
                              NewGameScreen::OnOpenShopDelegate onOpenShop);

    // Gives the panels their tournament ids and delegates, hides them and starts loading.
    void Init(const std::string& kind);
    // Refreshes the short panel, then the daily one, then HideLoading.
    void LoadTournaments();
    // Loading panel off, both panels on.
    void HideLoading();
    // The entry flow for the try `panel` offers.
    void EnterTournament(tournaments::TournamentPanelScript& panel);
    // Writes the bonus-roll and chips counters and lays them out about the menu's middle.
    void UpdateTopCounters();

    // "chips" or "classic".
    const std::string& type() const { return _type; }
    bool loading() const { return _loading; }
    tournaments::TournamentPanelScript* shortPanel() const { return _short.get(); }
    tournaments::TournamentPanelScript* dailyPanel() const { return _daily.get(); }

    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void start() override;
    const char* typeName() const override { return "TournamentsScreen"; }

private:
    engine::Node* find(const std::string& path) const;
    void Reskin();

    std::string _type = kClassic;
    engine::Handle<tournaments::TournamentPanelScript> _short;
    engine::Handle<tournaments::TournamentPanelScript> _daily;
    engine::Handle<engine::Node> _loadingPanel;
    bool _loading = false;
};

}  // namespace lobby
