#pragma once
// A stopwatch of the run's unscaled engine time (monotonic, on the simulated clock in tests). It
// is created stopped; elapsed time counts only while it runs. Main thread only.

namespace match {

class Stopwatch {
public:
    void start();
    void stop();
    // Zero and stopped.
    void reset();
    // Zero and running.
    void restart();
    bool isRunning() const { return running_; }
    double elapsedSeconds() const;

private:
    static double now();
    bool running_ = false;
    double startedAt_ = 0;
    double accumulated_ = 0;
};

}  // namespace match
