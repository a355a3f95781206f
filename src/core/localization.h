#pragma once
// Localised texts. Localization is the run's one manager of the interface language: the table of
// the eight languages the client offers, the language in use and the key-to-text dictionary read
// from that language's file under "common/localization/localization_" + id (format:
// localization_file.h). The language is chosen once at the start of the match scene and stays for
// the run; a language picked in the settings applies at the next start.
//
// Lookups never fail: a missing key reads as "#" + key (str), none (strNull, Loc::strWithCase)
// or 0 (Loc::intValue). A key may have variants: key + "_mobile" is preferred on phones,
// "_gp" / "_gp_green" on Google Play builds of the Blue / Green editions (texts filled by path),
// "_fontSize" / "_fontSize_mobile" give a text's font size on tablets / phones, and "_case_1",
// "_case_2_4", "_case_many" give plural forms. Line breaks ("\n" written as two characters, or
// "==") and doubled quotes are resolved, and upper-casing applied, at every lookup; the Quillmoor
// edition never upper-cases. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"

namespace engine {
class Text;
}

namespace core {

// One row of the language table: the id (also the file's suffix and what the server is sent as
// "lang") and the language's own name.
class LanguageInfo {
public:
    LanguageInfo(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}
    const std::string& Id() const { return id_; }
    const std::string& Name() const { return name_; }

private:
    std::string id_;
    std::string name_;
};

class Localization : public utils::Singleton<Localization> {
public:
    static constexpr const char* kTypeName = "Localization";
    static constexpr const char* FILE_PREFIX = "common/localization/localization_";

    Localization();

    // Adds the language file's keys to the dictionary (later lines and files win). A language
    // without a file is logged as an error and adds nothing.
    void load(const std::string& languageId);
    // Sets currentLang from the device's system language (SetSystemLanguage).
    void detectLanguage();

    // The text of the key; "#" + key when it is missing. On phones key + "_mobile" wins.
    std::string str(std::string_view key, bool upper = false) const;
    // The text of the key, or none when it is missing (or empty, with emptyToNone). A key that
    // begins with "#" is looked up without it.
    std::optional<std::string> strNull(std::string_view key, bool upper = false,
                                       bool emptyToNone = false) const;
    bool containsKey(std::string_view key) const;

    // Fills the text found by path among the active objects with the key's text, font size and,
    // in the Quillmoor edition, the edition font; a missing object or text does nothing.
    void localizeText(std::string_view path, std::string_view key, bool upper = false);
    // Fills this text with the key's text and font size.
    void localizeText(engine::Text& text, std::string_view key, bool upper = false);
    // Fills the text of the button's direct child named `childName` ("Text" by default).
    void localizeButton(std::string_view path, std::string_view key, bool upper = false);
    void localizeButton(std::string_view path, std::string_view childName, std::string_view key,
                        bool upper);

    // The table row with this id, or nullptr.
    const LanguageInfo* GetLangNameById(std::string_view id) const;
    // The id of the row after this one; after the last, or for an unknown id, the first.
    std::string GetNextLanguageId(std::string_view id) const;
    const std::vector<LanguageInfo>& LanguageNames() const { return languageNames; }

    // The language id of a device language: a locale ("de_DE.UTF-8", "zh-Hant", "pt_BR") or a
    // language's English name ("German", "ChineseTraditional"); anything unknown is "en".
    static std::string languageIdFor(std::string_view systemLanguage);
    // The device's system language for this run, as the app knows it; when never set, the
    // environment's (LC_ALL, LC_MESSAGES, LANG).
    static void SetSystemLanguage(std::string systemLanguage);
    static std::string SystemLanguage();

    // The id of the language in use.
    std::string currentLang = "en";

    // The edition font (the match screen's BriselFont) as a font family; until the match screen
    // provides it, Quillmoor texts keep their own font.
    std::function<std::string()> editionFont;

    const char* typeName() const override { return kTypeName; }

private:
    // Sets the key's font size on the text, when the language gives one.
    void applyFontSize(engine::Text& text, std::string_view key) const;
    void applyEditionFont(engine::Text& text) const;

    std::unordered_map<std::string, std::string> strings;
    std::vector<LanguageInfo> languageNames;
};

// The lookups every screen uses, on the run's Localization.
class Loc {
public:
    static std::string str(std::string_view key, bool upper = false);
    // The plural form for `count`: with the one, two-to-four and many forms, counts ending in 11
    // to 19 take the many form, else a last digit of 1 the one form and of 2 to 4 the
    // two-to-four form; with only the one and many forms, 1 takes the one form. Otherwise the
    // key's own text, or none.
    static std::optional<std::string> strWithCase(std::string_view key, std::int64_t count,
                                                  bool upper = false);
    // The key's text as a whole number; 0 when missing, empty or not a number.
    static int intValue(std::string_view key);
};

}  // namespace core
