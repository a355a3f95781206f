#pragma once
// TabletNewGamePopupScript: an older tablet lobby popup, kept dormant: nothing opens it (the
// tablet's lobby is TabletNewGameScreen). It would hold the classic panel ("Standard Panel") and
// the chips panel ("Chips Panel") on one popup and switch between them with the buttons under
// "Main Panel/Main Section", cross-fading the two panels and marking the chosen button. It
// starts nothing itself: the panels raise the hand-offs of NewGamePopupScript. The fades are
// tweens owned by the panels. Main thread only.

#include <string>

#include "engine/object.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
}  // namespace engine

namespace lobby {

class TabletNewGamePopupScript : public NewGamePopupScript {
public:
    static constexpr float kFadeSecs = 0.3f;

    void OnStandardClick();
    void OnChipsClick();
    // The tournaments have no place on this popup.
    void OnTournamentsClick() {}

    // <TabletNewGamePopupScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    // The component and "TabletNewGamePopup.OnStandardClick", ".OnChipsClick" and
    // ".OnTournamentsClick", run on the popup above the object that raised them.
    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    const char* typeName() const override { return "TabletNewGamePopupScript"; }

private:
    void showPanel(engine::Node* shown, engine::Node* hidden, engine::Node* selected,
                   engine::Node* other);

    engine::Handle<engine::Node> _standardPanel;
    engine::Handle<engine::Node> _chipsPanel;
    engine::Handle<engine::Node> _chipsButton;
    engine::Handle<engine::Node> _standardButton;
};

}  // namespace lobby
