#pragma once
// A run for the phone lobby tests: off-screen on a simulated clock, a phone canvas of 750 by
// 1334, the build's content, a transport that never answers (no picture arrives), a social
// network whose invitation answer the test sets, and a "Canvas" with "GameField" and
// "Popups Layer". The lobby is made from its template under the popups layer and opened as the
// match screen opens it; its hand-offs and what it asks of the hub are recorded. Input goes
// through the real path: taps, drags and the back key in canvas units.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/game_data.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/platform_social.h"
#include "core/profile.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/scroll_view.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/game_item_script.h"
#include "lobby/lobby_content.h"
#include "lobby/mobile_new_game_popup.h"
#include "shop/season_pass.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"
#include "ui/popup_bkg.h"
#include "ui/popup_content.h"
#include "ui/popups.h"
#include "ui/rays.h"

namespace phone_lobby_test {

using core::GameData;
using core::ReskinVersion;
using Lobby = lobby::MobileNewGamePopupScript;
using Games = std::vector<std::shared_ptr<GameData>>;

class SilentTransport final : public engine::Transport {
public:
    void submit(Id, const engine::Request&) override {}
    std::vector<Finished> poll() override { return {}; }
    void cancel(Id) override {}
    bool waitForActivity(int) override { return false; }
};

// A social network that answers every invitation at once with `inviteAnswer`.
class InviteSocial final : public core::SocialPlatform {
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
// what the lobby asks of it.
class LobbyHub final : public ui::Hub {
public:
    explicit LobbyHub(engine::Content& content)
        : templates_(ui::PopupTemplates::generic(content)) {}
    Games games_;
    std::vector<std::string> asked;

    const ui::PopupTemplates& templates() const override { return templates_; }
    std::string editionFont() const override { return "quillmoor"; }
    Games* games() override { return &games_; }
    void showShop(const std::string& category) override { asked.push_back("shop " + category); }
    void showSettings() override { asked.push_back("settings"); }
    void showPlayerProfile(engine::Node*, std::function<void()>) override {
        asked.push_back("profile");
    }
    void invitationSent(int playerId, const std::string& socialId,
                        const std::string& token) override {
        asked.push_back("invited " + std::to_string(playerId) + " " + socialId + " " + token);
    }

private:
    ui::PopupTemplates templates_;
};

struct LobbyOptions {
    ReskinVersion edition = ReskinVersion::Blue;
    const char* locale = "en";
    bool chips = true;
    bool chipsGames = true;
};

class LobbyRun {
public:
    explicit LobbyRun(LobbyOptions options = {}) : run_(runOptions()) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        core::Platform::SetSocialPlatformFactory(
            [this](core::SocialPlatformType) -> std::unique_ptr<core::SocialPlatform> {
                auto made = std::make_unique<InviteSocial>();
                social_ = made.get();
                return made;
            });
        core::Main::setActiveScene(core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        registry_.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
        registry_.component("RaysScript", ui::RaysScript::fromContent);
        shop::registerSeasonPassContent(registry_);
        lobby::registerLobbyContent(registry_);
        engine::ContentOptions co;
        co.edition = options.edition == ReskinVersion::Green       ? "green"
                     : options.edition == ReskinVersion::Quillmoor ? "quillmoor"
                                                                   : "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load(options.locale);
        core::Config* config = core::Config::Instance();
        config->globals["chipsEnabled"] = engine::Json(options.chips ? 1 : 0);
        config->globals["chipsGamesEnabled"] = engine::Json(options.chipsGames ? 1 : 0);
        core::Profile* profile = core::Profile::Instance();
        profile->firstName = "Player";
        profile->lastName = "4821";
        profile->level = 3;
        profile->powerUps["bonus_roll"] = 12;
        profile->chips = 4500;

        canvas_ = world().addRoot("Canvas");
        canvas_->rect().stretch();
        canvas_->addChild("GameField")->rect().stretch();
        layer_ = canvas_->addChild("Popups Layer");
        layer_->rect().stretch();
        hub_ = std::make_unique<LobbyHub>(app().content());
        ui::Hub::install(*hub_, *world().addRoot("Match Screen"));
    }
    LobbyRun(const LobbyRun&) = delete;
    LobbyRun& operator=(const LobbyRun&) = delete;

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    testing_support::LogWatch& log() { return *watch_; }
    Games& games() { return hub_->games_; }
    std::vector<std::string>& asked() { return hub_->asked; }
    InviteSocial& social() { return *social_; }
    std::vector<std::string>& handOffs() { return handOffs_; }

