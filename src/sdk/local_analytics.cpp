/*
 * Keeps each analytics call as one record in a growing list and logs it. The two read-back methods
 * search that same list, so their answers depend on call order, and nothing is removed from it.
 */
#include "sdk/local_analytics.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace sdk {

void LocalAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    records_.push_back({Record::Kind::UserProperty, name, value});
    engine::logInfo("Analytics: user property {} = {}", name, value);
}

void LocalAnalytics::setUserId(const std::string& id) {
    userId_ = id;
    records_.push_back({Record::Kind::UserId, id, {}});
    engine::logInfo("Analytics: user id = {}", id);
}

void LocalAnalytics::start() {
    if (started_) return;
    started_ = true;
    records_.push_back({Record::Kind::Start, {}, {}});
    engine::logInfo("Analytics: started");
}

void LocalAnalytics::designEvent(const std::string& name, std::optional<double> value) {
    // The number is stored as text, so 2.5 becomes "2.5" and 0 becomes "0". An event without a
    // value gets an empty text, which keeps it apart from a zero.
    std::string text = value ? fmt::format("{}", *value) : std::string();
    records_.push_back({Record::Kind::DesignEvent, name, text});
    if (value)
        engine::logInfo("Analytics: design event {} = {}", name, text);
    else
        engine::logInfo("Analytics: design event {}", name);
}

// Walks from the newest record back, so after "a" and then "b" for one name it answers "b".
std::optional<std::string> LocalAnalytics::userProperty(const std::string& name) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->kind == Record::Kind::UserProperty && it->name == name) return it->value;
    return std::nullopt;
}

std::vector<std::string> LocalAnalytics::designEvents() const {
    std::vector<std::string> out;
    for (const auto& r : records_)
        if (r.kind == Record::Kind::DesignEvent) out.push_back(r.name);
    return out;
}

}  // namespace sdk
