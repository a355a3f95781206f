#pragma once
// What the client remembers on this device between runs, outside the game server: the device
// token, the social identity and user info last seen, the sound switch, the age code, the chosen
// language and the version at which the player last acted on the rate prompt. It lives in the
// engine's key-value preferences (App::preferences()).
//
// inst() is the run's one instance, made and loaded on first use; callers change fields and then
// call save(), which also writes the store to disk. Main thread only; a run must be current.
//
// Other keys kept in the same store by other parts of the client: "IsAnalyticsOldUserProcessed"
// (start-up), "lastChipsBet", "lastChipsGoal", "lastSingleChipsBet", "lastDiceCount",
// "lastTrainingRoll" (the lobby's game modes), "install_time2", "install_unix_time" (the
// publisher statistics).

#include <optional>
#include <string>
#include <vector>

#include "core/platform_social.h"

namespace core {

class PersistentGameData {
public:
    static PersistentGameData& inst();

    // Reads every key into its field (absent keys take the defaults below).
    void load();
    // Writes every field back and flushes the store. Unset names leave their stored values.
    void save();

    std::string deviceToken;  // the install's token from the server; empty before sign-in
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> gender;  // "M", "F" or empty
    std::optional<std::string> email;
    std::optional<std::string> avatarUrl;
    std::optional<std::string> facebookId;
    std::optional<std::string> vkontakteId;
    // Stored as "fb", "ok" or "none": VK is not kept.
    SocialPlatformType lastSocialNetwork = SocialPlatformType::NONE;
    bool soundIsOn = true;
    int ageCode = 0;
    std::string language;  // a language id; empty until the player picks one
    std::optional<std::vector<std::string>> notificationDates;
    std::optional<std::string> rateLastClickedVersion;
};

}  // namespace core
