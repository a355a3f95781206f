/*
 * Drives an immediate-mode panel through a shared Rig and checks what it builds under its node.
 * Panel repeats its label and button calls in each onGui, and the child nodes they produce are
 * kept and matched by call order. A tap between two frames is answered by the matching button call
 * in the following frame, which records the name in pressed. The test therefore alternates taps
 * and frames and never reads an answer before the next frame.
 */
#include "engine/gui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/text.h"
#include "widget_rig.h"

namespace widgets_test {
namespace {

using engine::Gui;
using engine::Node;
using engine::Rect;

class Panel : public engine::GuiScript {
public:
    bool second = true;
    std::vector<std::string> pressed;
    void onGui(Gui& gui) override {
        gui.label({20, 1200, 400, 60}, "Frame " + std::to_string(++frames));
        if (gui.button({100, 100, 300, 100}, "Roll")) pressed.push_back("Roll");
        // With second off the short circuit skips the call itself, which is how a button drops out
        // of a frame.
        if (second && gui.button({100, 300, 300, 100}, "Hold")) pressed.push_back("Hold");
    }
    int frames = 0;
};

TEST(Gui, ButtonReportsAClickInTheNextFrameAndObjectsAreReused) {
    Rig rig;
    Node* root = rig.box(nullptr, "Gui", {0, 0, 750, 1334});
    auto* panel = root->add<Panel>();
    rig.frame();
    ASSERT_EQ(root->childCount(), 3u);
    Node* roll = root->child(1);
    EXPECT_EQ(roll->canvasRect(), (Rect{100, 100, 300, 100}));
    EXPECT_EQ(roll->find("Text")->get<engine::Text>()->text(), "Roll");
    EXPECT_EQ(root->child(0)->get<engine::Text>()->text(), "Frame 1");

    rig.tap({250, 350});  // "Hold"
    EXPECT_TRUE(panel->pressed.empty()) << "the answer comes with the next onGui";
    rig.frame();
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{"Hold"}));
    rig.frame();
    EXPECT_EQ(panel->pressed.size(), 1u) << "once per click";
    EXPECT_EQ(root->child(0)->get<engine::Text>()->text(), "Frame 3");

    // The label and "Roll" keep their places in the call order, so "Hold" alone, child 2, goes
    // unused.
    panel->second = false;
    rig.frame();
    EXPECT_EQ(root->childCount(), 3u);
    EXPECT_FALSE(root->child(2)->activeSelf()) << "a button not drawn this frame is hidden";
    rig.tap({250, 350});
    rig.frame();
    EXPECT_EQ(panel->pressed.size(), 1u);

    // The same child comes back into use, so the count stays at 3.
    panel->second = true;
    rig.frame();
    EXPECT_TRUE(root->child(2)->activeSelf());
    rig.tap({250, 150});
    rig.frame();
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{"Hold", "Roll"}));
    EXPECT_EQ(root->childCount(), 3u);

    // A panel that moved on the canvas still draws where the calls say.
    root->rect().setAnchoredPosition({50, 70});
    rig.frame();
    EXPECT_EQ(roll->canvasRect(), (Rect{100, 100, 300, 100}));

    panel->destroy();
    rig.frame();
    EXPECT_EQ(root->childCount(), 0u);
}

}  // namespace
}  // namespace widgets_test
