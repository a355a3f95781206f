#pragma once
// An off-screen run for the shop's widgets and popups: the engine's, the popups' and the shop's
// content, a configuration, a canvas with the popup layer, taps by the real input path, and
// popups opened as the popup manager opens them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "shop/video_widgets.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/popup_content.h"
#include "ui/popups.h"

namespace shop_testing {

// Server times are whole seconds: the clock starts on one.
inline testing_support::TestRunOptions runOptions() {
    testing_support::TestRunOptions o;
    o.wallStartMs = 1'790'000'000'000;
    return o;
}

class ShopRun {
public:
    // `options` may bring a transport of the test's own (a scripted game server) or a surface
    // of another size.
    ShopRun(const char* scene, core::ReskinVersion edition, const std::string& config,
            testing_support::TestRunOptions options = runOptions())
        : run_(std::move(options)), watch_(run_.app().log()) {
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        shop::registerShopContent(registry_);
        core::Config::SetReskinVersion(edition);
        core::Main::setActiveScene(scene);
        core::Platform::detect(nullptr);
        engine::ContentOptions co;
        co.tablet = std::string(scene) == core::Main::TABLET_SCENE;
        co.edition = edition == core::ReskinVersion::Green       ? "green"
                     : edition == core::ReskinVersion::Quillmoor ? "quillmoor"
                                                                 : "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load("en");
        auto parsed = engine::Json::parse(config);
        EXPECT_TRUE(parsed && core::Config::Instance()->Parse(*parsed));
        engine::Node* canvas = world().addRoot("Canvas");
        canvas->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
    }

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    core::Profile& profile() { return *core::Profile::Instance(); }
    testing_support::LogWatch& log() { return watch_; }
    void frames(int count) { run_.frames(count); }
    // Draws the canvas and writes it as a PNG into $VANTOR_SHOTS, when that is set.
    void shot(const std::string& name) {
        const char* dir = std::getenv("VANTOR_SHOTS");
        if (dir == nullptr) return;
        world().markDirty();
        frames(1);
        std::filesystem::create_directories(dir);
        engine::Pixels pixels = run_.backend().graphics().readPixels();
        run_.backend().images().encodePng(pixels, (std::filesystem::path(dir) / name).string());
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    void tap(engine::Node& n) {
        frames(1);
        run_.tapAt(n.localToCanvas().apply(n.rect().localRect().center()));
    }
    // Opens a popup of the content and lets its fade-in run; its close counts in `closed`.
    engine::Node* open(const char* templ, ui::PopupParams params = {}) {
        ui::Popups::Add(app().content().templ(templ),
                        std::make_shared<ui::PopupParams>(std::move(params)), [this] { ++closed; });
        seconds(0.6);
        return ui::Popups::top();
    }

    int closed = 0;

private:
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    testing_support::LogWatch watch_;
};

// The text at or below `path` under `root`; "<none>" without one.
inline std::string textAt(engine::Node* root, const char* path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    engine::Text* t = n ? n->getInChildren<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

}  // namespace shop_testing
