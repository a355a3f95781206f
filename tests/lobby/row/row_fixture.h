#pragma once
// A run for the games-list row tests: off-screen, on a simulated clock, with a transport that
// answers only when the test says so, the build's content plus two VIP frame pictures, the
// English texts and a shop with VIP items. Rows are made from the lobby's row template.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/game_item_script.h"
#include "lobby/lobby_content.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace row_test {

// Keeps every request; answers one when the test calls answer().
class HeldTransport final : public engine::Transport {
public:
    std::map<Id, engine::Request> submitted;
    std::vector<std::string> urls;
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

// The build's content with the frame pictures "vip_gold" and "vip_gold_mobile_ng" added; made
// once, removed when the program ends.
class RowContent {
public:
    RowContent() {
        namespace fs = std::filesystem;
        dir_ = testing_support::makeTempDir("vantor-row-content");
        fs::copy(fs::path(VANTOR_TEST_CONTENT_DIR), dir_, fs::copy_options::recursive);
        for (const char* name : {"vip_gold.svg", "vip_gold_mobile_ng.svg"})
            fs::copy_file(dir_ / "sprites" / "ring.svg", dir_ / "sprites" / name);
        // The row's texts, so that each reads as itself.
        std::ofstream(dir_ / "common" / "localization" / "localization_en", std::ios::app)
            << "\ngameList_yourMove,Your move\ngameList_theirMove,Their move\n"
               "gameList_won,Won\ngameList_lost,Lost\ngameList_draw,Draw\n"
               "gameList_matching,Matching\ngameList_invitation,Invitation\n"
               "gameList_rejected,Rejected\ngameList_inviteSuggest,Invite\n"
               "gameList_someError,Error\ngameList_randomOpponent,Random opponent\n"
               "gameList_startNewGame,New game\ngameList_startChips,Chips game\n"
               "gameList_startTournament,Tournament\ngameList_startSingle,Solo game\n"
               "tournament,Tournament\nfinished,Finished\ntime_hms,{0}:{1:00}:{2:00}\n";
    }
    ~RowContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

inline const std::filesystem::path& rowContent() {
    static RowContent content;
    return content.path();
}

struct RowOptions {
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    bool tablet = false;
    engine::Vec2 size = {750, 1334};
};

class RowRun {
public:
    explicit RowRun(RowOptions options = {}) : run_(runOptions(options, transport_)) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        lobby::registerLobbyContent(registry_);
        engine::ContentOptions co;
        co.tablet = options.tablet;
        co.edition = options.edition == core::ReskinVersion::Green       ? "green"
                     : options.edition == core::ReskinVersion::Quillmoor ? "quillmoor"
                                                                         : "blue";
        run_.app().setContent(
            std::make_unique<engine::Content>(run_.app().resources(), registry_, co));
        core::Localization::Instance()->load("en");
        core::Config::Instance()->shop = {
            *engine::Json::parse(R"({"id":"vip_1","avatar_frame":"vip_gold"})"),
            *engine::Json::parse(R"({"id":"vip_2","avatar_frame":""})"),
            *engine::Json::parse(R"({"id":"vip_3","avatar_frame":"no_such_frame"})")};
        list_ = run_.app().world().addRoot("Games List");
        list_->rect().stretch();
        core::ImageManager::Instance();
        frames(1);  // the picture queue starts on its first frame
    }
    RowRun(const RowRun&) = delete;
    RowRun& operator=(const RowRun&) = delete;

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    engine::sdl::SdlBackend& backend() { return run_.backend(); }
    HeldTransport& transport() { return *transport_; }
    testing_support::LogWatch& log() { return *watch_; }
    engine::Node& list() { return *list_; }

    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // A row object from the lobby's template under the list, set up with `row`.
    lobby::GameItemScript& item(const core::GameData& row, bool inLobby = false,
                                const char* name = "Game Item") {
        auto tree = app().content().templ("templates/lobby/game_item.xml").instantiate();
        tree->setName(name);
        engine::Node* node = list_->addChild(std::move(tree));
        auto* script = node->get<lobby::GameItemScript>();
        script->Init(inLobby, row);
        return *script;
    }
    static engine::Text& text(lobby::GameItemScript& item, const char* path) {
        return *item.node().find(path)->get<engine::Text>();
    }
    static engine::Image& image(lobby::GameItemScript& item, const char* path) {
        return *item.node().find(path)->get<engine::Image>();
    }

    // PNG bytes of a w by h picture.
    std::string png(int w, int h) {
        engine::Pixels p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 180)};
        std::string file = (run_.dataDir() / "picture.png").string();
        EXPECT_TRUE(backend().images().encodePng(p, file));
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

private:
    static testing_support::TestRunOptions runOptions(const RowOptions& options,
                                                      HeldTransport*& transport) {
        testing_support::TestRunOptions o;
        o.contentDir = rowContent();
        o.size = options.size;
        o.wallStartMs = 1714550400000;
        auto held = std::make_unique<HeldTransport>();
        transport = held.get();
        o.transport = std::move(held);
        return o;
    }
    // In this order: the registry outlives the run's content, the log watch ends first.
    HeldTransport* transport_ = nullptr;
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    engine::Node* list_ = nullptr;
};

// A row of `type` and `state` against "Marta", with a picture address.
inline core::GameData row(int type, int state, int id = 7) {
    core::GameData r;
    r.id = id;
    r.type = type;
    r.state = state;
    r.playerName = "Marta";
    r.avatarUrl = "https://pics.test/marta.png";
    r.isYourMove = true;
    return r;
}

}  // namespace row_test
