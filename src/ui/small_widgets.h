#pragma once
// Small behaviours that screen templates attach to their objects; no code calls them.
//
// BackButtonScript: the back key (Escape) clicks its object's button, or with callOnPointerDown
// sends a pointer-down to its event trigger. Each component fires at most once a second of the
// run's clock, so one press fires every active back button once. While a text field holds the
// focus the back key belongs to its touch keyboard and fires no button.
// BackgroundScript: a full-screen background; on tablets it stretches over its parent and, on a
// high-density screen, shows its double-resolution picture.
// TopSectionButton: the top-menu buttons' hover hook, which does nothing.
// ExpandingInputField: grows or shrinks its text input's height with the lines its text takes.
// InputFieldCopy: the text input with a deselection deferred to the next late-frame step and a
// callback for the touch keyboard's done or cancel (Enter, or the back key while it is up).

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/text_input.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
}  // namespace engine

namespace ui {

class BackButtonScript : public engine::Component {
public:
    // How long a component ignores the back key after it fired, in seconds.
    static constexpr double kQuietSeconds = 1;

    // <BackButtonScript callOnPointerDown="true"/>; false where the template does not say.
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void update(float dt) override;
    const char* typeName() const override { return "BackButtonScript"; }

    bool callOnPointerDown = false;
    double lastClickTime = 0;
};

class BackgroundScript : public engine::Component {
public:
    // <BackgroundScript sprite="..." sprite_x2="..."/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void start() override;
    const char* typeName() const override { return "BackgroundScript"; }

    std::string sprite;
    std::string sprite_x2;
};

class TopSectionButton : public engine::Component {
public:
    void onHover(engine::Node& button);
    const char* typeName() const override { return "TopSectionButton"; }
};

class ExpandingInputField : public engine::Component {
public:
    // Each line the text takes, and the room around them, in units.
    static constexpr float kLineHeight = 46;
    static constexpr float kPadding = 20;

    void start() override;
    const char* typeName() const override { return "ExpandingInputField"; }

    engine::Handle<engine::TextInput> inf;

private:
    void fit();
};

class InputFieldCopy : public engine::TextInput {
public:
    using OnDoneOrCancelDelegate = std::function<void()>;

    // <InputFieldCopy skipDeactivation="true" .../> with TextInput's attributes.
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    // Ends the edit at once.
    void OnDeselect2();

    void onFocusLost() override;
    void onKey(const std::string& key) override;
    void lateUpdate(float dt) override;
    const char* typeName() const override { return "InputFieldCopy"; }

    OnDoneOrCancelDelegate OnDoneOrCancel;
    bool skipDeactivation = false;
    bool lateDeactivation = false;

private:
    // The touch keyboard's Enter arrived and waits for the late-frame step.
    bool keyboardDone_ = false;
};

// Registers the behaviours above as content components.
void registerSmallWidgets(engine::ContentRegistry& registry);

}  // namespace ui
