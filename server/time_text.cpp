/*
 * Formats a Unix time in milliseconds as UTC text.
 */
#include "server/time_text.h"

#include <fmt/format.h>

#include <ctime>

namespace server {

std::string timeText(std::int64_t unixMs) {
    // Rounds down before 1970 too: -1 ms becomes second -1, 23:59:59, where plain division would
    // give 0.
    std::time_t seconds =
        static_cast<std::time_t>(unixMs >= 0 ? unixMs / 1000 : (unixMs - 999) / 1000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1,
                       t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

}  // namespace server
