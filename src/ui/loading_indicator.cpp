/*
 * Spins the loading overlay's spinner without end and recolours its background for the Green
 * edition.
 */
#include "ui/loading_indicator.h"

#include "core/config.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace ui {

void LoadingIndicator::fromContent(engine::Node& node, engine::Attributes& attributes) {
    node.add<LoadingIndicator>(GradientMaterial::childOf(attributes, "loadingBkg"));
}

void LoadingIndicator::awake() {
    if (engine::Node* spinner = node().find("Spinner")) {
        // The target is relative to the starting angle, so a spinner at 30 degrees turns to -330.
        // Linear easing keeps the speed even where one loop meets the next.
        engine::Tweens::of(*spinner)
            .rotate(*spinner, spinner->rect().rotation() - 360, kSecondsPerTurn)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::Loop::Incremental);
    }
    engine::Node* background = node().find("Background");
    _background = background ? background->get<engine::Image>() : nullptr;
    if (!_background || core::Config::ReskinVersion() != core::ReskinVersion::Green) return;
    // Recolouring a copy leaves the template's loadingBkg as it was read.
    GradientMaterial copy = loadingBkg;
    copy.color = {0.09f, 0.45f, 0.44f, 1};
    copy.color2 = {0.09f, 0.45f, 0.44f, 0};
    copy.applyTo(*_background);
}

}  // namespace ui
