#pragma once
// A match-screen controller in a small run: off-screen, on a simulated clock, with the popup
// layers, the generic popups, a signed-in player (id 77), a social network whose friends and
// answers the test sets, and a game server played by the test: every command waits until the
// test answers it (or answers at once from a script); the device's clock is UTC. The controller
// sits on "Main Camera" but is kept from starting, so nothing runs that the test did not ask for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/game_data.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/utils_clock.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/game_item_script.h"
#include "lobby/game_list_script.h"
#include "lobby/lobby_content.h"
#include "lobby/mobile_new_game_popup.h"
#include "lobby/tablet_new_game_screen.h"
#include "match/game_field.h"
#include "match/match_widgets.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"
#include "ui/popup_bkg.h"
#include "ui/popup_content.h"
#include "ui/popups.h"
#include "ui/rays.h"
#include "ui/result_popup.h"

namespace field_test {

inline constexpr int kPlayerId = 77;
inline constexpr const char* kServer = "http://server.test";

// One request as the server saw it: the command and its parameters, decoded.
struct Sent {
    engine::Transport::Id id = 0;
    std::string command;
    std::map<std::string, std::string> params;
    std::string param(const std::string& key) const {
        auto it = params.find(key);
        return it == params.end() ? std::string() : it->second;
    }
    bool has(const std::string& key) const { return params.count(key) != 0; }
};

inline std::string urlDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The game server: holds every request until answered; a scripted command is answered at once.
class ServerScript final : public engine::Transport {
public:
    std::vector<Sent> sent;

    void submit(Id id, const engine::Request& request) override {
        Sent s;
        s.id = id;
        std::string query = request.url.substr(request.url.find('?') + 1);
        std::size_t start = 0;
        while (start <= query.size()) {
            std::size_t end = query.find('&', start);
            if (end == std::string::npos) end = query.size();
            std::string pair = query.substr(start, end - start);
            std::size_t eq = pair.find('=');
            if (eq != std::string::npos)
                s.params[urlDecode(pair.substr(0, eq))] = urlDecode(pair.substr(eq + 1));
            start = end + 1;
        }
        s.command = s.param("request");
        sent.push_back(s);
        auto it = scripts.find(s.command);
        if (it != scripts.end() && !it->second.empty()) {
            finish(id, it->second.front());
            it->second.pop_front();
        } else {
            held.push_back(s);
        }
    }
    std::vector<Finished> poll() override { return std::exchange(done, {}); }
    void cancel(Id id) override {
        std::erase_if(held, [id](const Sent& s) { return s.id == id; });
    }
    bool waitForActivity(int) override { return !done.empty(); }

    // Answers the oldest held request of the command; false when none is held.
    bool answer(const std::string& command, const std::string& body) {
        for (auto it = held.begin(); it != held.end(); ++it) {
            if (it->command != command) continue;
            finish(it->id, body);
            held.erase(it);
            return true;
        }
        return false;
    }
    std::vector<Sent> of(const std::string& command) const {
        std::vector<Sent> out;
        for (const auto& s : sent)
            if (s.command == command) out.push_back(s);
        return out;
    }
    std::size_t heldCount(const std::string& command) const {
        std::size_t n = 0;
        for (const auto& s : held) n += s.command == command;
        return n;
    }

    // Answers the held request with this id; false when it is not held.
    bool answerId(Id id, const std::string& body) {
        auto it =
            std::find_if(held.begin(), held.end(), [id](const Sent& s) { return s.id == id; });
        if (it == held.end()) return false;
        held.erase(it);
        finish(id, body);
        return true;
    }

