/*
 * Turns dotted version texts into number lists and ranks them, to decide whether the configuration
 * asks for an app update. checkIfNeedUpdate picks the list by edition and the entry by platform,
 * then hands both texts to compareVersions, which parses each with parseVersion. A text that
 * cannot be read travels up as an empty optional and ends as 0, no update.
 */
#include "core/platform_version.h"

#include <charconv>

namespace core {

std::optional<std::vector<long>> parseVersion(std::string_view text) {
    std::vector<long> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        std::string_view part =
            text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        long value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be consumed, so "1.2b" fails, and so does "1.", whose last part is
        // empty. A number too large for long sets ec.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0)
            return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

std::optional<int> compareVersions(std::string_view a, std::string_view b) {
    auto va = parseVersion(a);
    auto vb = parseVersion(b);
    if (!va || !vb) return std::nullopt;
    // Parts compare as numbers, not as text: for "1.10" and "1.9" the second parts are 10 and 9,
    // so the result is 1.
    for (std::size_t i = 0; i < va->size() && i < vb->size(); ++i)
        if ((*va)[i] != (*vb)[i]) return (*va)[i] < (*vb)[i] ? -1 : 1;
    if (va->size() == vb->size()) return 0;
    return va->size() < vb->size() ? -1 : 1;
}

const char* versionListKey(ReskinVersion edition) {
    switch (edition) {
        case ReskinVersion::Green: return "versions_green";
        case ReskinVersion::Quillmoor: return "versions_qm";
        case ReskinVersion::Blue: break;
    }
    return "versions";
}

int checkIfNeedUpdate(const engine::Json& configData, ReskinVersion edition,
                      const std::string& platformCode, std::string_view runningVersion) {
    engine::Json entry = configData.get(versionListKey(edition)).get(platformCode);
    if (!entry.isObject()) return 0;
    // The configured version goes first, so a positive order means that it is the newer one.
    auto order = compareVersions(entry.getText("v"), runningVersion);
    if (!order || *order <= 0) return 0;
    return entry.getBool("forceUpdate") ? 2 : 1;
}

}  // namespace core
