/*
 * Lines are kept as the log reports them, while errors wait for the destructor's verdict, so an
 * announcement counts even when it comes after its error; clear() empties the lines but not the
 * errors.
 */
#include "log_watch.h"

#include <gtest/gtest.h>

namespace testing_support {

LogWatch::LogWatch(engine::Log& log) {
    token_ = log.listen([this](engine::LogLevel level, const std::string& text) {
        lines_.push_back(std::string(engine::toString(level)) + ": " + text);
        if (level == engine::LogLevel::Error) errors_.push_back(text);
    });
}

LogWatch::~LogWatch() {
    for (const auto& e : errors_) {
        bool expected = false;
        // An empty part matches any error, since find answers 0 for it.
        for (const auto& part : expected_) expected = expected || e.find(part) != std::string::npos;
        EXPECT_TRUE(expected) << "unexpected error in the log: " << e;
    }
}

void LogWatch::expectError(std::string part) {
    expected_.push_back(std::move(part));
}

bool LogWatch::contains(const std::string& part) const {
    for (const auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
