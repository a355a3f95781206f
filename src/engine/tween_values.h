#pragma once
// The kinds of values that tweens move: a value read and written through functions, a jump, and
// the fade alpha of a tree of Graphics. Internal to the tween service.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/tween_step.h"

namespace engine::detail {

inline double distanceBetween(float a, float b) {
    return std::fabs(b - a);
}
inline double distanceBetween(Vec2 a, Vec2 b) {
    return (b - a).length();
}
inline double distanceBetween(Color a, Color b) {
    return std::max(
        {std::fabs(b.r - a.r), std::fabs(b.g - a.g), std::fabs(b.b - a.b), std::fabs(b.a - a.a)});
}

// A value of type T read and written through two functions. The start value is read when the
// first loop starts, unless from() gave one; a value equal to the last one written is not written.
template <class T>
class ValueStep : public TweenStep {
public:
    std::function<T()> get;  // empty for a value without a getter (then `from` is set)
    std::function<void(const T&)> set;
    T to{};
    std::optional<T> from;

    bool setFrom(T value) override {
        from = value;
        if (!started() && alive()) write(value);
        return true;
    }
    using Step::setFrom;

protected:
    void prepare() override {
        start_ = from ? *from : get();
        if (get && !written_) {
            last_ = get();
            written_ = true;
        }
    }
    double distance() override { return distanceBetween(started() ? start_ : initial(), to); }
    void render(double t, double length, int cycle, bool) override {
        if (alive()) write(valueAt(t, length, cycle));
    }
    virtual T valueAt(double t, double length, int cycle) {
        return lerp(start_, to, progress(t, length, cycle));
    }
    T initial() const { return from ? *from : get(); }
    void write(const T& value) {
        if (written_ && value == last_) return;
        last_ = value;
        written_ = true;
        set(value);
    }

    T start_{};

private:
    T last_{};
    bool written_ = false;
};

// A position reached in hops: x follows the ease, y the eased line plus one arc per hop, the arcs
// timed linearly so that each hop takes the same time.
class JumpStep : public ValueStep<Vec2> {
public:
    float height = 0;
    int jumps = 1;

protected:
    Vec2 valueAt(double t, double length, int cycle) override;
};

// The fade alpha of every Graphic on and below a node but those on objects named "Checkmark",
// each from its own alpha (or from one from() value). The Graphics are gathered at the start.
class FadeTreeStep : public TweenStep {
public:
    Handle<Node> root;
    float to = 1;
    std::optional<float> from;

    bool setFrom(float value) override;
    using Step::setFrom;

protected:
    void prepare() override;
    double distance() override;
    void render(double t, double length, int cycle, bool play) override;

private:
    std::vector<Graphic*> gather() const;
    struct Part {
        Handle<Graphic> graphic;
        float start;
    };
    std::vector<Part> parts_;
};

}  // namespace engine::detail
