#pragma once
// The full-screen loading overlay of "Loading Layer". It blocks input until the popup manager
// removes it; its "Spinner" turns clockwise once every 1.5 s. Its background ("Background") shows
// the template's gradient; the Green edition lays a recoloured copy of `loadingBkg` over it.

#include "engine/component.h"
#include "engine/object.h"
#include "ui/gradient_material.h"

namespace engine {
class Attributes;
class Image;
class Node;
}  // namespace engine

namespace ui {

class LoadingIndicator : public engine::Component {
public:
    static constexpr float kSecondsPerTurn = 1.5f;
    explicit LoadingIndicator(GradientMaterial loadingBkg) : loadingBkg(loadingBkg) {}
    // <LoadingIndicator><loadingBkg color=".." color2=".."/></LoadingIndicator>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    const char* typeName() const override { return "LoadingIndicator"; }

    GradientMaterial loadingBkg;

private:
    engine::Handle<engine::Image> _background;
};

}  // namespace ui
