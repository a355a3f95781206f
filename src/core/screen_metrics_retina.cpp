/*
 * Lays text out at a larger size and scales its node down by the same factor, so that it is drawn
 * with more pixels in the same space. RetinaSupport and TextEx both call processRetinaForText on
 * the text of their node, passing themselves as the flag that records whether the scale is
 * applied.
 */
#include "core/screen_metrics_retina.h"

#include <cmath>
#include <exception>
#include <vector>

#include "core/platform.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"

namespace core {

void processRetinaForText(engine::Text& text, RetinaFlag& flag) {
    Platform* platform = Platform::Instance();
    if (platform == nullptr) return;
    bool apply = platform->needApplyScreenScale;
    // The flag keeps a repeated call from multiplying the size and the font again.
    if (flag.isScreenScaleApplied() == apply) return;
    engine::Node& node = text.node();
    std::vector<engine::Text*> texts;
    node.collect(texts);
    for (engine::Text* t : texts) t->node().rect().setScale({1, 1});
    // A scale of zero or below counts as 1, which also keeps the divisions valid.
    float scale = platform->screenScale > 0 ? platform->screenScale : 1;
    float s = apply ? scale : 1 / scale;
    engine::RectTransform& rect = node.rect();
    rect.setSize(rect.size() * s);
    // With a scale of 1.5, font size 15 becomes 22.5 and is cut to 22.
    text.setFontSize(std::trunc(text.fontSize() * s));
    rect.setScale({1 / s, 1 / s});
    flag.setScreenScaleApplied(apply);
    std::vector<engine::Image*> images;
    node.collect(images);
    for (engine::Image* image : images) {
        // Images below the text inherit its 1/s scale; multiplying by s cancels that.
        engine::Vec2 k = image->node().rect().scale();
        image->node().rect().setScale({k.x * s, k.y * s});
    }
}

void RetinaSupport::start() {
    processRetina();
}

void RetinaSupport::processRetina() {
    try {
        if (auto* text = node().get<engine::Text>()) processRetinaForText(*text, *this);
    } catch (const std::exception&) {
        // The text stays as it was.
    }
}

}  // namespace core

namespace core {

void TextEx::processRetina() {
    // Unlike in RetinaSupport, an exception goes on to the caller.
    if (auto* text = node().get<engine::Text>()) processRetinaForText(*text, *this);
}

}  // namespace core
