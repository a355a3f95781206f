#pragma once
// A world with the animation services and a simulated clock of 0.1 s frames, driven in the
// order of the run's frame.

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "support/log_watch.h"

namespace animation_test {

// A Graphic that draws nothing.
class Box : public engine::Graphic {
public:
    void populate(engine::DrawList&, const engine::DrawContext&) override {}
};

class AnimationTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.1;

    AnimationTest() {
        clock.beginFrame();  // the first frame of a clock has no length
        root = world.addRoot("Root");
    }

    // One frame of the run's loop.
    void frame() {
        clock.beginFrame();
        float dt = clock.deltaTime();
        world.update(dt);
        scheduler.advance();
        tweens.advance();
        world.lateUpdate(dt);
        world.collectGarbage();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    testing_support::LogWatch log;
    engine::Clock clock = engine::Clock::simulated(0, kStep);
    engine::World world{nullptr};
    engine::Tweens tweens{clock};
    engine::Scheduler scheduler{clock};
    engine::Node* root = nullptr;
};

}  // namespace animation_test
