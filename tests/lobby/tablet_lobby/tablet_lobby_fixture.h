#pragma once
// A run for the tablet lobby tests: off-screen on a simulated clock, a tablet canvas of 940 by 660
// drawn at 1410 by 990 pixels, the build's content, a language and edition of the test's choosing,
// a "Canvas" with the match screen's root, "New Game Layer" and "Popups Layer", a transport that
// never answers (no picture arrives), and a hub that holds the games list and records what the
// lobby asks of the match screen, with the generic popups, and a social network whose invitation
// answer the test sets. The lobby is opened as the match screen opens it, with
// hand-offs that record what they receive. Input goes through the real path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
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
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/graphic.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/game_list_script.h"
#include "lobby/lobby_content.h"
#include "lobby/tablet_new_game_screen.h"
#include "shop/video_widgets.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"
#include "ui/popup_bkg.h"
#include "ui/popup_content.h"
#include "ui/rays.h"

namespace tablet_lobby_test {

using core::GameData;
using Lobby = lobby::TabletNewGameScreen;
using Rows = lobby::GameListScript::GameList;

constexpr engine::Vec2 kCanvas{940, 660};
constexpr float kPixelsPerUnit = 1.5f;
constexpr const char* kTemplate = "templates/lobby/new_game_screen_tablet.xml";

// Takes every request and answers none.
class SilentTransport final : public engine::Transport {
public:
    void submit(Id, const engine::Request&) override {}
    std::vector<Finished> poll() override { return {}; }
    void cancel(Id) override {}
    bool waitForActivity(int) override { return false; }
};

// A social network that answers every invitation with `inviteAnswer` at once.
class StandInSocial final : public core::SocialPlatform {
public:
    std::string inviteAnswer = "ok";
    std::vector<std::pair<std::string, std::string>> invited;  // social id, token

    core::SocialPlatformType Type() const override { return core::SocialPlatformType::FB; }
    void InitServices(core::SimpleCallback callback) override {
        if (callback) callback();
    }
    bool IsLoggedIn() const override { return true; }
    void GetFriends(OnGetFriendsDelegate callback) override { callback(engine::Json::array()); }
    void Login(core::BoolCallback callback) override { callback(true); }
    void Logout(core::SimpleCallback callback) override {
        if (callback) callback();
    }
    void InviteFriend(const std::string& socialId, const std::string& tokenId,
                      core::StringCallback callback) override {
        invited.emplace_back(socialId, tokenId);
        callback(inviteAnswer);
    }
    void GetUserInfo(core::DictionaryCallback callback) override { callback({}); }
};

// The match screen as the lobby sees it: the games list, the generic popups, and a record of
// what it was asked.
class LobbyHub final : public ui::Hub {
public:
    Rows rows;
    std::vector<std::string> shops;
    int settings = 0;
    int profiles = 0;
    std::vector<int> invitedIds;

    ui::PopupTemplates popups;

    const ui::PopupTemplates& templates() const override { return popups; }
    std::string editionFont() const override { return "quillmoor"; }
    Rows* games() override { return &rows; }
    void showShop(const std::string& category) override { shops.push_back(category); }
    void showSettings() override { ++settings; }
    void showPlayerProfile(engine::Node*, std::function<void()>) override { ++profiles; }
    void invitationSent(int playerId, const std::string& socialId, const std::string&) override {
        invitedIds.push_back(playerId);
        invitedSocialIds.push_back(socialId);
    }
    std::vector<std::string> invitedSocialIds;
};

// What the lobby handed to the match screen.
struct Raised {
    std::vector<int> loaded;
    std::vector<int> matched;
    std::vector<int> chipsBets;
    std::vector<std::pair<int, int>> singles;
    std::vector<std::string> shops;
    int opened = 0;
    int closed = 0;
};

struct LobbyOptions {
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    const char* locale = "en";
    bool chips = true;
    bool chipsGames = true;
    int bonusRolls = 12;
    std::int64_t chipsAmount = 4500;
};

class LobbyRun {
public:
    explicit LobbyRun(LobbyOptions options = {}) : run_(runOptions()) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        core::Platform::SetSocialPlatformFactory(
            [this](core::SocialPlatformType) -> std::unique_ptr<core::SocialPlatform> {
                auto made = std::make_unique<StandInSocial>();
                social_ = made.get();
                return made;
            });
        core::Main::setActiveScene(core::Main::TABLET_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        lobby::registerLobbyContent(registry_);
        shop::registerShopContent(registry_);
        ui::registerPopupContent(registry_);
        registry_.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
        registry_.component("RaysScript", ui::RaysScript::fromContent);
        registry_.handler("Sound.Play", [](engine::Node&, const std::string&) {});
        engine::ContentOptions co;
        co.tablet = true;
        co.edition = options.edition == core::ReskinVersion::Green       ? "green"
                     : options.edition == core::ReskinVersion::Quillmoor ? "quillmoor"
                                                                         : "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load(options.locale);
        hub_.popups = ui::PopupTemplates::generic(app().content());
        core::Config* config = core::Config::Instance();
        config->globals["chipsEnabled"] = engine::Json(options.chips ? 1 : 0);
        config->globals["chipsGamesEnabled"] = engine::Json(options.chipsGames ? 1 : 0);
        core::Profile* profile = core::Profile::Instance();
        profile->firstName = "Player";
        profile->lastName = "4821";
        profile->level = 3;
        profile->powerUps["bonus_roll"] = options.bonusRolls;
        profile->chips = options.chipsAmount;

        run_.world().setCanvas(kCanvas, kPixelsPerUnit);
        canvas_ = app().world().addRoot("Canvas");
        canvas_->rect().stretch();
        gameField_ = canvas_->addChild("GameField");
        gameField_->rect().stretch();
        canvas_->addChild("New Game Layer")->rect().stretch();
        popups_ = canvas_->addChild("Popups Layer");
        popups_->rect().stretch();
        ui::Hub::install(hub_, *canvas_);
        frames(1);
    }
    LobbyRun(const LobbyRun&) = delete;
    LobbyRun& operator=(const LobbyRun&) = delete;

