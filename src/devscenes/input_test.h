#pragma once
// The chat test popup: a text field and a send button that sends what was typed as a chat
// message ("sendMessage") to one fixed account, the build's setting VANTOR_CHAT_TEST_USER_ID. An
// empty field sends nothing. The answer is not read, only logged after "MESSAGE SENT: ". The
// popup stays open after a send; it raises no close event of its own and closes only through its
// "Close Button" in the popup manager.
//
// The template holds the field at "InputField" below the popup's root and binds its send button
// to "InputTest.SendMessageToServer".

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class TextInput;
}

namespace devscenes {

// The account the chat test writes to.
const std::string& chatTestUserId();

class InputTest : public engine::Component, public ui::IPopupInit {
public:
    static constexpr const char* kCommand = "sendMessage";

    void awake() override;
    // The test needs no parameters.
    void Init(ui::PopupParams&) override {}
    void SendMessageToServer();
    const char* typeName() const override { return "InputTest"; }

    engine::TextInput* input() const { return _input.get(); }

private:
    engine::Handle<engine::TextInput> _input;
};

}  // namespace devscenes
