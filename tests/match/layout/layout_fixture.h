#pragma once
// A run for the match screen's layout and restyle tests: off-screen, on a simulated clock, with
// the build's content and English texts, a transport that never answers, and the real phone or
// tablet scene. The scene's controller tag is read but makes no controller, so the start-up
// chain never runs; the test's own GameField sits on an object outside the world and lays out
// the loaded scene when the test asks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/game_data.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/graphic.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/lobby_content.h"
#include "match/game_field.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"
#include "ui/sound_source.h"

namespace layout_test {

// Takes every request and answers none.
class SilentTransport final : public engine::Transport {
public:
    void submit(Id, const engine::Request&) override {}
    std::vector<Finished> poll() override { return {}; }
    void cancel(Id) override {}
    bool waitForActivity(int) override { return false; }
};

// The match screen as the games strip sees it: an empty games list.
class ListHub final : public ui::Hub {
public:
    const ui::PopupTemplates& templates() const override { return none_; }
    std::vector<std::shared_ptr<core::GameData>>* games() override { return &list_; }

private:
    ui::PopupTemplates none_;
    std::vector<std::shared_ptr<core::GameData>> list_;
};

struct LayoutOptions {
    bool tablet = false;
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    engine::Vec2 pixels{750, 1334};
    engine::Insets safeInsets;  // pixels
};

// A phone (750 by 1334 pixels) or a tablet (1024 by 720) in an edition.
inline LayoutOptions options(bool tablet, core::ReskinVersion edition = core::ReskinVersion::Blue,
                             engine::Insets safeInsets = {}, engine::Vec2 pixels = {}) {
    LayoutOptions o;
    o.tablet = tablet;
    o.edition = edition;
    o.safeInsets = safeInsets;
    o.pixels = pixels.x > 0 ? pixels : tablet ? engine::Vec2{1024, 720} : engine::Vec2{750, 1334};
    return o;
}

class LayoutRun {
public:
    explicit LayoutRun(LayoutOptions options = {}) : run_(runOptions(options)) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        lobby::registerLobbyContent(registry_);
        match::GameField::registerContent(registry_);
        registry_.component("GameField", [](engine::Node&, engine::Attributes& a) {
            for (const char* name : {"die1", "die2", "die3", "die4", "die5", "die6", "briselFont"})
                a.text(name);
        });
        registry_.handler("Sound.Play", [](engine::Node&, const std::string&) {});
        registry_.component("SoundSource", ui::SoundSource::fromContent);
        engine::ContentOptions co;
        co.tablet = options.tablet;
        co.edition = options.edition == core::ReskinVersion::Green       ? "green"
                     : options.edition == core::ReskinVersion::Quillmoor ? "quillmoor"
                                                                         : "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load("en");
        app().content().loadScene(app().world(),
                                  options.tablet ? "scenes/tablet.xml" : "scenes/phone.xml");
        ui::Hub::install(hub_, *app().world().find("Canvas"));
        frames(1);

        holder_ = std::make_unique<engine::Node>("Layout Controller");
        holder_->setActive(false);
        field_ = holder_->add<match::GameField>();
        field_->gameField = app().world().find("GameField");
        field_->BriselFont = "quillmoor";
    }
    LayoutRun(const LayoutRun&) = delete;
    LayoutRun& operator=(const LayoutRun&) = delete;

    engine::App& app() { return run_.app(); }
    match::GameField& field() { return *field_; }
    testing_support::LogWatch& log() { return *watch_; }
    void frames(int count = 1) { run_.frames(count); }

    // An object of the scene; fails the test when it is missing.
    engine::Node& node(std::string_view path) {
        engine::Node* n = app().world().find(path);
        if (n == nullptr) ADD_FAILURE() << "no object " << path;
        return n != nullptr ? *n : *holder_;
    }
    engine::Text& text(std::string_view path) {
        engine::Text* t = node(path).get<engine::Text>();
        if (t == nullptr) ADD_FAILURE() << "no text at " << path;
        return t != nullptr ? *t : fallbackText_;
    }
    engine::Graphic& picture(std::string_view path) {
        engine::Graphic* g = node(path).get<engine::Graphic>();
        if (g == nullptr) ADD_FAILURE() << "no picture at " << path;
        return g != nullptr ? *g : fallbackText_;
    }
    engine::Vec2 pos(std::string_view path) { return node(path).rect().anchoredPosition(); }

    // A configuration document, as if it had been downloaded.
    static void loadConfig(std::string_view json) {
        auto doc = engine::Json::parse(json);
        ASSERT_TRUE(doc.has_value());
        ASSERT_TRUE(core::Config::Instance()->Parse(*doc));
    }

private:
    static testing_support::TestRunOptions runOptions(const LayoutOptions& options) {
        testing_support::TestRunOptions o;
        o.wallStartMs = 1714550400000;
        o.transport = std::make_unique<SilentTransport>();
        o.size = options.pixels;
        o.display.pixelSize = options.pixels;
        o.display.safeInsets = options.safeInsets;
        return o;
    }

    // In this order: the registry outlives the run's content, the log watch ends first.
    engine::ContentRegistry registry_;
    ListHub hub_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    std::unique_ptr<engine::Node> holder_;
    match::GameField* field_ = nullptr;
    engine::Text fallbackText_;
};

// The menu's counters, from the menu's left edge to the counter's left edge.
inline float leftEdge(const engine::Node& n) {
    const engine::RectTransform& r = n.rect();
    const float parent = n.parent() == nullptr ? 0 : n.parent()->rect().size().x;
    return r.anchorMin().x * parent + r.anchoredPosition().x - r.pivot().x * r.size().x;
}

}  // namespace layout_test
