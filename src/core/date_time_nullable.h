#pragma once
// Dates of the client. A DateTime is a moment on the device's local wall clock (its time zone,
// not UTC), counted in 100-nanosecond ticks; server times become DateTimes through the server
// clock offset of QX::Utils (utils_clock.h), so that they compare directly with the local now.
// A DateTimeNullable is an optional DateTime: empty means the server sent no date. It is a plain
// value (copies are independent) with the reading side of std::optional, and compares like it
// (an empty one sorts first, and equals only an empty one).

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>

namespace core {

// A signed span of 100-nanosecond ticks.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A moment on the device's local clock.
using DateTime = std::chrono::local_time<TimeSpan>;

namespace QX::Utils {
DateTime LocalNow();
}

class DateTimeNullable {
public:
    DateTimeNullable() = default;  // absent
    DateTimeNullable(std::nullopt_t) {}
    DateTimeNullable(DateTime value) : value_(value) {}
    DateTimeNullable(std::optional<DateTime> value) : value_(value) {}

    // A present date holding the device's local now.
    static DateTimeNullable Now() { return DateTimeNullable(QX::Utils::LocalNow()); }

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return value_.has_value(); }
    // The date; throws std::bad_optional_access when absent.
    const DateTime& value() const { return value_.value(); }
    // The date; present dates only.
    const DateTime& operator*() const { return *value_; }
    const DateTime* operator->() const { return &*value_; }
    DateTime value_or(DateTime fallback) const { return value_.value_or(fallback); }
    void reset() { value_.reset(); }
    const std::optional<DateTime>& optional() const { return value_; }

    friend bool operator==(const DateTimeNullable& a, const DateTimeNullable& b) {
        return a.value_ == b.value_;
    }
    friend bool operator<(const DateTimeNullable& a, const DateTimeNullable& b) {
        return a.value_ < b.value_;
    }
    friend bool operator>(const DateTimeNullable& a, const DateTimeNullable& b) { return b < a; }
    friend bool operator<=(const DateTimeNullable& a, const DateTimeNullable& b) {
        return !(b < a);
    }
    friend bool operator>=(const DateTimeNullable& a, const DateTimeNullable& b) {
        return !(a < b);
    }

private:
    std::optional<DateTime> value_;
};

}  // namespace core
