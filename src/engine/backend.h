#pragma once
// What the engine needs of the machine: a window or an off-screen surface to draw triangles on,
// decoded and rasterised pictures, font rasterisation, a sound device and input events.
// Only the backend's implementation names the platform library.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/input_event.h"

namespace engine {

// Straight RGBA pixels, 8 bits a channel, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture on the graphics device. It is freed with the last reference.
class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    int width_ = 0;
    int height_ = 0;
};

struct Vertex {
    Vec2 position;  // pixels, origin top left
    Vec2 uv;
    Color color;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Graphics {
public:
    virtual ~Graphics() = default;
    virtual std::shared_ptr<Texture> createTexture(const Pixels& pixels) = 0;
    // Size of the drawing surface in pixels.
    virtual Vec2 pixelSize() const = 0;
    virtual void begin(Color clear) = 0;
    virtual void setClip(const std::optional<PixelRect>& clip) = 0;
    // Triangles with the texture (or plain colour when null).
    virtual void draw(const Texture* texture, const std::vector<Vertex>& vertices,
                      const std::vector<int>& indices) = 0;
    virtual void present() = 0;
    // The last presented frame.
    virtual Pixels readPixels() = 0;
};

class FontEngine {
public:
    virtual ~FontEngine() = default;
    // A font file opened at a pixel size; -1 when it cannot be opened.
    virtual int open(const std::string& file, int pixelSize) = 0;
    virtual bool hasGlyph(int font, char32_t ch) = 0;
    virtual int ascent(int font) = 0;
    virtual int descent(int font) = 0;  // negative
    virtual int lineSkip(int font) = 0;
    // Width in pixels of a UTF-8 run.
    virtual int measure(int font, const std::string& utf8) = 0;
    // White glyphs on transparent, alpha carrying coverage; height is the font's height.
    virtual Pixels render(int font, const std::string& utf8) = 0;
};

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // PNG or JPEG bytes; nothing when they cannot be decoded.
    virtual std::optional<Pixels> decode(const std::string& bytes) = 0;
    // SVG source rasterised at the given size in pixels.
    virtual std::optional<Pixels> rasterizeSvg(const std::string& svg, int width, int height) = 0;
    virtual bool encodePng(const Pixels& pixels, const std::string& file) = 0;
};

// Receives mixed samples: interleaved stereo floats at `sampleRate`.
class AudioOut {
public:
    using Fill = void (*)(void* user, float* samples, int frames);
    virtual ~AudioOut() = default;
    // False when there is no sound device; the game then runs silent.
    virtual bool start(int sampleRate, Fill fill, void* user) = 0;
    virtual void stop() = 0;
    // The fill callback runs on the audio thread; these bracket the engine's own changes.
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

// Margins in pixels that the system keeps for itself (a notch, rounded corners, a gesture bar).
struct Insets {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
};

// Display facts that a phone or tablet would report.
struct DisplayInfo {
    float dpi = 160;
    Vec2 pixelSize{1080, 1920};
    Insets safeInsets;
    std::string deviceModel = "Desktop";
    std::string operatingSystem = "Linux";
    std::string deviceId;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual Graphics& graphics() = 0;
    virtual FontEngine& fonts() = 0;
    virtual ImageCodec& images() = 0;
    virtual AudioOut& audio() = 0;
    virtual DisplayInfo display() const = 0;
    // Waits up to `timeoutMs` for the first event (0: no wait), then takes every pending one.
    virtual std::vector<InputEvent> poll(int timeoutMs) = 0;
    // Puts an event through the same path as the device's own.
    virtual void inject(const InputEvent& event) = 0;
    // Whether the window fills the display; cheap enough to ask every frame.
    virtual bool fullscreen() const { return false; }
    // Opens an address in the device's browser.
    virtual void openUrl(const std::string& url) = 0;
    // Shows or hides the on-screen keyboard (on a desktop: starts or stops typed text).
    virtual void setTextInput(bool on) = 0;
};

}  // namespace engine
