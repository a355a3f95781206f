#pragma once
// RollButton: the roll button of the dice section. It shows what the next roll costs: the free
// rolls left in the turn, or, for the fourth roll, the player's bonus rolls with the bonus look
// (its caption and highlight); while a roll is in flight a spinner takes the counter's place.
//
// It lives on the button's object and finds its parts below it: "Count" (the counter's object
// and its text), "Roll Title", "Bonus Title", "Roll Progress Indicator" (the spinner) and
// "Bonus Highlight" (an image). GameField::UpdateRollButton decides what it shows. The spinner's
// endless turn is a tween of the spinner, paused while no roll is in flight. Main thread only.

#include "engine/component.h"
#include "engine/tween_handle.h"

namespace engine {
class Attributes;
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace match {

class RollButton : public engine::Component {
public:
    bool interactable() const;
    void setInteractable(bool on);
    bool bonusRoll() const { return _bonusRoll; }
    // The bonus look: the highlight and the bonus caption, or the plain caption.
    void setBonusRoll(bool on);
    // Writes the counter ("999+" from 1000 on) in a size that fits it.
    void setCount(int value);
    // The spinner in place of the counter, turning; or the counter back and the spinner still.
    void UpdateProgressIndicator(bool showProgress);
    // The edition's look of the button's own texts (nothing in the Blue edition).
    void Reskin();

    // <RollButton/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    const char* typeName() const override { return "RollButton"; }

private:
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Text> _count;
    engine::Handle<engine::Node> _rollTitle, _bonusTitle, _rollProgressIndicator, _countText;
    engine::Handle<engine::Image> _bonusRollHighlight;
    engine::Tween _spin;
    bool _bonusRoll = false;
};

}  // namespace match
