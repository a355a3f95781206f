#pragma once
// The server clock and the dates of server answers (part of QX::Utils).
//
// The game server writes every time as "yyyy-MM-dd HH:mm:ss" on its own clock, which may differ
// from the device's by any amount, time zone included. serverTimeDiff() is the server's clock
// minus the device's local clock: zero until the profile answer's "time" sets it
// (UpdateServerTimeDiff), kept in the run's class state. A server time t is the local moment
// t - serverTimeDiff(); ServerNow() is the local now + serverTimeDiff().
//
// "Local now" is the run's wall clock (engine::Clock::wallMillis) in the device's time zone; a
// run must be current on this thread. Main thread only.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/date_time_nullable.h"
#include "engine/json.h"

namespace core::QX::Utils {

// A text that is not a server date where one is required. The step that asked for the date
// stops there; the engine logs the failure and the run goes on.
class DateFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's local now.
DateTime LocalNow();
// The server's clock now, as far as the offset is known.
DateTime ServerNow();
DateTimeNullable ServerNowNullable();
DateTimeNullable NowNullable();

// The server clock minus the device's local clock.
TimeSpan serverTimeDiff();
void SetServerTimeDiff(TimeSpan diff);
// Sets the offset from a server time read now: that time minus the local now. A text that is
// not a server date is logged as an error and leaves the offset as it was (false).
bool UpdateServerTimeDiff(std::string_view serverTime);

// The text read exactly as "yyyy-MM-dd HH:mm:ss" (two-digit fields, a valid calendar date, hours
// 00 to 23), independently of the locale; nothing for any other text. No offset is applied.
std::optional<DateTime> TryParseServerDate(std::string_view text);
// A DateTime written as "yyyy-MM-dd HH:mm:ss".
std::string FormatServerDate(DateTime date);

// The local moment at which the server's clock shows `text`. Throws DateFormatError when the
// text is not a server date (an empty text included).
DateTime ParseDateWithDelta(std::string_view text);
// Empty for an absent text or "null"; otherwise as ParseDateWithDelta (which may throw).
DateTimeNullable ParseDateWithDeltaNullable(std::optional<std::string_view> text);
// Empty for an absent node, a JSON null or the text "null"; otherwise the node's text as a
// server date, less the offset only when `withServerDelta`. Throws DateFormatError on other text.
DateTimeNullable ParseDateFromJson(const engine::Json& node, bool withServerDelta);
// True for an absent node and for a leaf whose text is "null"; false for objects and arrays.
bool isJSONValueNull(const engine::Json& node);

// Whole seconds since 1970-01-01 00:00:00 UTC by the device's clock (64-bit, any time zone).
std::int64_t nowSecs();
// 100-nanosecond ticks since 0001-01-01 00:00 of the date's own clock (the cache-busting number
// of the configuration download).
std::int64_t DateTimeTicks(DateTime date);

}  // namespace core::QX::Utils
