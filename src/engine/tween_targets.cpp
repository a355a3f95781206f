// The service's entry points that make tweens of nodes, drawing elements and free values.

#include <algorithm>

#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/tween_values.h"

namespace engine {
namespace {

using detail::FadeTreeStep;
using detail::JumpStep;
using detail::ValueStep;

// Fills in what value tweens share. The caller still has to supply set, and either get or from,
// before the step plays. Only the owner is recorded here; anything else the step should end with
// must be added to targets.
template <class T, class S = ValueStep<T>>
std::shared_ptr<S> valueStep(const Object& owner, T to, float duration) {
    auto step = std::make_shared<S>();
    step->owner = owner.token();
    step->to = to;
    // A negative duration becomes 0, which progress() treats as already at the end of the ease.
    step->duration = std::max(0.0f, duration);
    return step;
}

// A tween of a node's layout, owned by the node.
template <class T, class S = ValueStep<T>, class Get, class Set>
std::shared_ptr<S> layoutStep(Node& node, T to, float duration, Get get, Set set) {
    auto step = valueStep<T, S>(node, to, duration);
    step->targets.push_back(node.token());  // even when another object comes to own it
    // The functions below are stored in the step and can be called after the node is gone, so they
    // hold a handle and test it on every call instead of keeping the reference.
    Handle<Node> h(&node);
    // A missing node reads as a default value, so the getter has something to return.
    step->get = [h, get] { return h ? get(h->rect()) : T{}; };
    step->set = [h, set](const T& v) {
        if (Node* n = h.get()) set(n->rect(), v);
    };
    return step;
}

}  // namespace

// Only x is read and written, so y is not part of this tween.
TweenOf<float> Tweens::moveX(Node& node, float x, float duration) {
    return TweenOf<float>(adopt(layoutStep(
        node, x, duration, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) { r.setX(v); })));
}

TweenOf<float> Tweens::moveY(Node& node, float y, float duration) {
    return TweenOf<float>(adopt(layoutStep(
        node, y, duration, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float v) { r.setY(v); })));
}

// Both axes form one value with one ease. When speed-based, the length follows the straight line:
// a move by (3, 4) covers 5 units.
TweenOf<Vec2> Tweens::move(Node& node, Vec2 position, float duration) {
    return TweenOf<Vec2>(adopt(layoutStep(
        node, position, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.setAnchoredPosition(v); })));
}

// The target is a sizeDelta, in the same terms as RectTransform::sizeDelta() reports it, and the
// tween starts from the current one.
TweenOf<Vec2> Tweens::resize(Node& node, Vec2 sizeDelta, float duration) {
    return TweenOf<Vec2>(adopt(layoutStep(
        node, sizeDelta, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vec2 v) { r.setSizeDelta(v); })));
}

TweenOf<Vec2> Tweens::scale(Node& node, Vec2 scale, float duration) {
    return TweenOf<Vec2>(adopt(layoutStep(
        node, scale, duration, [](RectTransform& r) { return r.scale(); },
        [](RectTransform& r, Vec2 v) { r.setScale(v); })));
}

// Uniform scaling goes through the Vec2 overload. The parameter hides the method's name, hence the
// explicit this.
TweenOf<Vec2> Tweens::scale(Node& node, float scale, float duration) {
    return this->scale(node, Vec2{scale, scale}, duration);
}

// The angle is a plain number with no wrap at 360: going from 350 to 10 counts as a distance of
// 340, not 20.
TweenOf<float> Tweens::rotate(Node& node, float degrees, float duration) {
    return TweenOf<float>(adopt(layoutStep(
        node, degrees, duration, [](RectTransform& r) { return r.rotation(); },
        [](RectTransform& r, float v) { r.setRotation(v); })));
}

TweenOf<Vec2> Tweens::jump(Node& node, Vec2 position, float height, int jumps, float duration) {
    // The step type cannot be deduced from the arguments, so it is named here. That also gives
    // access to the hop fields, which are set before the step is adopted.
    auto step = layoutStep<Vec2, JumpStep>(
        node, position, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.setAnchoredPosition(v); });
    step->height = height;
    // valueAt() multiplies progress by this count, so 0 would flatten the path to the plain line
    // without any arc.
    step->jumps = std::max(1, jumps);
    return TweenOf<Vec2>(adopt(std::move(step)));
}

