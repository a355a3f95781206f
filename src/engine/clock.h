#pragma once
// The one clock of a run: engine time (scaled), unscaled time and the wall clock. It advances
// once a frame, either from the real steady clock or by fixed simulated steps.

#include <cstdint>

namespace engine {

class Clock {
public:
    // A clock that follows real time.
    static Clock real();
    // A clock that moves only when told, in steps of `step` seconds; its wall clock starts at
    // `wallStartMs` (Unix milliseconds).
    static Clock simulated(std::int64_t wallStartMs, double step = 1.0 / 60.0);

    // Called by the frame loop at the start of each frame.
    void beginFrame();

    double time() const { return time_; }              // engine seconds, scaled
    double unscaledTime() const { return unscaled_; }  // seconds since start
    float deltaTime() const { return static_cast<float>(delta_ * timeScale_); }
    float unscaledDeltaTime() const { return static_cast<float>(delta_); }
    std::int64_t frameCount() const { return frames_; }
    std::int64_t wallMillis() const;  // Unix milliseconds
    std::int64_t wallSeconds() const { return wallMillis() / 1000; }

    float timeScale() const { return static_cast<float>(timeScale_); }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    bool isSimulated() const { return simulated_; }
    double step() const { return step_; }

private:
    Clock() = default;
    bool simulated_ = false;
    double step_ = 1.0 / 60.0;
    double realStart_ = 0;
    double lastReal_ = 0;
    std::int64_t wallStart_ = 0;
    double time_ = 0;
    double unscaled_ = 0;
    double delta_ = 0;
    double timeScale_ = 1;
    std::int64_t frames_ = 0;
};

}  // namespace engine
