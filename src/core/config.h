#pragma once
// The remote configuration and the build's settings.
//
// Config is the long-lived manager (Singleton) that holds the remote configuration document the
// client downloads at start, with typed accessors and feature flags over it, the application id
// of the build, the game constants (ConfigConstants) and the palette (ConfigPalette).
//
// Build settings are the run's own (App::classState) and are set once at start by the app: the
// edition (SetReskinVersion) and the game server's base address (SetServerBaseUrl). They are
// static, so they answer without a Config object.
//
// Until a document has been parsed every accessor answers from empty collections: flags take
// their absent defaults, MaxLevel() is -1 and LevelExp() 0. Parse() replaces the document as a
// whole, or, when the document cannot be read, changes nothing. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/config_constants.h"
#include "core/config_palette.h"
#include "core/singleton.h"
#include "engine/json.h"

namespace core {

class Config : public utils::Singleton<Config>, public ConfigConstants, public ConfigPalette {
public:
    static constexpr const char* kTypeName = "Config";
    // The production game server; a run may be pointed elsewhere with SetServerBaseUrl.
    static constexpr const char* kDefaultServerUrl = "https://server.vantor.games/vantor_prod";

    // --- Build settings of the run.
    static void SetReskinVersion(core::ReskinVersion edition);
    // The build's edition; Blue until the app sets it.
    static core::ReskinVersion ReskinVersion();
    // The game server's base address; trailing slashes are dropped.
    static void SetServerBaseUrl(std::string url);
    // The base address itself (the image proxy's base).
    static std::string serverBaseUrl();
    // The command endpoint: base + "/server.php?".
    static std::string serverUrl();
    // The document's address: base + "/config".
    static std::string configUrl();

    // The build flavour ("gp_free" ...), set by platform detection.
    const std::string& appId() const { return _appId; }
    void setAppId(std::string appId) { _appId = std::move(appId); }

    // --- The document.
    // Loads a freshly downloaded document, taking the shop items from the section the detected
    // platform names (Platform::GetShopName). A section of the wrong kind ("levels" not an
    // array ...) or a document that is not an object is logged as an error, returns false and
    // leaves the previous document whole. Parsing again keeps the shop bonuses of an active VIP
    // subscription (Profile::ApplyVipBonuses).
    bool Parse(const engine::Json& document);
    bool Parse(const engine::Json& document, const std::string& shopName);

    // The "exp" at which level `lvl` begins; the last level's for a higher `lvl`; 0 below 0 or
    // with no levels.
    int LevelExp(int lvl) const;
    // The number of levels minus 1.
    int MaxLevel() const;
    // The experience gained within `level` and the experience the level spans, for its
    // progress bar; at the top level both are the last level's span (a full bar).
    struct LevelProgress {
        int progress = 0;
        int range = 0;
    };
    LevelProgress ProgressInLevel(int level, int exp) const;
    // The integer of the "globals" entry `key`, or `def` when there is none.
    int getGlobalsInt(std::string_view key, int def) const;
    // The first item of `shop` whose "id" is `itemId`; absent when there is none.
    engine::Json getShopItem(std::string_view itemId) const;
    // That item's "price" as a number; 0 when there is no such item or it does not parse.
    float getShopItemPriceByIdAsFloat(std::string_view itemId) const;

    // --- Feature flags.
    // "chipsEnabled" == 1; true when absent or when there is no Config (shutdown).
    static bool IsChipsEnabled();
    // IsChipsEnabled() and "chipsGamesEnabled" == 1 (absent: true).
    static bool IsChipsGamesEnabled();
    // "noFb" is "true" or the running version's text.
    bool DisableFacebook() const;
    // "isTestPromo1Enabled" read as a boolean; absent: false.
    bool isTestPromo1Enabled() const;
    // False against a development server (an address containing "vantor_dev").
    static bool IsAnalyticsEnabled();

    // --- The document's parts. `shop` holds the platform's items as currently offered (VIP
    // bonuses applied by Profile) and shares its nodes with `data`; `shopWithoutBonuses` holds
    // independent copies exactly as delivered, in the same order.
    std::map<std::string, engine::Json, std::less<>> globals;
    std::vector<engine::Json> levels;
    std::vector<engine::Json> shop;
    std::vector<engine::Json> shopWithoutBonuses;
    engine::Json data;  // the whole document; absent before the first

    // `shop` refilled with fresh copies of `shopWithoutBonuses`: the delivered amounts.
    void resetShopToDelivered();

private:
    std::string _appId;
};

}  // namespace core
