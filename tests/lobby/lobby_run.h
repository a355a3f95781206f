#pragma once
// What the lobby's tests share: a run off-screen on a simulated clock with the build's content
// (or a content folder of the test's own), an edition, a language, the phone's or the tablet's
// scene, a transport that never answers or one that holds every request until the test answers
// it, a stand-in social network whose answers the test sets, and a "Canvas" that holds the hub:
// the match screen as the lobby sees it, with the games list and a record of what it is asked.
// Input goes through the real path: taps, drags and the back key in canvas units. Each folder's
// fixture adds what the piece it tests needs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/game_data.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/platform_social.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/input_event.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/renderer.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/lobby_content.h"
#include "shop/video_widgets.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"
#include "ui/popup_bkg.h"
#include "ui/popup_content.h"
#include "ui/rays.h"

namespace lobby_test {

using core::GameData;
using Games = std::vector<std::shared_ptr<GameData>>;

constexpr engine::Vec2 kTabletCanvas{940, 660};
constexpr float kTabletPixelsPerUnit = 1.5f;

// Takes every request and answers none.
class SilentTransport final : public engine::Transport {
public:
    void submit(Id, const engine::Request&) override {}
    std::vector<Finished> poll() override { return {}; }
    void cancel(Id) override {}
    bool waitForActivity(int) override { return false; }
};

// Keeps every request; answers one when the test calls answer().
class HeldTransport final : public engine::Transport {
public:
    std::map<Id, engine::Request> submitted;
    std::vector<std::string> urls;  // every request's address, in order
    std::vector<Finished> answers;

    void submit(Id id, const engine::Request& request) override {
        submitted[id] = request;
        urls.push_back(request.url);
    }
    std::vector<Finished> poll() override { return std::exchange(answers, {}); }
    void cancel(Id id) override { submitted.erase(id); }
    bool waitForActivity(int) override { return !answers.empty(); }

    bool answer(const std::string& url, std::string body) {
        for (auto& [id, request] : submitted) {
            if (request.url != url) continue;
            engine::Response r;
            r.ok = true;
            r.status = 200;
            r.body = std::move(body);
            answers.push_back({id, std::move(r)});
            submitted.erase(id);
            return true;
        }
        return false;
    }
};

// A social network whose state and answers the test sets. With `holdAnswers` each answer waits
// until the test releases it.
class StandInSocial final : public core::SocialPlatform {
public:
    core::SocialPlatformType type = core::SocialPlatformType::FB;
    bool loggedIn = true;
    bool loginAnswer = true;
    engine::Json friends = engine::Json::array();
    std::string inviteAnswer = "ok";
    bool holdAnswers = false;

    int friendRequests = 0;
    int logins = 0;
    std::vector<std::pair<std::string, std::string>> invited;  // social id, token

    core::SocialPlatformType Type() const override { return type; }
    void InitServices(core::SimpleCallback callback) override {
        if (callback) callback();
    }
    bool IsLoggedIn() const override { return loggedIn; }
    void GetFriends(OnGetFriendsDelegate callback) override {
        ++friendRequests;
        answer([this, callback] { callback(friends); });
    }
    void Login(core::BoolCallback callback) override {
        ++logins;
        answer([this, callback] {
            loggedIn = loginAnswer;
            callback(loginAnswer);
        });
    }
    void Logout(core::SimpleCallback callback) override {
        loggedIn = false;
        if (callback) callback();
    }
    void InviteFriend(const std::string& socialId, const std::string& tokenId,
                      core::StringCallback callback) override {
        invited.emplace_back(socialId, tokenId);
        answer([this, callback] { callback(inviteAnswer); });
    }
    void GetUserInfo(core::DictionaryCallback callback) override { callback({}); }

