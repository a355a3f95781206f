/*
 * Collects app-start records and uploads them in batches to a statistics server, signed with an
 * MD5 over the form fields. trackAppStart leads through SendEvent and visitsRecord to the event
 * cache; update uploads the cache on a timer, and SendEventProc does so early when it is full.
 * exchange signs and posts a request and turns the answer into an OrvaneResponse, which decides
 * whether uploaded records are removed or kept. m_Uploading allows one upload at a time, and work
 * that must wait queues in m_AfterUpload. start asks for the server's time, which then corrects
 * the record times.
 */
#include "services/orvane_stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "engine/app.h"
#include "engine/downloads.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/world.h"
#include "sdk/device.h"
#include "sdk/services.h"
#include "services/attribution_helper.h"

// The statistics endpoint and its signing secret are settings of the build.
#ifndef VANTOR_STATS_ENDPOINT
#define VANTOR_STATS_ENDPOINT "/stats"
#endif
#ifndef VANTOR_STATS_SECRET
#define VANTOR_STATS_SECRET ""
#endif

namespace services::NV {

namespace {

// The two keys hold install times from different clocks: this one from CorrectedNow(), the next
// from LocalNow(). Changing either text makes installed devices look newly installed.
constexpr const char* kInstallTimeKey = "install_time2";
constexpr const char* kInstallUnixTimeKey = "install_unix_time";
constexpr std::size_t kDeviceTypeChars = 20;

// --- MD5 (RFC 1321).

class Md5 {
public:
    // Input may come in pieces of any size: bytes gather in block_, and a full 64-byte block is
    // transformed at once, so used_ stays below 64 between calls.
    void add(std::string_view bytes) {
        for (char c : bytes) {
            block_[used_++] = static_cast<std::uint8_t>(c);
            if (used_ == 64) {
                transform();
                used_ = 0;
            }
        }
        length_ += bytes.size();
    }

    // Ends the digest: a 0x80 byte, zeros up to byte 56, then the message length in bits. With 60
    // bytes pending there is no room left for the length, so the padding runs through the end of
    // that block and fills 56 bytes of another. The object can't take more input afterwards.
    std::array<std::uint8_t, 16> finish() {
        // Taken before the padding, because add() counts the padding bytes in length_ too.
        std::uint64_t bits = length_ * 8;
        static const char kPad = static_cast<char>(0x80);
        add(std::string_view(&kPad, 1));
        static const char kZero = 0;
        while (used_ != 56) add(std::string_view(&kZero, 1));
        for (int i = 0; i < 8; ++i) block_[56 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        transform();
        std::array<std::uint8_t, 16> out{};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                out[i * 4 + j] = static_cast<std::uint8_t>(h_[i] >> (8 * j));
        return out;
    }

private:
    static std::uint32_t rotl(std::uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

    void transform() {
        static constexpr std::uint32_t K[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
            0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
            0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
            0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
            0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
            0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
            0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
            0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
            0xeb86d391};
        static constexpr int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                      5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                      4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                      6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        std::uint32_t m[16];
        // Words are read low byte first whatever the machine's byte order; widening each byte
        // before its shift keeps the top byte out of a signed int.
        for (int i = 0; i < 16; ++i)
            m[i] = std::uint32_t(block_[i * 4]) | std::uint32_t(block_[i * 4 + 1]) << 8 |
                   std::uint32_t(block_[i * 4 + 2]) << 16 | std::uint32_t(block_[i * 4 + 3]) << 24;
        std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3];
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                // Steps 16, 17 and 18 read words 1, 6 and 11; each round visits the 16 words once,
                // in its own order.
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // The four words rotate one place, and the new b is computed from the old a and b, so
            // a may be overwritten only after that line.
            std::uint32_t next = d;
            d = c;
            c = b;
            b = b + rotl(a + f + K[i] + m[g], S[i]);
            a = next;
        }
        h_[0] += a;
        h_[1] += b;
        h_[2] += c;
        h_[3] += d;
    }

