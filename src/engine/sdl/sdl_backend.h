#pragma once
// The desktop stand-in for a phone or tablet: an SDL window (or SDL's off-screen driver) that
// reports simulated display metrics, with Escape as the back key and minimising as pause.

#include <memory>
#include <string>

#include "engine/backend.h"

namespace engine::sdl {

struct BackendOptions {
    std::string title = "Vantor";
    // The drawing surface in pixels. With fitToDisplay the window keeps this aspect and is sized
    // to fit the display instead.
    Vec2 size{1080, 1920};
    bool fitToDisplay = false;
    // What the device reports of itself.
    DisplayInfo display;
};

class SdlGraphics;
class SdlFontEngine;
class SdlImageCodec;
class SdlAudio;

class SdlBackend final : public Backend {
public:
    // Throws std::runtime_error with one clear line when no display can be opened.
    explicit SdlBackend(BackendOptions options);
    ~SdlBackend() override;

    Graphics& graphics() override;
    FontEngine& fonts() override;
    bool fullscreen() const override;
    ImageCodec& images() override;
    AudioOut& audio() override;
    DisplayInfo display() const override;
    std::vector<InputEvent> poll(int timeoutMs) override;
    void inject(const InputEvent& event) override;
    void openUrl(const std::string& url) override;
    void setTextInput(bool on) override;

private:
    struct Window;
    BackendOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<SdlFontEngine> fonts_;
    std::unique_ptr<SdlImageCodec> images_;
    std::unique_ptr<SdlAudio> audio_;
};

}  // namespace engine::sdl
