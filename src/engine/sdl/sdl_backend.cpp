/*
 * Connects the engine to SDL: it opens the window and renderer, creates the graphics, font, image
 * and audio services, and translates input. poll() turns SDL events into the engine's own and
 * converts positions from window points to drawable pixels. inject() goes the other way and queues
 * its events in SDL, so they come back through the same translation in poll(). The services that
 * draw use the window's renderer, so the window is made before them and released last.
 */
#include "engine/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/sdl/sdl_graphics.h"
#include "engine/sdl/sdl_images.h"

namespace engine::sdl {

// Owns the SDL window and renderer together with the video and event subsystems. Either pointer
// may still be null when it is destroyed, which happens if the backend's constructor throws
// halfway. The renderer goes before its window, and the subsystems last.
struct SdlBackend::Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

namespace {

// Window points to drawable pixels, for dense displays.
Vec2 pixelsPerPoint(SDL_Window* window, SDL_Renderer* renderer) {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    // A window without a size would mean dividing by zero, so points then count as pixels.
    if (ww <= 0 || wh <= 0) return {1, 1};
    // A window 800 points wide with 1600 pixels of output gives 2.
    return {static_cast<float>(pw) / ww, static_cast<float>(ph) / wh};
}

// Null means that the key is not passed on; typed characters arrive as text events instead.
const char* keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Enter";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_HOME: return "Home";
        case SDLK_END: return "End";
        case SDLK_DELETE: return "Delete";
        default: return nullptr;
    }
}

// The reverse of keyName(), except that "Enter" becomes the main key and not the keypad's. An
// unknown name gives a code that poll() drops.
SDL_Keycode keyCode(const std::string& name) {
    if (name == "Backspace") return SDLK_BACKSPACE;
    if (name == "Enter") return SDLK_RETURN;
    if (name == "Left") return SDLK_LEFT;
    if (name == "Right") return SDLK_RIGHT;
    if (name == "Home") return SDLK_HOME;
    if (name == "End") return SDLK_END;
    if (name == "Delete") return SDLK_DELETE;
    return SDLK_UNKNOWN;
}

}  // namespace

SdlBackend::SdlBackend(BackendOptions options) : options_(std::move(options)) {
    // Both hints are set before the video subsystem starts. This one makes SDL report touches as
    // mouse events too, which is why poll() handles no finger events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("No display could be opened (") + SDL_GetError() +
                                 "); set SDL_VIDEODRIVER=offscreen to run without one.");
    // Created as soon as the subsystems are up, so that its destructor shuts them down if a later
    // step of this constructor throws.
    window_ = std::make_unique<Window>();
    // Without a display SDL falls back to drawing off-screen; a window that nobody sees is no
    // game, unless off-screen drawing was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = driver != nullptr &&
                     (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // An invisible driver is accepted when the environment names that same driver, or when the
    // window is not to be fitted to a display.
    if (options_.fitToDisplay && invisible && (asked == nullptr || std::strcmp(asked, driver) != 0))
        throw std::runtime_error(
            "No display could be opened; set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one.");
    int w = static_cast<int>(options_.size.x), h = static_cast<int>(options_.size.y);
    if (options_.fitToDisplay) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            // One factor for both sides keeps the proportions. A size of 1080 x 1920 on a usable
            // area of 1920 x 1040 gives min(1.689, 0.498), hence a window of 538 x 956. A small
            // size is enlarged in the same way.
            float fit = std::min(usable.w * 0.95f / w, usable.h * 0.92f / h);
            w = static_cast<int>(w * fit);
            h = static_cast<int>(h * fit);
        }
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options_.fitToDisplay ? SDL_WINDOW_RESIZABLE : 0);
    window_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window_->window == nullptr)
        throw std::runtime_error(std::string("No display could be opened: ") + SDL_GetError());
    window_->renderer = SDL_CreateRenderer(window_->window, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Drawing in software is the fallback when no accelerated renderer with render targets is
    // available.
    if (window_->renderer == nullptr)
        window_->renderer = SDL_CreateRenderer(window_->window, -1, SDL_RENDERER_SOFTWARE);
    if (window_->renderer == nullptr)
        throw std::runtime_error(std::string("No renderer could be made: ") + SDL_GetError());
    // SDL may begin with text input switched on; here it stays off until setTextInput(true).
    SDL_StopTextInput();
    graphics_ = std::make_unique<SdlGraphics>(window_->renderer);
    fonts_ = std::make_unique<SdlFontEngine>();
    images_ = std::make_unique<SdlImageCodec>();
    audio_ = std::make_unique<SdlAudio>();
}

