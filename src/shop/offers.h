#pragma once
// The timed offers of Profile.actions ("action1", "action2", "action3", "action_vip",
// "starter_pack"): whether one runs and how long it still runs. A record runs while its
// "endTime", a server time turned to the local clock, lies more than 0 s after the local now; a
// record without a readable "endTime" does not run. Expiry is judged at each reading: nothing
// removes a record because it has ended. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace shop {

// The record filed under `key`; absent when there is none.
engine::Json OfferRecord(std::string_view key);
// Whole seconds from the local now to the record's end (0 or less once it has ended); none
// without a record or a readable "endTime".
std::optional<std::int64_t> OfferSecondsLeft(std::string_view key);
bool IsOfferActive(std::string_view key);

// "time_hms" with hours, minutes and seconds, and "time_ms" with minutes and seconds.
std::string TimeHms(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);
std::string TimeMs(std::int64_t minutes, std::int64_t seconds);

// A countdown: 23:59:59 from a day left (or from more than a day, `dayInclusive` false), the
// time left below that, 0:0:0 when ended or without a record. `minutesBelowHour`: under an hour
// left, minutes and seconds only ("time_ms").
std::string OfferTimeString(std::string_view key, bool dayInclusive, bool minutesBelowHour);

// The first running promotion in the order "action1", "action2", "action3": 1, 2 or 3; 0 when
// none runs.
int RunningPromotion();
// That promotion's countdown (its popup class's GetTimeString); none when none runs.
std::optional<std::string> RunningPromotionTime();

}  // namespace shop
