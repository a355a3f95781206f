#pragma once
// The info popup: a titled message with up to two reward lines, chips ("Chips") and bonus rolls
// ("BR"). Init reads "title", "message", "chipsMessage" and "brMessage"; a missing key leaves its
// part as the template shows it, a none reward text hides its line. Both lines show side by side,
// one alone shows in its place (the bonus-roll line centred), or neither shows. It closes
// through its "Close Button" in the popup manager.

#include "engine/component.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace ui {

class InfoPopupScript : public engine::Component, public IPopupInit {
public:
    // Where the chips line goes beside the bonus-roll line.
    static constexpr float kChipsXPhone = -115;
    static constexpr float kChipsXTablet = -60;
    // How much larger the Quillmoor edition writes the texts.
    static constexpr float kQuillmoorLarger = 5;

    void awake() override;
    void Init(PopupParams& parameters) override;
    const char* typeName() const override { return "InfoPopupScript"; }

private:
    void restyle();

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _message;
    engine::Handle<engine::Node> _chips;
    engine::Handle<engine::Node> _br;
};

}  // namespace ui
