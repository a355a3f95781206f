// Screenshots: the names, pictures, friends and the two JSON texts with their placeholders.

#include "core/screenshots.h"

#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/config.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_text.h"
#include "engine/json.h"

namespace core {
namespace {

// The language is looked up again on each call, so a change of language shows in the next text
// built. With no Localization instance the answer is false, which picks the English names.
bool russian() {
    Localization* localization = Localization::Instance();
    return localization != nullptr && localization->currentLang == "ru";
}

// Bare pointers let the name tables below be constexpr. They hold only because every Person here
// points at string literals, which last for the whole run; a pointer into a temporary std::string
// would dangle.
struct Person {
    const char* firstName;
    const char* lastName;
};

Person player() {
    return russian() ? Person{"Анна", "Соколова"} : Person{"Emma", "Carter"};
}

// One of the game server's own avatar pictures.
std::string avatar(std::string_view name) {
    // The slash is added here, so the base address is expected without one at its end. For "a2"
    // the result is the base address followed by "/avatars/a2.png".
    return Config::serverBaseUrl() + "/avatars/" + std::string(name) + ".png";
}

// The text as it stands between the quotes of a JSON string.
std::string jsonInner(const std::string& text) {
    // dump() escapes the text and puts one quote at each end; substr drops just those two
    // characters. The four characters Jo"e dump as seven, "Jo\"e", and the middle five, Jo\"e, are
    // returned. An empty text dumps as two quotes and gives an empty result.
    std::string quoted = engine::Json(text).dump();
    return quoted.substr(1, quoted.size() - 2);
}

// Fills every occurrence of the placeholder, which must not be empty, as an empty one is found at
// each position. The value is escaped on the way in, so the placeholder has to stand between
// quotes in the template. A placeholder that does not occur leaves the text unchanged.
void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    std::string inner = jsonInner(value);
    // The search goes on behind the inserted text, so a value that itself contains the placeholder
    // is not expanded again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + inner.size()))
        text.replace(at, placeholder.size(), inner);
}

// Without a Profile the id is "0", so the JSON stays well formed even before a profile exists.
std::string userId() {
    Profile* profile = Profile::Instance();
    return std::to_string(profile != nullptr ? profile->id : 0);
}

// Counts from the local clock at the moment of the call, so a date built this way lies ahead of
// the clock whenever the text is made, unlike the fixed dates in the templates.
std::string fromNow(TimeSpan span) {
    return QX::Utils::FormatServerDate(QX::Utils::LocalNow() + span);
}

// In a raw string the JSON quotes need no escaping. "userId" and "nextTurn" share one placeholder
// on purpose: they have to be equal for the game to count as the player's move. Both ids are
// quoted texts, as the filled-in value carries no quotes of its own.
constexpr std::string_view kGameTemplate = R"({
  "id": "12101566", "userId": "[[UserId]]", "rivalId": "-39615", "nextTurn": "[[UserId]]",
  "roll": {"try": 1, "dice": [6, 6, 6, 6, 1]},
  "created": "2019-03-17 13:31:21", "lastMoveTime": "2019-03-17 14:34:46",
  "botNextMoveTime": "3019-03-17 14:34:45",
  "rivalCells": {"upper_1s": 4, "upper_4s": 12, "upper_6s": 24, "large_straight": 40,
                 "full_house": 25},
  "userCells": {"upper_1s": 1, "upper_2s": 6, "upper_3s": 9, "upper_5s": 15,
                "large_straight": 90},
  "rivalSum": 65, "userSum": 19, "turnsDone": 10, "state": 1,
  "winnerId": null, "subType": null, "endTime": null, "singleGameGoal": null, "token": null,
  "userVip": null, "userVipExpires": null, "rivalVip": null, "rivalVipExpires": null,
  "userNeedShowResult": false, "rivalNeedShowResult": false, "isTutorial": false,
  "isFast": true, "timeout": true, "rematchAvailable": true, "isTimeoutNotificationSent": true,
  "userPowerupsAvailable": ["bonus_roll"], "rivalPowerupsAvailable": ["bonus_roll"],
  "userPowerupsApplied": {}, "rivalPowerupsApplied": {},
  "rivalName": "[[RivalName]]", "rivalAvatar": "[[RivalAvatar]]",
  "userName": "Player", "userAvatar": "", "userLevel": "2", "rivalLevel": 1,
  "botBonusRollProbability": 100, "botBonusRollProbability2": 0,
  "lastMoveCellName": "full_house", "type": 0, "userBet": 0, "rivalBet": 0,
  "userBRCount": 0, "rivalBRCount": 1, "userFifthRollCount": 0, "rivalFifthRollCount": 0,
  "userResetTurnCount": 0, "rivalResetTurnCount": 0
})";