    // Gives the held answers, oldest first.
    void release() {
        auto waiting = std::move(held_);
        held_.clear();
        for (auto& a : waiting) a();
    }
    std::size_t heldCount() const { return held_.size(); }

private:
    void answer(std::function<void()> a) {
        if (holdAnswers)
            held_.push_back(std::move(a));
        else
            a();
    }
    std::vector<std::function<void()>> held_;
};

// The match screen as the lobby sees it: the popups it may show, the edition font, the games list,
// whether a single game runs, and a record of what it was asked.
class Hub final : public ui::Hub {
public:
    struct Invitation {
        int playerId;
        std::string socialId;
        std::string token;
    };

    ui::PopupTemplates popups;
    std::string font = "quillmoor";
    Games gameList;
    bool singleGameActive = false;
    // "shop <category>", "settings", "profile", "invited <player id> <social id> <token>".
    std::vector<std::string> asked;
    std::vector<Invitation> invitations;

    const ui::PopupTemplates& templates() const override { return popups; }
    std::string editionFont() const override { return font; }
    Games* games() override { return &gameList; }
    bool isSingleGameActive() const override { return singleGameActive; }
    void showShop(const std::string& category) override { asked.push_back("shop " + category); }
    // The lobbies open the shop over themselves.
    void showShopOver(const std::string& tab, engine::Node* toHide,
                      std::function<void()>) override {
        asked.push_back("shop " + tab + (toHide != nullptr ? "" : " (over nothing)"));
    }
    void showSettings() override { asked.push_back("settings"); }
    void showPlayerProfile(engine::Node*, std::function<void()>) override {
        asked.push_back("profile");
    }
    void invitationSent(int playerId, const std::string& socialId,
                        const std::string& token) override {
        asked.push_back("invited " + std::to_string(playerId) + " " + socialId + " " + token);
        invitations.push_back({playerId, socialId, token});
    }