    std::uint32_t h_[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint8_t block_[64] = {};
    std::size_t used_ = 0;
    std::uint64_t length_ = 0;
};

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The first `count` code points of UTF-8 text.
std::string firstChars(const std::string& text, std::size_t count) {
    // Each pass takes one lead byte and the continuation bytes (10xxxxxx) after it, so a cut in
    // valid text never splits a code point: 20 code points of two bytes give 40 bytes.
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < count; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

// A boolean as the service writes it: a JSON boolean or its text in any case.
std::optional<bool> readBool(const engine::Json& value) {
    if (value.isBool()) return value.asBool();
    if (value.isString()) {
        std::string t = lowerAscii(value.asText());
        if (t == "true") return true;
        if (t == "false") return false;
    }
    // Numbers and other texts give no value, so the caller leaves its flag as it was.
    return std::nullopt;
}

std::string platformName() {
    sdk::Device& device = sdk::services().device();
    if (device.isAndroid()) return "android";
    std::string os = lowerAscii(device.operatingSystem());
    if (os.rfind("ios", 0) == 0 || os.rfind("iphone", 0) == 0) return "ios";
    return "unknown";
}

engine::Preferences& preferences() {
    return engine::App::current()->preferences();
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Md5 md5;
    md5.add(bytes);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : md5.finish()) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

// Keys that begin with "sig" stay out. The values are joined with no separator in the order of the
// fields' text(), followed by the secret, so the result does not depend on the order in which the
// caller lists fields with different texts.
std::string Signature(const std::vector<OrvanePostParameter>& fields, std::string_view secret) {
    std::vector<const OrvanePostParameter*> signed_;
    for (const OrvanePostParameter& f : fields)
        if (f.key.rfind("sig", 0) != 0) signed_.push_back(&f);
    std::stable_sort(signed_.begin(), signed_.end(),
                     [](auto* a, auto* b) { return a->text() < b->text(); });
    std::string text;
    for (const OrvanePostParameter* f : signed_) text += f->value;
    text += secret;
    return Md5Hex(text);
}

// --- The answer.

std::string OrvaneResponse::text() const {
    std::string out;
    if (isError && !error.empty()) out += "Error: " + error + "\n";
    if (response) out += "Response: " + std::to_string(*response) + "\n";
    return out;
}

OrvaneResponse OrvaneResponse::fromBody(std::string_view body) {
    OrvaneResponse r;
    std::string why;
    std::optional<engine::Json> json = engine::Json::parse(body, &why);
    if (!json || !json->isObject()) {
        r.isError = true;
        r.error = "Decoded json is not Hashtable";
        return r;
    }
    if (auto success = readBool(json->get("success"))) r.isError = !*success;
    // Read after "success", so a readable error flag wins: success true with error true ends as an
    // error.
    if (auto error = readBool(json->get("error"))) r.isError = *error;
    engine::Json response = json->get("response");
    if (response.isObject()) {
        engine::Json message = response.get("message");
        if (message.isString()) r.error = message.asText();
        if (auto time = response.get("time").toInt64()) r.response = *time;
    }
    return r;
}

// --- The cache.

bool OrvaneEventCache::AddEvent(engine::Json record) {
    if (isFull()) return false;
    m_Events.push_back(std::move(record));
    return true;
}

void OrvaneEventCache::RemoveFirst(int count) {
    count = std::clamp(count, 0, length());
    m_Events.erase(m_Events.begin(), m_Events.begin() + count);
}

std::string OrvaneEventCache::eventJsonText() const {
    engine::Json array = engine::Json::array();
    for (const engine::Json& e : m_Events) array.push(e.clone());
    return array.dump();
}

// Replaces the content, so text that can't be parsed leaves the cache empty. Null entries are
// skipped, and entries beyond the cache's limit are dropped because AddEvent refuses them.
void OrvaneEventCache::Load(std::string_view text) {
    Clear();
    if (text.empty()) return;
    std::string why;
    std::optional<engine::Json> json = engine::Json::parse(text, &why);
    if (!json) {
        engine::logError("load OrvaneEvents error: {}", why);
        return;
    }
    if (!json->isArray()) return;
    for (const engine::Json& e : json->items())
        if (!e.isNull()) AddEvent(e.clone());
}

// --- The client.

std::string OrvaneStats::kServerUrl() {
    std::string endpoint = VANTOR_STATS_ENDPOINT;
    // An endpoint that starts with a slash is relative to the game server; the base's trailing
    // slashes are cut so that the join does not double them. Another endpoint is taken as a
    // complete address.
    if (!endpoint.empty() && endpoint.front() == '/') {
        std::string base = core::Config::serverBaseUrl();
        while (!base.empty() && base.back() == '/') base.pop_back();
        return base + endpoint;
    }
    return endpoint;
}

std::string OrvaneStats::kSecretKey() {
    return VANTOR_STATS_SECRET;
}

// Accepts a language name or a locale code in any case. "pt_BR" matches no name, is cut to "pt"
// and gives PT: the country comes from the language, and the region in the code is ignored. Names
// are tried first, and a language in neither column gives US.
std::string OrvaneStats::CountryCode(std::string_view systemLanguage) {
    struct Row {
        const char* name;
        const char* codes;  // the language's locale codes, space separated
        const char* country;
    };
    static const Row kRows[] = {
        {"afrikaans", "af", "ZA"},
        {"arabic", "ar", "SA"},
        {"basque", "eu", "US"},
        {"belarusian", "be", "BY"},
        {"bulgarian", "bg", "BJ"},
        {"catalan", "ca", "ES"},
        {"chinese", "zh", "CN"},
        {"czech", "cs", "HK"},
        {"danish", "da", "DK"},
        {"dutch", "nl", "BE"},
        {"english", "en", "US"},
        {"estonian", "et", "EE"},
        {"faroese", "fo", "FU"},
        {"finnish", "fi", "FI"},
        {"french", "fr", "FR"},
        {"german", "de", "DE"},
        {"greek", "el", "JR"},
        {"hebrew", "he iw", "IL"},
        {"hungarian", "hu", "HU"},
        {"icelandic", "is", "IS"},
        {"indonesian", "id in", "ID"},
        {"italian", "it", "IT"},
        {"japanese", "ja", "JP"},
        {"korean", "ko", "KR"},
        {"latvian", "lv", "LV"},
        {"lithuanian", "lt", "LT"},
        {"norwegian", "no nb nn", "NO"},
        {"polish", "pl", "PL"},
        {"portuguese", "pt", "PT"},
        {"romanian", "ro", "RO"},
        {"russian", "ru", "RU"},
        {"serbocroatian", "sh sr hr bs", "SP"},
        {"slovak", "sk", "SK"},
        {"slovenian", "sl", "SI"},
        {"spanish", "es", "ES"},
        {"swedish", "sv", "SE"},
        {"thai", "th", "TH"},
        {"turkish", "tr", "TR"},
        {"ukrainian", "uk", "UA"},
        {"vietnamese", "vi", "VN"},
        {"chinesesimplified", "", "CN"},
        {"chinesetraditional", "", "CN"},
        {"unknown", "", "US"},
    };
    std::string lang = lowerAscii(systemLanguage);
    for (const Row& row : kRows)
        if (lang == row.name) return row.country;
    std::string code = lang.substr(0, lang.find_first_of("_-.@"));
    if (!code.empty())
        for (const Row& row : kRows) {
            std::string_view codes = row.codes;
            // Walks the space-separated list: for "he iw" the first step removes three characters,
            // and min() keeps the last step from removing more than is left.
            while (!codes.empty()) {
                std::string_view one = codes.substr(0, codes.find(' '));
                if (one == code) return row.country;
                codes.remove_prefix(std::min(codes.size(), one.size() + 1));
            }
        }
    return "US";  // Unknown
}

OrvaneStats& OrvaneStats::Ensure() {
    engine::World& world = engine::App::current()->world();
    if (OrvaneStats* live = world.findFirst<OrvaneStats>()) return *live;
    auto node = std::make_unique<engine::Node>("Orvane Stats");
    node->setPersistent(true);
    node->add<OrvaneStats>();
    return *world.addRoot(std::move(node))->get<OrvaneStats>();
}

std::int64_t OrvaneStats::LocalNow() const {
    return engine::App::current()->clock().wallSeconds();
}

// Adds the offset between the server's clock and the local one. With a server time of 1000
// received at local 940, local 950 gives 1010. Until GetTime has succeeded this is the local
// clock.
std::int64_t OrvaneStats::CorrectedNow() const {
    std::int64_t now = LocalNow();
    return m_ServerTime > 0 ? now + (m_ServerTime - m_ReceiveTime) : now;
}

// The first call fixes the value for good, so a call made before the server's time arrives stores
// the uncorrected local time.
std::int64_t OrvaneStats::InstallTime() const {
    engine::Preferences& prefs = preferences();
    if (prefs.has(kInstallTimeKey)) return prefs.getInt64(kInstallTimeKey);
    std::int64_t now = CorrectedNow();
    prefs.setInt64(kInstallTimeKey, now);
    prefs.save();
    return now;
}

// Counts started days since the first call, on the local clock alone. The first call stores its
// time and returns 1; 3,600 s later the result is still 1, and after 90,000 s, 1.04 days, it is 2.
int OrvaneStats::PlayingDay() const {
    engine::Preferences& prefs = preferences();
    std::int64_t now = LocalNow();
    if (!prefs.has(kInstallUnixTimeKey)) {
        prefs.setInt64(kInstallUnixTimeKey, now);
        prefs.save();
        return 1;
    }
    float days = static_cast<float>(now - prefs.getInt64(kInstallUnixTimeKey)) / 86400.0f;
    return static_cast<int>(std::ceil(days));
}

// Building a record has a side effect although the method is const: the first InstallTime() and
// PlayingDay() calls write the stored install times.
engine::Json OrvaneStats::visitsRecord(const std::string& eventName) const {
    sdk::Device& device = sdk::services().device();
    engine::Json record = engine::Json::object();
    record.set("event_time", std::to_string(CorrectedNow()));
    record.set("platform", platformName());
    record.set("device_id", device.uniqueId());
    record.set("build", core::Version::current());
    // The desktop stands in for a device that is always on a network.
    record.set("offline", 0);
    record.set("event_name", eventName);
    record.set("install_time", std::to_string(InstallTime()));
    record.set("country", CountryCode(core::Localization::SystemLanguage()));
    record.set("device_type", firstChars(device.model(), kDeviceTypeChars));
    record.set("playing_day", PlayingDay());
    record.set("type", "visits");
    return record;
}

void OrvaneStats::SendEvent(const std::string& eventName) {
    if (eventName != OrvaneEventNames::kAppStartEventName) return;
    SendEventProc(visitsRecord(eventName));
}

void OrvaneStats::SendEventProc(engine::Json record) {
    if (m_EventCache.AddEvent(record)) return;
    // Full: upload now, then try again; the record is dropped when the cache is still full.
    engine::Handle<OrvaneStats> self(this);
    auto retry = [self, record] {
        OrvaneStats* stats = self.get();
        if (stats != nullptr && !stats->m_EventCache.AddEvent(record))
            engine::logInfo("OrVaneStats: the cache is full, an event is dropped");
    };
    if (m_Uploading) {
        // Waiting retries are limited to the cache's size, so a long upload can't make the queue
        // of held records grow without bound.
        if (m_AfterUpload.size() >= static_cast<std::size_t>(kEventCacheSize)) {
            engine::logInfo("OrVaneStats: the cache is full, an event is dropped");
            return;
        }
        m_AfterUpload.push_back(std::move(retry));
        return;
    }
    InnerSendEventCache(std::move(retry));
}

// Uploads a snapshot of the cache and runs answered afterwards, whether the upload succeeded or
// not; with an empty cache and no upload running it runs at once.
void OrvaneStats::InnerSendEventCache(std::function<void()> answered) {
    if (m_Uploading) {
        if (answered) m_AfterUpload.push_back(std::move(answered));
        return;
    }
    if (m_EventCache.length() == 0) {
        if (answered) answered();
        return;
    }
    std::string json = m_EventCache.eventJsonText();
    int carried = m_EventCache.length();
    m_Uploading = true;
    if (answered) m_AfterUpload.push_back(std::move(answered));
    engine::logInfo("OrVaneStats sending... {}", json);
    std::vector<OrvanePostParameter> fields = {{"cmd", "events/write"}, {"events", Base64(json)}};
    exchange(std::move(fields), json, [this, carried](const OrvaneResponse& r) {
        // Records added during the upload stand behind the carried ones: with 5 sent and 2 added
        // since, RemoveFirst(5) leaves the 2.
        if (r.isSuccess())
            m_EventCache.RemoveFirst(carried);
        else
            engine::logWarning("OrVaneStats: upload failed, the events are kept: {}", r.error);
        // The flag falls and the list is taken out before the callbacks run, because a callback
        // may start an upload or add to m_AfterUpload, which would upset a loop over the member
        // itself.
        m_Uploading = false;
        for (auto& then : std::exchange(m_AfterUpload, {})) then();
    });
}

void OrvaneStats::GetTime(std::function<void(std::int64_t)> onSuccess,
                          std::function<void(const std::string&)> onError) {
    exchange({{"cmd", "time/get"}}, {},
             [this, onSuccess = std::move(onSuccess),
              onError = std::move(onError)](const OrvaneResponse& r) {
                 if (r.isError) {
                     engine::logWarning("OrVaneStats: time query failed: {}", r.error);
                     if (onError) onError(r.error);
                     return;
                 }
                 // An answer without a time calls neither callback and keeps the former offset.
                 if (!r.response) return;
                 m_ServerTime = *r.response;
                 m_ReceiveTime = LocalNow();
                 if (onSuccess) onSuccess(*r.response);
             });
}

void OrvaneStats::exchange(std::vector<OrvanePostParameter> fields, std::string logText,
                           std::function<void(const OrvaneResponse&)> handler) {
    std::string sig = Signature(fields, kSecretKey());
    engine::HttpFields form;
    for (const OrvanePostParameter& f : fields) form.emplace_back(f.key, f.value);
    form.emplace_back("sig", sig);
    engine::App::current()->downloads().post(
        *this, kServerUrl(), form,
        [handler = std::move(handler), logText = std::move(logText)](const engine::Response& res) {
            OrvaneResponse r;
            if (!res.ok) {
                r.isError = true;
                r.error = !res.error.empty() ? res.error : "HTTP " + std::to_string(res.status);
            } else {
                if (logText.empty())
                    engine::logInfo("OrVaneStats: {}", res.body);
                else
                    engine::logInfo("{} from {}", res.body, logText);
                r = OrvaneResponse::fromBody(res.body);
            }
            handler(r);
        });
}

void OrvaneStats::start() {
    GetTime(nullptr, nullptr);
}

void OrvaneStats::update(float dt) {
    m_SendEventsTimer -= dt;
    if (m_SendEventsTimer > 0) return;
    // Adding the interval instead of assigning it keeps the overshoot, so late frames don't shift
    // the schedule. Records kept after a failed upload go out again at a later turn.
    m_SendEventsTimer += kSendEventsToServerInterval;
    if (m_EventCache.length() > 0 && !m_Uploading) InnerSendEventCache(nullptr);
}

}  // namespace services::NV

namespace services {

void OrVaneHelper::trackAppStart() {
    if (core::Config::ReskinVersion() != core::ReskinVersion::Quillmoor) return;
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    // Uses findFirst, not Ensure(), so without a component in the world nothing is created and the
    // event is skipped.
    if (NV::OrvaneStats* stats = app->world().findFirst<NV::OrvaneStats>())
        stats->SendEvent(NV::OrvaneEventNames::kAppStartEventName);
}

}  // namespace services
