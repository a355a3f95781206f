/*
 * Drives a group of three toggles through taps and direct calls, then compares the recorded
 * changes, the toggle that is on and the fade of the check marks. A rig has to be built and then
 * given a frame before its state can be checked, because the group settles its first toggle in
 * that frame. The listeners append to one shared list in the order they are called, so clearing it
 * between steps leaves just the changes of the next step.
 */
#include "engine/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphic.h"
#include "widget_rig.h"

namespace widgets_test {
namespace {

using engine::Node;
using engine::Toggle;
using engine::ToggleGroup;

struct ToggleRig : Rig {
    std::vector<std::string> changes;
    std::vector<Toggle*> toggles;
    ToggleGroup* group = nullptr;

    // Three toggles "a", "b", "c" side by side, each with a check mark, in one group.
    void build(bool allowSwitchOff) {
        Node* panel = box(nullptr, "Panel", {0, 0, 750, 400});
        group = panel->add<ToggleGroup>();
        group->setAllowSwitchOff(allowSwitchOff);
        for (int i = 0; i < 3; ++i) {
            std::string name(1, static_cast<char>('a' + i));
            // The toggles start at x 50, 250 and 450 and are 150 wide, so a tap at the centre of
            // one cannot reach its neighbour.
            Node* n = solid(panel, name, {50.0f + 200 * i, 100, 150, 100});
            solid(n, "Checkmark", {10, 10, 50, 50});
            auto* t = n->add<Toggle>();
            t->setGroup(group);
            t->onValueChanged.add(
                *panel, [this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
            toggles.push_back(t);
        }
    }
    float mark(int i) { return toggles[i]->node().find("Checkmark")->get<Solid>()->fadeAlpha(); }
};

TEST(Toggle, GroupKeepsOneOnAndRaisesChangesFromClicksAndCode) {
    ToggleRig rig;
    rig.build(false);
    rig.frame();
    // The group switched its first toggle on when it started.
    EXPECT_EQ(rig.group->activeToggle(), rig.toggles[0]);
    EXPECT_EQ(rig.changes, (std::vector<std::string>{"a on"}));
    EXPECT_EQ(rig.mark(0), 1);
    EXPECT_EQ(rig.mark(1), 0);
    rig.changes.clear();

    // The old toggle reports before the new one, and both marks have changed by the time the tap
    // returns, with no frame in between.
    rig.tap(centre(rig.toggles[1]->node()));
    EXPECT_EQ(rig.changes, (std::vector<std::string>{"a off", "b on"}));
    EXPECT_EQ(rig.mark(0), 0);
    EXPECT_EQ(rig.mark(1), 1);
    rig.changes.clear();

    // Tapping the one that is on, or code switching it off, leaves it on.
    rig.tap(centre(rig.toggles[1]->node()));
    rig.toggles[1]->setIsOn(false);
    EXPECT_TRUE(rig.toggles[1]->isOn());
    EXPECT_TRUE(rig.changes.empty());

    rig.toggles[2]->setIsOn(true);
    rig.toggles[2]->setIsOn(true);  // to itself: nothing
    EXPECT_EQ(rig.changes, (std::vector<std::string>{"b off", "c on"}));
    rig.changes.clear();

    // The silent setter still obeys the group: "c" goes off and "a" comes on, and neither change
    // reaches a listener.
    rig.toggles[0]->setIsOnWithoutNotify(true);
    EXPECT_TRUE(rig.changes.empty());
    EXPECT_EQ(rig.group->activeToggle(), rig.toggles[0]);
    EXPECT_FALSE(rig.toggles[2]->isOn());
}

TEST(Toggle, GroupThatAllowsSwitchingOff) {
    ToggleRig rig;
    rig.build(true);
    rig.frame();
    EXPECT_FALSE(rig.group->anyTogglesOn()) << "nothing is switched on for the player";

    rig.tap(centre(rig.toggles[2]->node()));
    rig.tap(centre(rig.toggles[2]->node()));
    EXPECT_EQ(rig.changes, (std::vector<std::string>{"c on", "c off"}));
    EXPECT_EQ(rig.mark(2), 0);

    rig.toggles[0]->setIsOn(true);
    // This group would let a click switch "a" off, so only the disabled state can keep it on here.
    rig.toggles[0]->setInteractable(false);
    rig.tap(centre(rig.toggles[0]->node()));
    EXPECT_TRUE(rig.toggles[0]->isOn()) << "a disabled toggle ignores clicks";
}

TEST(Toggle, ListenerThatDestroysAnotherToggleOfTheGroup) {
    ToggleRig rig;
    rig.build(false);
    // The frame comes before the destroying listener is added, so the group's own start-up change
    // of "a" does not set it off.
    rig.frame();
    // Switching "b" on switches "a" off; a's listener destroys "c" meanwhile.
    rig.toggles[0]->onValueChanged.add(*rig.toggles[0],
                                       [&](bool) { rig.toggles[2]->node().destroy(); });
    rig.toggles[1]->setIsOn(true);
    // The count is taken before any frame has collected garbage, so a destroyed toggle must leave
    // the group at once.
    EXPECT_EQ(rig.group->toggles().size(), 2u);
    EXPECT_EQ(rig.group->activeToggle(), rig.toggles[1]);
    rig.frame();
}

}  // namespace
}  // namespace widgets_test
