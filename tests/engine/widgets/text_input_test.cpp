/*
 * Checks a text field's focus, editing keys, filtering, events and caret. FieldRig wires the field
 * to the Rig's input, adds text and placeholder children, and logs each onValueChanged and
 * onEndEdit. Typing reaches the field after focus() has tapped it, and edits then show at once in
 * its text and its logs. Text is UTF-8 and the caret is a byte offset, but keys step over whole
 * characters and the limit counts UTF-16 units.
 */
#include "engine/text_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/image.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/text.h"
#include "widget_rig.h"

namespace widgets_test {
namespace {

using engine::Node;
using engine::TextInput;

// A field with a "Text" and a "Placeholder" child, and a button-free spot elsewhere to press.
struct FieldRig : Rig {
    TextInput* field = nullptr;
    engine::Text* shown = nullptr;
    engine::Text* placeholder = nullptr;
    Node* elsewhere = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;

    FieldRig() {
        Node* n = solid(nullptr, "Field", {100, 600, 500, 80});
        Node* text = box(n, "Text", {10, 0, 480, 80});
        shown = text->add<engine::Text>();
        shown->setAlignment(engine::HAlign::Left, engine::VAlign::Middle);
        placeholder = box(n, "Placeholder", {10, 0, 480, 80})->add<engine::Text>();
        placeholder->setText("Your name");
        field = n->add<TextInput>();
        field->setInput(&input);
        field->onValueChanged.add(*n, [this](std::string s) { changes.push_back(s); });
        field->onEndEdit.add(*n, [this](std::string s) { ends.push_back(s); });
        elsewhere = solid(nullptr, "Elsewhere", {100, 100, 100, 100});
        frame();
    }
    // The field's last steps still reach the lists below.
    ~FieldRig() {
        // Members of FieldRig are destroyed before the base Rig. Taking the scene down here, while
        // changes and ends are still alive, keeps a handler run by an ending edit from appending
        // to a dead list.
        world.clearScene();
        world.collectGarbage();
    }
    void focus() {
        tap(centre(field->node()));
        frame();
    }
};

TEST(TextInput, TypingAndEditingKeysKeepToWholeCharacters) {
    FieldRig rig;
    EXPECT_TRUE(rig.placeholder->enabled());
    rig.type("ignored");  // not focused yet
    rig.focus();
    ASSERT_EQ(rig.input.focused(), rig.field);
    ASSERT_TRUE(rig.field->editing());

    rig.type("añb€😀");  // 1, 2, 1, 3 and 4 bytes
    EXPECT_EQ(rig.field->text(), "añb€😀");
    EXPECT_EQ(rig.shown->text(), "añb€😀");
    EXPECT_FALSE(rig.placeholder->enabled());
    // The caret ends up after the 11 bytes just typed.
    EXPECT_EQ(rig.field->caretPosition(), rig.field->text().size());

    rig.key("Backspace");
    EXPECT_EQ(rig.field->text(), "añb€");
    rig.key("Left");
    rig.key("Left");
    // Two steps left cross the euro sign and the b, from byte 7 to 4 to 3, so both bytes of the ñ
    // are removed and the caret lands at 1.
    rig.key("Backspace");
    EXPECT_EQ(rig.field->text(), "ab€");
    EXPECT_EQ(rig.field->caretPosition(), 1u);
    // Removes the b after the caret, which itself stays at 1.
    rig.key("Delete");
    EXPECT_EQ(rig.field->text(), "a€");
    rig.key("Right");
    EXPECT_EQ(rig.field->caretPosition(), 4u) << "past the whole euro sign";
    rig.key("Home");
    rig.key("Delete");
    rig.key("End");
    rig.type("x");
    EXPECT_EQ(rig.field->text(), "€x");
    rig.key("Home");
    rig.key("Backspace");  // nothing before the caret
    // One entry for each edit that changed the text. The whole typed string counts as one, and
    // caret moves or a Backspace at the start add none.
    EXPECT_EQ(rig.changes, (std::vector<std::string>{"añb€😀", "añb€", "ab€", "a€", "€", "€x"}));
    EXPECT_TRUE(rig.ends.empty());
}

TEST(TextInput, EnterOrLosingTheFocusEndsTheEdit) {
    FieldRig rig;
    rig.focus();
    rig.type("Ann");
    rig.key("Enter");
    EXPECT_EQ(rig.ends, (std::vector<std::string>{"Ann"}));
    EXPECT_FALSE(rig.field->editing());
    EXPECT_EQ(rig.input.focused(), nullptr);
    // With the focus gone, typed text no longer reaches the field.
    rig.type("x");
    EXPECT_EQ(rig.field->text(), "Ann");

    rig.focus();
    rig.tap(centre(*rig.elsewhere));
    // The end is reported even though this second edit changed nothing.
    EXPECT_EQ(rig.ends, (std::vector<std::string>{"Ann", "Ann"}));
    EXPECT_FALSE(rig.field->editing());

    rig.focus();
    rig.field->setInteractable(false);
    rig.frame();
    rig.field->node().setActive(false);
    EXPECT_EQ(rig.ends.size(), 3u) << "disabling the field ends its edit";
    // The node is active again but the field is still not interactable, so the tap below tests
    // that flag alone.
    rig.field->node().setActive(true);
    rig.frame();
    rig.tap(centre(rig.field->node()));
    EXPECT_FALSE(rig.field->editing()) << "a field that is not interactable takes no focus";
}

TEST(TextInput, LimitCountsUtf16UnitsAndCodeGoesThroughTheSameFilter) {
    FieldRig rig;
    rig.field->setCharacterLimit(4);
    rig.focus();
    rig.type("ab😀c");  // the emoji takes two units
    EXPECT_EQ(rig.field->text(), "ab😀");
    // Removes the emoji and frees two units, so just the first of the next two fits.
    rig.key("Backspace");
    rig.type("😀😀");
    EXPECT_EQ(rig.field->text(), "ab😀");

    rig.changes.clear();
    rig.field->setText("ab😀");  // the same text: no event
    rig.field->setText("😀😀😀");
    // Three emoji need six units. The text is cut after the second, at four.
    EXPECT_EQ(rig.field->text(), "😀😀");
    rig.field->setCharacterLimit(1);
    // Lowering the limit trims the text already there. An emoji is never split, so none of it fits
    // in one unit, and the change is reported like an edit.
    EXPECT_EQ(rig.field->text(), "");
    EXPECT_EQ(rig.changes, (std::vector<std::string>{"😀😀", ""}));
    EXPECT_TRUE(rig.placeholder->enabled());

    // Text that is offered and what the content type lets through, whether it is typed or set by
    // code.
    struct Case {
        TextInput::ContentType type;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {TextInput::ContentType::Standard, "a\nb\tc", "abc"},
        {TextInput::ContentType::Integer, "-12a3-", "-123"},
        {TextInput::ContentType::Decimal, "-1.5.2x", "-1.52"},
        {TextInput::ContentType::Email, "a..b@c@d é", "a.b@cd"},
    };
    // Zero lifts the limit, as results such as "a.b@cd" are longer than the earlier four units.
    rig.field->setCharacterLimit(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied before the type changes, so nothing left from the previous case meets the new
        // filter.
        rig.field->setText("");
        rig.field->setContentType(c.type);
        rig.type(c.typed);
        EXPECT_EQ(rig.field->text(), c.kept);
        rig.field->setText(c.typed);
        EXPECT_EQ(rig.field->text(), c.kept);
    }
    // Nothing goes in front of a leading minus.
    rig.field->setContentType(TextInput::ContentType::Integer);
    rig.field->setText("-5");
    rig.key("Home");
    // Both characters are refused at the start: the 7 would stand before the minus, and the number
    // has its minus already.
    rig.type("7-");
    EXPECT_EQ(rig.field->text(), "-5");
}

TEST(TextInput, CaretBlinksAtTheInsertionPoint) {
    engine::Resources resources(VANTOR_TEST_CONTENT_DIR);
    engine::sdl::SdlFontEngine engine;
    engine::Fonts fonts(resources, engine);  // outlives the texts
    FieldRig rig;
    rig.shown->setFontSize(40);
    rig.focus();
    engine::Image* caret = rig.field->caretGraphic();
    ASSERT_NE(caret, nullptr);
    // The caret must not take the presses meant for the field beneath it.
    EXPECT_FALSE(caret->raycastTarget());
    float left = rig.shown->node().canvasRect().x;
    // With no text the caret stands at the left edge.
    EXPECT_NEAR(centre(caret->node()).x, left, 0.01f);

    rig.type("WW");
    float after = centre(caret->node()).x;
    EXPECT_NEAR(after, left + rig.shown->preferredWidth(), 0.01f);
    EXPECT_GT(after, left + 20);
    rig.key("Left");
    float middle = centre(caret->node()).x;
    // The two letters are the same, so one step back lands halfway along the text, give or take
    // rounding.
    EXPECT_NEAR(middle - left, (after - left) / 2, 1.5f);

    EXPECT_EQ(caret->fadeAlpha(), 1);
    rig.seconds(0.6f);
    // While editing, the caret blinks through its alpha: hidden at 0.6 seconds and back at 1.1.
    EXPECT_EQ(caret->fadeAlpha(), 0);
    rig.seconds(0.5f);
    EXPECT_EQ(caret->fadeAlpha(), 1);

    rig.key("Enter");
    // Ending the edit switches the caret's node off, unlike a blink.
    EXPECT_FALSE(caret->node().activeSelf());
}

}  // namespace
}  // namespace widgets_test
