#pragma once
// The forced-update check: the configuration's version list for the edition against the running
// version. Versions are dotted numbers of two to four parts, compared part by part; a missing
// part counts lower than 0, so "1.2" is lower than "1.2.0".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config_palette.h"
#include "engine/json.h"

namespace core {

// The parts of a version text; nothing when it is not two to four dot-separated numbers.
std::optional<std::vector<long>> parseVersion(std::string_view text);
// Negative, zero or positive as a is lower than, equal to or higher than b; nothing when either
// cannot be read.
std::optional<int> compareVersions(std::string_view a, std::string_view b);

// The configuration key of the edition's version list: "versions", "versions_green" or
// "versions_qm".
const char* versionListKey(ReskinVersion edition);

// 2 when the list's entry for `platformCode` names a newer version with "forceUpdate", 1 when it
// names a newer one without, 0 when it names none, no newer one, or a version (its own or the
// running one) that cannot be read.
int checkIfNeedUpdate(const engine::Json& configData, ReskinVersion edition,
                      const std::string& platformCode, std::string_view runningVersion);

}  // namespace core
