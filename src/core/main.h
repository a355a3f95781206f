#pragma once
// The start of a run. `Main` is the start-up behaviour of the first scene: it opens the run log,
// starts install attribution, detects the platform variant, and then has the phone or the tablet
// scene loaded and the screen orientations fixed. The match screen calls Main::init() again when
// it is created, so that a run started directly in the phone or tablet scene starts the same way;
// in a run that began in the first scene that call finds the work done.
//
// The run log is "/log.txt" in the run's data folder: deleted at the first Main::init() of the
// run, then two lines for every message of the log (its text, then its stack trace, empty when the
// engine gives none), with tokens and e-mail addresses masked. Everything here is the run's own
// state (App::classState); main thread only.

#include <functional>
#include <string>

#include "engine/component.h"

namespace core {

// The build's version string, sent to the server as "version" and compared against the
// configuration's version lists.
struct Version {
    static std::string current();
};

// Which ways the screen may turn.
struct ScreenOrientations {
    bool portrait = true;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    friend bool operator==(const ScreenOrientations&, const ScreenOrientations&) = default;
};

class Main : public engine::Component {
public:
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr const char* MOBILE_SCENE = "MobileScene";
    static constexpr const char* TABLET_SCENE = "TabletScene";

    // What the start-up asks of the rest of the game, handed over by the app at start; each
    // does nothing until it is set.
    struct Hooks {
        // Decides the analytics property "IsOldUser" from the stored preferences, once per install.
        std::function<void()> markOldUserFromPreferences;
        // Starts install attribution.
        std::function<void()> attributionInit;
        // Loads a scene by name ("MobileScene" or "TabletScene").
        std::function<void(const std::string& scene)> loadScene;
        // Tells the device which orientations are allowed.
        std::function<void(const ScreenOrientations&)> allowOrientations;
    };
    static Hooks& hooks();

    // Opens the run log if it is not open yet, then detects the platform unless that was done.
    static void init();
    // Deletes and opens the run log; the log is opened once a run.
    static void EnableLoggingToFile();
    // True once the platform was detected and the scene chosen.
    static bool wasInited();

    // The scene shown now: "" before any, else the name the app last reported or loaded.
    static const std::string& activeScene();
    // Tells the start-up which scene the app has put up.
    static void setActiveScene(std::string scene);
    static const ScreenOrientations& allowedOrientations();

    // Start-up of the first scene, when the object is created.
    void awake() override;
    const char* typeName() const override { return "Main"; }
};

namespace Some {
// A facade for the native side of the device.
struct SomePlugin {
    // Writes the message to the run's log.
    static void NativeLogDuplicateToEngineLog(const std::string& message);
};
}  // namespace Some

}  // namespace core
