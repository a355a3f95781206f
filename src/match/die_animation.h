#pragma once
// DieAnimation: the end of a die's tumbling clip. It sits on the die's "Animation" object, beside
// the Animator whose state "DieAnimation" tumbles the die; the clip raises the event
// "AnimationEndEvent" at its end, and the component hands it to whoever set EndCallback (the
// dice drawing, which swaps the face back in). Main thread only.

#include <functional>

#include "engine/component.h"

namespace engine {
class Attributes;
class Node;
}  // namespace engine

namespace match {

class DieAnimation : public engine::Component {
public:
    using DieAnimationCallback = std::function<void()>;

    // The state of the die's Animator that tumbles it, and the clip's event at its end.
    static constexpr const char* STATE = "DieAnimation";
    static constexpr const char* END_EVENT = "AnimationEndEvent";

    DieAnimationCallback EndCallback;

    // The clip has ended: EndCallback runs when one is set.
    void AnimationEndEvent();

    // <DieAnimation/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    const char* typeName() const override { return "DieAnimation"; }
};

}  // namespace match
