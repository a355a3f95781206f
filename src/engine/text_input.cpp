#include "engine/text_input.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/utf8.h"
#include "engine/world.h"

namespace engine {
namespace {

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t previousBoundary(const std::string& s, std::size_t pos) {
    if (pos == 0) return 0;
    --pos;
    while (pos > 0 && isContinuation(s[pos])) --pos;
    return pos;
}

std::size_t nextBoundary(const std::string& s, std::size_t pos) {
    if (pos >= s.size()) return s.size();
    utf8Next(s, pos);
    return pos;
}

bool isEmailSymbol(char32_t ch) {
    static const std::u32string symbols = U"!#$%&'*+-/=?^_`{|}~";
    return symbols.find(ch) != std::u32string::npos;
}

}  // namespace

Input* TextInput::input() const {
    if (input_ != nullptr) return input_;
    World* w = node().world();
    return w != nullptr && w->app() != nullptr ? &w->app()->input() : nullptr;
}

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

void TextInput::setCharacterLimit(int utf16Units) {
    limit_ = std::max(0, utf16Units);
    assign(text_, true);
}

void TextInput::setCaretPosition(std::size_t bytes) {
    bytes = std::min(bytes, text_.size());
    while (bytes > 0 && bytes < text_.size() && isContinuation(text_[bytes])) --bytes;
    caretPos_ = bytes;
    blinkTime_ = 0;
    placeCaret();
}

bool TextInput::accepts(char32_t ch) const {
    if (ch < 0x20 || ch == 0x7F) return false;
    bool digit = ch >= '0' && ch <= '9';
    // Nothing goes in front of a leading minus.
    bool beforeMinus = caretPos_ == 0 && !text_.empty() && text_[0] == '-';
    switch (type_) {
        case ContentType::Standard: return true;
        case ContentType::Integer: return !beforeMinus && (digit || (ch == '-' && caretPos_ == 0));
        case ContentType::Decimal:
            return !beforeMinus && (digit || (ch == '-' && caretPos_ == 0) ||
                                    (ch == '.' && text_.find('.') == std::string::npos));
        case ContentType::Email: {
            if (ch >= 0x80) return false;
            if (digit || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return true;
            if (ch == '@') return text_.find('@') == std::string::npos;
            if (ch == '.') {
                bool dotBefore = caretPos_ == 0 || text_[caretPos_ - 1] == '.';
                bool dotAfter = caretPos_ < text_.size() && text_[caretPos_] == '.';
                return !dotBefore && !dotAfter;
            }
            return isEmailSymbol(ch);
        }
    }
    return false;
}

bool TextInput::insert(const std::string& utf8) {
    bool any = false;
    std::size_t units = utf16Length(text_);
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t ch = utf8Next(utf8, pos);
        if (!accepts(ch)) continue;
        std::size_t chUnits = ch >= 0x10000 ? 2 : 1;
        if (limit_ > 0 && units + chUnits > static_cast<std::size_t>(limit_)) break;
        std::string bytes;
        utf8Append(bytes, ch);
        text_.insert(caretPos_, bytes);
        caretPos_ += bytes.size();
        units += chUnits;
        any = true;
    }
    return any;
}

void TextInput::assign(const std::string& utf8, bool notify) {
    std::string before = std::move(text_);
    text_.clear();
    caretPos_ = 0;
    insert(utf8);
    caretPos_ = text_.size();
    if (text_ != before) {
        edited(notify);
    } else {
        refresh();
    }
}

void TextInput::edited(bool notify) {
    blinkTime_ = 0;
    refresh();
    if (notify) onValueChanged(text_);
}

void TextInput::beginEdit() {
    if (editing_ || !isActiveAndEnabled()) return;
    editing_ = true;
    caretPos_ = text_.size();
    blinkTime_ = 0;
    Handle<TextInput> self(this);
    // Taking the focus ends another field's edit, whose listeners may do anything.
    if (Input* in = input()) in->focus(this);
    if (self) refresh();
}

void TextInput::endEdit() {
    if (!editing_) return;
    editing_ = false;
    if (Input* in = input(); in != nullptr && in->focused() == this) in->focus(nullptr);
    refresh();
    onEndEdit(text_);
}

void TextInput::onPointerClick(PointerEvent&) {
    if (isInteractable()) beginEdit();
}

void TextInput::onText(const std::string& utf8) {
    if (editing_ && insert(utf8)) edited(true);
}

void TextInput::onKey(const std::string& key) {
    if (!editing_) return;
    if (key == "Enter" || key == "Return") {
        endEdit();
    } else if (key == "Backspace") {
        if (caretPos_ == 0) return;
        std::size_t from = previousBoundary(text_, caretPos_);
        text_.erase(from, caretPos_ - from);
        caretPos_ = from;
        edited(true);
    } else if (key == "Delete") {
        if (caretPos_ >= text_.size()) return;
        text_.erase(caretPos_, nextBoundary(text_, caretPos_) - caretPos_);
        edited(true);
    } else if (key == "Left") {
        setCaretPosition(previousBoundary(text_, caretPos_));
    } else if (key == "Right") {
        setCaretPosition(nextBoundary(text_, caretPos_));
    } else if (key == "Home") {
        setCaretPosition(0);
    } else if (key == "End") {
        setCaretPosition(text_.size());
    }
}

void TextInput::onFocusLost() {
    endEdit();
}

void TextInput::onEnable() {
    Selectable::onEnable();
    refresh();
}

void TextInput::onDisable() {
    endEdit();
    Selectable::onDisable();
}

void TextInput::update(float dt) {
    Selectable::update(dt);
    Image* caret = caret_.get();
    if (!editing_ || caret == nullptr) return;
    blinkTime_ += dt;
    bool shown = std::fmod(blinkTime_, 2 * blinkHalf_) < blinkHalf_;
    caret->setFadeAlpha(shown ? 1.0f : 0.0f);
}

void TextInput::refresh() {
    if (!alive()) return;
    if (Text* t = textComponent()) t->setText(text_);
    if (Text* p = placeholder()) p->setEnabled(text_.empty());
    placeCaret();
}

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
    m->setFontSize(t->shownFontSize());
    m->setLetterSpacing(t->letterSpacing());
    m->setText(prefix);
    return m->preferredWidth();
}

void TextInput::placeCaret() {
    Text* t = textComponent();
    Node& host = t ? t->node() : node();
    if (editing_ && !caret_) {
        Node* n = host.addChild("Caret");
        Image* image = n->add<Image>();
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
    float height = std::min(r.h, fontSize * 1.2f);
    float width = std::max(2.0f, fontSize * 0.06f);
    float x = r.x;
    float y = r.center().y;
    if (t != nullptr) {
        float scale = t->fontSize() > 0 ? t->shownFontSize() / t->fontSize() : 1;
        float before = measure(text_.substr(0, caretPos_));
        float total = t->preferredWidth() * scale;
        if (t->hAlign() == HAlign::Left) x = r.x + before;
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
    cr.setAnchoredPosition({x - r.x, y - r.y});
    caret->setFadeAlpha(1);
}

}  // namespace engine