    std::map<std::string, std::deque<std::string>> scripts;

private:
    void finish(Id id, const std::string& body) {
        engine::Response r;
        r.ok = true;
        r.status = 200;
        r.body = body;
        done.push_back({id, std::move(r)});
    }
    std::vector<Sent> held;
    std::vector<Finished> done;
};

// A social network of the Facebook type whose state and answers the test sets.
class FakeSocial final : public core::SocialPlatform {
public:
    core::SocialPlatformType Type() const override { return core::SocialPlatformType::FB; }
    void InitServices(core::SimpleCallback callback) override {
        if (callback) callback();
    }
    void GetFriends(OnGetFriendsDelegate callback) override {
        ++friendRequests;
        callback(friends);
    }
    bool IsLoggedIn() const override { return loggedIn; }
    void Login(core::BoolCallback callback) override {
        ++logins;
        loggedIn = loginSucceeds;
        callback(loginSucceeds);
    }
    void Logout(core::SimpleCallback callback) override {
        loggedIn = false;
        if (callback) callback();
    }
    void InviteFriend(const std::string& socialId, const std::string& tokenId,
                      core::StringCallback callback) override {
        invited.emplace_back(socialId, tokenId);
        callback(inviteAnswer);
    }
    void GetUserInfo(core::DictionaryCallback callback) override { callback({}); }

    engine::Json friends = engine::Json::array();
    bool loggedIn = true;
    bool loginSucceeds = true;
    std::string inviteAnswer = "ok";
    int friendRequests = 0;
    int logins = 0;
    std::vector<std::pair<std::string, std::string>> invited;
};

// A friend as the social platform hands it on: `id` above 0 for one who plays.
inline engine::Json friendJson(int id, const std::string& socialId, const std::string& token = {},
                               const std::string& name = "Friend") {
    engine::Json f = engine::Json::object();
    f.set("id", id);
    f.set("socialId", socialId);
    f.set("firstName", name);
    f.set("lastName", "Last");
    f.set("avatarUrl", "");
    f.set("token", token);
    return f;
}

// A real game's row.
inline std::shared_ptr<core::GameData> row(int id, int state, int type = 0, bool yourMove = false,
                                           int playerId = 0) {
    auto r = std::make_shared<core::GameData>();
    r->id = id;
    r->state = state;
    r->type = type;
    r->isYourMove = yourMove;
    r->playerId = playerId == 0 ? 1000 + id : playerId;
    r->playerName = "Rival" + std::to_string(id);
    r->result = core::GameData::RESULT_UNKNOWN;
    return r;
}

struct FieldOptions {
    bool tablet = false;
    bool strip =
        false;  // the games strip on "Canvas/Games List", bound as the match screen binds it
};

class FieldRun {
public:
    explicit FieldRun(FieldOptions options = {}) : run_(runOptions(server_)) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetServerBaseUrl(kServer);
        core::Config::SetReskinVersion(core::ReskinVersion::Blue);
        core::Platform::SetSocialPlatformFactory([this](core::SocialPlatformType type) {
            auto made = std::make_unique<FakeSocial>();
            social_ = made.get();
            return type == core::SocialPlatformType::FB ? std::move(made) : nullptr;
        });
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);

        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        ui::registerResultContent(registry_);
        registry_.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
        registry_.component("RaysScript", ui::RaysScript::fromContent);
        lobby::registerLobbyContent(registry_);
        match::registerMatchWidgets(registry_);
        engine::ContentOptions co;
        co.tablet = options.tablet;
        co.edition = "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load("en");

        engine::Node* canvas = world().addRoot("Canvas");
        canvas->rect().stretch();
        canvas->addChild("New Game Layer")->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
        world().addRoot("Topmost Layer")->rect().stretch();
        world().addRoot("Loading Layer")->rect().stretch();
        root_ = world().addRoot("GameField");
        root_->rect().stretch();

        core::Profile::Instance()->id = kPlayerId;
        core::Profile::Instance()->chips = 1000;
        core::net::ServerMessenger::Instance()->setSessionToken("S1");

