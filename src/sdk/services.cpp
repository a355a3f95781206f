/*
 * Gives each run one set of outside services, stored in the app's class state. Each getter builds
 * its local version when its slot is empty, and use() fills a slot with another implementation.
 */
#include "sdk/services.h"

#include "engine/app.h"
#include "sdk/local_ads.h"
#include "sdk/local_analytics.h"
#include "sdk/local_attribution.h"
#include "sdk/local_device.h"
#include "sdk/local_push_messaging.h"
#include "sdk/local_store_catalogue.h"

namespace sdk {

// Defined here because the header only forward-declares the services, and unique_ptr needs the
// complete types to destroy them.
Services::Services() = default;
Services::~Services() = default;

Services& Services::of(engine::App& app) {
    Services& s = app.classState<Services>();
    // The getters pass this pointer to the services they build, so it must be set before any of
    // them runs; going through of() ensures that.
    s.app_ = &app;
    return s;
}

Services& services() {
    return Services::of(*engine::App::current());
}

PushMessaging& Services::push() {
    if (!push_) push_ = std::make_unique<LocalPushMessaging>(*app_);
    return *push_;
}

Analytics& Services::analytics() {
    if (!analytics_) analytics_ = std::make_unique<LocalAnalytics>();
    return *analytics_;
}

Attribution& Services::attribution() {
    if (!attribution_) attribution_ = std::make_unique<LocalAttribution>(*app_);
    return *attribution_;
}

StoreCatalogue& Services::store() {
    if (!store_) store_ = std::make_unique<LocalStoreCatalogue>();
    return *store_;
}

Device& Services::device() {
    if (!device_) device_ = std::make_unique<LocalDevice>(*app_);
    return *device_;
}

Ads& Services::ads() {
    if (!ads_) ads_ = std::make_unique<LocalAds>(*app_);
    return *ads_;
}

// Like the other overloads, this destroys the service held before, so references from the getter
// become invalid. Passing null empties the slot, and the next getter call builds the local version
// again.
void Services::use(std::unique_ptr<PushMessaging> service) {
    push_ = std::move(service);
}
void Services::use(std::unique_ptr<Analytics> service) {
    analytics_ = std::move(service);
}
void Services::use(std::unique_ptr<Attribution> service) {
    attribution_ = std::move(service);
}
void Services::use(std::unique_ptr<StoreCatalogue> service) {
    store_ = std::move(service);
}
void Services::use(std::unique_ptr<Device> service) {
    device_ = std::move(service);
}
void Services::use(std::unique_ptr<Ads> service) {
    ads_ = std::move(service);
}

}  // namespace sdk
