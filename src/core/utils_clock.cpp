/*
 * Keeps the offset between the server's clock and the device's local clock, and reads, writes and
 * shifts dates with it. The offset lives in the running App's class state, so reading or setting
 * it without an App throws std::logic_error. UpdateServerTimeDiff derives it from a server time;
 * from then on ServerNow adds it to the local now, and the parsers that apply it subtract it.
 * Dates parsed before that call were shifted by the earlier offset and are not corrected.
 */
#include "core/utils_clock.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/app.h"
#include "engine/log.h"

namespace core::QX::Utils {
namespace {

// The class-wide state of the server clock, one per run.
struct ClockState {
    TimeSpan serverTimeDiff{0};
};

ClockState& state() {
    engine::App* app = engine::App::current();
    if (app == nullptr) throw std::logic_error("QX::Utils: the server clock needs a running App");
    return app->classState<ClockState>();
}

std::int64_t wallMillis() {
    engine::App* app = engine::App::current();
    if (app == nullptr) throw std::logic_error("QX::Utils: the clock needs a running App");
    return app->clock().wallMillis();
}

// The device's time-zone offset from UTC, in seconds, at the Unix second `secs`.
std::int64_t zoneOffsetSecs(std::int64_t secs) {
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// The caller must make sure that from + count lies within text, since nothing here checks it; on
// false, out may hold a partial number.
bool digits(std::string_view text, std::size_t from, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

DateTime LocalNow() {
    using namespace std::chrono;
    std::int64_t ms = wallMillis();
    // Rounds down before 1970 too, where plain division would round toward zero: -1 ms gives
    // -(1000 / 1000) = -1, and -1000 ms gives -(1999 / 1000) = -1.
    std::int64_t secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return DateTime(duration_cast<TimeSpan>(milliseconds(ms) + seconds(zoneOffsetSecs(secs))));
}

DateTime ServerNow() {
    return LocalNow() + state().serverTimeDiff;
}
DateTimeNullable ServerNowNullable() {
    return DateTimeNullable(ServerNow());
}
DateTimeNullable NowNullable() {
    return DateTimeNullable(LocalNow());
}

TimeSpan serverTimeDiff() {
    return state().serverTimeDiff;
}
void SetServerTimeDiff(TimeSpan diff) {
    state().serverTimeDiff = diff;
}

bool UpdateServerTimeDiff(std::string_view serverTime) {
    std::optional<DateTime> server = TryParseServerDate(serverTime);
    if (!server) {
        engine::logError("QX.Utils UpdateServerTimeDiff: not a server time, the offset stays: {}",
                         serverTime);
        return false;
    }
    // With a server time of 12:00:00 and a local 09:00:30 the offset is +2:59:30, and a server
    // date of 13:00:00 then becomes 10:00:30 local.
    SetServerTimeDiff(*server - LocalNow());
    return true;
}

std::optional<DateTime> TryParseServerDate(std::string_view text) {
    using namespace std::chrono;
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // The fixed length of 19 tested above keeps each position read below inside the text.
    int y, mo, d, h, mi, s;
    if (!digits(text, 0, 4, y) || !digits(text, 5, 2, mo) || !digits(text, 8, 2, d) ||
        !digits(text, 11, 2, h) || !digits(text, 14, 2, mi) || !digits(text, 17, 2, s))
        return std::nullopt;
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Digits alone would let through 2023-02-29, which date.ok() rejects, and year 0000, which
    // chrono accepts as valid.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime(local_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s));
}

std::string FormatServerDate(DateTime date) {
    using namespace std::chrono;
    // floor, unlike a truncating cast, keeps the time of day non-negative for dates before 1970.
    auto day = floor<days>(date);
    year_month_day ymd{day};
    hh_mm_ss<seconds> time{floor<seconds>(date - day)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime ParseDateWithDelta(std::string_view text) {
    std::optional<DateTime> date = TryParseServerDate(text);
    if (!date) throw DateFormatError(fmt::format("not a server date: \"{}\"", text));
    return *date - serverTimeDiff();
}

DateTimeNullable ParseDateWithDeltaNullable(std::optional<std::string_view> text) {
    if (!text || *text == "null") return {};
    return ParseDateWithDelta(*text);
}

DateTimeNullable ParseDateFromJson(const engine::Json& node, bool withServerDelta) {
    if (node.absent() || node.isNull()) return {};
    std::string text = node.asText();
    if (text == "null") return {};
    std::optional<DateTime> date = TryParseServerDate(text);
    if (!date) throw DateFormatError(fmt::format("not a server date: \"{}\"", text));
    return withServerDelta ? *date - serverTimeDiff() : *date;
}

bool isJSONValueNull(const engine::Json& node) {
    if (node.absent()) return true;
    if (node.isArray() || node.isObject()) return false;
    return node.asText() == "null";
}

std::int64_t nowSecs() {
    return wallMillis() / 1000;
}

std::int64_t DateTimeTicks(DateTime date) {
    using namespace std::chrono;
    // Days from 0001-01-01 to 1970-01-01.
    constexpr std::int64_t kEpochDays = 719162;
    constexpr std::int64_t kTicksPerDay = 864'000'000'000;
    // This needs DateTime to count in the same 100-nanosecond ticks: 1970-01-01 00:00 gives 719162
    // * 864,000,000,000 = 621,355,968,000,000,000.
    return kEpochDays * kTicksPerDay + date.time_since_epoch().count();
}

}  // namespace core::QX::Utils
