/*
 * Turns a client's request into an event, stores it as one row of tracked_events and reads the
 * rows of a data folder back. A parameter that did not come stays out of the map, is bound as an
 * empty optional and is skipped again on reading, so absent and empty texts stay apart.
 */
#include "server/tracked_events.h"

namespace server {
namespace {

std::optional<std::string> paramOf(const TrackedEvent& event, const char* key) {
    auto it = event.params.find(key);
    if (it == event.params.end()) return std::nullopt;
    return it->second;
}

}  // namespace

TrackedEvent eventOf(const Params& params, std::int64_t userId, std::int64_t now) {
    TrackedEvent event;
    event.userId = userId;
    event.time = now;
    event.name = params.name("eventName", kEventTextChars);
    for (const char* key : kEventParams)
        if (params.has(key)) event.params[key] = params.name(key, kEventTextChars);
    return event;
}

void keepEvent(Context& ctx, const TrackedEvent& e) {
    ctx.db
        .prepare(
            "INSERT INTO tracked_events(user_id, time, name, p1, p2, p3, p4, p5) "
            "VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
        .with(e.userId, e.time, e.name, paramOf(e, "p1"), paramOf(e, "p2"), paramOf(e, "p3"),
              paramOf(e, "p4"), paramOf(e, "p5"))
        .run();
}

// When readRows reports failure, the rows gathered so far are dropped, so the caller gets no
// partial list.
std::vector<TrackedEvent> readTrackedEvents(const std::filesystem::path& dataDir) {
    std::vector<TrackedEvent> out;
    if (!readRows(dataDir,
                  "SELECT user_id, time, name, p1, p2, p3, p4, p5 FROM tracked_events ORDER BY id",
                  [&](Statement& s) {
                      TrackedEvent e;
                      e.userId = s.integer(0);
                      e.time = s.integer(1);
                      e.name = s.text(2);
                      // Columns 3 to 7 follow the order of kEventParams, so column 5 fills "p3";
                      // the SELECT and the array must change together.
                      for (int i = 0; i < 5; ++i)
                          if (s.optionalInteger(3 + i))  // not NULL: the parameter came
                              e.params[kEventParams[i]] = s.text(3 + i);
                      out.push_back(std::move(e));
                  }))
        out.clear();
    return out;
}

}  // namespace server
