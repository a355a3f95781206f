#pragma once
// The tournaments of one kind (classic or chips) in a popup: the short and the daily tournament
// panel side by side, entered through the shared entry flow. Nothing in the client opens it yet;
// an opener gives it, through the popup manager, "type" ("br" or "ch") and "OnAction"
// (a TournamentsPopupScript::OnActionDelegate), which is called with "open_shop" when the
// balance is too low for a paid try, or with the joined game's id as text. The popup closes
// itself after either, and on its close button or a panel's back button. A panel whose
// tournament has ended is asked for again, at most every five seconds. Main thread only.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class ContentRegistry;
class Node;
}  // namespace engine

namespace tournaments {

class TournamentPanelScript;

class TournamentsPopupScript : public engine::Component, public ui::IPopup, public ui::IPopupInit {
public:
    using OnActionDelegate = std::function<void(const std::string&)>;

    void awake() override;
    void update(float dt) override;
    void Init(ui::PopupParams& parameters) override;
    const char* typeName() const override { return "TournamentsPopupScript"; }

    // The enter flow for the try that `panel` offers.
    void EnterTournament(TournamentPanelScript& panel);

    OnActionDelegate OnAction;

private:
    // Seconds between two requests for a tournament that has ended.
    static constexpr float kExpiredRetrySeconds = 5;

    void HideLoading();
    void close();

    engine::Handle<TournamentPanelScript> _shortTournament, _dailyTournament;
    engine::Handle<engine::Node> _loadingPanel;
    // Seconds since each panel was last asked for again after its tournament ended.
    float _shortExpiredFor = kExpiredRetrySeconds, _dailyExpiredFor = kExpiredRetrySeconds;
};

// Registers TournamentsPopupScript for the templates.
void registerTournamentsPopupContent(engine::ContentRegistry& registry);

}  // namespace tournaments