SdlBackend::~SdlBackend() {
    // Audio goes first, which ends its callback. The graphics must go before the window, whose
    // destructor destroys the renderer they were given.
    audio_.reset();
    images_.reset();
    fonts_.reset();
    graphics_.reset();
    window_.reset();
}

Graphics& SdlBackend::graphics() {
    return *graphics_;
}
FontEngine& SdlBackend::fonts() {
    return *fonts_;
}
ImageCodec& SdlBackend::images() {
    return *images_;
}
AudioOut& SdlBackend::audio() {
    return *audio_;
}

DisplayInfo SdlBackend::display() const {
    DisplayInfo info = options_.display;
    // The configured description is kept apart from its pixel size, which is taken from the
    // graphics as it is now.
    info.pixelSize = graphics_->pixelSize();
    return info;
}

bool SdlBackend::fullscreen() const {
    return window_ != nullptr && window_->window != nullptr &&
           (SDL_GetWindowFlags(window_->window) &
            (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

std::vector<InputEvent> SdlBackend::poll(int timeoutMs) {
    std::vector<InputEvent> out;
    SDL_Event e;
    // Waits for the first event at most; those already queued behind it are drained without
    // waiting. With a timeout of 0 or less it does not wait at all.
    bool got = timeoutMs > 0 ? SDL_WaitEventTimeout(&e, timeoutMs) != 0 : SDL_PollEvent(&e) != 0;
    Vec2 ppp = pixelsPerPoint(window_->window, window_->renderer);
    auto at = [&](int x, int y) { return Vec2{x * ppp.x, y * ppp.y}; };
    while (got) {
        // Begun afresh for each SDL event, so no field carries over from the one before.
        InputEvent ev;
        bool keep = true;
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                // Other buttons are dropped on press and release alike, so the engine sees no
                // release without its press.
                keep = e.button.button == SDL_BUTTON_LEFT;
                ev.type = InputEvent::Type::PointerDown;
                ev.position = at(e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                keep = e.button.button == SDL_BUTTON_LEFT;
                ev.type = InputEvent::Type::PointerUp;
                ev.position = at(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                ev.type = InputEvent::Type::PointerMove;
                ev.position = at(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                ev.type = InputEvent::Type::Wheel;
                // The precise values keep the fractions of a step that touchpads and fine wheels
                // send.
                ev.delta = {e.wheel.preciseX, e.wheel.preciseY};
                break;
            case SDL_KEYDOWN:
                // Escape and the back button of Android give the same event.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    ev.type = InputEvent::Type::Back;
                } else if (const char* name = keyName(e.key.keysym.sym)) {
                    ev.type = InputEvent::Type::Key;
                    ev.key = name;
                } else {
                    keep = false;
                }
                break;
            case SDL_TEXTINPUT:
                ev.type = InputEvent::Type::Text;
                // Copied into the event's own string, since the next SDL_PollEvent() overwrites e.
                ev.text = e.text.text;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    ev.type = InputEvent::Type::Pause;
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    ev.type = InputEvent::Type::Resume;
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The graphics adapt before the event is handed out, so the caller handles
                    // Resize with them already updated.
                    graphics_->resize();
                    ev.type = InputEvent::Type::Resize;
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    ev.type = InputEvent::Type::Resize;  // redraw what the window lost
                } else {
                    keep = false;
                }
                break;
            case SDL_QUIT: ev.type = InputEvent::Type::Quit; break;
            default: keep = false;
        }
        if (keep) out.push_back(std::move(ev));
        got = SDL_PollEvent(&e) != 0;
    }
    return out;
}

void SdlBackend::inject(const InputEvent& ev) {
    SDL_Event e{};
    Vec2 ppp = pixelsPerPoint(window_->window, window_->renderer);
    // poll() multiplies by the same scale, so it is divided out here: at scale 2, pixel 300
    // becomes point 150 and returns as 300. Fractions of a point are cut off, so pixel 301 also
    // returns as 300.
    auto x = static_cast<Sint32>(ev.position.x / ppp.x);
    auto y = static_cast<Sint32>(ev.position.y / ppp.y);
    switch (ev.type) {
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerUp:
            e.type =
                ev.type == InputEvent::Type::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = ev.type == InputEvent::Type::PointerDown ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            break;
        case InputEvent::Type::PointerMove:
            e.type = SDL_MOUSEMOTION;
            e.motion.x = x;
            e.motion.y = y;
            break;
        case InputEvent::Type::Wheel:
            e.type = SDL_MOUSEWHEEL;
            // poll() reads these two. The whole-number fields lose fractions, so a step of 0.5 is
            // 0 there.
            e.wheel.preciseX = ev.delta.x;
            e.wheel.preciseY = ev.delta.y;
            e.wheel.x = static_cast<Sint32>(ev.delta.x);
            e.wheel.y = static_cast<Sint32>(ev.delta.y);
            break;
        case InputEvent::Type::Back:
            e.type = SDL_KEYDOWN;
            // poll() turns Escape into Back again.
            e.key.keysym.sym = SDLK_ESCAPE;
            e.key.state = SDL_PRESSED;
            break;
        case InputEvent::Type::Key:
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = keyCode(ev.key);
            e.key.state = SDL_PRESSED;
            break;
        case InputEvent::Type::Text: {
            // SDL carries typed text in pieces of at most 31 bytes.
            std::size_t i = 0;
            while (i < ev.text.size()) {
                std::size_t n = std::min<std::size_t>(ev.text.size() - i, 28);
                // Shortens the piece while the byte after it continues a UTF-8 character, so that
                // no character is split. If a two-byte character starts at byte 27 of the piece, n
                // goes from 28 to 27 and the character opens the next piece.
                while (i + n < ev.text.size() &&
                       (static_cast<unsigned char>(ev.text[i + n]) & 0xC0) == 0x80)
                    --n;
                SDL_Event t{};
                t.type = SDL_TEXTINPUT;
                ev.text.copy(t.text.text, n, i);
                // std::string::copy() writes no terminator.
                t.text.text[n] = 0;
                SDL_PushEvent(&t);
                i += n;
            }
            // The pieces are already queued; going on would push the unused e as well.
            return;
        }
        case InputEvent::Type::Pause:
        case InputEvent::Type::Resume:
            e.type = SDL_WINDOWEVENT;
            e.window.event = ev.type == InputEvent::Type::Pause ? SDL_WINDOWEVENT_MINIMIZED
                                                                : SDL_WINDOWEVENT_RESTORED;
            break;
        case InputEvent::Type::Quit: e.type = SDL_QUIT; break;
        case InputEvent::Type::Resize:
            e.type = SDL_WINDOWEVENT;
            // Passing through poll(), this also makes the graphics resize, as a real change of
            // size does.
            e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
            break;
    }
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&e);
}

void SdlBackend::openUrl(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

void SdlBackend::setTextInput(bool on) {
    if (on) {
        // While this is on, SDL sends the text events that poll() reports as Text; named keys such
        // as Backspace come as key events either way.
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace engine::sdl
