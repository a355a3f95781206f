#pragma once
// Fails the running test on an error in the log that the test did not announce.

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"

namespace testing_support {

class LogWatch {
public:
    explicit LogWatch(engine::Log& log = engine::log());
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // An error whose text contains `part` is expected (once or more).
    void expectError(std::string part);
    // Every line so far, as "level: text".
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& part) const;
    void clear() { lines_.clear(); }

private:
    std::shared_ptr<void> token_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::vector<std::string> expected_;
};

}  // namespace testing_support
