#pragma once
// The coloured background of a result popup: a main colour, a gradient rising from the bottom
// and two thin lines ("Main Color", "Bottom Gradient", "Bottom Line/Top Color" and "Bottom
// Line/Bottom Color" below its object). It takes a win look or a lose look: three colours and one
// of two gradient materials, recoloured for the Green edition. It starts in the win look and
// changes only through SetType, which its popup may call at any time after making it, even before
// the first frame. The images are held by Handle; a missing one is skipped.

#include "engine/component.h"
#include "engine/object.h"
#include "ui/gradient_material.h"

namespace engine {
class Attributes;
class Image;
class Node;
}  // namespace engine

namespace ui {

class PopupBkgScript : public engine::Component {
public:
    PopupBkgScript(GradientMaterial bottomWin, GradientMaterial bottomLose)
        : _bottomWin(bottomWin), _bottomLose(bottomLose) {}
    // <PopupBkgScript><win color=".." color2=".."/><lose .../></PopupBkgScript>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void SetType(bool isWin);

    void awake() override;
    const char* typeName() const override { return "PopupBkgScript"; }

private:
    // Finds the images and makes the edition's colours and material copies, once.
    void setUp();
    void apply();

    GradientMaterial _bottomWin;
    GradientMaterial _bottomLose;
    GradientMaterial _bottomWinCopy;
    GradientMaterial _bottomLoseCopy;
    engine::Handle<engine::Image> _mainImage;
    engine::Handle<engine::Image> _bottomGradient;
    engine::Handle<engine::Image> _topLine;
    engine::Handle<engine::Image> _bottomLine;
    engine::Color _mainWinColor{0.16f, 0.14f, 0.28f, 0.95f};
    engine::Color _topLineWinColor{0, 1, 1, 0.8f};
    engine::Color _bottomLineWinColor{0, 0.76f, 0.95f, 0.8f};
    engine::Color _mainLoseColor{0.16f, 0.14f, 0.28f, 0.95f};
    engine::Color _topLineLoseColor{0.96f, 0.58f, 0.58f, 1};
    engine::Color _bottomLineLoseColor{0.96f, 0.29f, 0.3f, 1};
    bool isWin_ = true;
    bool ready_ = false;
};

}  // namespace ui
