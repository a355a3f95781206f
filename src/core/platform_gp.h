#pragma once
// The Google Play variants, the only ones that run on Android: the phone and the tablet, their
// debug forms (never detected) and the forms for another Android store ("ys"). They use Facebook
// as their social network (when the app has handed over a maker for it), send the device's ids at
// sign-in, deliver the push token to the server, and price the shop from the store's catalogue.

#include <optional>
#include <string>

#include "core/platform.h"

namespace core {

class PlatformGP : public Platform {
public:
    void Init(SimpleCallback callback) override;
    // Subscribes to the push token once a run: each token is sent as "sendFcmToken" and handed
    // to the install attribution.
    void InitNotifications() override;
    void addAuthParams(net::Parameters& parameters) override;
    std::string GetShopName() const override { return "shop_gp_new"; }
    std::string GetPriceString(const engine::Json& n, const std::string& fieldName,
                               bool shorter) const override;
    std::string StoreUrl() const override;
    int GetSeasonNumber() const override;

    // The device's identifiers; nothing when one cannot be read.
    std::optional<std::string> getMacAddress() const;
    std::optional<std::string> getSerial() const;
    std::optional<std::string> getIMEI() const;
    std::optional<std::string> getAndroidID() const;

protected:
    // The Google Play set-up: the platform code and the social network.
    void setUpGP();
    // The sign-in parameters of the debug forms.
    void addShortAuthParams(net::Parameters& parameters);
    void logScreen(const char* variant) const;

private:
    std::optional<int> tokenSubscription_;
};

class PlatformGPMobile : public PlatformGP {
public:
    void Init(SimpleCallback callback) override;
    bool IsMobile() const override { return true; }
    // The screen is less than 1.7 times as high as it is wide.
    bool NeedOptimizeLayout() const override;
};

class PlatformGPTablet : public PlatformGP {
public:
    void Init(SimpleCallback callback) override;
};

class PlatformGPMobileDebug : public PlatformGPMobile {
public:
    void addAuthParams(net::Parameters& parameters) override { addShortAuthParams(parameters); }
    std::string GetPriceString(const engine::Json& n, const std::string& fieldName,
                               bool shorter) const override {
        return Platform::GetPriceString(n, fieldName, shorter);
    }
};

class PlatformGPTabletDebug : public PlatformGPTablet {
public:
    void addAuthParams(net::Parameters& parameters) override { addShortAuthParams(parameters); }
    std::string GetPriceString(const engine::Json& n, const std::string& fieldName,
                               bool shorter) const override {
        return Platform::GetPriceString(n, fieldName, shorter);
    }
};

class PlatformYSMobile : public PlatformGPMobile {
public:
    void Init(SimpleCallback callback) override;
};

class PlatformYSTablet : public PlatformGPTablet {
public:
    void Init(SimpleCallback callback) override;
};

// The price text of a shop item from the store's catalogue (see PlatformGP::GetPriceString);
// empty when the store does not list the item or the text cannot be made.
std::string catalogPriceText(const engine::Json& item, const std::string& fieldName);

}  // namespace core
