#pragma once
// A world with a renderer and input, but no App: the widgets' tests drive it frame by frame on
// the simulated clock and feed pointer events through the real input routing.

#include <cmath>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/clock.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "support/log_watch.h"

namespace widgets_test {

// A drawing surface of a phone's size that draws nothing.
class FakeGraphics : public engine::Graphics {
public:
    std::shared_ptr<engine::Texture> createTexture(const engine::Pixels&) override {
        return nullptr;
    }
    engine::Vec2 pixelSize() const override { return {750, 1334}; }
    void begin(engine::Color) override {}
    void setClip(const std::optional<engine::PixelRect>&) override {}
    void draw(const engine::Texture*, const std::vector<engine::Vertex>&,
              const std::vector<int>&) override {}
    void present() override {}
    engine::Pixels readPixels() override { return {}; }
};

// A plain rectangle that takes input.
class Solid : public engine::Graphic {
public:
    void populate(engine::DrawList&, const engine::DrawContext&) override {}
};

struct Rig {
    testing_support::LogWatch log;
    engine::World world{nullptr};
    engine::Clock clock = engine::Clock::simulated(1'700'000'000'000);
    FakeGraphics graphics;
    engine::Renderer renderer{graphics, nullptr, nullptr};
    engine::Input input{world};

    Rig() { frame(); }
    // The objects go first, as in a run: their last steps may still reach the input.
    ~Rig() {
        world.clearScene();
        world.collectGarbage();
    }

    // One frame in the order the App runs it (without tweens and routines).
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.beginFrame();
            float dt = clock.deltaTime();
            world.update(dt);
            world.lateUpdate(dt);
            input.endFrame();
            world.collectGarbage();
            renderer.build(world);
        }
    }
    void seconds(float s) { frame(static_cast<int>(std::lround(s / clock.step()))); }

    void send(engine::InputEvent::Type type, engine::Vec2 canvas) {
        engine::InputEvent e;
        e.type = type;
        e.position = renderer.canvasToPixels().apply(canvas);
        input.handle(e, renderer);
    }
    void down(engine::Vec2 p) { send(engine::InputEvent::Type::PointerDown, p); }
    void move(engine::Vec2 p) { send(engine::InputEvent::Type::PointerMove, p); }
    void up(engine::Vec2 p) { send(engine::InputEvent::Type::PointerUp, p); }
    void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }
    // Presses at `from`, moves to `to` in `steps` equal moves with a frame after each, and
    // releases there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        down(from);
        for (int i = 1; i <= steps; ++i) {
            move(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            frame();
        }
        up(to);
    }
    void wheel(engine::Vec2 at, engine::Vec2 steps) {
        move(at);
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Wheel;
        e.delta = steps;
        input.handle(e, renderer);
    }
    void type(std::string text) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Text;
        e.text = std::move(text);
        input.handle(e, renderer);
    }
    void key(std::string name) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Key;
        e.key = std::move(name);
        input.handle(e, renderer);
    }

    // An object whose rectangle is `r` measured from its parent's bottom-left corner (the
    // canvas's, for a top object).
    engine::Node* box(engine::Node* parent, std::string name, engine::Rect r) {
        engine::Node* n =
            parent ? parent->addChild(std::move(name)) : world.addRoot(std::move(name));
        n->rect().setAnchors({0, 0}, {0, 0});
        n->rect().setPivot({0, 0});
        n->rect().setAnchoredPosition({r.x, r.y});
        n->rect().setSizeDelta({r.w, r.h});
        return n;
    }
    engine::Node* solid(engine::Node* parent, std::string name, engine::Rect r) {
        engine::Node* n = box(parent, std::move(name), r);
        n->add<Solid>();
        return n;
    }
};

inline engine::Vec2 centre(const engine::Node& n) {
    return n.canvasRect().center();
}

}  // namespace widgets_test
