// The eight language files the client ships: each one loads, and all of them hold the same keys
// (plural forms aside, which follow each language's grammar) with the same placeholders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/localization.h"
#include "core/localization_file.h"
#include "support/log_watch.h"
#include "texts_fixture.h"

namespace {

// Checks the shipped language files at three levels. Raw lines are read first, because a parsed
// map would hide a key given twice; parsed maps are then compared with English for keys and
// placeholders; the last test asks the loaded Localization for Russian plural forms. An id left
// out of this list is not checked by the loops.
const char* kIds[] = {"en", "ru", "de", "fr", "sp", "ptbr", "du", "chsm"};
const char* kPluralSuffixes[] = {"_case_1", "_case_2_4", "_case_many"};

// A file that cannot be opened gives an empty string rather than an error; the first test turns
// that into a failure naming the language.
std::string fileText(const std::string& id) {
    std::ifstream in(std::filesystem::path(VANTOR_TEST_CONTENT_DIR) /
                     (std::string(core::Localization::FILE_PREFIX) + id));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unordered_map<std::string, std::string> strings(const std::string& id) {
    std::unordered_map<std::string, std::string> out;
    core::parseLanguageFile(fileText(id), out);
    return out;
}

// The key without a plural suffix.
std::string baseKey(const std::string& key) {
    for (const char* suffix : kPluralSuffixes) {
        std::string s = suffix;
        // The strict comparison keeps a key that is nothing but a suffix whole. As an example,
        // shop_bonus_rolls_case_2_4 becomes shop_bonus_rolls.
        if (key.size() > s.size() && key.compare(key.size() - s.size(), s.size(), s) == 0)
            return key.substr(0, key.size() - s.size());
    }
    return key;
}

// A multiset keeps repeats, so "{0} of {0}" differs from "{0}", while word order in a translation
// is free to change.
std::multiset<std::string> placeholders(const std::string& value) {
    // Matches from the brace and number to the closing brace, so a format part as in {0:N1} has to
    // agree as well.
    static const std::regex pattern(R"(\{\d+[^}]*\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(value.begin(), value.end(), pattern), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

TEST(LanguageFiles, EveryLanguageHasOneLineForEachKey) {
    testing_support::LogWatch watch;
    for (const char* id : kIds) {
        std::string text = fileText(id);
        ASSERT_FALSE(text.empty()) << "no file for " << id;
        std::set<std::string> seen;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            // The cut is at the first comma, quotes or not, so this test takes each line as one
            // plain key and its value.
            std::size_t comma = line.find(',');
            ASSERT_NE(comma, std::string::npos) << id << ": a line without a key: " << line;
            std::string key = line.substr(0, comma);
            EXPECT_TRUE(seen.insert(key).second) << id << ": " << key << " twice";
            EXPECT_NE(core::trimBlanks(line.substr(comma + 1)), "")
                << id << ": " << key << " is empty";
        }
    }
}

TEST(LanguageFiles, AllLanguagesHoldTheSameKeysAndPlaceholders) {
    testing_support::LogWatch watch;
    auto english = strings("en");
    std::set<std::string> englishKeys;
    for (const auto& [key, value] : english) englishKeys.insert(baseKey(key));
    for (const char* id : kIds) {
        auto language = strings(id);
        std::set<std::string> keys;
        for (const auto& [key, value] : language) {
            std::string base = baseKey(key);
            keys.insert(base);
            // Each plural form and the key itself take the same placeholders as English.
            auto reference = english.find(base);
            // A key that English lacks is passed over here and reported by the comparison of key
            // sets below.
            if (reference != english.end()) {
                EXPECT_EQ(placeholders(value), placeholders(reference->second))
                    << id << ": " << key;
            }
            if (base != key) {
                EXPECT_TRUE(language.count(base)) << id << ": " << key << " without its key";
            }
        }
        EXPECT_EQ(keys, englishKeys) << id;
        // Plural forms come as one and many, with two-to-four only beside both.
        for (const std::string& base : keys) {
            // count yields 0 or 1, so each flag tells whether that form is present.
            bool one = language.count(base + "_case_1"), few = language.count(base + "_case_2_4"),
                 many = language.count(base + "_case_many");
            EXPECT_EQ(one, many) << id << ": " << base;
            if (few) {
                EXPECT_TRUE(one && many) << id << ": " << base;
            }
        }
    }
}

TEST(LanguageFiles, NumbersOfTheLayoutAreWholeNumbers) {
    testing_support::LogWatch watch;
    for (const char* id : kIds) {
        for (const auto& [key, value] : strings(id)) {
            // Names ending in _fontSize_mobile do not end in _fontSize, hence the separate
            // condition.
            bool numeric = key.ends_with("_shiftX") || key.ends_with("_fontSize") ||
                           key.ends_with("_fontSize_mobile");
            if (numeric) {
                // regex_match must cover the whole value: "12" and "-3" pass, while "1.5", "12 "
                // and an empty value fail.
                EXPECT_TRUE(std::regex_match(value, std::regex("-?\\d+"))) << id << ": " << key;
            }
        }
    }
}

TEST(LanguageFiles, RussianCountsTakeTheirOwnForms) {
    texts_test::TextsRun run;
    core::Localization& l = *core::Localization::Instance();
    l.load("ru");
    // The last digit alone does not decide: 21 goes with 1, but 111 ends in 11 and 212 in 12, so
    // both take the form used for 5.
    std::pair<int, const char*> cases[] = {
        {1, "1 бонусный бросок"},   {3, "3 бонусных броска"},      {5, "5 бонусных бросков"},
        {21, "21 бонусный бросок"}, {111, "111 бонусных бросков"}, {212, "212 бонусных бросков"}};
    for (auto [count, text] : cases)
        EXPECT_EQ(std::to_string(count) + " " + *core::Loc::strWithCase("shop_bonus_rolls", count),
                  text);
    EXPECT_EQ(core::Loc::str("rollButton", true), "БРОСИТЬ");
}

}  // namespace
