#pragma once
// The season rewards popup in a shop run: a configuration of season levels, a season record
// built by the test, a hub holding the popups' templates and counting the counter refreshes, and
// a game server played by the test (every request waits until the test answers it).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../shop_run.h"
#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/utils_clock.h"
#include "engine/downloads.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/world.h"
#include "shop/season_rewards.h"
#include "ui/hub.h"
#include "ui/popups.h"

namespace rewards_test {

namespace U = core::QX::Utils;

inline constexpr const char* kPopupTemplate = "templates/shop/season_rewards_popup.xml";
inline constexpr const char* kOfferTemplate = "templates/shop/season_pass_promo_popup.xml";

// One request as the server saw it: the command and its query parameters.
struct Sent {
    engine::Transport::Id id = 0;
    std::map<std::string, std::string> params;
    std::string param(const std::string& key) const {
        auto it = params.find(key);
        return it == params.end() ? std::string() : it->second;
    }
};

// The game server: holds every request until the test answers it.
class HeldServer final : public engine::Transport {
public:
    std::vector<Sent> sent;

    void submit(Id id, const engine::Request& request) override {
        Sent s;
        s.id = id;
        std::string query = request.url.substr(request.url.find('?') + 1);
        std::size_t start = 0;
        while (start < query.size()) {
            std::size_t end = query.find('&', start);
            if (end == std::string::npos) end = query.size();
            std::string pair = query.substr(start, end - start);
            std::size_t eq = pair.find('=');
            if (eq != std::string::npos) s.params[pair.substr(0, eq)] = pair.substr(eq + 1);
            start = end + 1;
        }
        sent.push_back(s);
        held_.push_back(s);
    }
    std::vector<Finished> poll() override { return std::exchange(done_, {}); }
    void cancel(Id id) override {
        std::erase_if(held_, [id](const Sent& s) { return s.id == id; });
    }
    bool waitForActivity(int) override { return !done_.empty(); }

    // The "getSeasonReward" requests so far.
    std::vector<Sent> claims() const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.param("request") == "getSeasonReward") out.push_back(s);
        return out;
    }
    // Answers the oldest held request with `body`; false when none is held.
    bool answer(const std::string& body) {
        if (held_.empty()) return false;
        engine::Response r;
        r.ok = true;
        r.status = 200;
        r.body = body;
        done_.push_back({held_.front().id, std::move(r)});
        held_.erase(held_.begin());
        return true;
    }

private:
    std::vector<Sent> held_;
    std::vector<Finished> done_;
};

// The match screen as the popup sees it.
class Hub final : public ui::Hub {
public:
    ui::PopupTemplates popups;
    int counters = 0;
    const ui::PopupTemplates& templates() const override { return popups; }
    void updateTopCounters() override { ++counters; }
};

// `count` levels: the free reward of level i is i + 1 bonus rolls, its pass reward 100 * (i + 1)
// chips on odd levels and 2 * (i + 1) bonus rolls on even ones.
inline std::string levelsConfig(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        std::string pass =
            i % 2 == 1 ? R"({"type": "chips", "amount": )" + std::to_string(100 * (i + 1)) + "}"
                       : R"({"type": "br", "amount": )" + std::to_string(2 * (i + 1)) + "}";
        list += std::string(i ? "," : "") + R"({"free": {"type": "br", "amount": )" +
                std::to_string(i + 1) + R"(}, "pass": )" + pass + "}";
    }
    std::string shop =
        R"({"items": [{"id": "season_pass", "good": "season_pass", "tab": "season",
           "price": "4.99"}]})";
    return R"({"season_pass": {"levels": [)" + list + R"(]}, "shop": )" + shop +
           R"(, "shop_gp_new": )" + shop + "}";
}

// A reached level of a season record.
struct Level {
    int stars = 0;
    bool free = false;
    bool pass = false;
};

// A season record ending in 51 hours, with the pass until an hour from now when `pass`.
inline engine::Json seasonRecord(const std::vector<Level>& levels, bool pass) {
    engine::Json season = engine::Json::object();
    season.set("endTime",
               engine::Json(U::FormatServerDate(U::LocalNow() + std::chrono::hours(51))));
    season.set("passTill",
               pass ? engine::Json(U::FormatServerDate(U::LocalNow() + std::chrono::hours(1)))
                    : engine::Json(nullptr));
    engine::Json list = engine::Json::array();
    for (const Level& l : levels) {
        engine::Json entry = engine::Json::object();
        entry.set("stars", l.stars);
        entry.set("free", l.free);
        entry.set("pass", l.pass);
        list.push(entry);
    }
    season.set("levels", list);
    return season;
}

struct RunSetup {
    const char* scene = core::Main::MOBILE_SCENE;
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    std::string config = levelsConfig(12);
    const char* language = "en";
};

inline bool isTabletScene(const char* scene) {
    return std::string(scene) == core::Main::TABLET_SCENE;
}

inline testing_support::TestRunOptions options(HeldServer*& server, const RunSetup& setup) {
    testing_support::TestRunOptions o = shop_testing::runOptions();
    if (isTabletScene(setup.scene)) o.size = {1410, 990};
    auto transport = std::make_unique<HeldServer>();
    server = transport.get();
    o.transport = std::move(transport);
    return o;
}

// Made before the run, which hands the server its transport.
struct ServerSlot {
    HeldServer* server_ = nullptr;
};

class RewardsRun : private ServerSlot, public shop_testing::ShopRun {
public:
    explicit RewardsRun(RunSetup setup = {})
        : ShopRun(setup.scene, setup.edition, setup.config, options(server_, setup)) {
        if (isTabletScene(setup.scene)) world().setCanvas({940, 660}, 1.5f);
        core::Localization::Instance()->load(setup.language);
        core::Config::SetServerBaseUrl("http://server.test");
        core::net::ServerMessenger::Instance()->setSessionToken("S1");
        hub_.popups = ui::PopupTemplates::generic(app().content());
        hub_.popups.seasonRewardsPopupTemplate = app().content().templ(kPopupTemplate);
        hub_.popups.seasonPassPromoPopupTemplate = app().content().templ(kOfferTemplate);
        ui::Hub::install(hub_, *world().find("Canvas"));
        profile().chips = 1000;
        profile().powerUps["bonus_roll"] = 10;
        frames(1);
    }

    HeldServer& server() { return *server_; }
    Hub& hub() { return hub_; }

    // Opens the popup as the lobbies do and lets its fade-in run.
    shop::SeasonRewardsPopup* openRewards() {
        ui::Popups::ShowSeasonRewardsPopup([this] { ++closed; });
        seconds(0.6);
        engine::Node* top = ui::Popups::top();
        return top ? top->get<shop::SeasonRewardsPopup>() : nullptr;
    }
    // Answers the held request, then lets the answer arrive.
    void answer(const std::string& body) {
        seconds(0.3);
        EXPECT_TRUE(server_->answer(body)) << "no request held";
        seconds(0.3);
    }

private:
    Hub hub_;
};

}  // namespace rewards_test
