#pragma once
// The debug console: a popup with a scrolling text at "ScrollView/Log" below its root. Nothing
// writes into the log text, so the console shows what its template holds. The settings popup
// opens it (Popups::ShowDebugConsole, at once over everything) on the third tap of its debug
// button; it closes through its "Close Button" in the popup manager, never by OnClose.

#include "engine/component.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Text;
}

namespace devscenes {

class DebugConsole : public engine::Component, public ui::IPopup, public ui::IPopupInit {
public:
    void awake() override;
    // The console takes no parameters.
    void Init(ui::PopupParams&) override {}
    const char* typeName() const override { return "DebugConsole"; }

    engine::Text* log() const { return _log.get(); }

private:
    engine::Handle<engine::Text> _log;
};

}  // namespace devscenes
