#pragma once
// A one-line text field.

#include <cstddef>
#include <string>

#include "engine/event.h"
#include "engine/selectable.h"

namespace engine {

class Graphic;
class Image;
class Input;
class Text;

// A field the player types into. A click while interactable starts an edit: the field takes the
// input focus (which shows the keyboard on a phone), typed text arrives through TextReceiver and
// a blinking caret shows at the insertion point. Enter, losing the focus or disabling the field
// ends the edit and raises onEndEdit(text). onValueChanged(text) is raised whenever the text
// changes, whether typed or set by code (setTextWithoutNotify stays quiet).
//
// The text shows on the Text set with setTextComponent(), or else the Text on the first object
// named "Text" below the field; the placeholder (shown only while the text is empty) likewise on
// "Placeholder". Both are held by handle. The caret is an Image on an object named "Caret" that
// the field creates below the text's object.
//
// What can be typed: no control characters; integer takes digits and a leading minus, decimal
// also one point, email the characters of an address with one '@'. The character limit (0: none)
// counts UTF-16 code units, as a platform field does. Text set by code passes the same filter.
// Every edit and caret move keeps to whole UTF-8 sequences. Editing keys: Backspace, Delete,
// Left, Right, Home, End, Enter.
class TextInput : public Selectable, public TextReceiver {
public:
    enum class ContentType { Standard, Integer, Decimal, Email };

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string utf8) { assign(utf8, true); }
    void setTextWithoutNotify(std::string utf8) { assign(utf8, false); }

    int characterLimit() const { return limit_; }
    // Cuts the present text to the limit (raising onValueChanged when it changes).
    void setCharacterLimit(int utf16Units);
    ContentType contentType() const { return type_; }
    void setContentType(ContentType type) { type_ = type; }

    Text* textComponent() const;
    void setTextComponent(Text* text);
    Text* placeholder() const;
    void setPlaceholder(Text* text);
    Image* caretGraphic() const { return caret_.get(); }

    bool editing() const { return editing_; }
    // Starts an edit by code (takes the focus), with the caret at the end.
    void beginEdit();
    // Ends the edit: gives the focus back and raises onEndEdit.
    void endEdit();

    // The insertion point as a byte offset into text(), always at a sequence boundary.
    std::size_t caretPosition() const { return caretPos_; }
    void setCaretPosition(std::size_t bytes);
    // Seconds the caret stays shown, and then hidden.
    void setCaretBlinkHalfPeriod(float seconds) { blinkHalf_ = seconds; }

    // The Input that the focus is asked of when the world belongs to no App (tests, tools). It
    // must outlive the field's object.
    void setInput(Input* input) { input_ = input; }

    void onPointerClick(PointerEvent& e) override;
    void onText(const std::string& utf8) override;
    void onKey(const std::string& key) override;
    void onFocusLost() override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;
    const char* typeName() const override { return "TextInput"; }

protected:
    // The Input the field takes the focus from, or nullptr.
    Input* input() const;

private:
    void assign(const std::string& utf8, bool notify);
    // Inserts what the filter and the limit let through at the caret; true when anything was.
    bool insert(const std::string& utf8);
    bool accepts(char32_t ch) const;
    void edited(bool notify);
    void refresh();
    void placeCaret();
    float measure(const std::string& prefix);

    std::string text_;
    std::size_t caretPos_ = 0;
    int limit_ = 0;
    ContentType type_ = ContentType::Standard;
    bool editing_ = false;
    float blinkTime_ = 0;
    float blinkHalf_ = 0.5f;
    mutable Handle<Text> textComponent_;
    mutable Handle<Text> placeholder_;
    Handle<Image> caret_;
    Handle<Text> measurer_;
    Input* input_ = nullptr;
};

}  // namespace engine