        // Inactive while the controller is added and disabled, so that it never starts.
        engine::Node* camera = world().addRoot("Main Camera");
        camera->setActive(false);
        field_ = camera->add<match::GameField>();
        field_->setEnabled(false);
        camera->setActive(true);
        field_->popupTemplates = ui::PopupTemplates::generic(app().content());
        ui::Hub::install(*field_, *field_);
        field_->gameField = root_;
        field_->gameId = -1;
        if (options.strip) {
            core::ImageManager::Instance();
            auto tree = app().content().templ("templates/lobby/games_strip.xml").instantiate();
            strip_ = canvas->addChild(std::move(tree))->get<lobby::GameListScript>();
            strip_->topY = 0;
            strip_->bottomY = -305;
            strip_->itemsPageSize = 6;  // as the match screen's layout sets them
            strip_->maxGamesToShow = 6;
            strip_->Init(false);
            strip_->showHide(true, false);
            engine::Handle<match::GameField> field(field_);
            strip_->onSelectGame = [field](const core::GameData& row) {
                if (field) field->OnGameSelect(row);
            };
        }
        frames(1);
    }
    FieldRun(const FieldRun&) = delete;
    FieldRun& operator=(const FieldRun&) = delete;

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    testing_support::TestRun& run() { return run_; }
    testing_support::LogWatch& log() { return *watch_; }
    ServerScript& server() { return *server_; }
    FakeSocial& social() { return *social_; }
    match::GameField& field() { return *field_; }
    core::Profile& profile() { return *core::Profile::Instance(); }
    lobby::GameListScript& strip() { return *strip_; }
    engine::Node& root() { return *root_; }

    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Frames enough for the request queue to send what it holds and hand back what came.
    void settle() { seconds(0.5); }
    // Answers the held request of the command, then lets the answer arrive.
    void answer(const std::string& command, const std::string& body) {
        settle();
        EXPECT_TRUE(server_->answer(command, body)) << "no " << command << " request held";
        settle();
    }

    // Puts a game on the screen without loading it.
    std::shared_ptr<core::Game> open(int id, int state = core::Game::STATE_RUNNING, int type = 0,
                                     bool ourMove = true) {
        auto g = std::make_shared<core::Game>();
        g->id = id;
        g->state = state;
        g->type = type;
        g->userId = kPlayerId;
        g->nextTurn = ourMove ? kPlayerId : 5;
        field_->game = g;
        field_->gameId = id;
        return g;
    }

    // The waiting dialog on "Canvas", or nullptr.
    engine::Node* waitingPopup() { return world().find("Canvas/Waiting Popup"); }
    // The phone's or the tablet's lobby was opened.
    bool lobbyOpened() const {
        return lobby::MobileNewGamePopupScript::gameObjectInst() != nullptr ||
               lobby::TabletNewGameScreen::IsShown();
    }
    // The texts of the top popup of the queue, or empty.
    std::string topPopupText() {
        engine::Node* top = ui::Popups::top();
        if (top == nullptr) return {};
        std::string all;
        collectTexts(*top, all);
        return all;
    }
    // Taps the centre of the object through the input path.
    void tap(engine::Node& node) {
        run_.tapAt(node.canvasRect().center());
        frames(1);
    }

private:
    static testing_support::TestRunOptions runOptions(ServerScript*& server) {
        // Server times in the tests read as UTC.
        setenv("TZ", "UTC", 1);
        tzset();
        testing_support::TestRunOptions o;
        o.wallStartMs = 1714550400000;  // 2024-05-01 08:00:00 UTC
        auto script = std::make_unique<ServerScript>();
        server = script.get();
        o.transport = std::move(script);
        return o;
    }
    static void collectTexts(engine::Node& node, std::string& out) {
        if (auto* text = node.get<engine::Text>()) out += text->text() + "\n";
        for (std::size_t i = 0; i < node.childCount(); ++i) collectTexts(*node.child(i), out);
    }

    ServerScript* server_ = nullptr;
    engine::ContentRegistry registry_;  // outlives the run's content
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    FakeSocial* social_ = nullptr;
    engine::Node* root_ = nullptr;
    match::GameField* field_ = nullptr;
    lobby::GameListScript* strip_ = nullptr;
};

}  // namespace field_test