    std::vector<int> invitedIds() const {
        std::vector<int> out;
        for (const Invitation& i : invitations) out.push_back(i.playerId);
        return out;
    }
    std::vector<std::string> invitedSocialIds() const {
        std::vector<std::string> out;
        for (const Invitation& i : invitations) out.push_back(i.socialId);
        return out;
    }
};

// The three editions, as the looks tests go through them.
struct Edition {
    core::ReskinVersion edition;
    const char* name;  // as the content names it
};
inline constexpr Edition kEditions[] = {{core::ReskinVersion::Blue, "blue"},
                                        {core::ReskinVersion::Green, "green"},
                                        {core::ReskinVersion::Quillmoor, "quillmoor"}};

inline const char* editionName(core::ReskinVersion edition) {
    for (const Edition& e : kEditions)
        if (e.edition == edition) return e.name;
    return "blue";
}

// A game of `state` and `type` against a rival without a picture.
inline std::shared_ptr<GameData> game(int id, int state = GameData::STATE_RUNNING,
                                      int type = GameData::GAME_TYPE_STANDARD) {
    auto g = std::make_shared<GameData>();
    g->id = id;
    g->state = state;
    g->type = type;
    g->playerName = "Rival " + std::to_string(id);
    g->isYourMove = state == GameData::STATE_RUNNING;
    return g;
}

// The texts shown below `root`: active, with something to say.
inline std::vector<engine::Text*> shownTexts(engine::Node& root) {
    std::vector<engine::Text*> texts;
    root.collect(texts);
    std::vector<engine::Text*> out;
    for (engine::Text* t : texts)
        if (t->node().activeInHierarchy() && !t->text().empty()) out.push_back(t);
    return out;
}

// Every text shown below `root` that does not fit its box or lacks a glyph, as "path: text".
inline std::vector<std::string> unfitTexts(engine::Node& root) {
    std::vector<std::string> out;
    for (engine::Text* t : shownTexts(root))
        if (!t->fits() || t->hasMissingGlyph()) out.push_back(t->node().path() + ": " + t->text());
    return out;
}

// The text of the first label at or below `n`, or "<no text>".
inline std::string textOf(engine::Node* n) {
    engine::Text* t = n != nullptr ? n->getInChildren<engine::Text>() : nullptr;
    return t != nullptr ? t->text() : std::string("<no text>");
}

// Whether `n` exists and is active with all its parents.
inline bool isShown(const engine::Node* n) {
    return n != nullptr && n->activeInHierarchy();
}

// The object at `path` below `root`; a missing one fails the test and stands in as an empty
// object, so that the test goes on to its other checks.
inline engine::Node& found(engine::Node* root, const std::string& path) {
    engine::Node* n = root != nullptr ? root->find(path) : nullptr;
    EXPECT_NE(n, nullptr) << path;
    static engine::Node none("none");
    return n != nullptr ? *n : none;
}

// The player whom the lobbies' top menus show: "Player 4821" of level 3, with `bonusRolls` bonus
// rolls and `chips` chips.
inline void setPlayer(int bonusRolls, std::int64_t chips) {
    core::Profile* profile = core::Profile::Instance();
    profile->firstName = "Player";
    profile->lastName = "4821";
    profile->level = 3;
    profile->powerUps["bonus_roll"] = bonusRolls;
    profile->chips = chips;
}

struct RunOptions {
    bool tablet = false;  // the tablet's scene and content
    // With `tablet`: the tablet's canvas of 940 by 660, drawn at 1.5 pixels a unit; else the
    // phone's surface stays.
    bool tabletCanvas = true;
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    const char* locale = "en";
    // The configuration's switch for chips; unset leaves the configuration's own.
    std::optional<bool> chips = {};
    std::optional<bool> chipsGames = {};  // and the one for chips games
    enum class Social {
        Platform,  // the platform's own, untouched
        StandIn,   // a StandInSocial
        Absent,    // the platform has none
    } social = Social::Platform;
    bool popups = false;                    // the hub holds the generic popups; else none
    bool holdRequests = false;              // a HeldTransport; else one that never answers
    bool canvas = true;                     // a "Canvas" root, which holds the hub
    std::filesystem::path contentDir = {};  // empty: the build's content
    std::filesystem::path dataDir = {};     // empty: a fresh one
};

class LobbyRun {
public:
    explicit LobbyRun(const RunOptions& options) : run_(testRunOptions(options, transport_)) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        if (options.social != RunOptions::Social::Platform) {
            const bool absent = options.social == RunOptions::Social::Absent;
            core::Platform::SetSocialPlatformFactory(
                [this, absent](core::SocialPlatformType) -> std::unique_ptr<core::SocialPlatform> {
                    if (absent) return nullptr;
                    auto made = std::make_unique<StandInSocial>();
                    social_ = made.get();
                    return made;
                });
        }
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        registry_.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
        registry_.component("RaysScript", ui::RaysScript::fromContent);
        registry_.handler("Sound.Play", [](engine::Node&, const std::string&) {});
        shop::registerShopContent(registry_);
        lobby::registerLobbyContent(registry_);
        engine::ContentOptions co;
        co.tablet = options.tablet;
        co.edition = editionName(options.edition);
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load(options.locale);
        if (options.popups) hub_.popups = ui::PopupTemplates::generic(app().content());
        if (options.chips)
            core::Config::Instance()->globals["chipsEnabled"] =
                engine::Json(*options.chips ? 1 : 0);
        if (options.chipsGames)
            core::Config::Instance()->globals["chipsGamesEnabled"] =
                engine::Json(*options.chipsGames ? 1 : 0);
        if (options.tablet && options.tabletCanvas)
            world().setCanvas(kTabletCanvas, kTabletPixelsPerUnit);
        if (options.canvas) {
            canvas_ = world().addRoot("Canvas");
            canvas_->rect().stretch();
            ui::Hub::install(hub_, *canvas_);
        }
    }
    LobbyRun(const LobbyRun&) = delete;
    LobbyRun& operator=(const LobbyRun&) = delete;

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    engine::sdl::SdlBackend& backend() { return run_.backend(); }
    engine::ContentRegistry& registry() { return registry_; }
    testing_support::LogWatch& log() { return *watch_; }
    Hub& hub() { return hub_; }
    StandInSocial& social() {
        EXPECT_NE(social_, nullptr);
        return *social_;
    }
    HeldTransport& transport() {
        EXPECT_NE(transport_, nullptr);
        return *transport_;
    }
    engine::Node& canvas() { return *canvas_; }
    // The text the device holds under `key`.
    std::string stored(const char* key) { return app().preferences().getString(key); }
    // A layer that covers the canvas, above those added before it.
    engine::Node& addLayer(const std::string& name) {
        engine::Node* layer = canvas_->addChild(name);
        layer->rect().stretch();
        return *layer;
    }

    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    static engine::Vec2 centre(const engine::Node& n) { return n.canvasRect().center(); }
    // A press and a release at a canvas point, a frame each.
    void tapAt(engine::Vec2 canvasPoint) { run_.tapAt(canvasPoint); }
    void tap(const engine::Node& n) { tapAt(centre(n)); }
    // Presses at `from`, moves by `by` in `steps` frames and, unless `hold`, lets go.
    void drag(engine::Vec2 from, engine::Vec2 by, int steps = 10, bool hold = false) {
        pointer(engine::InputEvent::Type::PointerMove, from);
        pointer(engine::InputEvent::Type::PointerDown, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            pointer(engine::InputEvent::Type::PointerMove, {from.x + by.x * t, from.y + by.y * t});
            frames(1);
        }
        if (!hold) release(from + by);
    }
    void release(engine::Vec2 at) {
        pointer(engine::InputEvent::Type::PointerUp, at);
        frames(1);
    }
    void back() {
        run_.backend().inject({engine::InputEvent::Type::Back, {}, {}, {}, {}});
        frames(1);
    }

