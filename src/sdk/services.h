#pragma once
// The outside services of a run. Each is the local stand-in unless the app (or a test) put
// another in its place; a stand-in is made at its first use. They belong to the run
// (App::classState) and go with it. Main thread only, except where an interface says otherwise.

#include <memory>

namespace engine {
class App;
}

namespace sdk {

class Ads;
class Analytics;
class Attribution;
class Device;
class PushMessaging;
class StoreCatalogue;

class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The services of `app`.
    static Services& of(engine::App& app);

    PushMessaging& push();
    Analytics& analytics();
    Attribution& attribution();
    StoreCatalogue& store();
    Device& device();
    Ads& ads();

    void use(std::unique_ptr<PushMessaging> service);
    void use(std::unique_ptr<Analytics> service);
    void use(std::unique_ptr<Attribution> service);
    void use(std::unique_ptr<StoreCatalogue> service);
    void use(std::unique_ptr<Device> service);
    void use(std::unique_ptr<Ads> service);

private:
    engine::App* app_ = nullptr;
    std::unique_ptr<PushMessaging> push_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<StoreCatalogue> store_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Ads> ads_;
};

// The services of the run being driven (engine::App::current(), which must exist).
Services& services();

}  // namespace sdk