    // The first opening as the match screen makes it: the lobby from its template under the
    // popups layer, Init, the main panel, the hand-offs and the redraw.
    Lobby& open() {
        engine::Node* made = core::QX::Utils::AddFromTemplate(
            layer_, app().content().templ("templates/lobby/new_game_popup_mobile.xml"),
            "New Game Popup Mobile");
        EXPECT_NE(made, nullptr);
        made->rect().stretch();
        lobby_ = made->get<Lobby>();
        lobby_->Init();
        lobby_->ActivatePanel(Lobby::NEW_GAME_PANEL_MAIN);
        lobby_->OnLoadGame = [this](int id) { handOffs_.push_back("load " + std::to_string(id)); };
        lobby_->OnMatchGame = [this](int id) {
            handOffs_.push_back("match " + std::to_string(id));
        };
        lobby_->UpdateUIElements();
        frames(1);
        return *lobby_;
    }
    Lobby& lobby() { return *lobby_; }

    engine::Node& node(const std::string& path) {
        engine::Node* n = lobby_->node().find(path);
        EXPECT_NE(n, nullptr) << path;
        return n != nullptr ? *n : lobby_->node();
    }
    engine::Node& items() { return node("Main Panel/Main Section/Games List/Scroll Panel/Items"); }
    engine::Node& window() { return node("Main Panel/Main Section/Games List/Scroll Panel"); }
    engine::Node& buttons() {
        return node("Main Panel/Main Section/Games List/Scroll Panel/Items/Buttons Group");
    }
    engine::Node& spinner() {
        return node("Main Panel/Main Section/Games List/Scroll Panel/Items/Loading indicator");
    }

    // The row objects under the list, and the ids of the rows shown in display order.
    int rowObjects() {
        int count = 0;
        engine::Node& list = items();
        for (std::size_t i = 0; i < list.childCount(); ++i)
            if (list.child(i)->name().rfind("Game ", 0) == 0) ++count;
        return count;
    }
    std::vector<int> rowIds() {
        std::vector<int> ids;
        for (const auto& h : lobby_->rows())
            if (auto* item = h.get()) ids.push_back(item->data->id);
        return ids;
    }
    engine::Node* row(int id) { return items().childNamed("Game " + std::to_string(id)); }
    float listY() { return items().rect().anchoredPosition().y; }
    // How far the list is from being pulled past its end (negative: past it).
    float toEnd() { return items().rect().size().y - listY() - window().rect().size().y; }

    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    void tap(const engine::Node& n) {
        run_.tapAt(n.canvasRect().center());
        frames(1);
    }
    // As the driver taps a row: scrolled into the window first.
    void tapRow(int id) {
        engine::Node* r = row(id);
        ASSERT_NE(r, nullptr) << id;
        window().get<engine::ScrollView>()->scrollIntoView(*r);
        frames(2);
        tap(*r);
    }
    void back() {
        run_.backend().inject({engine::InputEvent::Type::Back, {}, {}, {}, {}});
        frames(1);
    }
    // A finger on the list moved up by `dy` (the list follows it towards its end) in `steps`
    // frames; held still before it lets go, so that the list does not coast, unless `hold`.
    void drag(float dy, int steps = 20, bool hold = false) {
        const engine::Rect w = window().canvasRect();
        const engine::Vec2 from{w.center().x, w.y + 60};
        pointer(engine::InputEvent::Type::PointerMove, from);
        pointer(engine::InputEvent::Type::PointerDown, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            pointer(engine::InputEvent::Type::PointerMove,
                    {from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
            frames(1);
        }
        if (hold) return;
        frames(6);
        pointer(engine::InputEvent::Type::PointerUp, {from.x, from.y + dy});
        frames(1);
    }
    void release() {
        const engine::Rect w = window().canvasRect();
        pointer(engine::InputEvent::Type::PointerUp, {w.center().x, w.y + 60});
        frames(1);
    }
    // Drags until the list stands at its end.
    void scrollToEnd() {
        for (int i = 0; i < 40 && toEnd() > 2; ++i) {
            drag(std::min(toEnd(), 1000.0f));
            seconds(0.5);
        }
    }
    // Pulls the list 400 units past its end and lets go; the page loads a second later.
    void pullPage() {
        scrollToEnd();
        drag(400);
        seconds(1.5);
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

private:
    static testing_support::TestRunOptions runOptions() {
        testing_support::TestRunOptions o;
        o.wallStartMs = 1714550400000;
        o.transport = std::make_unique<SilentTransport>();
        return o;
    }
    void pointer(engine::InputEvent::Type type, engine::Vec2 canvasPoint) {
        engine::Vec2 px = app().renderer().canvasToPixels().apply(canvasPoint);
        run_.backend().inject({type, px, {}, {}, {}});
    }

    // In this order: the registry outlives the run's content, the log watch ends first.
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    std::unique_ptr<LobbyHub> hub_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    engine::Node* canvas_ = nullptr;
    engine::Node* layer_ = nullptr;
    Lobby* lobby_ = nullptr;
    InviteSocial* social_ = nullptr;
    std::vector<std::string> handOffs_;
};

// A running game against a rival without a picture; `minutes` ago its last move.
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

// `count` running games with ids 1 ... count.
inline Games manyGames(int count) {
    Games list;
    for (int id = 1; id <= count; ++id) list.push_back(game(id));
    return list;
}

}  // namespace phone_lobby_test