    engine::App& app() { return run_.app(); }
    testing_support::LogWatch& log() { return *watch_; }
    LobbyHub& hub() { return hub_; }
    StandInSocial& social() {
        EXPECT_NE(social_, nullptr);
        return *social_;
    }
    Rows& rows() { return hub_.rows; }
    engine::Node& popupsLayer() { return *popups_; }

    // Opens the lobby as the match screen does: Show, then the games list at once.
    Lobby* show() {
        Raised& r = raised;
        lobby::TabletNewGameScreen::Show(
            app().content().templ(kTemplate), [&r](int id) { r.loaded.push_back(id); },
            [&r](int id) { r.matched.push_back(id); },
            [&r](int bet) { r.chipsBets.push_back(bet); },
            [&r](int bet, int goal) { r.singles.emplace_back(bet, goal); },
            [&r](const std::string& category) { r.shops.push_back(category); },
            [&r] { ++r.opened; }, [&r] { ++r.closed; });
        Lobby::UpdateGamesList(hub_.rows);
        frames(1);
        return Lobby::current();
    }
    Lobby* lobby() { return Lobby::current(); }

    // The object at a path below the lobby ("Container/..."), or nullptr.
    engine::Node* at(const std::string& path) {
        Lobby* l = lobby();
        return l == nullptr ? nullptr : l->node().find(path);
    }
    engine::Node& node(const std::string& path) {
        engine::Node* n = at(path);
        EXPECT_NE(n, nullptr) << path;
        return n != nullptr ? *n : *canvas_;
    }
    std::string text(const std::string& path) {
        engine::Node* n = at(path);
        engine::Text* t = n ? n->getInChildren<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
    bool shown(const std::string& path) {
        engine::Node* n = at(path);
        return n != nullptr && n->activeInHierarchy();
    }

    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    void tap(const engine::Node& n) { run_.tapAt(n.canvasRect().center()); }
    void tap(const std::string& path) { tap(node(path)); }

    // Writes the screen to a PNG when VANTOR_SHOTS names a folder: for looking, not checking.
    void shotIfAsked(const std::string& name) {
        const char* dir = std::getenv("VANTOR_SHOTS");
        if (dir == nullptr || *dir == '\0') return;
        app().world().markDirty();
        frames(1);
        std::filesystem::create_directories(dir);
        engine::Pixels pixels = run_.backend().graphics().readPixels();
        run_.backend().images().encodePng(pixels, (std::filesystem::path(dir) / name).string());
    }

    Raised raised;

private:
    static testing_support::TestRunOptions runOptions() {
        testing_support::TestRunOptions o;
        o.size = {kCanvas.x * kPixelsPerUnit, kCanvas.y * kPixelsPerUnit};
        o.wallStartMs = 1714550400000;
        o.transport = std::make_unique<SilentTransport>();
        return o;
    }

    // In this order: the registry outlives the run's content, the log watch ends first.
    engine::ContentRegistry registry_;
    LobbyHub hub_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    engine::Node* canvas_ = nullptr;
    engine::Node* gameField_ = nullptr;
    engine::Node* popups_ = nullptr;
    StandInSocial* social_ = nullptr;
};

// A row of `state` and `type` against a rival without a picture.
inline std::shared_ptr<GameData> row(int id, int state, int type = GameData::GAME_TYPE_STANDARD) {
    auto r = std::make_shared<GameData>();
    r->id = id;
    r->state = state;
    r->type = type;
    r->playerName = "Rival " + std::to_string(id);
    r->isYourMove = state == GameData::STATE_RUNNING;
    return r;
}

}  // namespace tablet_lobby_test
