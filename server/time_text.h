#pragma once
// Times as the protocol writes them: "yyyy-MM-dd HH:mm:ss", in UTC.

#include <cstdint>
#include <string>

namespace server {

std::string timeText(std::int64_t unixMs);

}  // namespace server
