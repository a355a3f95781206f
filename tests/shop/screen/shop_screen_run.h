#pragma once
// An off-screen run for the shop screen on a phone or a tablet canvas, in an edition and a
// language: the engine's, the popups' and the shop's content, a configuration, a "GameField"
// under the canvas for the shop to slide over, a hub that gives the edition font, taps and the
// back key by the real input path, and screenshots into $VANTOR_SHOTS when that is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/input_event.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "shop/shop_screen.h"
#include "shop/video_widgets.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"
#include "ui/popup_content.h"
#include "ui/popups.h"

namespace shop_screen_testing {

constexpr engine::Vec2 kTabletCanvas{940, 660};
constexpr float kTabletPixelsPerUnit = 1.5f;

struct Setup {
    bool tablet = false;
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    std::string language = "en";
    bool chips = true;
    // The store: the detected platform's ("gp", which sells no VIP in Quillmoor), or another.
    std::string store = "gp";
};

// Takes every request and answers none.
class SilentTransport final : public engine::Transport {
public:
    void submit(Id, const engine::Request&) override {}
    std::vector<Finished> poll() override { return {}; }
    void cancel(Id) override {}
    bool waitForActivity(int) override { return false; }
};

inline const char* editionName(core::ReskinVersion edition) {
    return edition == core::ReskinVersion::Green       ? "green"
           : edition == core::ReskinVersion::Quillmoor ? "quillmoor"
                                                       : "blue";
}

// The popups of the content, the edition's font, and the shop as the match screen opens it.
class Hub final : public ui::Hub {
public:
    ui::PopupTemplates popups;
    std::string font;
    engine::Template shopTemplate;
    int shopClosings = 0;
    const ui::PopupTemplates& templates() const override { return popups; }
    std::string editionFont() const override { return font; }
    void showShopOver(const std::string& tab, engine::Node* toHide,
                      std::function<void()> onClosing) override {
        shop::ShopScript::Show(shopTemplate, tab, toHide, true,
                               [this, onClosing = std::move(onClosing)] {
                                   ++shopClosings;
                                   if (onClosing) onClosing();
                               });
    }
};

inline testing_support::TestRunOptions runOptions(const Setup& setup) {
    testing_support::TestRunOptions o;
    // Server times are whole seconds: the clock starts on one.
    o.wallStartMs = 1'790'000'000'000;
    o.transport = std::make_unique<SilentTransport>();
    if (setup.tablet)
        o.size = {kTabletCanvas.x * kTabletPixelsPerUnit, kTabletCanvas.y * kTabletPixelsPerUnit};
    return o;
}

class ShopScreenRun {
public:
    ShopScreenRun(const Setup& setup, const std::string& config)
        : setup_(setup), run_(runOptions(setup)), watch_(run_.app().log()) {
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        registry_.handler("Sound.Play", [](engine::Node&, const std::string&) {});
        shop::registerShopContent(registry_);
        core::Config::SetReskinVersion(setup.edition);
        core::Main::setActiveScene(setup.tablet ? core::Main::TABLET_SCENE
                                                : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        core::Platform::Instance()->platform = setup.store;
        engine::ContentOptions co;
        co.tablet = setup.tablet;
        co.edition = editionName(setup.edition);
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load("en");
        if (setup.language != "en") core::Localization::Instance()->load(setup.language);
        auto parsed = engine::Json::parse(config);
        EXPECT_TRUE(parsed && core::Config::Instance()->Parse(*parsed));
        core::Config::Instance()->globals["chipsEnabled"] = engine::Json(setup.chips ? 1 : 0);
        if (setup.tablet) world().setCanvas(kTabletCanvas, kTabletPixelsPerUnit);
        hub_.popups = ui::PopupTemplates::generic(app().content());
        hub_.shopTemplate = app().content().templ("templates/shop/shop.xml");
        if (setup.edition == core::ReskinVersion::Quillmoor) hub_.font = "quillmoor";
        engine::Node* canvas = world().addRoot("Canvas");
        canvas->rect().stretch();
        ui::Hub::install(hub_, *canvas);
        gameField_ = canvas->addChild("GameField");
        gameField_->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
    }

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    core::Profile& profile() { return *core::Profile::Instance(); }
    testing_support::LogWatch& log() { return watch_; }
    engine::Node* gameField() { return gameField_; }
    Hub& hub() { return hub_; }
    const Setup& setup() const { return setup_; }

    void frames(int count) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // Opens the shop on `tab` over the "GameField" and lets it slide in; the close callback
    // counts in `closings`.
    engine::Node* open(const std::string& tab = "bonus_rolls") {
        shop::ShopScript::Show(app().content().templ("templates/shop/shop.xml"), tab, gameField_,
                               false, [this] { ++closings; });
        seconds(1);
        return shop::ShopScript::Panel();
    }
    shop::ShopScript* shop() {
        engine::Node* panel = shop::ShopScript::Panel();
        return panel ? panel->get<shop::ShopScript>() : nullptr;
    }
    // The list the tab filled: the phone's column or the tablet's grid.
    engine::Node* list() {
        engine::Node* panel = shop::ShopScript::Panel();
        if (panel == nullptr) return nullptr;
        const std::string box =
            setup_.edition == core::ReskinVersion::Quillmoor ? "ContainerQM" : "Container";
        return panel->find(box + (setup_.tablet ? "/Items" : "/Items Scroll/Items"));
    }

    void tap(engine::Node& n) {
        frames(1);
        run_.tapAt(n.localToCanvas().apply(n.rect().localRect().center()));
        frames(1);
    }
    void back() {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Back;
        run_.backend().inject(e);
        frames(1);
    }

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

    int closings = 0;

private:
    Setup setup_;
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    testing_support::LogWatch watch_;
    Hub hub_;
    engine::Node* gameField_ = nullptr;
};

// The text at or below `path` under `root`; "<none>" without one.
inline std::string textAt(engine::Node* root, const std::string& path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    engine::Text* t = n ? n->getInChildren<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

inline bool shown(engine::Node* root, const std::string& path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    return n != nullptr && n->activeInHierarchy();
}

}  // namespace shop_screen_testing
