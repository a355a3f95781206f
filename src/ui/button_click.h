#pragma once
// Makes a button click audibly. On its first frame it hooks the click sound onto its object: onto
// the object's event trigger when it has one (on pointer down while useDown is set, so the sound
// comes before the click completes; on the completed click otherwise), else onto the button's
// click (useDown plays no part then). An object with neither stays silent. The hook belongs to
// this component and ends with it; the sound obeys the player's sound switch.

#include "engine/component.h"

namespace engine {
class Attributes;
class Node;
}  // namespace engine

namespace ui {

class ButtonClick : public engine::Component {
public:
    explicit ButtonClick(bool useDown = true) : useDown(useDown) {}
    // <ButtonClick useDown="false"/>; useDown is true where the template does not say.
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void start() override;
    const char* typeName() const override { return "ButtonClick"; }

    bool useDown;
};

}  // namespace ui
