#pragma once
// The yes/no dialog. Its answer buttons raise OnClose first and then run the answer's action, so
// the dialog is gone when the action runs. Opened through Popups::Add, Init reads "text",
// "NoCallback" and "YesCallback" (SimpleCallback values; a none value clears the action);
// Popups::ShowConfirmPopup sets the message and actions directly.

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Text;
}

namespace ui {

class ConfirmPopup : public engine::Component, public IPopup, public IPopupInit {
public:
    SimpleCallback NoCallback;
    SimpleCallback YesCallback;

    const std::string& Message() const { return _message; }
    void Message(std::string message);

    void awake() override;
    void Init(PopupParams& parameters) override;
    void OnNoClick();
    void OnYesClick();
    const char* typeName() const override { return "ConfirmPopup"; }

private:
    void answer(const SimpleCallback& action);
    void restyle();

    engine::Handle<engine::Text> _text;
    std::string _message;
};

}  // namespace ui
