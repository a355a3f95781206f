/*
 * Looks up the ray images once, picks one of two gradient materials by the outcome and puts it on
 * each image found, while an endless tween turns the parent. Both awake and SetType go through
 * setUp and then apply, so either may come first.
 */
#include "ui/rays.h"

#include <string>

#include "core/config.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace ui {

void RaysScript::fromContent(engine::Node& node, engine::Attributes& a) {
    node.add<RaysScript>(GradientMaterial::childOf(a, "win"), GradientMaterial::childOf(a, "lose"));
}

void RaysScript::awake() {
    setUp();
    apply();
    auto& tweens = engine::Tweens::of(node());
    tweens.rotate(node(), 360, kTurnSeconds)
        .from(0)
        .ease(engine::Ease::Linear)
        .loops(-1, engine::Loop::Restart);
}

void RaysScript::SetType(bool isWin) {
    // Stored before applying, so a call made ahead of awake still decides the look that awake
    // applies.
    isWin_ = isWin;
    setUp();
    apply();
}

void RaysScript::setUp() {
    if (ready_) return;
    ready_ = true;
    for (int i = 0; i < kRays; ++i) {
        std::string name = "Ray " + std::to_string(i + 1);
        engine::Node* ray = node().find(name);
        _sprites[i] = ray == nullptr ? nullptr : ray->get<engine::Image>();
        if (!_sprites[i]) engine::logWarning("RaysScript.setUp: no ray image, name = {}", name);
    }
    // The edition recolours the copies, and the materials passed to the constructor stay as they
    // were.
    winMatCopy = winMat;
    loseMatCopy = loseMat;
    if (core::Config::ReskinVersion() == core::ReskinVersion::Green) {
        // Both colours of a pair share their red, green and blue; only the alpha differs, 0.14
        // against 0.
        winMatCopy.color = {1, 0.79f, 0.12f, 0.14f};
        winMatCopy.color2 = {1, 0.79f, 0.12f, 0};
        loseMatCopy.color = {0.84f, 0.22f, 0.08f, 0.14f};
        loseMatCopy.color2 = {0.84f, 0.22f, 0.08f, 0};
    }
}

void RaysScript::apply() {
    const GradientMaterial& look = isWin_ ? winMatCopy : loseMatCopy;
    for (auto& ray : _sprites)
        if (engine::Image* image = ray.get()) look.applyTo(*image);
}

}  // namespace ui
