#pragma once
// The analytics services: user properties and the user id of the push-messaging service's
// analytics, and the start and design events of the product analytics.

#include <optional>
#include <string>

namespace sdk {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setUserId(const std::string& id) = 0;
    // Starts the product analytics.
    virtual void start() = 0;
    // A design event such as "tutorial:step_3", with an optional value.
    virtual void designEvent(const std::string& name, std::optional<double> value = {}) = 0;
};

}  // namespace sdk
