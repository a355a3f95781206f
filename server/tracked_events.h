#pragma once
// The events the client tracks ("trackEvent"): every one is kept with its parameters and the
// time it came, for the player who sent it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/context.h"
#include "server/params.h"

namespace server {

struct TrackedEvent {
    std::int64_t userId = 0;
    std::int64_t time = 0;  // Unix milliseconds
    std::string name;
    std::map<std::string, std::string> params;  // "p1" .. "p5", those that came
};

inline constexpr const char* kEventParams[] = {"p1", "p2", "p3", "p4", "p5"};
inline constexpr std::size_t kEventTextChars = 64;

// The event of a "trackEvent" request, its texts cleaned and cut.
TrackedEvent eventOf(const Params& params, std::int64_t userId, std::int64_t now);
void keepEvent(Context& ctx, const TrackedEvent& event);
// Every event a data folder's database holds, oldest first; empty when it holds none.
std::vector<TrackedEvent> readTrackedEvents(const std::filesystem::path& dataDir);

}  // namespace server