TweenOf<Color> Tweens::color(Graphic& graphic, Color color, float duration) {
    // The graphic's node owns the tween and the graphic itself is a target, so the step stops
    // being alive when either of them goes.
    auto step = valueStep(graphic.node(), color, duration);
    step->targets.push_back(graphic.token());
    Handle<Graphic> h(&graphic);
    step->get = [h] { return h ? h->color() : Color{}; };
    step->set = [h](const Color& c) {
        if (h) h->setColor(c);
    };
    // When speed-based, the distance is the largest change in one channel: going from r 0, g 0 to
    // r 1, g 0.5 counts as 1.
    return TweenOf<Color>(adopt(std::move(step)));
}

TweenOf<float> Tweens::fade(Graphic& graphic, float alpha, float duration) {
    auto step = valueStep(graphic.node(), alpha, duration);
    step->targets.push_back(graphic.token());
    Handle<Graphic> h(&graphic);
    // Works on the separate fade alpha, not on the alpha channel that color() tweens.
    step->get = [h] { return h ? h->fadeAlpha() : 0.0f; };
    step->set = [h](const float& a) {
        if (h) h->setFadeAlpha(a);
    };
    return TweenOf<float>(adopt(std::move(step)));
}

// Moves one alpha value held by the group, unlike fadeTree(), which writes to each Graphic.
TweenOf<float> Tweens::fade(CanvasGroup& group, float alpha, float duration) {
    auto step = valueStep(group.node(), alpha, duration);
    step->targets.push_back(group.token());
    Handle<CanvasGroup> h(&group);
    step->get = [h] { return h ? h->alpha() : 0.0f; };
    step->set = [h](const float& a) {
        if (h) h->setAlpha(a);
    };
    return TweenOf<float>(adopt(std::move(step)));
}

// Has no get or set functions: the step finds the Graphics under root itself when its first loop
// starts. Those added to the tree later keep their alpha untouched by this tween.
TweenOf<float> Tweens::fadeTree(Node& node, float alpha, float duration) {
    auto step = std::make_shared<FadeTreeStep>();
    step->owner = node.token();
    step->targets.push_back(node.token());
    step->root = &node;
    step->to = alpha;
    step->duration = std::max(0.0f, duration);
    return TweenOf<float>(adopt(std::move(step)));
}

namespace {
template <class T>
std::shared_ptr<ValueStep<T>> freeValue(const Object& owner, T from, T to, float duration,
                                        std::function<void(T)> setter) {
    auto step = valueStep(owner, to, duration);
    // There is no getter, so this start value is required: prepare() would otherwise call an empty
    // std::function, which throws.
    step->from = from;
    step->set = [setter = std::move(setter)](const T& v) {
        // An empty setter is accepted; the step then runs its time and callbacks without
        // delivering values.
        if (setter) setter(v);
    };
    return step;
}
}  // namespace

// The owner is the only lifetime tie here, as no targets are added. Whatever else the setter
// captures must stay valid for as long as the owner lives.
TweenOf<float> Tweens::value(const Object& owner, float from, float to, float duration,
                             std::function<void(float)> setter) {
    return TweenOf<float>(adopt(freeValue(owner, from, to, duration, std::move(setter))));
}

TweenOf<Vec2> Tweens::value(const Object& owner, Vec2 from, Vec2 to, float duration,
                            std::function<void(Vec2)> setter) {
    return TweenOf<Vec2>(adopt(freeValue(owner, from, to, duration, std::move(setter))));
}

TweenOf<Color> Tweens::value(const Object& owner, Color from, Color to, float duration,
                             std::function<void(Color)> setter) {
    return TweenOf<Color>(adopt(freeValue(owner, from, to, duration, std::move(setter))));
}

}  // namespace engine
