#pragma once
// A run for the match-model tests: off-screen, on a simulated clock, with a content folder that
// holds only a small English language file (patterns in lower case, so that a test sees which
// lookups are upper-cased), a signed-in player of id kPlayerId and a log watch.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/localization.h"
#include "core/profile.h"
#include "engine/json.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace match_test {

inline constexpr int kPlayerId = 42;
inline constexpr int kRivalId = 99;

inline constexpr const char* kEnglish =
    "gameList_someone,Random Opponent\n"
    "number_string_thousand,{0}k\n"
    "number_string_million,{0} mln\n"
    "number_string_billion,{0} bln\n"
    "number_string_max,max\n"
    "time_dh,{0}d {1}h\n"
    "short_time_hms,{0}h {1:00}m\n"
    "time_ms,{0}m {1}s\n";

class ContentDir {
public:
    ContentDir() : dir_(testing_support::makeTempDir("vantor-match")) {
        std::filesystem::path file = dir_ / (std::string(core::Localization::FILE_PREFIX) + "en");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << kEnglish;
    }
    ~ContentDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

class MatchTest : public ::testing::Test {
protected:
    MatchTest() {
        core::Localization::Instance()->load("en");
        core::Profile::Instance()->id = kPlayerId;
    }

    ContentDir content_;
    testing_support::TestRun run_{content_.path()};
    testing_support::LogWatch log_{run_.app().log()};
};

inline engine::Json json(std::string_view text) {
    std::string error;
    std::optional<engine::Json> value = engine::Json::parse(text, &error);
    EXPECT_TRUE(value.has_value()) << error << " in " << text;
    return value.value_or(engine::Json());
}

}  // namespace match_test
