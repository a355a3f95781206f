/*
 * Sends the typed text as one request and logs the reply. Awake keeps a handle to the field, and
 * the send works from that handle, so it does nothing when the field was not found.
 */
#include "devscenes/input_test.h"

#include "core/server_messenger.h"
#include "core/server_request.h"
#include "core/server_response.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text_input.h"

namespace devscenes {

const std::string& chatTestUserId() {
    // A function-local static is built once, at the first call, so the returned reference stays
    // valid for later callers.
    static const std::string id = VANTOR_CHAT_TEST_USER_ID;
    return id;
}

void InputTest::awake() {
    engine::Node* field = node().find("InputField");
    _input = field == nullptr ? nullptr : field->get<engine::TextInput>();
    if (!_input) engine::logError("InputTest: NOT FOUND: {}/InputField", node().name());
}

void InputTest::SendMessageToServer() {
    engine::TextInput* input = _input.get();
    if (input == nullptr || input->text().empty()) return;
    core::net::ServerMessenger* messenger = core::net::ServerMessenger::Instance();
    if (messenger == nullptr) return;
    auto rq = core::net::ServerRequest::make(
        kCommand, {{"userIdTo", chatTestUserId()}},
        core::net::Parameters{{"message", input->text()}, {"smiles", ""}});
    rq->setCallback(*this, [](const core::net::ServerRequestPtr& done) {
        // The callback can come without a response; an empty text is logged then.
        engine::logInfo("MESSAGE SENT: {}", done->response ? done->response->responseStr : "");
    });
    messenger->addRequest(rq);
}

}  // namespace devscenes
