#pragma once
// The shared base of the controls: whether they take input and how they show hover, press and
// the disabled state.

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/object.h"

namespace engine {

class Graphic;
class Image;
class Node;

// A control the player can use. It is interactable when its own flag is on and no enabled
// CanvasGroup on its object or above has interactable off. Its state follows the pointer:
// disabled (not interactable) wins over pressed (held down on it), pressed over highlighted
// (a mouse hovering) and highlighted over normal.
//
// A state shows through a transition on a target element: a colour tint put on a Graphic with
// Graphic::setTint (fading over `fadeDuration` seconds, or at once when that is 0), or a sprite
// swap on an Image (an empty name for a state uses the normal sprite; an empty normal sprite is
// the sprite the Image had when the control first showed a state). The target defaults to the
// Graphic on the control's own object. The target is held by handle; the control never owns it.
//
// The state is checked every frame, so a group that turns interactable off shows at once.
// Subclasses that override update(), onEnable() or onDisable() call the base version.
class Selectable : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    enum class Transition { None, ColorTint, SpriteSwap };

    struct Colors {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float fadeDuration = 0.1f;  // seconds
        friend bool operator==(const Colors&, const Colors&) = default;
    };
    struct Sprites {
        std::string normal;
        std::string highlighted;
        std::string pressed;
        std::string disabled;
        friend bool operator==(const Sprites&, const Sprites&) = default;
    };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // The own flag, no group above that forbids it, and the component active and enabled.
    bool isInteractable() const;

    State state() const { return shown_; }
    bool hovered() const { return hovered_; }
    bool held() const { return pressed_; }

    Transition transition() const { return transition_; }
    void setTransition(Transition t);
    const Colors& colors() const { return colors_; }
    void setColors(const Colors& colors);
    const Sprites& sprites() const { return sprites_; }
    void setSprites(const Sprites& sprites);

    // The element the transition acts on; nullptr goes back to the Graphic on this object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);

    void onPointerDown(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;
    void onPointerEnter(PointerEvent& e) override;
    void onPointerExit(PointerEvent& e) override;

    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;
    const char* typeName() const override { return "Selectable"; }

protected:
    // Works out the state again and starts its transition (`instant`: no fade).
    void refreshState(bool instant = false);

private:
    State evaluate() const;
    void apply(State s, bool instant);
    Color tintFor(State s) const;
    std::string spriteFor(State s, Image& image);

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    State shown_ = State::Normal;
    bool applied_ = false;
    Transition transition_ = Transition::ColorTint;
    Colors colors_;
    Sprites sprites_;
    std::string capturedNormal_;
    Handle<Graphic> target_;
    bool explicitTarget_ = false;
    // The tint fade in progress.
    Color fadeFrom_;
    Color fadeTo_;
    float fadeTime_ = 0;
    float fadeLength_ = 0;
};

// The first object named `name` below `root` (depth first, active or not), or nullptr.
Node* findDescendant(const Node& root, std::string_view name);

}  // namespace engine
