/*
 * Picks a language id for the player and looks up what is loaded for it. detectLanguage only sets
 * currentLang, from SystemLanguage through languageIdFor; reading the texts into strings takes a
 * separate call to load. A system language set by hand is kept in the running App and not in the
 * Localization object.
 */
#include "core/localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/localization_file.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace core {
namespace {

// An empty optional means that nothing was set, which lets SystemLanguage fall back to the
// environment.
struct SystemLanguageState {
    std::optional<std::string> language;
};

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of non-ASCII text can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

Localization::Localization()
    : languageNames{{"en", "English"},    {"ru", "Русский"}, {"de", "Deutsch"},
                    {"fr", "Français"},   {"sp", "Espanol"}, {"ptbr", "Português"},
                    {"du", "Nederlands"}, {"chsm", "中文"}} {}

// When the file is missing, or there is no App, the strings loaded before stay in use. currentLang
// is not changed here in either case.
void Localization::load(const std::string& languageId) {
    engine::App* app = engine::App::current();
    std::optional<std::string> text;
    if (app != nullptr) text = app->resources().read(FILE_PREFIX + languageId);
    if (!text) {
        engine::logError("Localization.load: no language file, languageId = {}", languageId);
        return;
    }
    parseLanguageFile(*text, strings);
}

void Localization::detectLanguage() {
    currentLang = languageIdFor(SystemLanguage());
}

// "ChineseSimplified" matches the name "chinese" and gives "chsm"; "pt_BR.UTF-8" is cut to "pt"
// and gives "ptbr". Empty or unknown input, such as the locale "C", ends at "en".
std::string Localization::languageIdFor(std::string_view systemLanguage) {
    std::string lang = lowerAscii(systemLanguage);
    // English names first: "Chinese", "ChineseSimplified", "ChineseTraditional", ...
    static const std::pair<const char*, const char*> names[] = {
        {"english", "en"}, {"french", "fr"},  {"german", "de"}, {"portuguese", "ptbr"},
        {"russian", "ru"}, {"spanish", "sp"}, {"dutch", "du"},  {"chinese", "chsm"}};
    for (const auto& [name, id] : names)
        if (lang.rfind(name, 0) == 0) return id;
    // A locale: the language is what comes before "_", "-", "." or "@".
    std::string code = lang.substr(0, lang.find_first_of("_-.@"));
    static const std::pair<const char*, const char*> codes[] = {
        {"en", "en"}, {"fr", "fr"}, {"de", "de"}, {"pt", "ptbr"},
        {"ru", "ru"}, {"es", "sp"}, {"nl", "du"}, {"zh", "chsm"}};
    // Codes must match in full, unlike the names above: "esperanto" is not taken for "es".
    for (const auto& [prefix, id] : codes)
        if (code == prefix) return id;
    return "en";
}

// Without a running App there is nowhere to keep the value, and the call does nothing.
void Localization::SetSystemLanguage(std::string systemLanguage) {
    if (engine::App* app = engine::App::current())
        app->classState<SystemLanguageState>().language = std::move(systemLanguage);
}

// A value set by hand wins, even an empty one. Otherwise the first non-empty variable counts: with
// LC_ALL empty, LC_MESSAGES unset and LANG "de_DE.UTF-8", the last is returned.
std::string Localization::SystemLanguage() {
    if (engine::App* app = engine::App::current()) {
        const auto& set = app->classState<SystemLanguageState>().language;
        if (set) return *set;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != 0) return value;
    }
    return {};
}

bool Localization::containsKey(std::string_view key) const {
    return strings.find(std::string(key)) != strings.end();
}

// The pointer leads into languageNames, so it must not outlive this object; an unknown id gives
// null.
const LanguageInfo* Localization::GetLangNameById(std::string_view id) const {
    for (const LanguageInfo& row : languageNames)
        if (row.Id() == id) return &row;
    return nullptr;
}

std::string Localization::GetNextLanguageId(std::string_view id) const {
    auto it = std::find_if(languageNames.begin(), languageNames.end(),
                           [&](const LanguageInfo& row) { return row.Id() == id; });
    // The end test comes first, so an unknown id is never stepped past the end. Both an unknown id
    // and the last row, "chsm", lead back to "en".
    if (it == languageNames.end() || ++it == languageNames.end()) return languageNames.front().Id();
    return it->Id();
}

}  // namespace core
