#pragma once
// A screen that slides in over another: the covered screen moves out to the left by its width
// while the new one comes in from the right, both at once and with one ease; going back runs it
// the other way. The profile card and the lobby's panels slide so. Either object may be gone by
// the time a slide moves it; a slide asked for during another starts from where that one left
// both. Main thread only.

#include <functional>

#include "engine/ease.h"
#include "engine/object.h"
#include "engine/tween_handle.h"

namespace engine {
class Node;
}

namespace ui {

class ScreenSlide {
public:
    // `width` is how far each travels: the covered screen's width.
    ScreenSlide(engine::Node* covered, engine::Node& incoming, float width, float duration,
                engine::Ease ease = engine::Ease::InOutQuint);

    // The incoming screen starts at x = width; the covered one goes to -width, it to 0.
    void in();
    // The covered screen back to 0, the other out to x = width; `arrived` runs once that one
    // is there (at once when there is nothing left to move).
    void back(std::function<void()> arrived = {});

    float width() const { return width_; }

private:
    void to(float coveredX, float incomingX);

    engine::Handle<engine::Node> covered_;
    engine::Handle<engine::Node> incoming_;
    float width_;
    float duration_;
    engine::Ease ease_;
    engine::TweenOf<float> coveredTween_;
    engine::TweenOf<float> incomingTween_;
};

}  // namespace ui
