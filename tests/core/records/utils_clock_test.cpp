// The server clock: the offset, the server's date format, optional dates and Unix seconds.

#include "core/utils_clock.h"

#include <climits>

#include "records_fixture.h"
#include "support/log_watch.h"

namespace {

using namespace std::chrono;
using core::DateTime;
namespace Utils = core::QX::Utils;
using records_test::RecordsRun;

// Checks how server times are mapped onto the device's clock, together with date parsing,
// formatting and Unix seconds. The offset is server time minus local time: SetServerTimeDiff() and
// UpdateServerTimeDiff() store it, ServerNow() adds it, and ParseDateWithDelta() takes it away.
// Expected values are built here as local wall times, so they compare directly with what the
// parser returns. Each test holds a RecordsRun, because its simulated clock is what LocalNow()
// reads.
DateTime at(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return DateTime(local_days(year{y} / month{mo} / day{d}).time_since_epoch() + hours(h) +
                    minutes(mi) + std::chrono::seconds(s));
}

TEST(ServerClock, TheOffsetMovesServerTimesOntoTheLocalClock) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    // Before the first profile answer server times pass unchanged.
    EXPECT_EQ(Utils::ParseDateWithDelta("2024-05-01 12:00:00"), at(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(Utils::LocalNow(), at(2024, 5, 1, 8, 0, 0));

    Utils::SetServerTimeDiff(hours(2));
    // Noon on a server two hours ahead is 12:00 - 2:00 = 10:00 here.
    EXPECT_EQ(Utils::ParseDateWithDelta("2024-05-01 12:00:00"), at(2024, 5, 1, 10, 0, 0));
    EXPECT_EQ(Utils::ServerNow() - Utils::LocalNow(), hours(2));
    EXPECT_EQ(*Utils::ServerNowNullable(), Utils::ServerNow());
    EXPECT_EQ(*Utils::NowNullable(), Utils::LocalNow());
    EXPECT_EQ(*core::DateTimeNullable::Now(), Utils::LocalNow());

    // The profile answer's "time" sets the offset: server time minus local now.
    EXPECT_TRUE(Utils::UpdateServerTimeDiff("2024-05-01 05:30:00"));
    EXPECT_EQ(Utils::serverTimeDiff(), -(hours(2) + minutes(30)));
    log.expectError("UpdateServerTimeDiff");
    // The "T" between date and time is not accepted; the call logs an error, returns false and
    // leaves the offset as it was.
    EXPECT_FALSE(Utils::UpdateServerTimeDiff("2024-05-01T05:30:00"));
    EXPECT_EQ(Utils::serverTimeDiff(), -(hours(2) + minutes(30)));
}

TEST(ServerClock, OnlyTheExactServerFormatReads) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    EXPECT_EQ(Utils::TryParseServerDate("2024-02-29 23:59:59"), at(2024, 2, 29, 23, 59, 59));
    // Dates before 1970 are valid too.
    EXPECT_EQ(Utils::TryParseServerDate("1969-12-31 00:00:00"), at(1969, 12, 31, 0, 0, 0));
    // The cases cover field widths, missing seconds, separators, stray spaces, days the calendar
    // lacks (2023 has no 29 February) and values out of range. "+1" fills a two-character field
    // but is not two digits.
    for (const char* bad :
         {"", "2024-5-01 12:00:00", "2024-05-1 12:00:00", "2024-05-01 12:00", "2024-05-01T12:00:00",
          "2024-05-01 12:00:00 ", " 2024-05-01 12:00:00", "2023-02-29 12:00:00",
          "2024-13-01 12:00:00", "2024-05-01 24:00:00", "2024-05-01 12:60:00",
          "2024-05-01 12:00:60", "2024-05-01 +1:00:00", "null"}) {
        SCOPED_TRACE(bad);
        // The same bad text fails in two ways: TryParseServerDate() returns nothing, while
        // ParseDateWithDelta() throws.
        EXPECT_FALSE(Utils::TryParseServerDate(bad).has_value());
        EXPECT_THROW(Utils::ParseDateWithDelta(bad), Utils::DateFormatError);
    }
    EXPECT_EQ(Utils::FormatServerDate(at(2024, 2, 9, 7, 5, 3)), "2024-02-09 07:05:03");
    // The cache-busting number counts ticks from the year 1.
    EXPECT_EQ(Utils::DateTimeTicks(at(1970, 1, 1, 0, 0, 0)), 621355968000000000);
    // A tick is 100 nanoseconds, so one second adds 10,000,000.
    EXPECT_EQ(Utils::DateTimeTicks(at(1970, 1, 1, 0, 0, 1)), 621355968010000000);
}

TEST(ServerClock, OptionalDatesAreAbsentOnlyForNothingOrNull) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Utils::SetServerTimeDiff(hours(1));
    engine::Json answer = records_test::json(
        R"({"text":"null","none":null,"date":"2024-05-01 12:00:00","bad":"soon","list":[],"obj":{}})");

