/*
 * Sits between the core's social interface and one Facebook adapter, which is picked at
 * construction and kept for the object's life. Calls pass straight through except where the two
 * sides differ in form: friends are turned into JSON on the way back, and empty invite strings
 * become absent values on the way in. The language is plain local state, set from a locale and
 * read back as a two-letter code without asking the adapter.
 */
#include "services/social_platform_fb.h"

#include "sdk/social.h"
#include "services/fb_sdk_adapter.h"
#include "services/social_stubs.h"

namespace services {

SocialPlatformFB::SocialPlatformFB(FbAdapterType type, std::unique_ptr<sdk::SocialSdk> sdk) {
    if (type == FbAdapterType::JS)
        _adapter = std::make_unique<FbJsAdapter>();
    else
        _adapter = std::make_unique<FbSdkAdapter>(std::move(sdk));
}

SocialPlatformFB::~SocialPlatformFB() = default;

std::string SocialPlatformFB::Language() const {
    switch (_language) {
        case SystemLanguage::English: return "en";
        case SystemLanguage::Russian: return "ru";
        case SystemLanguage::German: return "de";
        case SystemLanguage::French: return "fr";
        case SystemLanguage::Spanish: return "es";
        case SystemLanguage::Portuguese: return "pt";
        case SystemLanguage::Dutch: return "nl";
    }
    // Reached only when the value matches none of the enumerators, so the function still returns a
    // code.
    return "en";
}

void SocialPlatformFB::SetLocale(const std::string& locale) {
    static const std::pair<const char*, SystemLanguage> prefixes[] = {
        {"en", SystemLanguage::English}, {"ru", SystemLanguage::Russian},
        {"de", SystemLanguage::German},  {"fr", SystemLanguage::French},
        {"es", SystemLanguage::Spanish}, {"pt", SystemLanguage::Portuguese},
        {"nl", SystemLanguage::Dutch}};
    // The match must be at position 0 and is case-sensitive: "de_DE" selects German, while "DE"
    // changes nothing. No two prefixes can match the same locale, so the loop needs no early exit.
    for (const auto& [prefix, language] : prefixes)
        if (locale.rfind(prefix, 0) == 0) _language = language;
}

engine::Json SocialPlatformFB::toJson(const core::Friend& f) {
    engine::Json j = engine::Json::object();
    j.set("id", f.id);
    j.set("socialId", f.socialId);
    j.set("firstName", f.firstName);
    j.set("lastName", f.lastName);
    j.set("avatarUrl", f.avatarUrl);
    j.set("level", f.level);
    j.set("chips", f.chips);
    j.set("token", f.token);
    j.set("order", f.order);
    return j;
}

void SocialPlatformFB::GetFriends(OnGetFriendsDelegate callback) {
    // An empty callback is passed on as null instead of being wrapped, because the wrapper below
    // would call it and an empty std::function throws.
    if (!callback) {
        _adapter->GetFriends(nullptr);
        return;
    }
    _adapter->GetFriends([callback](const std::vector<core::Friend>& friends) {
        engine::Json list = engine::Json::array();
        for (const auto& f : friends) list.push(toJson(f));
        callback(list);
    });
}

void SocialPlatformFB::InviteFriend(const std::string& socialId, const std::string& tokenId,
                                    core::StringCallback callback) {
    auto noneIfEmpty = [](const std::string& s) {
        return s.empty() ? std::nullopt : std::optional<std::string>(s);
    };
    _adapter->InviteFriend(noneIfEmpty(socialId), noneIfEmpty(tokenId), std::move(callback));
}

}  // namespace services
