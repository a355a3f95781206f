#pragma once
// The desktop stand-in for analytics: every call is kept in memory, in order, and written to the
// log, so that a run (or a test) can read back what would have been reported.

#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics.h"

namespace sdk {

class LocalAnalytics final : public Analytics {
public:
    struct Record {
        enum class Kind { UserProperty, UserId, Start, DesignEvent };
        Kind kind;
        std::string name;   // property or event name; the id for UserId
        std::string value;  // property value; the event's value as text, empty when none
    };

    void setUserProperty(const std::string& name, const std::string& value) override;
    void setUserId(const std::string& id) override;
    void start() override;
    void designEvent(const std::string& name, std::optional<double> value = {}) override;

    const std::vector<Record>& records() const { return records_; }
    // The last value set for the property, or nothing.
    std::optional<std::string> userProperty(const std::string& name) const;
    const std::string& userId() const { return userId_; }
    bool started() const { return started_; }
    // The design events' names, in order.
    std::vector<std::string> designEvents() const;

private:
    std::vector<Record> records_;
    std::string userId_;
    bool started_ = false;
};

}  // namespace sdk
