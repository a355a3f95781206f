// Lookups of Localization and Loc: line breaks, quotes, upper case, phone and store variants,
// plural forms, numbers, the language table, and texts filled by path.

#include "core/localization.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "texts_fixture.h"

namespace {

using core::Loc;
using core::Localization;
using texts_test::LanguageFolder;
using texts_test::RunOptions;
using texts_test::TextsRun;

// Checks how text keys turn into shown wording: the table below is written out as the English
// language file, loaded, and then queried. A test's run sets the edition and, when a scene is
// given, detects the device; the load follows, and the lookups go through the Localization
// singleton or the static Loc calls. Key suffixes such as _mobile, _gp, _case_1 and _fontSize mark
// variants of a base key, so removing a line here can change which fallback a test exercises. The
// later tests put Text elements into the run's world and localize them by path, by reference or
// through a parent button.
const char* kLanguage =
    "greet,Hello\n"
    "greet_mobile,Hi\n"
    "lines,one==two\\nthree\n"
    "lead,==start\n"
    "gap,a====b\n"
    "quotes,it''s \"\"fine\"\"\n"
    "cyr,привет, élan\n"
    "empty,\n"
    "num, 42 \n"
    "negative,-7\n"
    "notnum,4x\n"
    "stars,stars\n"
    "stars_case_1,star\n"
    "stars_case_2_4,stars (few)\n"
    "stars_case_many,stars (many)\n"
    "rolls_case_1,roll\n"
    "rolls_case_many,rolls\n"
    "plain,just text\n"
    "label,Plain\n"
    "label_gp,Store\n"
    "label_gp_green,Green store\n"
    "label_fontSize,30\n"
    "label_fontSize_mobile,20\n"
    "sized,Sized\n"
    "sized_fontSize,big\n";

class LocalizationTest : public ::testing::Test {
protected:
    // GoogleTest builds a fresh fixture for each test, so the folder exists before the body starts
    // a run and is removed only after that run, a local of the body, has ended.
    LanguageFolder folder{kLanguage};

    // A run of the folder's language with the given edition and device.
    std::unique_ptr<TextsRun> run(core::ReskinVersion edition = core::ReskinVersion::Blue,
                                  const char* scene = nullptr) {
        // The run must exist before the load, because it brings the content folder that holds the
        // language file. With a null scene no device detection takes place.
        auto r = std::make_unique<TextsRun>(RunOptions{folder.path(), edition, scene});
        Localization::Instance()->load("en");
        return r;
    }