    // PNG bytes of a w by h picture.
    std::string png(int w, int h) {
        engine::Pixels p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 180)};
        std::string file = (run_.dataDir() / "picture.png").string();
        EXPECT_TRUE(run_.backend().images().encodePng(p, file));
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Writes the screen to a PNG when VANTOR_SHOTS names a folder: for looking, not checking.
    void shotIfAsked(const std::string& name) {
        const char* dir = std::getenv("VANTOR_SHOTS");
        if (dir == nullptr || *dir == '\0') return;
        world().markDirty();
        frames(1);
        std::filesystem::create_directories(dir);
        engine::Pixels pixels = run_.backend().graphics().readPixels();
        run_.backend().images().encodePng(pixels, (std::filesystem::path(dir) / name).string());
    }

protected:
    // An event at a canvas point, seen on the next frame.
    void pointer(engine::InputEvent::Type type, engine::Vec2 canvasPoint) {
        engine::Vec2 px = app().renderer().canvasToPixels().apply(canvasPoint);
        run_.backend().inject({type, px, {}, {}, {}});
    }

private:
    static testing_support::TestRunOptions testRunOptions(const RunOptions& options,
                                                          HeldTransport*& held) {
        testing_support::TestRunOptions o;
        o.contentDir = options.contentDir;
        o.dataDir = options.dataDir;
        o.wallStartMs = 1714550400000;
        if (options.tablet && options.tabletCanvas)
            o.size = {kTabletCanvas.x * kTabletPixelsPerUnit,
                      kTabletCanvas.y * kTabletPixelsPerUnit};
        if (options.holdRequests) {
            auto made = std::make_unique<HeldTransport>();
            held = made.get();
            o.transport = std::move(made);
        } else {
            o.transport = std::make_unique<SilentTransport>();
        }
        return o;
    }

    // In this order: the transport is known before the run is made, the registry outlives the
    // run's content and the hub its owner, the log watch ends first.
    HeldTransport* transport_ = nullptr;
    engine::ContentRegistry registry_;
    Hub hub_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    engine::Node* canvas_ = nullptr;
    StandInSocial* social_ = nullptr;
};

}  // namespace lobby_test
