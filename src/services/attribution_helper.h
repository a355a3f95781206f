#pragma once
// Install attribution: the attribution service is started at launch with the edition's developer
// key and store id (build settings); it reports how the app was installed to a receiver on a
// scene object kept for the whole run, which forwards the data unchanged to the game server
// ("trackConversionData"). The game server's user id reaches the service from the session layer.
// Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace services {

class AttributionHelper {
public:
    // The name of the scene object that receives the service's callbacks.
    static constexpr const char* kReceiverName = "Attribution Receiver";

    // Starts the service when the edition has a developer key (the default edition only on
    // Android), and registers the receiver. Once per run.
    static void Init();
    // Whether the service was given a developer key.
    static bool IsSetup();
};

class AttributionReceiver : public engine::Component {
public:
    static constexpr const char* kTypeName = "AttributionReceiver";

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    // Logs the data and sends "trackConversionData": "type" in the query, the Base64 of the
    // data's UTF-8 bytes as the form field "dataBase64". Data that comes before the game server's
    // session is sent once there is one, so that it does not hold up the sign-in.
    void TrackData(const std::string& type, const std::string& data);

    void update(float dt) override;
    const char* typeName() const override { return kTypeName; }

private:
    void send(const std::string& type, const std::string& data);

    std::vector<std::pair<std::string, std::string>> _waiting;  // type, data
};

// Standard Base64 with padding.
std::string Base64(std::string_view bytes);

}  // namespace services
