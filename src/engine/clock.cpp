/*
 * Advances engine time from the steady clock or by a fixed step, as the factory that made the
 * clock chose. beginFrame works out one delta a frame and adds it to both running totals, scaled
 * for one of them.
 */
#include "engine/clock.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
std::int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock Clock::real() {
    Clock c;
    c.realStart_ = c.lastReal_ = steadySeconds();
    c.wallStart_ = systemMillis();
    return c;
}

Clock Clock::simulated(std::int64_t wallStartMs, double step) {
    Clock c;
    c.simulated_ = true;
    c.step_ = step;
    c.wallStart_ = wallStartMs;
    return c;
}

void Clock::beginFrame() {
    if (simulated_) {
        // The first frame has no earlier one to measure from, so its delta is 0.
        delta_ = frames_ == 0 ? 0 : step_;
    } else {
        double now = steadySeconds();
        // A long stall (a breakpoint, a suspended window) must not fling animations to their end.
        delta_ = frames_ == 0 ? 0 : std::clamp(now - lastReal_, 0.0, 0.1);
        lastReal_ = now;
    }
    unscaled_ += delta_;
    time_ += delta_ * timeScale_;
    ++frames_;
}

std::int64_t Clock::wallMillis() const {
    // Built on unscaled time, so a time scale of 0 does not stop it: a start of 1000 and 0.5 s
    // elapsed give 1500.
    if (simulated_) return wallStart_ + static_cast<std::int64_t>(unscaled_ * 1000.0);
    return systemMillis();
}

}  // namespace engine
