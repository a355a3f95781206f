#pragma once
// Pointer routing and keys. A press goes to the nearest object at or above the element hit that
// handles presses; a drag that passes the threshold goes to the nearest drag handler and cancels
// the press; a release over the pressed object clicks it. The back key and typed text are read by
// whoever wants them.

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/input_event.h"
#include "engine/object.h"

namespace engine {

class Component;
class Node;
class Renderer;
class World;

struct PointerEvent {
    Vec2 position;       // canvas units
    Vec2 delta;          // since the last event, canvas units
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;    // wheel steps
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}
    virtual void onPointerClick(PointerEvent&) {}
    virtual void onPointerEnter(PointerEvent&) {}
    virtual void onPointerExit(PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A press began at or below this handler and may become its drag.
    virtual void onPotentialDrag(PointerEvent&) {}
    virtual void onBeginDrag(PointerEvent&) {}
    virtual void onDrag(PointerEvent&) {}
    virtual void onEndDrag(PointerEvent&) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEvent&) {}
};

// The focused text field receives typed text and editing keys.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void onText(const std::string& utf8) = 0;
    virtual void onKey(const std::string& key) = 0;
    virtual void onFocusLost() {}
};

class Input {
public:
    explicit Input(World& world) : world_(world) {}

    // Routes one event; `renderer` tells what is on screen.
    void handle(const InputEvent& event, const Renderer& renderer);
    // Clears the per-frame flags; called at the end of each frame.
    void endFrame();

    // The back key went down this frame.
    bool backPressed() const { return back_; }
    // The back key was pressed this frame and nobody has taken it yet; the first caller takes it.
    bool takeBack();

    void focus(Component* receiver);
    Component* focused() const { return focus_.get(); }
    // Told when a text field takes or gives up the focus (the on-screen keyboard follows it).
    void setKeyboardHook(std::function<void(bool shown)> hook) { keyboardHook_ = std::move(hook); }

    // Movement in canvas units before a press becomes a drag.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float units) { dragThreshold_ = units; }

    bool pointerDown() const { return down_; }
    Vec2 pointerPosition() const { return position_; }
    // The object that a press at this canvas point would go to, or nullptr.
    Node* pressTargetAt(Vec2 canvasPoint, const Renderer& renderer) const;

private:
    Vec2 toCanvas(Vec2 pixels, const Renderer& renderer) const;
    void pointerDownAt(Vec2 p, const Renderer& renderer);
    void pointerMoveTo(Vec2 p, const Renderer& renderer);
    void pointerUpAt(Vec2 p, const Renderer& renderer);
    void hoverAt(Vec2 p, const Renderer& renderer);

    World& world_;
    bool back_ = false;
    bool backTaken_ = false;
    bool down_ = false;
    Vec2 position_;
    PointerEvent current_;
    Handle<Component> press_;
    Handle<Component> drag_;
    Handle<Component> hover_;
    Handle<Component> focus_;
    std::function<void(bool)> keyboardHook_;
    float dragThreshold_ = 12;
};

}  // namespace engine