    // A text element at "Screen/<name>" (and the button child "Screen/Button/Text").
    static engine::Text* textAt(engine::World& world, const std::string& name) {
        engine::Node* screen = world.find("Screen");
        // The root is reused when present, so a second call adds a sibling and "Screen/..." still
        // leads to a single tree.
        if (screen == nullptr) screen = world.addRoot("Screen");
        engine::Node* node = screen->addChild(name);
        return node->add<engine::Text>();
    }
};

TEST_F(LocalizationTest, ResolvesLineBreaksQuotesAndUpperCase) {
    auto r = run();
    Localization& l = *Localization::Instance();
    struct Case {
        const char* key;
        bool upper;
        // Both "==" and a written backslash-n become line breaks: "a====b" gives two, while one at
        // the very start is dropped. Doubled quotes shrink to one, and the comma inside "cyr"
        // stays in the value because the key ends at the first comma. One leading # is ignored for
        // a known key; an unknown key comes back with a # put before it and is not upper-cased, so
        // "#missing" turns into "##missing".
        const char* expected;
    } cases[] = {
        {"greet", false, "Hello"},
        {"greet", true, "HELLO"},
        {"lines", false, "one\ntwo\nthree"},
        {"lines", true, "ONE\nTWO\nTHREE"},
        {"lead", false, "start"},
        {"gap", false, "a\n\nb"},
        {"quotes", false, "it's \"fine\""},
        {"cyr", true, "ПРИВЕТ, ÉLAN"},
        {"#greet", false, "Hello"},
        {"missing", false, "#missing"},
        {"#missing", true, "##missing"},
        {"empty", false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(l.str(c.key, c.upper), c.expected) << c.key;
    EXPECT_EQ(l.strNull("missing"), std::nullopt);
    // An empty value counts as found unless the third argument asks for it to be treated as
    // absent.
    EXPECT_EQ(l.strNull("empty", false, false), "");
    EXPECT_EQ(l.strNull("empty", false, true), std::nullopt);
    EXPECT_TRUE(l.containsKey("greet_mobile"));
    // containsKey compares the key as written, so the # that str() tolerates does not match here.
    EXPECT_FALSE(l.containsKey("#greet"));
}

TEST_F(LocalizationTest, QuillmoorNeverUpperCases) {
    auto r = run(core::ReskinVersion::Quillmoor);
    // The upper-case request is passed but has no effect in this edition, for plain, multi-line
    // and plural lookups alike.
    EXPECT_EQ(Loc::str("greet", true), "Hello");
    EXPECT_EQ(Loc::str("lines", true), "one\ntwo\nthree");
    EXPECT_EQ(Loc::strWithCase("stars", 1, true), "star");
}

TEST_F(LocalizationTest, PhonesPreferTheMobileWording) {
    {
        // The inner block ends the phone run before the tablet run begins, so the two never
        // overlap on the shared singletons.
        auto phone = run(core::ReskinVersion::Blue, core::Main::MOBILE_SCENE);
        EXPECT_EQ(Loc::str("greet"), "Hi");
        // "plain" has no _mobile line, so a phone falls back to the base wording.
        EXPECT_EQ(Loc::str("plain"), "just text");
    }
    auto tablet = run(core::ReskinVersion::Blue, core::Main::TABLET_SCENE);
    EXPECT_EQ(Loc::str("greet"), "Hello");
}

TEST_F(LocalizationTest, PluralFormsFollowTheCount) {
    auto r = run();
    struct Case {
        const char* key;
        std::int64_t count;
        // For "stars" the last two digits decide: 21 ends in 1 and takes _case_1, 104 ends in 4
        // and takes _case_2_4, but 11 to 14 take _case_many, hence 111, 212 (ends in 12) and 1014.
        // "rolls" has no _case_2_4 line, and there 21 takes the many form. A key without case
        // lines gives its base value, and an empty or unknown one gives nullopt.
        std::optional<std::string> expected;
    } cases[] = {
        {"stars", 1, "star"},           {"stars", 21, "star"},
        {"stars", 101, "star"},         {"stars", 2, "stars (few)"},
        {"stars", 4, "stars (few)"},    {"stars", 22, "stars (few)"},
        {"stars", 104, "stars (few)"},  {"stars", 0, "stars (many)"},
        {"stars", 5, "stars (many)"},   {"stars", 11, "stars (many)"},
        {"stars", 14, "stars (many)"},  {"stars", 19, "stars (many)"},
        {"stars", 25, "stars (many)"},  {"stars", 111, "stars (many)"},
        {"stars", 212, "stars (many)"}, {"stars", 1014, "stars (many)"},
        {"rolls", 1, "roll"},           {"rolls", 21, "rolls"},
        {"rolls", 0, "rolls"},          {"plain", 3, "just text"},
        {"missing", 1, std::nullopt},   {"empty", 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Loc::strWithCase(c.key, c.count), c.expected) << c.key << " " << c.count;
    EXPECT_EQ(Loc::strWithCase("stars", 3, true), "STARS (FEW)");
}

TEST_F(LocalizationTest, WholeNumbersOrZero) {
    auto r = run();
    // The value is stored as " 42 ", so the blanks around a number are tolerated.
    EXPECT_EQ(Loc::intValue("num"), 42);
    EXPECT_EQ(Loc::intValue("negative"), -7);
    // "4x" must give 0 and not 4: a number with anything after it is rejected whole.
    for (const char* key : {"notnum", "empty", "missing", "greet"})
        EXPECT_EQ(Loc::intValue(key), 0) << key;
}

TEST_F(LocalizationTest, LanguageTableAndDetection) {
    auto r = run();
    Localization& l = *Localization::Instance();
    std::vector<std::string> ids;
    for (const core::LanguageInfo& row : l.LanguageNames()) ids.push_back(row.Id());
    // The order matters as well as the content, since GetNextLanguageId steps through this table,
    // wraps from "chsm" to "en", and answers an unknown id with the first row.
    EXPECT_EQ(ids, (std::vector<std::string>{"en", "ru", "de", "fr", "sp", "ptbr", "du", "chsm"}));
    ASSERT_NE(l.GetLangNameById("ru"), nullptr);
    EXPECT_EQ(l.GetLangNameById("ru")->Name(), "Русский");
    EXPECT_EQ(l.GetLangNameById("it"), nullptr);
    EXPECT_EQ(l.GetNextLanguageId("en"), "ru");
    EXPECT_EQ(l.GetNextLanguageId("du"), "chsm");
    EXPECT_EQ(l.GetNextLanguageId("chsm"), "en");
    EXPECT_EQ(l.GetNextLanguageId("it"), "en");

    // Both locale codes and English language names are accepted. The region does not matter, so
    // pt_BR and pt-PT both give "ptbr"; a language outside the table gives "en".
    std::pair<const char*, const char*> systems[] = {
        {"de_DE.UTF-8", "de"},
        {"fr_CA", "fr"},
        {"pt_BR", "ptbr"},
        {"pt-PT", "ptbr"},
        {"ru_RU", "ru"},
        {"es_MX", "sp"},
        {"nl_NL", "du"},
        {"zh_CN", "chsm"},
        {"zh-Hant", "chsm"},
        {"zh_TW", "chsm"},
        {"it_IT", "en"},
        {"C", "en"},
        {"", "en"},
        {"ChineseTraditional", "chsm"},
        {"German", "de"},
        {"Italian", "en"},
    };
    for (auto [system, id] : systems) EXPECT_EQ(Localization::languageIdFor(system), id) << system;
    // The system language has to be set before detection reads it. "chsm" differs from the loaded
    // "en", so the check cannot pass on the old value.
    Localization::SetSystemLanguage("zh_TW");
    l.detectLanguage();
    EXPECT_EQ(l.currentLang, "chsm");
}

TEST_F(LocalizationTest, ALanguageWithoutAFileAddsNothing) {
    auto r = run();
    // The error is announced before the load that logs it. Afterwards the English entries are
    // still there, so a failed load does not clear the table.
    r->log().expectError("no language file, languageId = xx");
    Localization::Instance()->load("xx");
    EXPECT_EQ(Loc::str("greet"), "Hello");
}

TEST_F(LocalizationTest, TextsByPathTakeTheStoreWordingSizeAndFont) {
    struct Case {
        core::ReskinVersion edition;
        const char* scene;
        const char* text;
        float size;
        const char* font;
    } cases[] = {
        {core::ReskinVersion::Blue, core::Main::TABLET_SCENE, "Store", 30, "regular"},
        {core::ReskinVersion::Green, core::Main::MOBILE_SCENE, "Green store", 20, "regular"},
        {core::ReskinVersion::Quillmoor, core::Main::TABLET_SCENE, "Plain", 30, "quillmoor"},
        {core::ReskinVersion::Blue, nullptr, "Plain", 30, "regular"},  // not a store build
    };
    for (const Case& c : cases) {
        auto r = run(c.edition, c.scene);
        Localization& l = *Localization::Instance();
        // The hook is set for each row, so "regular" in the Blue and Green rows shows that they do
        // not use it.
        l.editionFont = [] { return std::string("quillmoor"); };
        engine::Text* text = textAt(r->world(), "Label");
        l.localizeText("Screen/Label", "label", false);
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(text->fontSize(), c.size);
        EXPECT_EQ(text->font(), c.font);

        // A text handed over directly takes no store wording and no edition font.
        engine::Text* direct = textAt(r->world(), "Direct");
        l.localizeText(*direct, "label", true);
        EXPECT_EQ(direct->text(), c.edition == core::ReskinVersion::Quillmoor ? "Plain" : "PLAIN");
        EXPECT_EQ(direct->font(), "regular");
    }
}

TEST_F(LocalizationTest, ButtonsTakeTheirChildsText) {
    auto r = run(core::ReskinVersion::Blue, core::Main::TABLET_SCENE);
    Localization& l = *Localization::Instance();
    // The three-argument localizeButton writes to the child called "Text"; the four-argument one
    // names the child itself.
    engine::Node* button = r->world().addRoot("Screen")->addChild("Button");
    engine::Text* label = button->addChild("Text")->add<engine::Text>();
    engine::Text* other = button->addChild("Caption")->add<engine::Text>();
    l.localizeButton("Screen/Button", "label", true);
    l.localizeButton("Screen/Button", "Caption", "greet", false);
    EXPECT_EQ(label->text(), "PLAIN");  // no store wording for buttons
    EXPECT_EQ(label->fontSize(), 30);
    EXPECT_EQ(other->text(), "Hello");

    // Missing objects leave everything as it was.
    l.localizeButton("Screen/Nothing", "greet", false);
    l.localizeButton("Screen/Button", "Nothing", "greet", false);
    l.localizeText("Screen/Nothing", "greet", false);
    // Hiding the button also hides its child from the path lookup, so the label keeps "PLAIN" and
    // does not become "Hello".
    button->setActive(false);
    l.localizeText("Screen/Button/Text", "greet", false);
    EXPECT_EQ(label->text(), "PLAIN");
}

TEST_F(LocalizationTest, AFontSizeThatIsNoNumberIsAContentError) {
    auto r = run();
    r->log().expectError("a font size is not a whole number, key = sized_fontSize");
    engine::Text* text = textAt(r->world(), "Sized");
    // 17 differs from the sizes in the table, so finding it again proves the bad value "big" left
    // the size alone while the wording was still applied.
    text->setFontSize(17);
    Localization::Instance()->localizeText("Screen/Sized", "sized", false);
    EXPECT_EQ(text->text(), "Sized");
    EXPECT_EQ(text->fontSize(), 17);
}

}  // namespace
