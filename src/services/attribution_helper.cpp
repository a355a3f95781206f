/*
 * Starts the attribution service with the edition's key and passes what it reports on to the game
 * server. Init() chooses the key, starts the service and subscribes a receiver that sits on a
 * persistent node. The receiver sends each report as Base64 text once the server session has a
 * token; until then reports wait in a list that update() empties.
 */
#include "services/attribution_helper.h"

#include <memory>

#include "core/config.h"
#include "core/server_messenger.h"
#include "core/server_request.h"
#include "engine/app.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "sdk/attribution.h"
#include "sdk/device.h"
#include "sdk/services.h"

// The editions' developer keys and store ids are settings of the build.
#ifndef VANTOR_ATTRIBUTION_KEY_BLUE
#define VANTOR_ATTRIBUTION_KEY_BLUE ""
#endif
#ifndef VANTOR_ATTRIBUTION_KEY_GREEN
#define VANTOR_ATTRIBUTION_KEY_GREEN ""
#endif
#ifndef VANTOR_ATTRIBUTION_KEY_QUILLMOOR
#define VANTOR_ATTRIBUTION_KEY_QUILLMOOR ""
#endif
#ifndef VANTOR_STORE_ID_GREEN
#define VANTOR_STORE_ID_GREEN ""
#endif
#ifndef VANTOR_STORE_ID_QUILLMOOR
#define VANTOR_STORE_ID_QUILLMOOR ""
#endif

namespace services {

namespace {

// Kept per App, so the setup mark lasts beyond a single Init() call and a new App begins without
// it.
struct AttributionState {
    bool isSetup = false;
};

AttributionState& state() {
    return engine::App::current()->classState<AttributionState>();
}

// The service's delivery in the text form it reports: a JSON object of its fields.
std::string conversionText(const sdk::Attribution::ConversionData& data) {
    auto object = engine::Json::object();
    for (const auto& [key, value] : data) object.set(key, value);
    return object.dump();
}

}  // namespace

// Every three bytes become four characters of six bits each, and a shorter tail is padded with
// '='. The size reserved follows from this: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts keep bytes from 0x80 up positive; as signed chars they would spread set bits
        // over the rest of v.
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                     static_cast<unsigned char>(bytes[i + 1]) << 8 |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes are left. "M" (77) gives the indexes 19 and 16, so "TQ=="; "Ma" gives 19,
    // 22 and 4, so "TWE=".
    if (std::size_t rest = bytes.size() - i; rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

void AttributionHelper::Init() {
    std::string key, storeId;
    switch (core::Config::ReskinVersion()) {
        case core::ReskinVersion::Quillmoor:
            key = VANTOR_ATTRIBUTION_KEY_QUILLMOOR;
            storeId = VANTOR_STORE_ID_QUILLMOOR;
            break;
        case core::ReskinVersion::Green:
            key = VANTOR_ATTRIBUTION_KEY_GREEN;
            storeId = VANTOR_STORE_ID_GREEN;
            break;
        default:
            // Blue gets a key on Android alone; elsewhere the key stays empty and the service is
            // not started by this call.
            if (sdk::services().device().isAndroid()) key = VANTOR_ATTRIBUTION_KEY_BLUE;
            break;
    }
    sdk::Attribution& service = sdk::services().attribution();
    if (!key.empty()) {
        service.start(key, storeId);
        state().isSetup = true;
    }
    if (!state().isSetup) return;
    service.setDebug(false);

    engine::World& world = engine::App::current()->world();
    // Looked up by name first, so a repeated Init() reuses the receiver, along with any reports it
    // still holds.
    engine::Node* holder = world.find(kReceiverName);
    if (holder == nullptr) {
        auto node = std::make_unique<engine::Node>(kReceiverName);
        node->setPersistent(true);
        node->add<AttributionReceiver>();
        holder = world.addRoot(std::move(node));
    }
    auto* receiver = holder->get<AttributionReceiver>();
    if (receiver == nullptr) return;
    // The callback holds a handle, not a pointer, and does nothing once the receiver is gone.
    engine::Handle<AttributionReceiver> weak(receiver);
    service.onConversionData(*receiver, [weak](const sdk::Attribution::ConversionData& data) {
        if (AttributionReceiver* r = weak.get()) r->onConversionDataSuccess(conversionText(data));
    });
}

bool AttributionHelper::IsSetup() {
    return state().isSetup;
}

void AttributionReceiver::onConversionDataSuccess(const std::string& conversionData) {
    TrackData("af_conversion", conversionData);
}

void AttributionReceiver::onConversionDataFail(const std::string& error) {
    engine::logInfo("Attribution: onConversionDataFail {}", error);
}

void AttributionReceiver::onAppOpenAttribution(const std::string& attributionData) {
    TrackData("af_attribution", attributionData);
}

void AttributionReceiver::onAppOpenAttributionFailure(const std::string& error) {
    engine::logInfo("Attribution: onAppOpenAttributionFailure {}", error);
}

// Reports can come before the player has a session, so without a messenger or a token they are
// kept in arrival order.
void AttributionReceiver::TrackData(const std::string& type, const std::string& data) {
    engine::logInfo("Attribution: {} {}", type, data);
    auto* messenger = core::net::ServerMessenger::Instance();
    if (messenger != nullptr && messenger->sessionToken())
        send(type, data);
    else
        _waiting.emplace_back(type, data);
}

void AttributionReceiver::update(float) {
    if (_waiting.empty()) return;
    auto* messenger = core::net::ServerMessenger::Instance();
    if (messenger == nullptr || !messenger->sessionToken()) return;
    // The list is swapped for an empty one before sending, so each waiting report goes out in one
    // pass and is not sent again on the next update.
    for (const auto& [type, data] : std::exchange(_waiting, {})) send(type, data);
}

// The report is JSON text; Base64 keeps its quotes and braces out of the request parameter.
void AttributionReceiver::send(const std::string& type, const std::string& data) {
    if (auto* messenger = core::net::ServerMessenger::Instance())
        messenger->addRequest(
            core::net::ServerRequest::make("trackConversionData", {{"type", type}},
                                           core::net::Parameters{{"dataBase64", Base64(data)}}));
}

}  // namespace services
