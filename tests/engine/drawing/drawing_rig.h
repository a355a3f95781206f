#pragma once
// A real off-screen device with the picture and font services, a world and a renderer, for
// drawing a frame and reading its pixels back. The canvas matches the surface: one unit a pixel
// unless a test sets another scale. The codec and font engine count the work they do.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/fonts.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "support/log_watch.h"

namespace drawing_test {

class CountingCodec : public engine::ImageCodec {
public:
    explicit CountingCodec(engine::ImageCodec& inner) : inner_(inner) {}
    std::optional<engine::Pixels> decode(const std::string& bytes) override {
        ++decodes;
        return inner_.decode(bytes);
    }
    std::optional<engine::Pixels> rasterizeSvg(const std::string& svg, int w, int h) override {
        ++rasterizations;
        return inner_.rasterizeSvg(svg, w, h);
    }
    bool encodePng(const engine::Pixels& p, const std::string& file) override {
        return inner_.encodePng(p, file);
    }
    int decodes = 0;
    int rasterizations = 0;

private:
    engine::ImageCodec& inner_;
};

class CountingFontEngine : public engine::FontEngine {
public:
    explicit CountingFontEngine(engine::FontEngine& inner) : inner_(inner) {}
    int open(const std::string& file, int px) override { return inner_.open(file, px); }
    bool hasGlyph(int f, char32_t ch) override { return inner_.hasGlyph(f, ch); }
    int ascent(int f) override { return inner_.ascent(f); }
    int descent(int f) override { return inner_.descent(f); }
    int lineSkip(int f) override { return inner_.lineSkip(f); }
    int measure(int f, const std::string& s) override { return inner_.measure(f, s); }
    engine::Pixels render(int f, const std::string& s) override {
        ++renders;
        return inner_.render(f, s);
    }
    int renders = 0;

private:
    engine::FontEngine& inner_;
};

inline engine::sdl::BackendOptions surface(int size) {
    engine::sdl::BackendOptions o;
    o.size = {static_cast<float>(size), static_cast<float>(size)};
    return o;
}

struct Rgba {
    int r, g, b, a;
};

class DrawingTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;
    static inline const engine::Color kGround = engine::Color::fromInt(0x000000ff);

    DrawingTest() { world.setCanvas({kSize, kSize}, 1); }

    // A root object covering a canvas rectangle (x, y its bottom left corner).
    engine::Node* place(const std::string& name, engine::Rect r) {
        engine::Node* n = world.addRoot(name);
        n->rect().setAnchors({0, 0}, {0, 0});
        n->rect().setPivot({0, 0});
        n->rect().setAnchoredPosition({r.x, r.y});
        n->rect().setSizeDelta({r.w, r.h});
        return n;
    }

    engine::Pixels draw(engine::Color ground = kGround) {
        renderer.build(world);
        renderer.submit(ground);
        return backend.graphics().readPixels();
    }

    // The pixel under a canvas point (y up) at one unit a pixel.
    static Rgba at(const engine::Pixels& p, float x, float y) {
        int px = static_cast<int>(x), py = kSize - 1 - static_cast<int>(y);
        const auto* c = &p.rgba[(static_cast<std::size_t>(py) * p.width + px) * 4];
        return {c[0], c[1], c[2], c[3]};
    }

    static std::filesystem::path fixtureDir() {
        return std::filesystem::path(__FILE__).parent_path() / "fixtures";
    }

    testing_support::LogWatch log;
    engine::sdl::SdlBackend backend{surface(kSize)};
    CountingCodec codec{backend.images()};
    CountingFontEngine fontEngine{backend.fonts()};
    engine::Resources content{VANTOR_TEST_CONTENT_DIR};
    engine::Resources fixtures{fixtureDir()};
    engine::SpriteCache sprites{fixtures, codec, backend.graphics()};
    engine::Fonts fonts{content, fontEngine};
    engine::Renderer renderer{backend.graphics(), &sprites, &fonts};
    engine::World world{nullptr};
};

}  // namespace drawing_test
