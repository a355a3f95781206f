#pragma once
// The build variant: one object per run, chosen by Platform::detect and created by the first
// Platform::Instance() after it, that answers the questions whose answers differ by store and
// device kind: layout constants of the phone and tablet screens, the code that requests send as
// "platform", the social network, the start of the push-messaging and social services, the
// forced-update check, the season number, shop price texts and the store page.
//
// The variant object, its id and the detection flag are the run's own (App::classState); the
// object lives until the run ends. Everything here runs on the main thread. Using Instance()
// before detect() throws std::logic_error("Call Platform.detect() first."), the one error the
// system raises on purpose.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/platform_social.h"
#include "engine/json.h"
#include "engine/object.h"

namespace core {

namespace net {
class Parameters;
}

class Platform {
public:
    // Variant ids.
    static constexpr const char* STANDALONE = "Standalone";
    static constexpr const char* OK = "Odnoklassniki";
    static constexpr const char* OK_DEBUG = "Ok_debug";
    static constexpr const char* IPAD = "iPad";
    static constexpr const char* IPAD_DEBUG = "iPadDebug";
    static constexpr const char* IPHONE = "iPhone";
    static constexpr const char* IPHONE_DEBUG = "iPhoneDebug";
    static constexpr const char* GP_TABLET = "gpTablet";
    static constexpr const char* GP_TABLET_DEBUG = "gpTabletDebug";
    static constexpr const char* GP_MOBILE = "gpMobile";
    static constexpr const char* GP_MOBILE_DEBUG = "gpMobileDebug";
    static constexpr const char* YS_TABLET = "ysTablet";
    static constexpr const char* YS_MOBILE = "ysMobile";
    static constexpr const char* WEBGL = "webgl";

    // Makes the social platform of a variant; nullptr when there is none.
    using SocialPlatformFactory =
        std::function<std::unique_ptr<SocialPlatform>(SocialPlatformType)>;

    virtual ~Platform();

    // Detects the variant (on Android by the screen diagonal, elsewhere by the active scene),
    // creates it and runs its Init(callback).
    static void detect(SimpleCallback callback);
    // The variant object; nullptr for an id without a class. Throws before detect().
    static Platform* Instance();
    // True once the variant object exists.
    static bool isDetected();
    // The variant object once detected, else nullptr (where Instance() would throw).
    static Platform* Detected();
    // The detected variant's social network; nullptr before detection or without one.
    static SocialPlatform* Social();
    // The detected id; "Standalone" until detection changes it.
    static std::string Id();

    // Set at start by whoever builds the social networks; without it no variant has one.
    static void SetSocialPlatformFactory(SocialPlatformFactory factory);
    // The store page of a build flavour ("gp_free" ...); the defaults are the Google Play
    // details pages of the builds' packages.
    static void SetStoreUrl(const std::string& appId, std::string url);

    // Makes the class that an id names, without detection (nullptr for an unknown id).
    static std::unique_ptr<Platform> create(const std::string& id);

    // Layout constants and flags, set by Init.
    std::string platform = "sa";
    int screenWidth = 940;
    int screenHeight = 660;
    float screenScale = 1;
    bool needApplyScreenScale = false;
    bool isRetina = false;
    bool gameList_isFixed = false;
    float gameList_height = 150;
    float gameList_yShift = 0;
    float gameList_itemWidth = 120;
    int gameList_itemsPageSize = 6;
    float bottomOffset = 0;
    bool isUseDeviceToken = true;

    // The variant's social network, or nullptr.
    SocialPlatform* socialPlatform() const { return _socialPlatform.get(); }

    // Sets the variant up, then calls the callback (if any).
    virtual void Init(SimpleCallback callback);
    // Starts push messaging, then the social network, then InitNotifications, then calls back.
    // May run several times a run.
    virtual void InitServices(SimpleCallback callback);
    virtual void InitNotifications() {}
    // Checks the push-messaging service; calls back on the main thread with whether it can run.
    void InitPushMessaging(BoolCallback callback);
    // The sign-in parameters of "getSession".
    virtual void addAuthParams(net::Parameters& parameters);
    // The parameters every request carries: "appId", then "platform" and "version" unless the
    // map has "platform" already, then the social network's.
    virtual void AddServerRequestParams(net::Parameters& parameters);
    // The configuration section that lists the shop's items.
    virtual std::string GetShopName() const { return "shop"; }
    // The price text of a shop item node for "price" or "old_price".
    virtual std::string GetPriceString(const engine::Json& n, const std::string& fieldName,
                                       bool shorter) const;
    virtual bool IsMobile() const { return false; }
    // The address of the app's page in its store; empty when there is none.
    virtual std::string StoreUrl() const { return {}; }
    // A phone screen too short for the standard layout.
    virtual bool NeedOptimizeLayout() const { return false; }
    // 0 up to date, 1 an update is available, 2 an update is required.
    virtual int CheckIfNeedUpdate() const;
    // The current season-pass season.
    virtual int GetSeasonNumber() const { return 1; }
    virtual bool IsVideoAdsAvailable() const { return true; }
    // A build for the developers' own machines; no caller asks.
    virtual bool IsDeveloper() const { return false; }
    // Whether the augmented-reality score sheet could run; no variant has it.
    bool IsARSupported() const { return false; }

protected:
    Platform() = default;

    // Bounds the variant's listeners and hand-overs: they end with the variant.
    const engine::Object& lifetime() const { return lifetime_; }
    static const std::string& storeUrlFor(const std::string& appId);
    // The season of the server's current month, counting the given month as season 1.
    static int seasonNumberSince(int firstYear, unsigned firstMonth);

    std::unique_ptr<SocialPlatform> _socialPlatform;

private:
    engine::Object lifetime_;
};

}  // namespace core
