#pragma once
// The twelve light rays behind a result ("Ray 1" to "Ray 12" below its object, in that order).
// From its first frame its object turns a full turn counter-clockwise every 30 seconds, evenly
// and for as long as it lives; the tween belongs to the object. Every ray takes the win or the
// lose material, recoloured for the Green edition; it starts in the win look and changes only
// through SetType, which its popup may call at any time after making it. A missing ray is
// reported once and skipped.

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/gradient_material.h"

namespace engine {
class Attributes;
class Image;
class Node;
}  // namespace engine

namespace ui {

class RaysScript : public engine::Component {
public:
    static constexpr int kRays = 12;
    static constexpr float kTurnSeconds = 30;

    RaysScript(GradientMaterial winMat, GradientMaterial loseMat)
        : winMat(winMat), loseMat(loseMat) {}
    // <RaysScript><win color=".." color2=".."/><lose .../></RaysScript>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void SetType(bool isWin);

    void awake() override;
    const char* typeName() const override { return "RaysScript"; }

private:
    // Collects the rays and makes the edition's material copies, once.
    void setUp();
    void apply();

    GradientMaterial winMat;
    GradientMaterial loseMat;
    GradientMaterial winMatCopy;
    GradientMaterial loseMatCopy;
    std::array<engine::Handle<engine::Image>, kRays> _sprites;
    bool isWin_ = true;
    bool ready_ = false;
};

}  // namespace ui
