#include "app/game.h"

#include <chrono>
#include <functional>

#include "app/behaviours.h"
#include "app/local_server_link.h"
#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/curl_transport.h"
#include "engine/downloads.h"
#include "engine/node.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "services/ads_helper.h"
#include "services/attribution_helper.h"
#include "services/orvane_stats.h"
#include "services/social_setup.h"

namespace app {
namespace {

// A phone's controls take presses over at least 44 points (the canvas is 750 units across a
// 375-point screen).
constexpr float kPhoneTouchSize = 88;

// What the stand-in device reports: a phone with a 5.5 inch screen or an 8 inch tablet, whatever
// the number of pixels (the start-up tells the two apart by the diagonal).
engine::DisplayInfo deviceFor(const GameOptions& o, engine::Vec2 size) {
    engine::DisplayInfo d;
    d.pixelSize = size;
    d.dpi = size.length() / (o.tablet ? 8.0f : 5.5f);
    d.deviceModel = o.tablet ? "Vantor Desktop Tablet" : "Vantor Desktop Phone";
    d.operatingSystem = "Android OS 13 / API-33 (desktop stand-in)";
    d.deviceId = "desktop-" + std::to_string(std::hash<std::string>{}(o.dataDir.string()));
    return d;
}

}  // namespace

const char* editionName(EditionId edition) {
    switch (edition) {
        case EditionId::Blue: return "blue";
        case EditionId::Green: return "green";
        case EditionId::Quillmoor: return "quillmoor";
    }
    return "blue";
}

Game::Game(GameOptions options) : options_(std::move(options)) {
    engine::Vec2 size = options_.size;
    if (size.x <= 0 || size.y <= 0)
        size = options_.tablet ? engine::Vec2{1600, 1200} : engine::Vec2{1080, 1920};
    engine::sdl::BackendOptions bo;
    bo.title = options_.tablet ? "Vantor (tablet)" : "Vantor";
    bo.size = size;
    bo.fitToDisplay = options_.window;
    bo.display = deviceFor(options_, size);
    backend_ = std::make_unique<engine::sdl::SdlBackend>(bo);

    engine::AppOptions ao;
    ao.contentDir = options_.contentDir;
    ao.dataDir = options_.dataDir;
    ao.seed = options_.seed;
    if (options_.tablet) {
        ao.scaler = {{940, 660}, 0, true};
    } else {
        ao.scaler = {{750, 1334}, 0, false};
    }
    engine::Clock clock = options_.simulatedClock ? engine::Clock::simulated(options_.startWallMs)
                                                  : engine::Clock::real();
    auto transport =
        options_.transport ? std::move(options_.transport) : engine::makeCurlTransport();
    app_ = std::make_unique<engine::App>(*backend_, clock, ao, std::move(transport));

    // The build's settings for the core: the edition, the server, the device's language.
    core::Config::SetReskinVersion(options_.edition == EditionId::Green ? core::ReskinVersion::Green
                                   : options_.edition == EditionId::Quillmoor
                                       ? core::ReskinVersion::Quillmoor
                                       : core::ReskinVersion::Blue);
    if (options_.server.empty()) {
        // No address given: the game's own server, on the same clock and seed.
        auto node = std::make_unique<engine::Node>("Local Server");
        node->setPersistent(true);
        auto* link = node->add<LocalServerLink>();
        app_->world().addRoot(std::move(node));
        if (link->start(options_.dataDir / "server", options_.contentDir / "server", options_.seed,
                        options_.simulatedClock, options_.demo || options_.demoGames))
            core::Config::SetServerBaseUrl(link->baseUrl());
    } else {
        core::Config::SetServerBaseUrl(options_.server);
    }
    // The social network: the Facebook platform over the local stand-in SDK.
    services::installSocialPlatform(core::Config::serverBaseUrl());
    if (!options_.locale.empty()) core::Localization::SetSystemLanguage(options_.locale);

    registry_ = std::make_unique<engine::ContentRegistry>();
    engine::registerEngineContent(*registry_);
    registerBehaviours(*registry_);
    app_->setContent(std::make_unique<engine::Content>(
        app_->resources(), *registry_,
        engine::ContentOptions{options_.tablet, editionName(options_.edition), options_.demo,
                               options_.tablet ? 0.0f : kPhoneTouchSize}));
    services::AdsHelper::Ensure();  // the run's ads controller, kept across scenes
    // The publisher's statistics: the Quillmoor edition reports to its publisher.
    if (options_.edition == EditionId::Quillmoor) services::NV::OrvaneStats::Ensure();
    core::Main::hooks().markOldUserFromPreferences = &match::GameField::MarkOldUserFromPreferences;
    core::Main::hooks().attributionInit = &services::AttributionHelper::Init;
    // The first scene starts the run and asks for the phone or the tablet scene by name.
    core::Main::hooks().loadScene = [this](const std::string& scene) {
        app_->world().clearScene();
        app_->content().loadScene(app_->world(), scene == core::Main::TABLET_SCENE
                                                     ? "scenes/tablet.xml"
                                                     : "scenes/phone.xml");
        core::Main::setActiveScene(scene);
    };
    app_->content().loadScene(app_->world(),
                              options_.scene.empty() ? "scenes/main.xml" : options_.scene);
}

Game::~Game() {
    app_.reset();  // the run goes before the table that its content was made from
    registry_.reset();
    backend_.reset();
}

void Game::frame() {
    app_->frame();
}

void Game::settledFrame() {
    app_->makeCurrent();
    auto& downloads = app_->downloads();
    auto start = std::chrono::steady_clock::now();
    while (downloads.busy() &&
           std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1000)) {
        if (downloads.waitForActivity(20)) break;
    }
    app_->frame();
}

engine::Pixels Game::picture() {
    app_->world().markDirty();
    app_->rasteriseNextFrame();
    settledFrame();
    return backend_->graphics().readPixels();
}

std::string Game::shot(const std::filesystem::path& file) {
    engine::Pixels pixels = picture();
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (!backend_->images().encodePng(pixels, file.string()))
        return "cannot write " + file.string();
    return {};
}

int Game::run() {
    return app_->run();
}

}  // namespace app
