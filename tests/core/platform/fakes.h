/*
 * Stands in for the device and the social network, so that platform tests need neither real
 * hardware nor a signed-in account. The device hands back its public fields, which a test may
 * change at any time before the next query, next to a few fixed strings. The social network runs
 * each callback before the method returns, so a test sees the answer without advancing a frame;
 * the callback passed in must therefore be callable.
 */
#pragma once
// Test doubles for the outside world of the platform: a device with the identifiers a test
// chooses, and a social network that records what it was asked.

#include <optional>
#include <string>

#include "core/platform_social.h"
#include "sdk/device.h"

namespace platform_test {

struct FakeDevice final : sdk::Device {
    bool android = true;
    sdk::DisplayMetrics metrics{3, 480, 1080, 1920, 3, 480, 480};
    // Left empty, an identifier counts as not available on the device, which differs from one that
    // is present but blank. Tests fill in just those they need.
    std::optional<std::string> mac, serialNumber, imei, secureId;

    std::string model() const override { return "Pixel Test"; }
    std::string operatingSystem() const override { return "Android OS 13 / API-33"; }
    std::string uniqueId() const override { return "duid-1"; }
    sdk::DisplayMetrics displayMetrics() const override { return metrics; }
    bool isAndroid() const override { return android; }
    std::optional<std::string> wifiMacAddress() const override { return mac; }
    std::optional<std::string> serial() const override { return serialNumber; }
    std::optional<std::string> telephonyId() const override { return imei; }
    std::optional<std::string> secureSettingsId() const override { return secureId; }
};

struct FakeSocial final : core::SocialPlatform {
    // `inits` is an optional counter owned by the test; it must outlive this object, and null
    // turns counting off.
    explicit FakeSocial(core::SocialPlatformType type, int* inits = nullptr)
        : type_(type), inits_(inits) {}
    core::SocialPlatformType Type() const override { return type_; }
    void InitServices(core::SimpleCallback callback) override {
        if (inits_ != nullptr) ++*inits_;
        callback();
    }
    void GetFriends(OnGetFriendsDelegate callback) override { callback(engine::Json::array()); }
    bool IsLoggedIn() const override { return false; }
    // The answer is a refusal, in keeping with IsLoggedIn(), which stays false throughout.
    void Login(core::BoolCallback callback) override { callback(false); }
    void Logout(core::SimpleCallback callback) override { callback(); }
    void InviteFriend(const std::string&, const std::string&,
                      core::StringCallback callback) override {
        callback("");
    }
    void GetUserInfo(core::DictionaryCallback callback) override {
        callback({{"first_name", "Ann"}});
    }

private:
    core::SocialPlatformType type_;
    int* inits_;
};

}  // namespace platform_test
