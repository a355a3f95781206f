#pragma once
// A tournament panel in a small run: off-screen, on a simulated clock (the device's clock is UTC,
// the server's too), the build's content, the popup layers and the generic popups, a signed-in
// player, the "tournaments" configuration of the four kinds, a hub that holds the games list and
// records what it is asked, and a game server played by the test: every command waits until the
// test answers it, or is answered at once from a script.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/game_data.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/text.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "tournaments/tournament_entry.h"
#include "tournaments/tournament_info.h"
#include "tournaments/tournament_panel.h"
#include "tournaments/tournament_prize.h"
#include "tournaments/tournament_top.h"
#include "tournaments/tournaments_content.h"
#include "ui/hub.h"
#include "ui/popup_bkg.h"
#include "ui/popup_content.h"
#include "ui/popups.h"
#include "ui/rays.h"

namespace panel_test {

inline constexpr int kPlayerId = 77;
inline constexpr const char* kShortBr = "br_short_v2";
inline constexpr const char* kDailyBr = "br_daily_v2";
inline constexpr const char* kShortCh = "ch_short_v2";
inline constexpr const char* kDailyCh = "ch_daily_v2";

// One request as the server saw it: the command and its parameters, decoded.
struct Sent {
    engine::Transport::Id id = 0;
    std::string command;
    std::map<std::string, std::string> params;
    std::string param(const std::string& key) const {
        auto it = params.find(key);
        return it == params.end() ? std::string() : it->second;
    }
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
    std::map<std::string, std::deque<std::string>> scripts;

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
    // The "tournamentId" of every "getTournament", in order.
    std::vector<std::string> tournamentRequests() const {
        std::vector<std::string> out;
        for (const auto& s : of("getTournament")) out.push_back(s.param("tournamentId"));
        return out;
    }
    std::size_t heldCount(const std::string& command) const {
        return static_cast<std::size_t>(std::count_if(
            held.begin(), held.end(), [&](const Sent& s) { return s.command == command; }));
    }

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

// The match screen as the tournaments see it.
class Hub final : public ui::Hub {
public:
    ui::PopupTemplates popups;
    std::vector<std::shared_ptr<core::GameData>> gameList;
    std::vector<std::string> asked;  // "shop <category>", "counters"

    const ui::PopupTemplates& templates() const override { return popups; }
    std::vector<std::shared_ptr<core::GameData>>* games() override { return &gameList; }
    void showShop(const std::string& category) override { asked.push_back("shop " + category); }
    void updateTopCounters() override { asked.push_back("counters"); }
};

// The configuration entry of a tournament: its title key, scoring type and tries.
inline engine::Json entry(const std::string& locKey, const std::string& scoring, int currency) {
    auto parsed = engine::Json::parse(
        R"({"locKey":")" + locKey + R"(","scoringType":")" + scoring +
        R"(","attempts":{"free":1,"paidPrice":[2,3],)" + R"("currency":)" +
        std::to_string(currency) + R"(},)" + R"("rewards":[{"rank":"1","bonusRolls":30},)" +
        R"({"rank":"2","bonusRolls":20},{"rank":"3","bonusRolls":10},)" +
        R"({"rank":20,"bonusRolls":5},{"rank":"all","tokens":1}]})");
    return *parsed;
}

// A server time `seconds` after the run's start (2024-05-01 08:00:00 UTC).
inline std::string serverTime(long seconds) {
    std::time_t t = 1714550400 + seconds;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
    return buffer;
}

// A "getTournament" answer of a running tournament of `configId` that ends `endsIn` seconds from
// the run's start, the player having used `attempts` tries.
inline std::string running(const std::string& configId, long endsIn, int attempts = 0) {
    return R"({"ok":true,"state":0,"configId":")" + configId + R"(","endTime":")" +
           serverTime(endsIn) + R"(","userInfo":{"rank":4,"score":120,"attempts":)" +
           std::to_string(attempts) + R"(,"data":"null"}})";
}

// A "getTournament" answer holding a finished tournament's result.
inline std::string finished(const std::string& configId, int bonusRolls, int tokens) {
    return R"({"ok":true,"state":0,"configId":")" + configId +
           R"(","endTime":"null","tournamentResult":{"rank":2,"score":300,"reward":{"bonusRolls":)" +
           std::to_string(bonusRolls) + R"(,"bonusRollsBonus":1,"tokens":)" +
           std::to_string(tokens) + "}}}";
}

