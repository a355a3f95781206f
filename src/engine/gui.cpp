/*
 * Runs the frame cycle behind the immediate-mode calls. begin rewinds two counters, each button or
 * label call takes the next entry of its pool, and end hides the entries left over. A click sets a
 * flag in the entry, which the next call at that index returns and clears. Entries are matched by
 * call order alone, so leaving out a call shifts the later ones of its kind to other entries.
 */
#include "engine/gui.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"

namespace engine {

void Gui::begin() {
    nextButton_ = 0;
    nextLabel_ = 0;
}

void Gui::end() {
    // What this frame did not draw is hidden, and kept for the frames that draw it again.
    auto hide = [](std::vector<std::unique_ptr<Entry>>& pool, std::size_t used) {
        for (std::size_t i = used; i < pool.size(); ++i) {
            if (Node* n = pool[i]->node.get()) n->setActive(false);
            // Drops a click nobody asked about, which would otherwise be reported when a later
            // frame uses this entry again.
            pool[i]->clicked = false;
        }
    };
    hide(buttons_, nextButton_);
    hide(labels_, nextLabel_);
}

void Gui::clear() {
    for (auto* pool : {&buttons_, &labels_})
        for (auto& e : *pool)
            if (Node* n = e->node.get()) n->destroy();
    buttons_.clear();
    labels_.clear();
}

Gui::Entry& Gui::take(std::vector<std::unique_ptr<Entry>>& pool, std::size_t& next, bool isButton) {
    std::size_t index = next++;
    // Entries are held by pointer so that a growing pool does not move them: the click listener
    // keeps an entry's address.
    if (index == pool.size()) pool.push_back(std::make_unique<Entry>());
    Entry& e = *pool[index];
    // A new entry is empty and fails this test, and so does one whose node, text or button has
    // since been destroyed; both are built by the same path.
    bool whole = e.node && e.text && (!isButton || e.button);
    if (!whole) build(e, isButton, index);
    e.node->setActive(true);
    return e;
}

void Gui::build(Entry& e, bool isButton, std::size_t index) {
    if (Node* old = e.node.get()) old->destroy();
    Node* n = owner_.node().addChild((isButton ? "GuiButton" : "GuiLabel") + std::to_string(index));
    e = Entry{};
    e.node = n;
    Node* textNode = n;
    if (isButton) {
        Image* background = n->add<Image>();
        background->setColor(buttonColor);
        Button* b = n->add<Button>();
        Entry* entry = &e;  // entries live as long as the Gui, the listener's owner
        b->onClick.add(owner_, [entry] { entry->clicked = true; });
        e.button = b;
        textNode = n->addChild("Text");
        textNode->rect().stretch();
    }
    Text* t = textNode->add<Text>();
    // Keeps the text from taking the presses meant for the button's background.
    t->setRaycastTarget(false);
    t->setColor(textColor);
    t->setOverflow(Text::Overflow::Shrink);
    t->setAlignment(isButton ? HAlign::Center : HAlign::Left, VAlign::Middle);
    e.text = t;
}

void Gui::place(Node& n, Rect canvasRect) {
    // Into the frame of the script's object, whatever its place on the canvas.
    Node& parent = owner_.node();
    Affine toLocal = parent.localToCanvas().inverse();
    Vec2 a = toLocal.apply(canvasRect.min()), b = toLocal.apply(canvasRect.max());
    // A mirrored parent swaps the corners, so they are sorted again to keep the size positive.
    Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    Rect parentRect = parent.rect().localRect();
    RectTransform& r = n.rect();
    r.setAnchors({0, 0}, {0, 0});
    r.setPivot({0, 0});
    r.setSizeDelta(hi - lo);
    // With anchors and pivot at the lower left, the position counts from the parent's lower left
    // corner: lo (10,0) in a parent starting at (-50,-20) gives (60,20).
    r.setAnchoredPosition(lo - parentRect.min());
}

bool Gui::button(Rect canvasRect, std::string label) {
    Entry& e = take(buttons_, nextButton_, true);
    place(*e.node, canvasRect);
    e.text->setFontSize(std::max(8.0f, canvasRect.h * 0.45f));
    e.text->setText(std::move(label));
    bool clicked = e.clicked;
    // Cleared on reading, so a click is reported once; several clicks between two calls count as
    // one.
    e.clicked = false;
    return clicked;
}

void Gui::label(Rect canvasRect, std::string text) {
    Entry& e = take(labels_, nextLabel_, false);
    place(*e.node, canvasRect);
    e.text->setFontSize(std::max(8.0f, canvasRect.h * 0.6f));
    e.text->setText(std::move(text));
}

void GuiScript::update(float) {
    gui_.begin();
    onGui(gui_);
    // onGui may have ended this script, so the pools are touched again only while it is alive.
    if (alive()) gui_.end();
}

// Runs an empty frame: with both counters at zero, end hides every entry and forgets its click.
void GuiScript::onDisable() {
    gui_.begin();
    gui_.end();
}

void GuiScript::onDestroy() {
    gui_.clear();
}

}  // namespace engine
