#pragma once
// PlayerPoints: the player's side of a score row, which turns a tap into the choice of that
// category. It sits on the row's "Player Points" object; its "Score" child is what the match
// screen's controller takes as the chosen cell. A release that ends a drag (the player was
// scrolling the table) chooses nothing. Hover and leave play the highlight states of the
// object's Animator when it has them. Main thread only.

#include "engine/component.h"
#include "engine/input.h"

namespace engine {
class Attributes;
class Node;
}  // namespace engine

namespace match {

class PlayerPoints : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* HIGHLIGHT_STATE = "PlayerPointsHighlight";
    static constexpr const char* NORMAL_STATE = "PlayerPointsNormal";

    void OnHover();
    void OnLeave();
    // Chooses the category: its "Score" goes to GameField::CellClick when there is a controller.
    void OnClick();

    // <PlayerPoints/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    // Does nothing: it makes the widget the receiver of the release.
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    const char* typeName() const override { return "PlayerPoints"; }

private:
    void playState(const char* state);
};

}  // namespace match
