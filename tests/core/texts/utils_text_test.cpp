// Transliteration of player names, upper-casing, the reading order of texts and the log hook.

#include "core/utils_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/localization.h"
#include "texts_fixture.h"

namespace {

using core::QX::Utils::sortCompareStrings;
using core::QX::Utils::ToUpper;
using core::QX::Utils::Transliterate;

// Checks three string helpers that work on UTF-8 text: Cyrillic to Latin, upper-casing, and a
// comparer for sorting names. Transliterate depends on the current language held by the
// Localization singleton, so its test sets that language before each group of calls. The other two
// tests are given no language and need just a log watch instead of a full run.
TEST(Transliterate, RendersCyrillicUnlessTheLanguageIsRussian) {
    texts_test::TextsRun run;
    core::Localization::Instance()->currentLang = "de";
    std::pair<const char*, const char*> cases[] = {
        {"Щука", "Shchuka"},
        {"подъезд", "podezd"},
        {"ЁЖ", "EZh"},
        {"Юлия Ёлкина-Цой", "Yuliya Elkina-Tsoy"},
        {"Эхо Ъ Ь ь", "Eho   "},
        {"John Smith 42!", "John Smith 42!"},
        {"", ""},
        {"Київ Кіт", "Kiїv Kіt"},  // і and ї are not in the table
        {"Олег\xff", "Oleg\xff"},  // a byte that is no UTF-8 stays
    };
    for (auto [name, latin] : cases) EXPECT_EQ(Transliterate(name), latin) << name;

    core::Localization::Instance()->currentLang = "ru";
    EXPECT_EQ(Transliterate("Щука"), "Щука");
}

TEST(ToUpper, MapsLatinGreekAndCyrillicLetters) {
    testing_support::LogWatch watch;
    // The result can be longer than the input, as ß becomes SS. A cut-off UTF-8 sequence turns
    // into the replacement character U+FFFD, whereas Transliterate leaves such a byte as it is.
    std::pair<const char*, const char*> cases[] = {
        {"hello, world 1", "HELLO, WORLD 1"},
        {"élan à ÿ ñ ç ø", "ÉLAN À Ÿ Ñ Ç Ø"},
        {"straße", "STRASSE"},
        {"łódź žlutý ı", "ŁÓDŹ ŽLUTÝ I"},
        {"привет ёж ї", "ПРИВЕТ ЁЖ Ї"},
        {"αβγ ς ά", "ΑΒΓ Σ Ά"},
        {"tiếng việt", "TIẾNG VIỆT"},
        {"中文 ok", "中文 OK"},
        {"bad\xc3", "BAD\xef\xbf\xbd"},
    };
    for (auto [text, upper] : cases) EXPECT_EQ(ToUpper(text), upper) << text;
}

TEST(SortCompareStrings, OrdersAsReadersExpect) {
    testing_support::LogWatch watch;
    std::vector<std::string> names = {"bob", "Émile", "Bob", "alice", "emma", "Zoe", "eve", "Élan"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return sortCompareStrings(a, b) < 0;
    });
    // Accents count after the base letters, so "Élan" and "Émile" stand before "emma". For words
    // that differ only in case, the lower-case one comes first.
    EXPECT_EQ(names, (std::vector<std::string>{"alice", "bob", "Bob", "Élan", "Émile", "emma",
                                               "eve", "Zoe"}));
    EXPECT_EQ(sortCompareStrings("abc", "abc"), 0);
    // A missing string sorts before an empty one, so the two are not interchangeable.
    EXPECT_LT(sortCompareStrings(std::nullopt, ""), 0);
    EXPECT_EQ(sortCompareStrings(std::nullopt, std::nullopt), 0);
    EXPECT_GT(sortCompareStrings("a", std::nullopt), 0);
}

}  // namespace
