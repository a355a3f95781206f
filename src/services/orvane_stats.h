#pragma once
// The publisher's statistics client of the Quillmoor edition. `OrvaneStats` is a component kept
// on one object for the whole run: it learns the service's clock once at start, keeps up to 20
// event records in memory and uploads them every 10 s as a signed form POST ("cmd", then
// "events" for an upload, then "sig"). An upload removes only the records it carried, and only
// when the service accepted them; one upload runs at a time. `OrVaneHelper::trackAppStart` is the
// only producer of events in the game. The endpoint and the signing secret are build settings.
// Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/json.h"

namespace services::NV {

// MD5 of the bytes, as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

struct OrvaneEventNames {
    static constexpr const char* kAppStartEventName = "AppStart";
};

struct OrvanePostParameter {
    std::string key;
    std::string value;
    std::string text() const { return key + "=" + value; }
};

// The signature of a request: the values of the fields whose keys do not begin with "sig",
// ordered by their text form, then the secret, through MD5.
std::string Signature(const std::vector<OrvanePostParameter>& fields, std::string_view secret);

struct OrvaneResponse {
    bool isError = false;
    std::string error;
    std::optional<std::int64_t> response;  // the service's time
    bool isSuccess() const { return !isError; }
    std::string text() const;

    // Reads an answer body: a JSON object with "success", "error" and "response".
    static OrvaneResponse fromBody(std::string_view body);
};

// The records waiting for upload, oldest first.
class OrvaneEventCache {
public:
    explicit OrvaneEventCache(int maxSize) : maxSize(maxSize) {}

    const int maxSize;
    int length() const { return static_cast<int>(m_Events.size()); }
    bool isFull() const { return length() >= maxSize; }

    // Appends when not full; false when full.
    bool AddEvent(engine::Json record);
    void Clear() { m_Events.clear(); }
    // Removes the oldest `count` records (those an upload carried).
    void RemoveFirst(int count);
    // The JSON array of the records.
    std::string eventJsonText() const;
    const std::vector<engine::Json>& GetArrayList() const { return m_Events; }

    std::string GetSave() const { return eventJsonText(); }
    // Empties the cache, then appends every element of a JSON array that is not null, as room
    // allows.
    void Load(std::string_view text);

private:
    std::vector<engine::Json> m_Events;
};

class OrvaneStats : public engine::Component {
public:
    static constexpr const char* kTypeName = "OrvaneStats";
    static constexpr int kEventCacheSize = 20;
    static constexpr int kSendEventsToServerInterval = 10;  // seconds

    // The endpoint: the build's address, or the game server's address followed by the build's
    // path when the setting is a path.
    static std::string kServerUrl();
    // The build's signing secret; never sent, only mixed into the signature.
    static std::string kSecretKey();
    // Country code by system language (an English language name or a locale such as "de_DE").
    static std::string CountryCode(std::string_view systemLanguage);

    // The run's statistics object, made once and kept across scenes.
    static OrvaneStats& Ensure();

    // Caches a visits record for "AppStart"; other names produce nothing.
    void SendEvent(const std::string& eventName);
    // Asks the service for its time; either callback may be empty.
    void GetTime(std::function<void(std::int64_t)> onSuccess,
                 std::function<void(const std::string&)> onError);

    OrvaneEventCache& eventCache() { return m_EventCache; }
    bool uploading() const { return m_Uploading; }
    std::int64_t serverTime() const { return m_ServerTime; }

    // The local Unix second, and that second corrected by the service's clock once known.
    std::int64_t LocalNow() const;
    std::int64_t CorrectedNow() const;
    // The stored install time; the corrected now, stored, on the first call.
    std::int64_t InstallTime() const;
    // Whole days begun since the first call (1 on the first call itself).
    int PlayingDay() const;

    std::string GetSave() const { return m_EventCache.GetSave(); }
    void Load(std::string_view text) { m_EventCache.Load(text); }

    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return kTypeName; }

private:
    engine::Json visitsRecord(const std::string& eventName) const;
    void SendEventProc(engine::Json record);
    // Uploads the cache unless an upload runs; `answered` runs once it is over.
    void InnerSendEventCache(std::function<void()> answered);
    void exchange(std::vector<OrvanePostParameter> fields, std::string logText,
                  std::function<void(const OrvaneResponse&)> handler);

    OrvaneEventCache m_EventCache{kEventCacheSize};
    float m_SendEventsTimer = kSendEventsToServerInterval;
    std::int64_t m_ServerTime = -1;
    std::int64_t m_ReceiveTime = 0;
    bool m_Uploading = false;
    // What waits for the running upload's answer: records that came while the cache was full.
    std::vector<std::function<void()>> m_AfterUpload;
};

}  // namespace services::NV

namespace services {

struct OrVaneHelper {
    // In the Quillmoor edition, caches "AppStart" on the statistics object of the scene, when
    // there is one; elsewhere nothing.
    static void trackAppStart();
};

}  // namespace services