inline constexpr const char* kBusy = R"({"ok":true,"state":1})";
inline constexpr const char* kError = R"({"error":"unknown_tournament"})";

struct PanelOptions {
    bool tablet = false;
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    const char* editionName = "blue";  // as the content names it
};

class PanelRun {
public:
    explicit PanelRun(PanelOptions options = {}) : run_(runOptions(server_, options)) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetServerBaseUrl("http://server.test");
        core::Config::SetReskinVersion(options.edition);
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);

        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        registry_.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
        registry_.component("RaysScript", ui::RaysScript::fromContent);
        registry_.handler("Sound.Play", [](engine::Node&, const std::string&) {});
        tournaments::registerTournamentsContent(registry_);
        engine::ContentOptions co;
        co.tablet = options.tablet;
        co.edition = options.editionName;
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load("en");
        if (options.tablet) world().setCanvas({940, 660}, 1.5f);

        core::Config* config = core::Config::Instance();
        config->data = engine::Json::object();
        engine::Json section = engine::Json::object();
        engine::Json ids = engine::Json::object();
        ids.set("br_short", kShortBr);
        ids.set("br_daily", kDailyBr);
        ids.set("ch_short", kShortCh);
        ids.set("ch_daily", kDailyCh);
        section.set("ids", ids);
        section.set("cfg_sum", entry("newGame_tournamentsTitle", "sum", 2));
        section.set("cfg_best", entry("newGame_tournamentsTitle", "best", 2));
        section.set("cfg_chips", entry("newGame_chipsTournamentsButton", "sum", 1));
        section.set("cfg_odd", entry("newGame_tournamentsTitle", "fastest", 2));
        section.set("cfg_long", entry("newGame_tournamentsTip", "sum", 2));
        config->data.set("tournaments", section);

        engine::Node* canvas = world().addRoot("Canvas");
        canvas->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
        world().addRoot("Topmost Layer")->rect().stretch();
        world().addRoot("Loading Layer")->rect().stretch();
        hub_.popups = ui::PopupTemplates::generic(app().content());
        ui::Hub::install(hub_, *canvas);
        screen_ = canvas->addChild("Screen");
        screen_->rect().stretch();

        core::Profile* profile = core::Profile::Instance();
        profile->id = kPlayerId;
        profile->chips = 1000;
        profile->powerUps["bonus_roll"] = 10;
        core::net::ServerMessenger::Instance()->setSessionToken("S1");
        frames(1);
    }
    PanelRun(const PanelRun&) = delete;
    PanelRun& operator=(const PanelRun&) = delete;

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    testing_support::LogWatch& log() { return *watch_; }
    ServerScript& server() { return *server_; }
    Hub& hub() { return hub_; }
    engine::Node& screen() { return *screen_; }

    // A panel of the tournament `id` made from the build's template, as a host makes one.
    tournaments::TournamentPanelScript& addPanel(const std::string& id,
                                                 const std::string& name = "Panel") {
        auto tree =
            app().content().templ("templates/tournaments/tournament_panel.xml").instantiate();
        tree->setName(name);
        engine::Node* node = screen_->addChild(std::move(tree));
        auto* panel = node->get<tournaments::TournamentPanelScript>();
        EXPECT_NE(panel, nullptr);
        panel->setType(id);
        return *panel;
    }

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
    // Taps the centre of the object through the input path.
    void tap(engine::Node& node) {
        run_.tapAt(node.canvasRect().center());
        frames(1);
    }
    // The texts of the top popup of the queue, or empty.
    std::string topPopupText() {
        engine::Node* top = ui::Popups::top();
        if (top == nullptr) return {};
        std::string all;
        collectTexts(*top, all);
        return all;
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
    static testing_support::TestRunOptions runOptions(ServerScript*& server,
                                                      const PanelOptions& options) {
        // Server times in the tests read as UTC.
        setenv("TZ", "UTC", 1);
        tzset();
        testing_support::TestRunOptions o;
        o.wallStartMs = 1714550400000;  // 2024-05-01 08:00:00 UTC
        if (options.tablet) o.size = {1410, 990};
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
    Hub hub_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    engine::Node* screen_ = nullptr;
};

// The text of the first label at or below `path` of the panel, or "<no text>".
inline std::string textAt(tournaments::TournamentPanelScript& panel, const std::string& path) {
    engine::Node* n = panel.node().find(path);
    engine::Text* t = n != nullptr ? n->getInChildren<engine::Text>() : nullptr;
    return t != nullptr ? t->text() : std::string("<no text>");
}

}  // namespace panel_test
