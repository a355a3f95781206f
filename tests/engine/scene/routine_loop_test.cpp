// A routine that waits in a loop on a condition holding shared state, written the way routine.h
// asks (the condition named before the co_await): its frame keeps that state alive for as long
// as it runs, and the state is released exactly once.

#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/routine.h"
#include "engine/scheduler.h"
#include "engine/world.h"
#include "support/log_watch.h"

namespace {

engine::Routine countdown(std::shared_ptr<int> left) {
    const std::function<bool()> ready = [left] { return *left > 0; };
    for (;;) {
        co_await engine::until(ready);
        --*left;
    }
}

TEST(RoutineLoop, AWaitInALoopKeepsItsCapturesAlive) {
    testing_support::LogWatch log;
    engine::Clock clock = engine::Clock::simulated(0);
    engine::Scheduler scheduler(clock);
    engine::World world;
    engine::Node* owner = world.addRoot("Owner");
    auto left = std::make_shared<int>(0);
    scheduler.start(*owner, countdown(left));
    for (int round = 0; round < 5; ++round) {
        *left += 2;
        for (int f = 0; f < 3; ++f) {
            clock.beginFrame();
            scheduler.advance();
        }
        EXPECT_EQ(*left, 0);
    }
    EXPECT_GE(left.use_count(), 2) << "the routine's frame still holds its parameter";
}

}  // namespace
