/*
 * Moves the remembered data between the fields of PersistentGameData and the engine's preferences.
 * inst() makes the object and has it loaded, load() overwrites the fields from the store, and
 * save() writes them back and flushes. Both directions name their keys separately, so a new field
 * needs a line in each, with the same key. Without a running App, access throws std::logic_error.
 */
#include "core/persistent_game_data.h"

#include <memory>
#include <stdexcept>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace core {
namespace {

// Ties the instance to the App: it is kept in the App's class state, so another App starts with an
// empty holder and loads its own data.
struct Holder {
    std::unique_ptr<PersistentGameData> data;
};

engine::Preferences& store() {
    engine::App* app = engine::App::current();
    if (app == nullptr) throw std::logic_error("PersistentGameData: no running App");
    return app->preferences();
}

// Keeps an absent key apart from a stored empty text: the first gives none, the second an empty
// string.
std::optional<std::string> readText(const engine::Preferences& prefs, std::string_view key) {
    if (!prefs.has(key)) return std::nullopt;
    return prefs.getString(key);
}

// None means "leave the store alone". To blank a stored value, set the field to an empty string
// instead of resetting it.
void writeIfSet(engine::Preferences& prefs, std::string_view key,
                const std::optional<std::string>& value) {
    if (value) prefs.setString(key, *value);
}

// Empty pieces are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result has at least one element.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

PersistentGameData& PersistentGameData::inst() {
    engine::App* app = engine::App::current();
    if (app == nullptr) throw std::logic_error("PersistentGameData: no running App");
    Holder& holder = app->classState<Holder>();
    // Loading happens once per App; later calls return the same object with any unsaved changes
    // still in it.
    if (!holder.data) {
        holder.data = std::make_unique<PersistentGameData>();
        holder.data->load();
    }
    return *holder.data;
}

void PersistentGameData::load() {
    const engine::Preferences& prefs = store();
    deviceToken = prefs.getString("deviceToken");
    firstName = readText(prefs, "firstName");
    lastName = readText(prefs, "lastName");
    gender = readText(prefs, "gender");
    email = readText(prefs, "email");
    avatarUrl = readText(prefs, "avatarUrl");
    facebookId = readText(prefs, "facebookId");
    vkontakteId = readText(prefs, "vkontakteId");
    ageCode = prefs.getInt("ageCode", 0);

    // Anything other than "fb" or "ok", including an absent key, reads as NONE.
    std::string network = prefs.getString("lastSocialNetwork");
    lastSocialNetwork = network == "fb"   ? SocialPlatformType::FB
                        : network == "ok" ? SocialPlatformType::OK
                                          : SocialPlatformType::NONE;
    // The default of 1 turns the sound on for an install that has never saved; any stored number
    // but 0 also means on.
    soundIsOn = prefs.getInt("soundIsOn", 1) != 0;
    language = prefs.getString("language");

    rateLastClickedVersion = readText(prefs, "rateLastClickedVersion");
    // This block only logs, telling unset, empty and filled apart; the value itself is not
    // changed.
    if (rateLastClickedVersion) {
        engine::logInfo("PersistentGameData load rateLastClickedVersion != null: <{}>",
                        *rateLastClickedVersion);
        if (rateLastClickedVersion->empty())
            engine::logInfo("PersistentGameData load rateLastClickedVersion is empty string");
        else
            engine::logInfo("PersistentGameData load rateLastClickedVersion non empty string");
    } else {
        engine::logInfo("PersistentGameData load rateLastClickedVersion == null");
    }

    // The reset matters when load() runs on an object already in use: without it, old dates would
    // survive although the store has none.
    if (std::optional<std::string> dates = readText(prefs, "notificationDates"))
        notificationDates = split(*dates, ';');
    else
        notificationDates.reset();
}

void PersistentGameData::save() {
    engine::Preferences& prefs = store();
    prefs.setString("deviceToken", deviceToken);
    writeIfSet(prefs, "firstName", firstName);
    writeIfSet(prefs, "lastName", lastName);
    writeIfSet(prefs, "avatarUrl", avatarUrl);
    writeIfSet(prefs, "gender", gender);
    writeIfSet(prefs, "email", email);
    // Unlike the names, an unset id is written as an empty text, which wipes the id stored before.
    // After the next load it is therefore an empty string, not none.
    prefs.setString("facebookId", facebookId.value_or(""));
    prefs.setString("vkontakteId", vkontakteId.value_or(""));
    prefs.setString("lastSocialNetwork", lastSocialNetwork == SocialPlatformType::FB   ? "fb"
                                         : lastSocialNetwork == SocialPlatformType::OK ? "ok"
                                                                                       : "none");
    prefs.setInt("ageCode", ageCode);
    prefs.setInt("soundIsOn", soundIsOn ? 1 : 0);
    // front() needs at least one element. The dates are joined as "a;b" and load() splits at each
    // ";", so a date must not contain that character itself.
    if (notificationDates && !notificationDates->empty()) {
        std::string joined = notificationDates->front();
        for (std::size_t i = 1; i < notificationDates->size(); ++i)
            joined += ";" + (*notificationDates)[i];
        prefs.setString("notificationDates", joined);
    }
    writeIfSet(prefs, "rateLastClickedVersion", rateLastClickedVersion);
    prefs.setString("language", language);
    prefs.save();
}

}  // namespace core
