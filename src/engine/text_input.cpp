// The text field as a component: finding its text and placeholder, starting and ending an edit
// with the input focus, enabling and disabling, and showing the text and the blinking caret.

#include "engine/text_input.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"

namespace engine {

// An Input given through setInput() wins over the App's. Callers must handle nullptr.
Input* TextInput::input() const {
    if (input_ != nullptr) return input_;
    World* w = node().world();
    return w != nullptr && w->app() != nullptr ? &w->app()->input() : nullptr;
}

// Looks the object up on first use and keeps the handle. While the handle is empty, each call
// searches again, so a text added later is still found.
Text* TextInput::textComponent() const {
    if (!textComponent_) {
        if (Node* n = findDescendant(node(), "Text")) textComponent_ = n->get<Text>();
    }
    return textComponent_.get();
}

void TextInput::setTextComponent(Text* text) {
    textComponent_ = text;
    refresh();
}

Text* TextInput::placeholder() const {
    if (!placeholder_) {
        if (Node* n = findDescendant(node(), "Placeholder")) placeholder_ = n->get<Text>();
    }
    return placeholder_.get();
}

void TextInput::setPlaceholder(Text* text) {
    placeholder_ = text;
    refresh();
}

void TextInput::beginEdit() {
    if (editing_ || !isActiveAndEnabled()) return;
    // Set before the focus moves, so a listener that calls beginEdit() again returns at once.
    editing_ = true;
    caretPos_ = text_.size();
    blinkTime_ = 0;
    Handle<TextInput> self(this);
    // Taking the focus ends another field's edit, whose listeners may do anything.
    if (Input* in = input()) in->focus(this);
    // A listener may have destroyed the field, so members are touched only if the handle still
    // holds.
    if (self) refresh();
}

void TextInput::endEdit() {
    if (!editing_) return;
    // Cleared first, so if giving up the focus leads back here through onFocusLost(), that call
    // returns and onEndEdit is raised once.
    editing_ = false;
    if (Input* in = input(); in != nullptr && in->focused() == this) in->focus(nullptr);
    refresh();
    // Raised last, when the focus and the display are already settled for the listener.
    onEndEdit(text_);
}

void TextInput::onPointerClick(PointerEvent&) {
    if (isInteractable()) beginEdit();
}

void TextInput::onFocusLost() {
    endEdit();
}

void TextInput::onEnable() {
    Selectable::onEnable();
    refresh();
}

// Disabling in mid-edit still raises onEndEdit, before the base class does its part.
void TextInput::onDisable() {
    endEdit();
    Selectable::onDisable();
}

void TextInput::update(float dt) {
    Selectable::update(dt);
    Image* caret = caret_.get();
    if (!editing_ || caret == nullptr) return;
    blinkTime_ += dt;
    // With a half period of 0.5 the caret shows from 0 to 0.5 s, hides until 1 s, then repeats.
    // Resetting blinkTime_ to 0 therefore starts with it shown.
    bool shown = std::fmod(blinkTime_, 2 * blinkHalf_) < blinkHalf_;
    caret->setFadeAlpha(shown ? 1.0f : 0.0f);
}

void TextInput::refresh() {
    if (!alive()) return;
    if (Text* t = textComponent()) t->setText(text_);
    if (Text* p = placeholder()) p->setEnabled(text_.empty());
    placeCaret();
}

// The twin is created once and reused, and takes its font, size and spacing from the text on every
// call, so later changes there are followed.
float TextInput::measure(const std::string& prefix) {
    Text* t = textComponent();
    if (prefix.empty() || t == nullptr) return 0;
    if (!measurer_) {
        // A hidden twin of the text that measures the part before the caret.
        auto hidden = std::make_unique<Node>("CaretMeasure");
        hidden->setActive(false);
        Node* n = node().addChild(std::move(hidden));
        measurer_ = n->add<Text>();
    }
    Text* m = measurer_.get();
    m->setFont(t->font());
    // The shown size, not the set one, so the prefix matches a text that has been shrunk.
    m->setFontSize(t->shownFontSize());
    m->setLetterSpacing(t->letterSpacing());
    m->setText(prefix);
    return m->preferredWidth();
}

void TextInput::placeCaret() {
    Text* t = textComponent();
    Node& host = t ? t->node() : node();
    // The caret is made at the first edit; a field never edited has none and returns just below.
    if (editing_ && !caret_) {
        Node* n = host.addChild("Caret");
        Image* image = n->add<Image>();
        // Keeps the caret from taking clicks meant for the field beneath it.
        image->setRaycastTarget(false);
        caret_ = image;
    }
    Image* caret = caret_.get();
    if (caret == nullptr) return;
    Node& cn = caret->node();
    cn.setActive(editing_);
    if (!editing_) return;

    Rect r = host.rect().localRect();
    float fontSize = t ? t->shownFontSize() : r.h * 0.6f;
    // A font size of 50 gives a caret 60 high, cut to the rectangle's height, and 3 wide; the
    // width never drops below 2.
    float height = std::min(r.h, fontSize * 1.2f);
    float width = std::max(2.0f, fontSize * 0.06f);
    float x = r.x;
    float y = r.center().y;
    if (t != nullptr) {
        float scale = t->fontSize() > 0 ? t->shownFontSize() / t->fontSize() : 1;
        float before = measure(text_.substr(0, caretPos_));
        // The preferred width is at the full font size, so it is scaled: 200 units at size 32
        // shown at 16 count as 100.
        float total = t->preferredWidth() * scale;
        if (t->hAlign() == HAlign::Left) x = r.x + before;
        // In a rectangle from 0 to 200 with total 80 and before 30, x is 100 - 40 + 30 = 90.
        if (t->hAlign() == HAlign::Center) x = r.center().x - total / 2 + before;
        if (t->hAlign() == HAlign::Right) x = r.xMax() - total + before;
        if (t->vAlign() == VAlign::Top) y = r.yMax() - height / 2;
        if (t->vAlign() == VAlign::Bottom) y = r.y + height / 2;
        caret->setColor(t->color());
    }
    RectTransform& cr = cn.rect();
    cr.setAnchors({0, 0}, {0, 0});
    cr.setPivot({0.5f, 0.5f});
    cr.setSizeDelta({width, height});
    // With both anchors at the lower left corner, the position is an offset from that corner, so
    // the rectangle's origin is taken off.
    cr.setAnchoredPosition({x - r.x, y - r.y});
    caret->setFadeAlpha(1);
}

}  // namespace engine
