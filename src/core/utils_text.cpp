#include "core/utils_text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>

#include "core/localization.h"
#include "engine/app.h"
#include "engine/utf8.h"

namespace core::QX::Utils {
namespace {

// The 33 letters in lower case, then in upper case; entry i of `latin` renders entry i of
// `cyrillic`.
constexpr std::array<char32_t, 66> cyrillic = {
    U'а', U'б', U'в', U'г', U'д', U'е', U'ё', U'ж', U'з', U'и', U'й', U'к', U'л', U'м',
    U'н', U'о', U'п', U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ы',
    U'ъ', U'ь', U'э', U'ю', U'я', U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ё', U'Ж', U'З',
    U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П', U'Р', U'С', U'Т', U'У', U'Ф', U'Х',
    U'Ц', U'Ч', U'Ш', U'Щ', U'Ы', U'Ъ', U'Ь', U'Э', U'Ю', U'Я'};
constexpr std::array<std::string_view, 66> latin = {
    "a", "b", "v", "g", "d", "e",  "e",  "zh", "z",    "i",    "y", "k", "l", "m",  "n",  "o",  "p",
    "r", "s", "t", "u", "f", "h",  "ts", "ch", "sh",   "shch", "y", "",  "",  "e",  "yu", "ya", "A",
    "B", "V", "G", "D", "E", "E",  "Zh", "Z",  "I",    "Y",    "K", "L", "M", "N",  "O",  "P",  "R",
    "S", "T", "U", "F", "H", "Ts", "Ch", "Sh", "Shch", "Y",    "",  "",  "E", "Yu", "Ya"};

// Calls `each(codePoint, originalBytes)` for every character; an undecodable byte sequence comes
// as U+FFFD with its own bytes, so that callers can keep it unchanged.
template <class F>
void forEachChar(std::string_view text, F&& each) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        char32_t ch = engine::utf8Next(text, pos);
        each(ch, text.substr(start, pos - start));
    }
}

// The collator of the device's language: culture-aware and case-sensitive. Made once; an ICU
// collator is immutable after creation, so one serves every run.
const icu::Collator* deviceCollator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // A machine without a language set reports the POSIX locale, whose order is the code
        // points'; people's order then is the root collation.
        icu::Locale locale = icu::Locale::getDefault();
        if (std::string_view(locale.getName()) == "en_US_POSIX") locale = icu::Locale::getRoot();
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status)) c.reset();
        if (c) c->setStrength(icu::Collator::TERTIARY);
        return c;
    }();
    return collator.get();
}

struct LogHookState {
    std::shared_ptr<void> subscription;
};

}  // namespace

std::string Transliterate(std::string_view text) {
    Localization* localization = Localization::Instance();
    if (localization != nullptr && localization->currentLang == "ru") return std::string(text);
    std::string out;
    out.reserve(text.size());
    forEachChar(text, [&](char32_t ch, std::string_view bytes) {
        for (std::size_t i = 0; i < cyrillic.size(); ++i) {
            if (cyrillic[i] == ch) {
                out += latin[i];
                return;
            }
        }
        out += bytes;
    });
    return out;
}

std::string ToUpper(std::string_view text) {
    // Full case mapping ("ß" becomes "SS"); undecodable bytes become U+FFFD.
    std::string clean = engine::utf8Sanitize(text);
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(clean.data(), static_cast<int32_t>(clean.size())));
    std::string out;
    u.toUpper(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

int sortCompareStrings(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    if (!a || !b) return a ? 1 : (b ? -1 : 0);
    if (const icu::Collator* collator = deviceCollator()) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult r = collator->compareUTF8(
            icu::StringPiece(a->data(), static_cast<int32_t>(a->size())),
            icu::StringPiece(b->data(), static_cast<int32_t>(b->size())), status);
        if (U_SUCCESS(status) && r != UCOL_EQUAL) return r == UCOL_LESS ? -1 : 1;
    }
    int c = a->compare(*b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void setupLogToDeviceHandler() {
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    app->classState<LogHookState>().subscription =
        app->log().listen([](engine::LogLevel level, const std::string& message) {
            LogToDevice(message, std::string(), level);
        });
}

void LogToDevice(const std::string& /*logString*/, const std::string& /*stackTrace*/,
                 engine::LogLevel /*type*/) {}

}  // namespace core::QX::Utils
