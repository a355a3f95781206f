#pragma once
// The desktop stand-in for install attribution. It remembers what it was told (the push token
// only as "set", never in the log), and after its start reports the install as organic, with
// whether this is the install's first launch (kept in the run's preferences).

#include <memory>
#include <string>
#include <vector>

#include "sdk/attribution.h"

namespace engine {
class App;
}

namespace sdk {

class LocalAttribution final : public Attribution {
public:
    static constexpr const char* kLaunchedKey = "sdk.attribution.launched";

    explicit LocalAttribution(engine::App& app);
    ~LocalAttribution() override;

    void start(const std::string& developerKey, const std::string& storeAppId) override;
    bool started() const override { return started_; }
    void setDebug(bool debug) override { debug_ = debug; }
    void setCustomerUserId(const std::string& userId) override;
    void setUninstallToken(const std::string& token) override;
    void onConversionData(const engine::Object& owner, ConversionListener listener) override;

    bool debug() const { return debug_; }
    const std::string& customerUserId() const { return customerUserId_; }
    const std::string& uninstallToken() const { return uninstallToken_; }
    int starts() const { return starts_; }

private:
    struct Listener;
    void deliver(const std::shared_ptr<Listener>& listener);

    engine::App& app_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::shared_ptr<ConversionData> conversion_;  // set at the start
    std::string customerUserId_;
    std::string uninstallToken_;
    bool started_ = false;
    bool debug_ = false;
    int starts_ = 0;
};

}  // namespace sdk