    EXPECT_FALSE(Utils::ParseDateWithDeltaNullable("null").has_value());
    EXPECT_FALSE(Utils::ParseDateWithDeltaNullable(std::nullopt).has_value());
    EXPECT_EQ(Utils::ParseDateWithDeltaNullable("2024-05-01 12:00:00"), at(2024, 5, 1, 11, 0, 0));
    // Empty text is a malformed date and not an absent one, so it throws.
    EXPECT_THROW(Utils::ParseDateWithDeltaNullable(""), Utils::DateFormatError);

    EXPECT_FALSE(Utils::ParseDateFromJson(answer["missing"], true).has_value());
    EXPECT_FALSE(Utils::ParseDateFromJson(answer["none"], true).has_value());
    EXPECT_FALSE(Utils::ParseDateFromJson(answer["text"], true).has_value());
    EXPECT_EQ(Utils::ParseDateFromJson(answer["date"], true), at(2024, 5, 1, 11, 0, 0));
    // The flag decides whether the offset is applied: with true the same text reads as 11:00, with
    // false it stays 12:00.
    EXPECT_EQ(Utils::ParseDateFromJson(answer["date"], false), at(2024, 5, 1, 12, 0, 0));
    EXPECT_THROW(Utils::ParseDateFromJson(answer["bad"], true), Utils::DateFormatError);

    EXPECT_TRUE(Utils::isJSONValueNull(answer["missing"]));
    EXPECT_TRUE(Utils::isJSONValueNull(answer["none"]));
    EXPECT_TRUE(Utils::isJSONValueNull(answer["text"]));
    EXPECT_FALSE(Utils::isJSONValueNull(answer["date"]));
    // An empty list or object is still a value, not null.
    EXPECT_FALSE(Utils::isJSONValueNull(answer["list"]));
    EXPECT_FALSE(Utils::isJSONValueNull(answer["obj"]));

    // Absent dates sort first.
    EXPECT_LT(core::DateTimeNullable(), core::DateTimeNullable(at(1, 1, 1, 0, 0, 0)));
}

TEST(ServerClock, UnixSecondsFollowTheClockInAnyTimeZone) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    std::int64_t start = Utils::nowSecs();
    EXPECT_EQ(start, records_test::kWallStartMs / 1000);
    // One second is four frames of 0.25 seconds.
    run.seconds(1);
    EXPECT_EQ(Utils::nowSecs(), start + 1);

    DateTime utcNow = Utils::LocalNow();
    // Changing the zone moves the local wall time by five and a half hours but must leave Unix
    // seconds alone.
    records_test::setTimeZone("Asia/Kolkata");
    EXPECT_EQ(Utils::nowSecs(), start + 1);
    EXPECT_EQ(Utils::LocalNow() - utcNow, hours(5) + minutes(30));
    // The zone belongs to the whole process and not to this run, so it is put back.
    records_test::setTimeZone("UTC");
}

TEST(ServerClock, UnixSecondsPassTheYear2038) {
    // 2040-01-01 00:00:00 UTC.
    RecordsRun run({}, 2208988800000);
    testing_support::LogWatch log(run.app().log());
    EXPECT_EQ(Utils::nowSecs(), 2208988800);
    // 2208988800 is above 2147483647, the largest signed 32-bit value, so the seconds need a wider
    // type.
    EXPECT_GT(Utils::nowSecs(), INT32_MAX);
    EXPECT_EQ(Utils::LocalNow(), at(2040, 1, 1, 0, 0, 0));
}

TEST(ServerClock, EachRunHasItsOwnOffset) {
    {
        RecordsRun first;
        // The scope ends the first run while its offset is still five hours, so a leftover would
        // show up in the second.
        Utils::SetServerTimeDiff(hours(5));
    }
    RecordsRun second;
    testing_support::LogWatch log(second.app().log());
    EXPECT_EQ(Utils::serverTimeDiff(), core::TimeSpan(0));
}

}  // namespace
