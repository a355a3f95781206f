#pragma once
// The timeline of one tween or sequence, shared by every kind of step. Internal to the tween
// service: screens use the handles of tween_handle.h.
//
// A step is a pure function of its play position: goTo(t) shows the state at t seconds since the
// step began (its delay included) and runs the callbacks of whatever lies between the previous
// position and t, in order, so time left over at the end of a loop carries into the next one. After
// every callback the step checks that it may go on: a callback may end it, its owner or anything.

#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"
#include "engine/geometry.h"
#include "engine/tween_handle.h"

namespace engine::detail {

inline constexpr double kTimeEpsilon = 1e-6;

class Step {
public:
    Step() = default;
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    virtual ~Step() = default;

    float delay = 0;
    int loops = 1;  // < 0: for ever
    Loop loopType = Loop::Restart;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;  // played by a sequence rather than by the service
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::weak_ptr<void> owner;
    std::vector<std::weak_ptr<void>> targets;  // the step also ends with each of these

    bool ownerAlive() const { return !owner.expired(); }
    // The owner and every target live.
    bool alive() const;
    // Whether `token` is the owner or a target.
    bool belongsTo(const std::weak_ptr<void>& token) const;
    bool ended() const { return ended_; }
    bool completed() const { return completed_; }
    bool started() const { return started_; }

    double position() const { return position_; }
    double elapsed();
    // One loop's length; a speed-based tween fixes it the first time it is asked.
    double cycleLength();
    // The length if it is known without fixing a speed-based one (0 otherwise).
    double knownLength();
    bool lengthSettled() const { return lengthKnown_ || lengthIsFixed(); }
    // Delay and every loop; infinite for an endless loop.
    double totalLength();

    // Plays to `t` seconds since the step began, with callbacks.
    void goTo(double t);
    // Shows the state at `t` without callbacks (a yoyo sequence on its way back).
    void pose(double t);
    // Plays to the end (the end of the current loop when endless), with callbacks.
    void completeNow();
    // Ends the step for good; runs onKill when `notify` and the owner lives.
    void end(bool notify);
    // Back to the start for a sequence's next loop; captured start values stay.
    void rewind();

    // The start value for from(); false when the step has no value of that type.
    virtual bool setFrom(float) { return false; }
    virtual bool setFrom(Vec2) { return false; }
    virtual bool setFrom(Color) { return false; }
    // Whether `step` is this step or lies within it.
    virtual bool contains(const Step* step) const { return step == this; }

protected:
    // Captures start values; called once, when the first loop starts.
    virtual void prepare() {}
    virtual double resolveLength() = 0;
    // Whether resolveLength() can be asked before the start without fixing anything.
    virtual bool lengthIsFixed() const { return true; }
    // Shows the state at `t` seconds into loop `cycle` of `length` seconds (already mirrored on a
    // yoyo's way back). `play`: moving forward, with callbacks of nested steps.
    virtual void render(double t, double length, int cycle, bool play) = 0;
    virtual void beginCycle() {}
    virtual void rewindChildren() {}
    virtual void endChildren(bool /*notify*/) {}
    void invalidateLength() { lengthKnown_ = false; }

    // May the step go on: not ended or completed, and its owner and targets live.
    bool running() const { return !ended_ && !completed_ && alive(); }
    // Runs a callback (guarded) if the step lives; returns running() afterwards.
    bool fire(const std::function<void()>& fn);

private:
    void renderCycle(double within, double length, int cycle, bool play);
    void finish();

    double position_ = 0;
    double length_ = 0;
    int cycles_ = 0;
    bool lengthKnown_ = false;
    bool started_ = false;
    bool prepared_ = false;
    bool completed_ = false;
    bool ended_ = false;
};

// A step that moves values over a duration with an ease.
class TweenStep : public Step {
public:
    Ease curve = kDefaultEase;
    float duration = 0;  // seconds, or units per second when speed-based
    bool speedBased = false;

protected:
    // The distance the tween covers in one loop, for a speed-based duration.
    virtual double distance() = 0;
    double resolveLength() override;
    bool lengthIsFixed() const override { return !speedBased; }
    // The eased progress at `t` of `length`, with the loop count added for incremental loops.
    float progress(double t, double length, int cycle) const;
};

// A step that only runs a function (a delayed call, a sequence's callback).
class CallStep : public Step {
public:
    std::function<void()> fn;

protected:
    double resolveLength() override { return 0; }
    void render(double, double, int, bool play) override {
        if (play) fire(fn);
    }
};

}  // namespace engine::detail