// The two tournament games wait for the same other account ("next_turn_user_id").
constexpr std::string_view kGameListTemplate = R"([
  {"id": "12101566", "created": "2017-07-03 17:06:13", "last_move_time": "2017-07-03 17:12:14",
   "status": 1, "type": "0", "sub_type": null, "next_turn_user_id": null, "end_time": null,
   "avatar": "[[RivalAvatar]]", "name": "[[RivalName]]", "player_id": "-23673", "result": 1,
   "show_game_result": false, "is_tutorial": "0", "is_fast": "0", "state": "1"},
  {"id": "12101567", "created": "2017-07-03 17:06:13", "last_move_time": "2017-07-03 17:12:14",
   "status": 1, "type": "0", "sub_type": null, "next_turn_user_id": null, "end_time": null,
   "avatar": "[[RivalAvatar_2]]", "name": "[[RivalName_2]]", "player_id": "-23673", "result": 1,
   "show_game_result": false, "is_tutorial": "0", "is_fast": "0", "state": "1"},
  {"id": "12101568", "created": "2017-07-03 17:06:13", "last_move_time": "2017-07-03 17:12:14",
   "status": 0, "type": "0", "sub_type": null, "next_turn_user_id": null, "end_time": null,
   "avatar": "[[RivalAvatar_3]]", "name": "[[RivalName_3]]", "player_id": "-23673", "result": 1,
   "show_game_result": false, "is_tutorial": "0", "is_fast": "0", "state": "1"},
  {"id": "9370364", "created": "2018-09-17 23:04:55", "last_move_time": "2018-09-17 23:04:55",
   "status": 1, "type": "1", "sub_type": "br_daily", "next_turn_user_id": "-48210",
   "end_time": "[[EndTime]]", "avatar": null, "name": null, "player_id": null, "result": -1,
   "is_tutorial": "0", "is_fast": "0", "state": "1"},
  {"id": "9370365", "created": "2018-09-17 23:04:55", "last_move_time": "2018-09-17 23:04:55",
   "status": 1, "type": "1", "sub_type": "br_short", "next_turn_user_id": "-48210",
   "end_time": "[[EndTime_2]]", "avatar": null, "name": null, "player_id": null, "result": -1,
   "is_tutorial": "0", "is_fast": "0", "state": "1"}
])";

}  // namespace

// Upper-cases the joined name, so "Emma" and "Carter" become "EMMA CARTER"; the two getters below
// return the parts in their normal case.
std::string Screenshots::getProfileName() {
    Person p = player();
    return QX::Utils::ToUpper(std::string(p.firstName) + " " + p.lastName);
}

std::string Screenshots::getProfileFirstName() {
    return player().firstName;
}

std::string Screenshots::getProfileLastName() {
    return player().lastName;
}

// The capitals are typed into the literals, with no ToUpper call, so a new name has to be written
// in capitals here.
std::string Screenshots::getRivalFirstName() {
    return russian() ? "ДМИТРИЙ" : "DANIEL";
}

std::string Screenshots::getRivalFirstName_2() {
    return "Sofia";
}

std::string Screenshots::getRivalFirstName_3() {
    return "Lucas";
}

std::string Screenshots::getProfileAvatarUrl() {
    return avatar("a1");
}

