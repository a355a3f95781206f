#pragma once
// Immediate-mode buttons and labels for test scenes and tools: described anew each frame,
// drawn and clicked through the ordinary retained objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

class Button;
class GuiScript;
class Image;
class Node;
class Text;

// What onGui() draws with. Each call names a rectangle in canvas units; behind the calls are
// child objects of the script's object (an Image, a Text and a Button for a button; a Text for a
// label), reused by call order from frame to frame and hidden when a frame makes fewer calls.
// Input reaches them the normal way, so a button is clicked as any other is.
class Gui {
public:
    // True in the first frame after the button drawn by this call was clicked.
    bool button(Rect canvasRect, std::string label);
    void label(Rect canvasRect, std::string text);

    Color buttonColor = Color::fromInt(0x665db2ff);
    Color textColor = Color::fromInt(0xffffffff);

private:
    friend class GuiScript;
    struct Entry {
        Handle<Node> node;
        Handle<Text> text;
        Handle<Button> button;
        bool clicked = false;
    };
    explicit Gui(GuiScript& owner) : owner_(owner) {}
    void begin();
    void end();
    Entry& take(std::vector<std::unique_ptr<Entry>>& pool, std::size_t& next, bool isButton);
    void build(Entry& entry, bool isButton, std::size_t index);
    void place(Node& n, Rect canvasRect);
    void clear();

    GuiScript& owner_;
    std::vector<std::unique_ptr<Entry>> buttons_;
    std::vector<std::unique_ptr<Entry>> labels_;
    std::size_t nextButton_ = 0;
    std::size_t nextLabel_ = 0;
};

// A behaviour whose onGui() runs in every update. The objects it draws with are children of its
// object and go with it.
class GuiScript : public Component {
public:
    GuiScript() : gui_(*this) {}
    virtual void onGui(Gui& gui) = 0;

    void update(float dt) override;
    void onDisable() override;
    void onDestroy() override;
    const char* typeName() const override { return "GuiScript"; }

private:
    Gui gui_;
};

}  // namespace engine
