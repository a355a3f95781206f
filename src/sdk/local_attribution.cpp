/*
 * Answers conversion listeners with a fixed organic install result once the service has started.
 * Listeners may register before or after the start: early ones wait in the list, late ones are
 * answered from the stored result. Both paths go through deliver(), which hands the call to the
 * scheduler.
 */
#include "sdk/local_attribution.h"

#include "engine/app.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/scheduler.h"

namespace sdk {

struct LocalAttribution::Listener {
    const engine::Object* ownerObject;  // valid while `owner` has not expired
    std::weak_ptr<void> owner;
    ConversionListener fn;
};

LocalAttribution::LocalAttribution(engine::App& app) : app_(app) {}
LocalAttribution::~LocalAttribution() = default;

void LocalAttribution::start(const std::string& developerKey, const std::string& storeAppId) {
    // Every call is counted, but only the first goes on; a repeat neither re-reads the launch flag
    // nor answers the listeners again.
    ++starts_;
    if (started_) return;
    started_ = true;
    engine::logInfo("Attribution: started (developer key of {} characters, store app id '{}')",
                    developerKey.size(), storeAppId);
    auto& prefs = app_.preferences();
    // Read before it is set: the install's first run reports "true", and later runs find the saved
    // flag and report "false".
    bool first = !prefs.getBool(kLaunchedKey);
    if (first) {
        prefs.setBool(kLaunchedKey, true);
        prefs.save();
    }
    conversion_ = std::make_shared<ConversionData>(
        ConversionData{{"install_type", "organic"}, {"is_first_launch", first ? "true" : "false"}});
    for (const auto& l : listeners_) deliver(l);
}

void LocalAttribution::setCustomerUserId(const std::string& userId) {
    customerUserId_ = userId;
    engine::logInfo("Attribution: customer user id = {}", userId);
}

void LocalAttribution::setUninstallToken(const std::string& token) {
    uninstallToken_ = token;
    engine::logInfo("Attribution: uninstall token set");
}

void LocalAttribution::onConversionData(const engine::Object& owner, ConversionListener listener) {
    auto entry = std::make_shared<Listener>(Listener{&owner, owner.token(), std::move(listener)});
    // Registering is also when entries of dead owners are dropped, so the list does not keep them
    // for good.
    std::erase_if(listeners_, [](const auto& l) { return l->owner.expired(); });
    listeners_.push_back(entry);
    if (conversion_) deliver(entry);
}

void LocalAttribution::deliver(const std::shared_ptr<Listener>& listener) {
    if (listener->owner.expired()) return;
    std::weak_ptr<Listener> weak = listener;
    // The task shares ownership of the data but holds the listener weakly, so a queued task does
    // not keep a removed listener alive.
    app_.scheduler().after(*listener->ownerObject, 0, [weak, data = conversion_] {
        if (auto l = weak.lock()) l->fn(*data);
    });
}

}  // namespace sdk
