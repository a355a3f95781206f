/*
 * Plays the social network locally: sign-in and invitations become sheets that a presenter shows,
 * and graph requests are answered with JSON built here. The signed-in flag and the user id live in
 * the running app's preferences, so they carry over between runs, while the friends are fixed at
 * construction. Graph requests need a sign-in first. Initialisation and graph answers arrive
 * before the call returns; a sheet's answer comes when the presenter gives it.
 */
#include "sdk/social_local.h"

#include <sstream>

#include "engine/app.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace sdk {
namespace {

// Builds an object of the form {"error": {"message": ...}}, so failures travel in the body text
// like any other answer.
engine::Json errorBody(const std::string& message) {
    engine::Json body = engine::Json::object();
    engine::Json error = engine::Json::object();
    error.set("message", message);
    body.set("error", error);
    return body;
}

}  // namespace

LocalSocialSdk::LocalSocialSdk(std::string serverBaseUrl, SocialSheetPresenter presenter)
    : presenter_(std::move(presenter)) {
    // All trailing slashes are cut, so that adding "/avatars/..." gives exactly one. An empty base
    // leaves every friend without a picture.
    std::string base = std::move(serverBaseUrl);
    while (!base.empty() && base.back() == '/') base.pop_back();
    const char* names[][2] = {{"Mira", "Holt"},
                              {"Jonas", "Berg"},
                              {"Lena", "Ortiz"},
                              {"Tomas", "Reyes"},
                              {"Ada", "Quinn"}};
    int n = 0;
    for (const auto& name : names) {
        // Counts from 1, so the first friend's id ends in 1 and its picture is a1.png, and the
        // fifth has a5.png.
        ++n;
        friends_.push_back({"10000000000010" + std::to_string(n), name[0], name[1],
                            base.empty() ? "" : base + "/avatars/a" + std::to_string(n) + ".png"});
    }
    // Three who play on the local game server: it knows them as "local-" and their user id.
    const char* players[][4] = {
        {"1", "Marta", "Vell", "a2"}, {"2", "Oleg", "Brand", "a3"}, {"3", "Ines", "Moraes", "a6"}};
    // These pictures are named in the table instead of counted: "local-1" uses a2.png.
    for (const auto& p : players) {
        friends_.push_back({std::string("local-") + p[0], p[1], p[2],
                            base.empty() ? "" : base + "/avatars/" + p[3] + ".png"});
    }
}

// Without a running app there is nowhere to keep an id, so a fixed one is returned. Otherwise the
// id is made at first need and saved, so later calls and runs return the same one.
std::string LocalSocialSdk::userId() {
    engine::App* app = engine::App::current();
    if (app == nullptr) return "100000000000000";
    std::string id = app->preferences().getString(kUserIdKey);
    if (id.empty()) {
        id = "1000";
        // Eleven random digits after "1000" make 15 characters, as long as the fixed id above.
        for (int i = 0; i < 11; ++i) id += static_cast<char>('0' + app->random().range(0, 9));
        app->preferences().setString(kUserIdKey, id);
        app->preferences().save();
    }
    return id;
}

void LocalSocialSdk::init(std::function<void()> done) {
    initialized_ = true;
    if (done) done();
}

// Without a running app the player counts as signed out, and setLoggedIn() does nothing.
bool LocalSocialSdk::isLoggedIn() const {
    engine::App* app = engine::App::current();
    return app != nullptr && app->preferences().getBool(kLoggedInKey);
}

void LocalSocialSdk::setLoggedIn(bool on) {
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    app->preferences().setBool(kLoggedInKey, on);
    app->preferences().save();
}

// With no presenter the answer is an immediate refusal, so callers see a cancelled dialog and are
// not left waiting.
void LocalSocialSdk::present(const SocialSheet& sheet, std::function<void(bool)> answer) const {
    if (!presenter_) {
        engine::logInfo("LocalSocialSdk: no sheet presenter, \"{}\" cancelled", sheet.kind);
        answer(false);
        return;
    }
    presenter_(sheet, std::move(answer));
}

