#pragma once
// A run for the popup tests: off-screen, on a simulated clock, with the four layer objects of the
// match screen and a content folder that holds the build's content plus a few test popups.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/ipopup.h"
#include "ui/popup_content.h"

namespace popups_test {

// A popup behaviour that records its Init and can ask to be closed.
class TestPopup : public engine::Component, public ui::IPopup, public ui::IPopupInit {
public:
    void Init(ui::PopupParams& parameters) override {
        seen = &parameters;
        ++inits;
    }
    void close() { OnClose(); }
    ui::PopupParams* seen = nullptr;
    int inits = 0;
};

// A popup with a body, a check mark (alpha 0.4) and a close button.
inline const char* kPlain =
    "<template>\n"
    "  <node name=\"Plain\" anchors=\"stretch\">\n"
    "    <TestPopup/>\n"
    "    <node name=\"Body\" anchors=\"center\" size=\"300 200\"><Image color=\"#ffffff\"/></node>\n"
    "    <node name=\"Checkmark\" anchors=\"center\" size=\"40 40\">\n"
    "      <Image color=\"#00ff00\" alpha=\"0.4\"/>\n"
    "    </node>\n"
    "    <node name=\"Close Button\" anchors=\"top\" y=\"-60\" size=\"80 80\">\n"
    "      <Image color=\"#ff0000\"/><Button/>\n"
    "    </node>\n"
    "  </node>\n"
    "</template>\n";
// A popup whose root answers no Init.
inline const char* kSilent =
    "<template><node name=\"Silent\" anchors=\"stretch\"><Image/></node></template>\n";

// The build's content with the test popups added under templates/test/: made once, removed when
// the program ends.
class TestContent {
public:
    TestContent() {
        namespace fs = std::filesystem;
        dir_ = testing_support::makeTempDir("vantor-popups-content");
        fs::copy(fs::path(VANTOR_TEST_CONTENT_DIR), dir_, fs::copy_options::recursive);
        fs::create_directories(dir_ / "templates" / "test");
        std::ofstream(dir_ / "templates" / "test" / "plain.xml") << kPlain;
        std::ofstream(dir_ / "templates" / "test" / "silent.xml") << kSilent;
    }
    ~TestContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

inline const std::filesystem::path& contentFolder() {
    static TestContent content;
    return content.path();
}

struct RunOptions {
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    const char* scene = nullptr;  // detect the platform from this scene ("MobileScene", ...)
};

class PopupsRun {
public:
    explicit PopupsRun(RunOptions options = {}) : run_(contentFolder()), watch_(run_.app().log()) {
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        registry_.component("TestPopup",
                            [](engine::Node& node, engine::Attributes&) { node.add<TestPopup>(); });
        core::Config::SetReskinVersion(options.edition);
        engine::ContentOptions co;
        co.edition = options.edition == core::ReskinVersion::Green       ? "green"
                     : options.edition == core::ReskinVersion::Quillmoor ? "quillmoor"
                                                                         : "blue";
        if (options.scene != nullptr) {
            core::Main::setActiveScene(options.scene);
            core::Platform::detect(nullptr);
            co.tablet = std::string(options.scene) == core::Main::TABLET_SCENE;
        }
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load("en");
        engine::Node* canvas = world().addRoot("Canvas");
        canvas->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
        world().addRoot("Topmost Layer")->rect().stretch();
        world().addRoot("Loading Layer")->rect().stretch();
    }

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    testing_support::TestRun& run() { return run_; }
    testing_support::LogWatch& log() { return watch_; }
    engine::Template templ(const char* file) { return app().content().templ(file); }
    // Frames of 1/60 s.
    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // The object at the path, below `root` or from the top; the test fails when it is absent.
    engine::Node& at(const std::string& path, engine::Node* root = nullptr) {
        engine::Node* n = root ? root->find(path) : world().find(path);
        if (n == nullptr) ADD_FAILURE() << "no object at " << path;
        static engine::Node none;
        return n ? *n : none;
    }
    void press(const std::string& path, engine::Node* root = nullptr) {
        auto* button = at(path, root).get<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->press();
    }
    // The alpha the object's element is drawn with: its own fade times every group above it.
    float alphaOf(engine::Node& node) {
        auto* g = node.get<engine::Graphic>();
        if (g == nullptr) return -1;
        float alpha = g->fadeAlpha();
        for (engine::Node* n = &node; n != nullptr; n = n->parent())
            if (auto* group = n->get<engine::CanvasGroup>()) alpha *= group->alpha();
        return alpha;
    }
    // The element's own fade alpha, whatever the groups above it.
    float ownAlphaOf(engine::Node& node) {
        auto* g = node.get<engine::Graphic>();
        return g ? g->fadeAlpha() : -1;
    }

private:
    engine::ContentRegistry registry_;  // outlives the content of the run
    testing_support::TestRun run_;
    testing_support::LogWatch watch_;
};

}  // namespace popups_test
