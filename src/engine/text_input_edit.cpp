// Editing a text field: what each content type lets through, inserting under the character
// limit, setting the text by code, caret moves and the editing keys, all on whole UTF-8
// sequences.

#include <algorithm>
#include <string>

#include "engine/text_input.h"
#include "engine/utf8.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a sequence.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Steps back one byte, then over continuation bytes. In "a" followed by a two-byte character,
// position 3 leads to 1.
std::size_t previousBoundary(const std::string& s, std::size_t pos) {
    if (pos == 0) return 0;
    --pos;
    while (pos > 0 && isContinuation(s[pos])) --pos;
    return pos;
}

// utf8Next() moves pos past one whole sequence; at or beyond the end the result stays at the size.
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

void TextInput::setCharacterLimit(int utf16Units) {
    // A negative limit becomes 0, which insert() reads as no limit.
    limit_ = std::max(0, utf16Units);
    assign(text_, true);
}

// An offset past the end is cut to the size, and one inside a sequence moves back to its start: 1
// in a two-byte character becomes 0. Restarting the blink keeps the caret visible while it moves.
void TextInput::setCaretPosition(std::size_t bytes) {
    bytes = std::min(bytes, text_.size());
    while (bytes > 0 && bytes < text_.size() && isContinuation(text_[bytes])) --bytes;
    caretPos_ = bytes;
    blinkTime_ = 0;
    placeCaret();
}

// Judges one character against the present text and caret, so the answer holds only for an
// insertion at caretPos_ right now.
bool TextInput::accepts(char32_t ch) const {
    if (ch < 0x20 || ch == 0x7F) return false;
    bool digit = ch >= '0' && ch <= '9';
    // Nothing goes in front of a leading minus.
    bool beforeMinus = caretPos_ == 0 && !text_.empty() && text_[0] == '-';
    switch (type_) {
        case ContentType::Standard: return true;
        // A minus goes in only at the very start, and beforeMinus refuses a second one there: with
        // "-5" and the caret at 0, nothing is accepted.
        case ContentType::Integer: return !beforeMinus && (digit || (ch == '-' && caretPos_ == 0));
        case ContentType::Decimal:
            return !beforeMinus && (digit || (ch == '-' && caretPos_ == 0) ||
                                    (ch == '.' && text_.find('.') == std::string::npos));
        case ContentType::Email: {
            if (ch >= 0x80) return false;
            if (digit || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return true;
            if (ch == '@') return text_.find('@') == std::string::npos;
            if (ch == '.') {
                // A point may neither open the address nor touch another point, on either side of
                // the caret.
                bool dotBefore = caretPos_ == 0 || text_[caretPos_ - 1] == '.';
                bool dotAfter = caretPos_ < text_.size() && text_[caretPos_] == '.';
                return !dotBefore && !dotAfter;
            }
            return isEmailSymbol(ch);
        }
    }
    return false;
}

// Text and caret are updated after each character, so accepts() sees what has just gone in:
// "1.2.3" pasted into an empty decimal field becomes "1.23".
bool TextInput::insert(const std::string& utf8) {
    bool any = false;
    std::size_t units = utf16Length(text_);
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t ch = utf8Next(utf8, pos);
        if (!accepts(ch)) continue;
        std::size_t chUnits = ch >= 0x10000 ? 2 : 1;
        // A refused character is skipped, but the limit ends the insertion. With limit 3 and "ab"
        // present, a character above U+FFFF needs two units and stops it, even if a one-unit
        // character follows.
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
    // The comparison uses the filtered result, so input that leaves the text as it was raises no
    // event, though the display is still refreshed.
    if (text_ != before) {
        edited(notify);
    } else {
        refresh();
    }
}

// The event comes last, so listeners find the text, placeholder and caret already up to date.
void TextInput::edited(bool notify) {
    blinkTime_ = 0;
    refresh();
    if (notify) onValueChanged(text_);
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
        // Removes one code point, not one visible character: after "e" plus a combining accent,
        // the first Backspace takes only the accent.
        std::size_t from = previousBoundary(text_, caretPos_);
        text_.erase(from, caretPos_ - from);
        caretPos_ = from;
        edited(true);
    } else if (key == "Delete") {
        if (caretPos_ >= text_.size()) return;
        text_.erase(caretPos_, nextBoundary(text_, caretPos_) - caretPos_);
        edited(true);
    } else if (key == "Left") {
        // Caret moves go through setCaretPosition() and raise no onValueChanged.
        setCaretPosition(previousBoundary(text_, caretPos_));
    } else if (key == "Right") {
        setCaretPosition(nextBoundary(text_, caretPos_));
    } else if (key == "Home") {
        setCaretPosition(0);
    } else if (key == "End") {
        setCaretPosition(text_.size());
    }
}

}  // namespace engine
