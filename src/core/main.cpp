/*
 * Takes a run from its first scene to the phone or tablet scene. awake runs the preference and
 * attribution hooks and calls init, init opens the run log and starts platform detection, and
 * onPlatformReady then picks the scene, fixes the orientations and marks the run as inited. All
 * steps share one MainState kept by the current App, so an App must be running, and a hook has to
 * be set before the step that uses it.
 */
#include "core/main.h"

#include <filesystem>
#include <fstream>

#include "core/platform.h"
#include "core/server_messenger_text.h"
#include "engine/app.h"
#include "engine/log.h"

#ifndef VANTOR_VERSION
#define VANTOR_VERSION "2.4.0"
#endif

namespace core {
namespace {

struct MainState {
    Main::Hooks hooks;
    bool wasInited = false;
    std::shared_ptr<void> logListener;  // the run log is open while it is set
    std::string activeScene;
    ScreenOrientations orientations;
};

MainState& state() {
    return engine::App::current()->classState<MainState>();
}

// The name is recorded before the hook runs, so activeScene() already gives the new scene while it
// loads, and does so even when no hook is set.
void loadScene(const std::string& scene) {
    MainState& s = state();
    s.activeScene = scene;
    if (s.hooks.loadScene) s.hooks.loadScene(scene);
}

void allow(ScreenOrientations o) {
    MainState& s = state();
    s.orientations = o;
    if (s.hooks.allowOrientations) s.hooks.allowOrientations(o);
}

// Runs when the variant's Init has finished.
void onPlatformReady() {
    const std::string& scene = state().activeScene;
    // Worked out before loadScene changes activeScene, to which `scene` is a reference. A run
    // started directly in the phone or tablet scene is not "first": it keeps its scene and only
    // gets the orientations.
    bool first = scene.empty() || scene == Main::MAIN_SCENE;
    Platform* platform = Platform::Instance();
    if (platform != nullptr && platform->IsMobile()) {
        if (first) {
            engine::logInfo("Load mobile scene");
            loadScene(Main::MOBILE_SCENE);
        }
        allow({.portrait = true,
               .portraitUpsideDown = false,
               .landscapeLeft = false,
               .landscapeRight = false});
    } else {
        if (first) {
            engine::logInfo("Load tablet scene");
            loadScene(Main::TABLET_SCENE);
        }
        allow({.portrait = false,
               .portraitUpsideDown = false,
               .landscapeLeft = true,
               .landscapeRight = true});
    }
    // Set last; from here on init() returns early and neither the scene nor the orientations are
    // chosen again.
    state().wasInited = true;
}

}  // namespace

std::string Version::current() {
    return VANTOR_VERSION;
}

Main::Hooks& Main::hooks() {
    return state().hooks;
}
bool Main::wasInited() {
    return state().wasInited;
}
const std::string& Main::activeScene() {
    return state().activeScene;
}
void Main::setActiveScene(std::string scene) {
    state().activeScene = std::move(scene);
}
const ScreenOrientations& Main::allowedOrientations() {
    return state().orientations;
}

void Main::awake() {
    MainState& s = state();
    if (s.hooks.markOldUserFromPreferences) s.hooks.markOldUserFromPreferences();
    engine::logInfo("Main.Awake, version = {}", Version::current());
    if (s.hooks.attributionInit) s.hooks.attributionInit();
    init();
}

void Main::init() {
    // Stands before the wasInited test, so the log is opened whether or not the platform is
    // already known.
    if (!state().logListener) EnableLoggingToFile();
    engine::logInfo("Main.init wasInited = {}", state().wasInited ? "True" : "False");
    if (state().wasInited) return;
    Platform::detect(onPlatformReady);
}

void Main::EnableLoggingToFile() {
    engine::App* app = engine::App::current();
    MainState& s = state();
    if (s.logListener) return;
    std::filesystem::path path = app->options().dataDir.string() + "/log.txt";
    engine::logInfo("Logging to file: {}", path.string());
    std::error_code ec;
    // With an error code passed in, a log that does not exist yet or cannot be removed does not
    // throw and stop the start-up.
    std::filesystem::remove(path, ec);
    // The path is captured by copy because the listener outlives this function.
    s.logListener = app->log().listen([path](engine::LogLevel, const std::string& message) {
        // The file is opened in append mode and closed again for each message, so what was logged
        // before a crash has already been handed to the system.
        std::ofstream file(path, std::ios::app | std::ios::binary);
        // The engine gives no stack trace: its line stays empty.
        file << net::maskSecrets(message) << '\n' << '\n';
    });
}

namespace Some {
void SomePlugin::NativeLogDuplicateToEngineLog(const std::string& message) {
    engine::logInfo("{}", message);
}
}  // namespace Some

}  // namespace core
