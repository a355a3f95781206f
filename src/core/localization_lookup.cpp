/*
 * Answers every text lookup from the dictionary. Loc forwards to the run's Localization, str tries
 * the phone key and then the plain key through strNull, and strNull finds the raw value and has
 * resolve turn it into the text shown. The edition and device questions decide on the way whether
 * the phone key is tried and whether upper-casing is allowed.
 */
#include <charconv>

#include "core/config.h"
#include "core/localization.h"
#include "core/localization_context.h"
#include "core/localization_file.h"
#include "core/platform.h"
#include "core/platform_gp.h"
#include "core/utils_text.h"

namespace core {

namespace localization_context {

bool isQuillmoor() {
    return Config::ReskinVersion() == ReskinVersion::Quillmoor;
}
bool isGreen() {
    return Config::ReskinVersion() == ReskinVersion::Green;
}

bool isPhone() {
    if (!Platform::isDetected()) return false;
    Platform* platform = Platform::Instance();
    return platform != nullptr && platform->IsMobile();
}

bool isGooglePlay() {
    return Platform::isDetected() && dynamic_cast<PlatformGP*>(Platform::Instance()) != nullptr;
}

}  // namespace localization_context

namespace {

std::string upperIf(std::string_view text, bool upper) {
    return upper ? QX::Utils::ToUpper(text) : std::string(text);
}

// The search resumes behind the inserted text, so a replacement is not read again: four single
// quotes in a row become two, not one.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The stored value as shown: "\n" (two characters) and "==" break lines, leading breaks vanish,
// pieces are upper-cased on request; then doubled quotes become single ones.
std::string resolve(std::string_view raw, bool upper) {
    std::string out;
    if (raw.find("\\n") == std::string_view::npos && raw.find("==") == std::string_view::npos) {
        out = upperIf(raw, upper);
    } else {
        std::size_t start = 0;
        for (std::size_t i = 0; i <= raw.size();) {
            // Both separators are two characters long, which is why i moves on by 2 after either;
            // the bounds check keeps raw[i + 1] inside the text.
            bool separator = i + 1 < raw.size() && ((raw[i] == '\\' && raw[i + 1] == 'n') ||
                                                    (raw[i] == '=' && raw[i + 1] == '='));
            if (!separator && i < raw.size()) {
                ++i;
                continue;
            }
            // A break is written only once out holds something. "==a==b==" therefore gives "a", a
            // break, "b" and a closing break: the leading separator vanishes, the last one stays.
            if (!out.empty()) out += '\n';
            // Upper-casing comes after the cut, piece by piece; done first, it would turn the "n"
            // of a written "\n" into "N" and the break would no longer be recognised.
            out += upperIf(raw.substr(start, i - start), upper);
            if (i == raw.size()) break;
            i += 2;
            start = i;
        }
    }
    replaceAll(out, "''", "'");
    replaceAll(out, "\"\"", "\"");
    return out;
}

}  // namespace

std::optional<std::string> Localization::strNull(std::string_view key, bool upper,
                                                 bool emptyToNone) const {
    if (localization_context::isQuillmoor()) upper = false;
    // Thanks to this, the "#key" that str returns for a missing text can itself be used as a key.
    if (!key.empty() && key.front() == '#') key.remove_prefix(1);
    auto it = strings.find(std::string(key));
    if (it == strings.end()) return std::nullopt;
    std::string text = resolve(it->second, upper);
    if (emptyToNone && text.empty()) return std::nullopt;
    return text;
}

std::string Localization::str(std::string_view key, bool upper) const {
    if (localization_context::isPhone()) {
        // An empty phone text counts as found here and is returned instead of the plain one.
        if (auto mobile = strNull(std::string(key) + "_mobile", upper, false)) return *mobile;
    }
    if (auto text = strNull(key, upper, false)) return *text;
    return "#" + std::string(key);
}

std::string Loc::str(std::string_view key, bool upper) {
    Localization* localization = Localization::Instance();
    return localization ? localization->str(key, upper) : "#" + std::string(key);
}

std::optional<std::string> Loc::strWithCase(std::string_view key, std::int64_t count, bool upper) {
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return std::nullopt;
    // With emptyToNone set, a plural form that is present but empty counts as missing.
    auto form = [&](std::string_view suffix) {
        return localization->strNull(std::string(key) + std::string(suffix), upper, true);
    };
    auto one = form("_case_1");
    auto twoToFour = form("_case_2_4");
    auto many = form("_case_many");
    if (one && twoToFour && many) {
        // Worked cases: 12 and 111 take many, 21 takes one, 23 takes twoToFour, 25 takes many. A
        // negative count has negative remainders and so takes many.
        std::int64_t lastTwo = count % 100;
        std::int64_t last = count % 10;
        if (lastTwo >= 11 && lastTwo <= 19) return many;
        if (last == 1) return one;
        if (last >= 2 && last <= 4) return twoToFour;
        return many;
    }
    // Here the count itself is compared, not its last digit, so 21 takes many.
    if (one && many) return count == 1 ? one : many;
    return localization->strNull(key, upper, true);
}

// A missing key arrives as "#" + key, which does not parse and so gives 0. The number has to fill
// the whole trimmed text and fit an int: "12px" and an overflowing value both give 0.
int Loc::intValue(std::string_view key) {
    std::string text = str(key, false);
    std::string_view digits = trimBlanks(text);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is removed by hand.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return 0;
    return value;
}

}  // namespace core
