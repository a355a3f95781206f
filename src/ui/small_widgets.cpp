/*
 * Implements small behaviours for templates: a back key handler, a background and two helpers for
 * text input. registerSmallWidgets ties each content name to a function that adds the component to
 * its node and reads the attributes it has. InputFieldCopy depends on order: losing focus and
 * pressing Enter only set flags, and lateUpdate acts on them after the base class has had its
 * turn.
 */
#include "ui/small_widgets.h"

#include <algorithm>
#include <utility>

#include "core/localization_context.h"
#include "core/platform.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/event_trigger.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"

namespace ui {

namespace {

// Null while the node belongs to no world.
engine::App* appOf(const engine::Component& component) {
    engine::World* world = component.node().world();
    return world ? world->app() : nullptr;
}

}  // namespace

void BackButtonScript::fromContent(engine::Node& node, engine::Attributes& attributes) {
    node.add<BackButtonScript>()->callOnPointerDown = attributes.flag("callOnPointerDown", false);
}

void BackButtonScript::update(float) {
    engine::App* app = appOf(*this);
    if (app == nullptr || !app->input().backPressed()) return;
    // The touch keyboard of a field in edit takes the back key for itself.
    if (dynamic_cast<engine::TextInput*>(app->input().focused()) != nullptr) return;
    double now = app->clock().time();
    // After firing at 5.0 s, a press at 6.0 is still ignored and one at 6.1 fires.
    if (now - lastClickTime <= kQuietSeconds) return;
    if (callOnPointerDown) {
        auto* trigger = node().get<engine::EventTrigger>();
        if (trigger == nullptr) return;
        lastClickTime = now;
        engine::PointerEvent down;
        // The made-up press has the same current and starting position, the object's centre, so it
        // carries no drag.
        down.position = down.pressPosition = node().canvasRect().center();
        trigger->onPointerDown(down);
        return;
    }
    auto* button = node().get<engine::Button>();
    // A disabled button stays as dead to the back key as to a tap.
    if (button == nullptr || !button->isInteractable()) return;
    // Stamped before the click, because the handler may destroy this component.
    lastClickTime = now;
    button->onClick();
}

void BackgroundScript::fromContent(engine::Node& node, engine::Attributes& attributes) {
    auto* background = node.add<BackgroundScript>();
    background->sprite = attributes.sprite("sprite").value_or("");
    background->sprite_x2 = attributes.sprite("sprite_x2").value_or("");
}

void BackgroundScript::start() {
    // Phones keep the layout and picture from the template.
    if (core::localization_context::isPhone()) return;
    const core::Platform* platform = core::Platform::Detected();
    auto* image = node().get<engine::Image>();
    // The larger picture needs a detected high-density platform, an Image and a sprite_x2; if one
    // is missing the picture stays and only the stretch below applies.
    if (platform && platform->isRetina && image != nullptr && !sprite_x2.empty()) {
        image->setSprite(sprite_x2);
        image->setPixelsPerUnitMultiplier(2);
    }
    engine::RectTransform& rect = node().rect();
    rect.stretch();
}

void TopSectionButton::onHover(engine::Node&) {}

void ExpandingInputField::start() {
    // Only a change of text calls fit, so the template's height stands until the first one.
    inf = node().get<engine::TextInput>();
    if (engine::TextInput* input = inf.get())
        input->onValueChanged.add(*this, [this](const std::string&) { fit(); });
}

void ExpandingInputField::fit() {
    engine::TextInput* input = inf.get();
    engine::Text* text = input ? input->textComponent() : nullptr;
    if (text == nullptr) return;
    // The input has put its text on the element already; an empty text still takes a line.
    int lines = std::max(1, text->lineCount());
    // Three lines need 3 * 46 + 20 = 158 units, an empty text 66.
    float wanted = static_cast<float>(lines) * kLineHeight + kPadding;
    engine::RectTransform& rect = node().rect();
    engine::Vec2 size = rect.size();
    if (wanted > size.y) {
        engine::logInfo("i grew because the inputfield was only this big {} and I needed {} space",
                        size.y, wanted);
    } else if (wanted < size.y) {
        engine::logInfo("i shrank because the inputfield was this big{} and I needed {} space",
                        size.y, wanted);
    } else {
        return;
    }
    rect.setSize({size.x, wanted});
}

void InputFieldCopy::fromContent(engine::Node& node, engine::Attributes& attributes) {
    auto* field = node.add<InputFieldCopy>();
    engine::readTextInput(*field, node, attributes);
    field->skipDeactivation = attributes.flag("skipDeactivation", false);
}

void InputFieldCopy::OnDeselect2() {
    endEdit();
}

void InputFieldCopy::onFocusLost() {
    // The edit ends at the next late-frame step, unless the field is kept in edit by then.
    if (editing()) lateDeactivation = true;
}

// Enter is kept from the base class while editing and only noted, so that lateUpdate ends the edit
// and runs the callback in one place.
void InputFieldCopy::onKey(const std::string& key) {
    if (editing() && (key == "Enter" || key == "Return")) {
        keyboardDone_ = true;
        return;
    }
    TextInput::onKey(key);
}

void InputFieldCopy::lateUpdate(float dt) {
    TextInput::lateUpdate(dt);
    // Ending the edit may destroy this field, so the Handle is checked before members are used
    // again.
    engine::Handle<InputFieldCopy> self(this);
    if (std::exchange(lateDeactivation, false)) {
        // skipDeactivation is used up by one lost focus: the field takes the focus back this time,
        // and the next loss ends the edit unless the flag is set again.
        if (std::exchange(skipDeactivation, false)) {
            if (engine::Input* in = input(); in != nullptr && editing()) in->focus(this);
        } else {
            endEdit();
        }
        if (!self) return;
    }
    engine::Input* in = input();
    // Cleared even if the checks below return, so an Enter left from a finished edit cannot end
    // the next one.
    bool done = std::exchange(keyboardDone_, false);
    if (in == nullptr || !editing() || in->focused() != this) return;
    if (!done && !in->backPressed()) return;
    OnDeselect2();
    if (!self) return;
    // Calls a copy, since the callback may destroy the field or replace OnDoneOrCancel while it
    // runs.
    if (OnDoneOrCancelDelegate callback = OnDoneOrCancel) callback();
}

void registerSmallWidgets(engine::ContentRegistry& registry) {
    registry.component("BackButtonScript", BackButtonScript::fromContent);
    registry.component("BackgroundScript", BackgroundScript::fromContent);
    registry.component("TopSectionButton", [](engine::Node& node, engine::Attributes&) {
        node.add<TopSectionButton>();
    });
    registry.component("ExpandingInputField", [](engine::Node& node, engine::Attributes&) {
        node.add<ExpandingInputField>();
    });
    registry.component("InputFieldCopy", InputFieldCopy::fromContent);
}

}  // namespace ui