std::string Screenshots::getRivalAvatarUrl() {
    return avatar("a2");
}

std::string Screenshots::getRivalAvatarUrl_2() {
    return avatar("a3");
}

std::string Screenshots::getRivalAvatarUrl_3() {
    return avatar("a4");
}

// Only the word is looked up; the number and the space are fixed, so the number comes first in
// every language.
std::string Screenshots::getProfileLevel() {
    return "7 " + Loc::str("level", true);
}

std::string Screenshots::getRivalLevel() {
    return "9 " + Loc::str("level", true);
}

std::string Screenshots::getProfileExp() {
    return "118540 / 123000 " + Loc::str("xp", true);
}

// The tables are read side by side: row i of the names, kChips and kLevels describes one friend.
// For i = 0 in English that gives id 1, Oliver Hayes, picture a5, 15000 chips, level 51 and order
// 0.
std::vector<Friend> Screenshots::getFriends() {
    static constexpr Person kRussian[] = {
        {"Алексей", "Морозов"}, {"Мария", "Волкова"}, {"Иван", "Петров"}, {"Ольга", "Кузнецова"}};
    static constexpr Person kOther[] = {
        {"Oliver", "Hayes"}, {"Chloe", "Turner"}, {"Mateo", "Silva"}, {"Hannah", "Brooks"}};
    static constexpr std::int64_t kChips[] = {15000, 13000, 7500, 0};
    static constexpr int kLevels[] = {51, 47, 47, 0};
    // Both name tables need at least four rows, because the loop below runs to a fixed 4 whichever
    // one is chosen; a shorter table would be read past its end.
    const Person* names = russian() ? kRussian : kOther;
    std::vector<Friend> friends;
    for (int i = 0; i < 4; ++i) {
        Friend f;
        f.id = i + 1;
        f.firstName = names[i].firstName;
        f.lastName = names[i].lastName;
        // Pictures a1 to a4 belong to the player and the three rivals, so the friends start at a5
        // and end at a8.
        f.avatarUrl = avatar("a" + std::to_string(i + 5));
        f.chips = kChips[i];
        f.level = kLevels[i];
        // The order counts from 0 while the ids count from 1, so the two differ by one for each
        // friend.
        f.order = i;
        friends.push_back(std::move(f));
    }
    return friends;
}

// Works on a copy of the template, which stays untouched for the next call. The rival's name and
// picture come from the public getters, so the record agrees with what they return.
std::string Screenshots::GetGameJsonString() {
    std::string text(kGameTemplate);
    // One call fills both the player's id and the id of the side to move.
    replaceAll(text, "[[UserId]]", userId());
    replaceAll(text, "[[RivalName]]", getRivalFirstName());
    replaceAll(text, "[[RivalAvatar]]", getRivalAvatarUrl());
    return text;
}

// The replacements can run in any order: the closing brackets are part of each placeholder, so
// "[[RivalName]]" is not found inside "[[RivalName_2]]".
std::string Screenshots::GetGameListJsonString() {
    using std::chrono::hours;
    using std::chrono::minutes;
    std::string text(kGameListTemplate);
    replaceAll(text, "[[UserId]]", userId());
    replaceAll(text, "[[RivalAvatar]]", getRivalAvatarUrl());
    replaceAll(text, "[[RivalName]]", getRivalFirstName());
    replaceAll(text, "[[RivalAvatar_2]]", getRivalAvatarUrl_2());
    replaceAll(text, "[[RivalName_2]]", getRivalFirstName_2());
    replaceAll(text, "[[RivalAvatar_3]]", getRivalAvatarUrl_3());
    replaceAll(text, "[[RivalName_3]]", getRivalFirstName_3());
    // Both end times are relative to now: a list built at 12:00 has tournaments ending at 17:00
    // and 12:30. Fixed dates would sooner or later show them as over.
    replaceAll(text, "[[EndTime]]", fromNow(hours(5)));
    replaceAll(text, "[[EndTime_2]]", fromNow(minutes(30)));
    return text;
}

}  // namespace core
