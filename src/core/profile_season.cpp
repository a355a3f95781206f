// Profile: season-pass progress.

#include <algorithm>
#include <vector>

#include "core/config.h"
#include "core/profile.h"
#include "core/utils_clock.h"

namespace core {
namespace {

bool present(const engine::Json& node) {
    return !node.absent() && !node.isNull();
}

}  // namespace

int Profile::SeasonLevel() const {
    if (!present(season)) return 0;
    // The index of the last entry is the level: three entries give 2, and an empty list is held at
    // 0 instead of -1.
    return std::max(0, static_cast<int>(season["levels"].size()) - 1);
}

int Profile::SeasonLevelStars() const {
    if (!present(season)) return 0;
    return season["levels"][static_cast<std::size_t>(SeasonLevel())].getInt("stars");
}

void Profile::AddSeasonStars(int stars) {
    if (!present(season)) return;
    engine::Json entry = season["levels"][static_cast<std::size_t>(SeasonLevel())];
    // When the list has no object at that index, no stars are added.
    if (!entry.isObject()) return;
    entry.set("stars", entry.getInt("stars") + stars);
}

bool Profile::IsSeasonPassActive() const {
    if (!present(season)) return false;
    engine::Json passTill = season["passTill"];
    if (QX::Utils::isJSONValueNull(passTill)) return false;
    return QX::Utils::ParseDateWithDelta(passTill.asText()) >= QX::Utils::LocalNow();
}

bool Profile::IsSeasonRewardAvailable() const {
    if (!present(season)) return false;
    bool pass = IsSeasonPassActive();
    std::vector<engine::Json> entries = season["levels"].items();
    // The last configured level cannot be completed: with 3 configured, entry 1 with 10 stars
    // passes the check below (1 < 2), entry 2 does not. Without a Config the count stays 0 and no
    // level passes.
    int configured = 0;
    if (Config* config = Config::Instance())
        configured = static_cast<int>(config->data["season_pass"]["levels"].size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const engine::Json& entry = entries[i];
        // The pass reward counts only while the pass is active, the free one regardless.
        bool unclaimed = !entry.getBool("free") || (pass && !entry.getBool("pass"));
        bool last = i + 1 == entries.size();
        // The last entry is still in progress, so its rewards count only when it is also the
        // first; it then goes on to the star check.
        if (!last || i == 0) {
            if (unclaimed) return true;
            if (!last) continue;
        }
        // The level in progress can be completed.
        if (static_cast<int>(i) < configured - 1 && entry.getInt("stars") >= 10) return true;
    }
    return false;
}

}  // namespace core
