#pragma once
// The tween service of a run: it makes tweens and sequences and moves them once a frame, after the
// update pass, by the frame's engine time (or unscaled time for an unscaled tween).
//
// Every tween has an owner and ends with it, without completion callbacks: a tween of a node is
// owned by the node, one of a Graphic or CanvasGroup by the component's object, and it ends with
// the component too. A tween that does not move writes nothing. The service is not thread-safe;
// use it from the thread that runs the frames.
//
//     auto& tweens = Tweens::of(node);
//     tweens.sequence(node)
//         .append(tweens.moveX(node, 300, 0.4f).ease(Ease::InOutQuint))
//         .join(tweens.fade(*graphic, 0, 0.4f))
//         .appendCallback([h = Handle<Node>(&node)] { if (h) h->destroy(); });

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/tween_handle.h"

namespace engine {

class CanvasGroup;
class Clock;
class Component;
class Graphic;
class Node;
class Object;

class Tweens {
public:
    explicit Tweens(Clock& clock);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The instance of the run whose world holds `node`. Without one (a node outside a world, a
    // world without a run) a warning is logged and an inert instance is returned, which makes
    // nothing: every handle it gives is empty.
    static Tweens& of(const Node& node);
    static Tweens& of(const Component& component);

    // Moves every tween by one frame of the clock. Tweens made during this call start next frame.
    void advance();
    // Any tween running (not paused).
    bool busy() const;
    // Tweens and sequences that the service plays (not those inside sequences).
    std::size_t count() const;

    // A node's anchored position, size delta, scale and rotation (degrees, counter-clockwise; an
    // angle beyond a full turn turns the whole way: 0 to -720 turns twice clockwise).
    TweenOf<float> moveX(Node& node, float x, float duration);
    TweenOf<float> moveY(Node& node, float y, float duration);
    TweenOf<Vec2> move(Node& node, Vec2 position, float duration);
    TweenOf<Vec2> resize(Node& node, Vec2 sizeDelta, float duration);
    TweenOf<Vec2> scale(Node& node, Vec2 scale, float duration);
    TweenOf<Vec2> scale(Node& node, float scale, float duration);
    TweenOf<float> rotate(Node& node, float degrees, float duration);
    // To `position` in `jumps` hops of `height`: x moves with the ease, y follows the hops on top
    // of the eased straight line.
    TweenOf<Vec2> jump(Node& node, Vec2 position, float height, int jumps, float duration);

    TweenOf<Color> color(Graphic& graphic, Color color, float duration);
    TweenOf<float> fade(Graphic& graphic, float alpha, float duration);
    TweenOf<float> fade(CanvasGroup& group, float alpha, float duration);
    // The fade alpha of every Graphic on and below `node`, each from its own current value, except
    // those on objects named "Checkmark" (a toggle keeps its mark). The Graphics are gathered when
    // the tween starts.
    TweenOf<float> fadeTree(Node& node, float alpha, float duration);

    // A value handed to `setter` each frame it changes.
    TweenOf<float> value(const Object& owner, float from, float to, float duration,
                         std::function<void(float)> setter);
    TweenOf<Vec2> value(const Object& owner, Vec2 from, Vec2 to, float duration,
                        std::function<void(Vec2)> setter);
    TweenOf<Color> value(const Object& owner, Color from, Color to, float duration,
                         std::function<void(Color)> setter);
    // Runs `fn` once after `seconds` of engine time (0: at the next advance).
    Tween delayedCall(const Object& owner, float seconds, std::function<void()> fn);
    // An empty sequence to fill with steps.
    Sequence sequence(const Object& owner);

    // Ends every tween and sequence that `object` owns or that targets it (on a node: also the
    // tweens of its Graphics and groups); with `complete` they first jump to their ends. Tweens
    // inside sequences end with their sequence. Returns how many ended.
    int killAll(const Object& object, bool complete = false);

private:
    struct InertTag {};
    Tweens(Clock& clock, InertTag);
    std::weak_ptr<detail::Step> adopt(std::shared_ptr<detail::Step> step);

    Clock& clock_;
    std::vector<std::shared_ptr<detail::Step>> steps_;
    bool inert_ = false;
    bool advancing_ = false;
};

}  // namespace engine
