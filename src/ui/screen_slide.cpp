/*
 * Drives the covered and the incoming screen with one x tween each; in and back pick the two
 * targets and to does the moving.
 */
#include "ui/screen_slide.h"

#include "engine/node.h"
#include "engine/tween.h"

namespace ui {

ScreenSlide::ScreenSlide(engine::Node* covered, engine::Node& incoming, float width, float duration,
                         engine::Ease ease)
    : covered_(covered), incoming_(&incoming), width_(width), duration_(duration), ease_(ease) {}

void ScreenSlide::in() {
    if (engine::Node* incoming = incoming_.get()) incoming->rect().setX(width_);
    to(-width_, 0);
}

void ScreenSlide::back(std::function<void()> arrived) {
    to(0, width_);
    if (!arrived) return;
    // With no active tween nothing would report the arrival, so the callback runs here, before
    // back returns.
    if (incomingTween_.isActive())
        incomingTween_.onComplete(std::move(arrived));
    else
        arrived();
}

void ScreenSlide::to(float coveredX, float incomingX) {
    // Both old tweens go first; otherwise two could drive the same x.
    coveredTween_.kill();
    incomingTween_.kill();
    if (engine::Node* covered = covered_.get())
        coveredTween_ =
            engine::Tweens::of(*covered).moveX(*covered, coveredX, duration_).ease(ease_);
    if (engine::Node* incoming = incoming_.get())
        incomingTween_ =
            engine::Tweens::of(*incoming).moveX(*incoming, incomingX, duration_).ease(ease_);
}

}  // namespace ui
