/*
 * Colours a result popup's background for a win or a loss. awake and SetType both run setUp and
 * then apply, so either may come first: setUp does its work once, and apply paints from the
 * current isWin_. A SetType(false) made before awake therefore survives, because awake repaints
 * the lose look instead of going back to the win look.
 */
#include "ui/popup_bkg.h"

#include "core/config.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"

namespace ui {
namespace {

engine::Handle<engine::Image> imageAt(const engine::Node& root, const char* path) {
    engine::Node* node = root.find(path);
    return node == nullptr ? engine::Handle<engine::Image>() : node->get<engine::Image>();
}

void setColor(const engine::Handle<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.get()) i->setColor(color);
}

}  // namespace

void PopupBkgScript::fromContent(engine::Node& node, engine::Attributes& a) {
    // Both arguments have the same type, so the compiler would not notice win and lose being
    // swapped.
    node.add<PopupBkgScript>(GradientMaterial::childOf(a, "win"),
                             GradientMaterial::childOf(a, "lose"));
}

void PopupBkgScript::awake() {
    setUp();
    apply();
}

void PopupBkgScript::SetType(bool isWin) {
    isWin_ = isWin;
    setUp();
    apply();
}

void PopupBkgScript::setUp() {
    if (ready_) return;
    ready_ = true;
    _mainImage = imageAt(node(), "Main Color");
    _bottomGradient = imageAt(node(), "Bottom Gradient");
    _topLine = imageAt(node(), "Bottom Line/Top Color");
    _bottomLine = imageAt(node(), "Bottom Line/Bottom Color");
    // The copies must be taken before the Green block, which changes only their two colours and
    // keeps whatever else the template's materials hold.
    _bottomWinCopy = _bottomWin;
    _bottomLoseCopy = _bottomLose;
    if (core::Config::ReskinVersion() == core::ReskinVersion::Green) {
        // These replace the member defaults, which serve the other editions. In the defaults win
        // and lose share one main colour; Green gives each its own.
        _mainWinColor = {0.09f, 0.23f, 0.15f, 0.95f};
        _topLineWinColor = {0.88f, 0.67f, 0, 0.42f};
        _bottomLineWinColor = {1, 0.79f, 0.12f, 1};
        _mainLoseColor = {0.31f, 0.08f, 0.08f, 0.95f};
        _topLineLoseColor = {0.64f, 0.15f, 0.06f, 0.42f};
        _bottomLineLoseColor = {1, 0.37f, 0.22f, 1};
        _bottomWinCopy.color = {0.96f, 0.78f, 0.11f, 0.08f};
        _bottomWinCopy.color2 = {0.96f, 0.78f, 0.11f, 0.04f};
        _bottomLoseCopy.color = {0.84f, 0.22f, 0.08f, 0.23f};
        _bottomLoseCopy.color2 = {0.84f, 0.22f, 0.08f, 0.14f};
    }
}

void PopupBkgScript::apply() {
    setColor(_mainImage, isWin_ ? _mainWinColor : _mainLoseColor);
    setColor(_topLine, isWin_ ? _topLineWinColor : _topLineLoseColor);
    setColor(_bottomLine, isWin_ ? _bottomLineWinColor : _bottomLineLoseColor);
    // The gradient goes through the material, not setColor, and uses the copies so that Green's
    // colours take effect.
    if (engine::Image* g = _bottomGradient.get())
        (isWin_ ? _bottomWinCopy : _bottomLoseCopy).applyTo(*g);
}

}  // namespace ui