void LocalSocialSdk::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                              std::function<void(const SocialLoginResult&)> done) {
    std::string asked;
    // The separator goes before every permission but the first: "email" and "user_friends" become
    // "email, user_friends".
    for (const auto& p : permissions) asked += (asked.empty() ? "" : ", ") + p;
    SocialSheet sheet{
        "login", "Sign in",
        "Vantor asks to see your name, picture and friends who play (" + asked + ")."};
    // The answer may come much later, so it captures the callback but not this object; the
    // functions it calls work through the current app.
    present(sheet, [done = std::move(done)](bool accepted) {
        SocialLoginResult result;
        if (accepted) {
            // The flag is set before the callback runs, so a graph request made inside the
            // callback is already allowed. A cancelled sign-in leaves the saved flag as it was.
            setLoggedIn(true);
            result.accessToken = "local-access-" + userId();
            result.authenticationToken = "local-auth-" + userId();
        } else {
            result.cancelled = true;
        }
        if (done) done(result);
    });
}

void LocalSocialSdk::logOut() {
    setLoggedIn(false);
}

// Builds the player's profile from the comma-separated "fields" entry. Names must match exactly,
// spaces included: "id,gender" gives both, while "id, gender" gives only the id.
std::string LocalSocialSdk::meBody(const std::map<std::string, std::string>& fields) const {
    auto wanted = [&](const std::string& key) {
        auto it = fields.find("fields");
        // With no "fields" entry at all, only the id is returned; with one, the id too must be
        // listed.
        if (it == fields.end()) return key == "id";
        std::stringstream list(it->second);
        for (std::string item; std::getline(list, item, ',');)
            if (item == key) return true;
        return false;
    };
    engine::Json me = engine::Json::object();
    if (wanted("id")) me.set("id", userId());
    if (wanted("first_name")) me.set("first_name", "Alex");
    if (wanted("last_name")) me.set("last_name", "Morgan");
    if (wanted("gender")) me.set("gender", "female");
    if (wanted("age_range")) {
        engine::Json age = engine::Json::object();
        age.set("min", 21);
        me.set("age_range", age);
    }
    return me.dump();
}

std::string LocalSocialSdk::friendsBody() const {
    engine::Json data = engine::Json::array();
    for (const auto& f : friends_) {
        engine::Json entry = engine::Json::object();
        entry.set("id", f.id);
        entry.set("first_name", f.firstName);
        entry.set("last_name", f.lastName);
        // The address is nested as picture.data.url. A friend without a picture has no "picture"
        // key at all, so readers must allow for its absence.
        if (!f.picture.empty()) {
            engine::Json inner = engine::Json::object();
            inner.set("url", f.picture);
            engine::Json picture = engine::Json::object();
            picture.set("data", inner);
            entry.set("picture", picture);
        }
        data.push(entry);
    }
    engine::Json body = engine::Json::object();
    body.set("data", data);
    return body.dump();
}

void LocalSocialSdk::graphRequest(const std::string& path,
                                  const std::map<std::string, std::string>& fields,
                                  std::function<void(const std::string& body)> done) {
    // Only the part before '?' chooses the answer, and the query is not read: "/me?x=1" is handled
    // as "/me". Without a '?', find() returns npos and substr() keeps the whole path.
    std::string route = path.substr(0, path.find('?'));
    std::string body;
    // Checked before the route, so a signed-out caller gets this error even for an unknown path.
    if (!isLoggedIn())
        body = errorBody("No signed-in user").dump();
    else if (route == "/me")
        body = meBody(fields);
    else if (route == "/me/friends")
        body = friendsBody();
    else
        body = errorBody("Unknown path " + route).dump();
    if (done) done(body);
}

void LocalSocialSdk::appRequest(const SocialAppRequest& request,
                                std::function<void(const SocialAppRequestResult&)> done) {
    std::string message = request.message;
    // The count is shown only for a non-empty preset list; two recipients add the line "(2
    // chosen)".
    if (request.to && !request.to->empty())
        message += "\n(" + std::to_string(request.to->size()) + " chosen)";
    SocialSheet sheet{"invite", request.title, message};
    // The recipients are copied because `request` is only a reference and may be gone when the
    // player answers.
    present(sheet, [done = std::move(done), to = request.to](bool accepted) {
        SocialAppRequestResult result;
        result.cancelled = !accepted;
        // Accepting without a preset list reports success with no recipients, so an empty list
        // does not mean the dialog was cancelled.
        if (accepted && to) result.recipients = *to;
        if (done) done(result);
    });
}

}  // namespace sdk
