#pragma once
// The game's fixed constants, reached as Config::BONUS_THRESHOLD and so on. None of them comes
// from the downloaded configuration.

namespace core {

struct ConfigConstants {
    static constexpr int BONUS_THRESHOLD = 63;  // upper-section sum that earns the upper bonus
    static constexpr int BONUS_POINTS = 35;     // the upper bonus
    static constexpr int MAX_FREE_ROLLS = 3;    // rolls per turn without paying
    static constexpr int MAX_ROLLS = 4;         // rolls per turn with the paid extra roll
    static constexpr int MAX_FRIENDS = 1000;
    static constexpr int MAX_FRIENDS_CHUNK = 50;  // friends per server lookup
    static constexpr int RATE_ALERT_VERSION = 2;
    static constexpr float WINDOW_TRANSITION_TIME_FOR_MOBILE = 0.5f;  // seconds
    static constexpr float GAME_LIST_REFRESH_SECS = 180.0f;
    static constexpr float ACTIVE_GAME_LIST_REFRESH_SECS = 15.0f;
    static constexpr float STANDARD_GAME_CHECK_TIME_SECS = 15.0f;
    static constexpr int CHAT_COUNTER_REFRESH_SECS = 2;
};

}  // namespace core
