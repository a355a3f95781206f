#pragma once
// On/off switches and the groups that keep at most one of them on.

#include <vector>

#include "engine/event.h"
#include "engine/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// A switch. A click while interactable flips it. onValueChanged(bool) is raised whenever the
// value changes, whether the player or code changed it (setIsOnWithoutNotify stays quiet).
//
// The check mark is the Graphic set with setGraphic(), or else the Graphic on the first object
// named "Checkmark" below the toggle. It shows by fade alpha: 1 when on, 0 when off.
//
// In a group (held by handle), switching one toggle on switches the others off first, each
// raising its own event. When the group does not allow switching off, the last toggle that is on
// stays on, whoever tries to switch it off.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    Graphic* graphic() const;
    void setGraphic(Graphic* graphic);

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEvent& e) override;
    void onEnable() override;
    void onDestroy() override;
    const char* typeName() const override { return "Toggle"; }

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();

    bool isOn_ = false;
    mutable Handle<Graphic> graphic_;
    bool explicitGraphic_ = false;
    Handle<ToggleGroup> group_;
};

// Keeps at most one of its toggles on. Toggles join with Toggle::setGroup; the group holds them
// by handle. When switching off is not allowed, the group switches its first toggle on at start
// if none is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    // The toggles that belong to the group, in the order they joined.
    std::vector<Toggle*> toggles() const;
    bool anyTogglesOn() const { return activeToggle() != nullptr; }
    // The toggle that is on, or nullptr.
    Toggle* activeToggle() const;
    // Switches every toggle off, even when switching off is not allowed.
    void setAllTogglesOff(bool notify = true);

    void start() override;
    const char* typeName() const override { return "ToggleGroup"; }

private:
    friend class Toggle;
    void join(Toggle& toggle);
    void leave(Toggle& toggle);
    // `chosen` went on: the others go off.
    void switchedOn(Toggle& chosen, bool notify);
    bool rulesApply() const { return alive() && enabled(); }

    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
    bool clearing_ = false;
};

}  // namespace engine
