#pragma once
// The install-attribution service: started once with the edition's developer key; told the
// server's user id and the push token (to measure uninstalls); reports how the app was installed.

#include <functional>
#include <map>
#include <string>

namespace engine {
class Object;
}

namespace sdk {

class Attribution {
public:
    using ConversionData = std::map<std::string, std::string>;
    using ConversionListener = std::function<void(const ConversionData&)>;

    virtual ~Attribution() = default;

    // `storeAppId` may be empty.
    virtual void start(const std::string& developerKey, const std::string& storeAppId) = 0;
    virtual bool started() const = 0;
    virtual void setDebug(bool debug) = 0;
    virtual void setCustomerUserId(const std::string& userId) = 0;
    // The push token, which lets the service tell an uninstall.
    virtual void setUninstallToken(const std::string& token) = 0;
    // The install's conversion data, once after the start, on the main thread, while `owner`
    // lives.
    virtual void onConversionData(const engine::Object& owner, ConversionListener listener) = 0;
};

}  // namespace sdk
