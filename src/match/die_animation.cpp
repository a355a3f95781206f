#include "match/die_animation.h"

#include "engine/animator.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/node.h"

namespace match {

void DieAnimation::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<DieAnimation>();
}

void DieAnimation::awake() {
    engine::Animator* animator = node().get<engine::Animator>();
    if (animator == nullptr) {
        engine::logWarning("DieAnimation, no Animator on {}", node().path());
        return;
    }
    animator->onEvent.add(*this, [this](const std::string& name) {
        if (name == END_EVENT) AnimationEndEvent();
    });
}

void DieAnimation::AnimationEndEvent() {
    // The callback may set a new one or destroy the die: run a copy.
    if (DieAnimationCallback callback = EndCallback) callback();
}

}  // namespace match
