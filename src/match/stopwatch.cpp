/*
 * Sums up stretches of running time: start notes the moment, stop adds the stretch since then to
 * the total, and elapsedSeconds includes a stretch still open.
 */
#include "match/stopwatch.h"

#include "engine/app.h"

namespace match {

double Stopwatch::now() {
    engine::App* app = engine::App::current();
    return app == nullptr ? 0.0 : app->clock().unscaledTime();
}

void Stopwatch::start() {
    // A repeated start keeps the first moment.
    if (running_) return;
    running_ = true;
    startedAt_ = now();
}

void Stopwatch::stop() {
    if (!running_) return;
    accumulated_ += now() - startedAt_;
    running_ = false;
}

void Stopwatch::reset() {
    running_ = false;
    accumulated_ = 0;
}

void Stopwatch::restart() {
    reset();
    start();
}

double Stopwatch::elapsedSeconds() const {
    return accumulated_ + (running_ ? now() - startedAt_ : 0.0);
}

}  // namespace match
