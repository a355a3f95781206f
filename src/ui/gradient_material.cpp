/*
 * Reads a two-colour gradient from content and lays it on an image as a vertical blend, leaving
 * the stored colours unchanged.
 */
#include "ui/gradient_material.h"

#include <string>

#include "engine/content.h"
#include "engine/image.h"

namespace ui {

void GradientMaterial::applyTo(engine::Image& image) const {
    image.setGradient(engine::Image::Gradient::Vertical, color, color2);
}

GradientMaterial GradientMaterial::fromContent(engine::Attributes& a) {
    return {a.color("color", engine::Color{}), a.color("color2", engine::Color{})};
}

GradientMaterial GradientMaterial::childOf(engine::Attributes& a, const char* tag) {
    auto children = a.children(tag);
    // fail() must not return here, as front() on an empty list is undefined. Further children with
    // the same tag are ignored.
    if (children.empty()) a.fail(std::string("a <") + tag + "> material is needed");
    return fromContent(*children.front());
}

}  // namespace ui
