#pragma once
// A run for the classic setup tests: off-screen on a simulated clock, the build's content, a
// language and an edition of the test's choosing, a social network of the test's own whose
// answers the test sets (at once, or held until the test releases them), a transport that holds
// every request until the test answers it (the avatars), and a "Canvas" with "GameField" and
// "Popups Layer". On phones the classic panel is made from its template on the canvas; on tablets
// the test slides the classic screen in over "GameField" with ClassicGameScreen::Show. Input goes
// through the real path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_bind.h"
#include "engine/content_components.h"
#include "engine/downloads.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/input_event.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/classic_game_screen.h"
#include "lobby/invite_friend_item.h"
#include "lobby/lobby_content.h"
#include "lobby/new_game_standard_panel.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"
#include "ui/popup_bkg.h"
#include "ui/popup_content.h"
#include "ui/popups.h"
#include "ui/rays.h"

namespace classic_test {

using core::ReskinVersion;
using core::SocialPlatformType;
using Panel = lobby::NewGameStandardPanel;
using Row = lobby::InviteFriendItemScript;

constexpr engine::Vec2 kTabletCanvas{940, 660};

// Keeps every request; answers one when the test calls answer().
class HeldTransport final : public engine::Transport {
public:
    std::map<Id, engine::Request> submitted;
    std::vector<Finished> answers;

    void submit(Id id, const engine::Request& request) override { submitted[id] = request; }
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
    SocialPlatformType type = SocialPlatformType::FB;
    bool loggedIn = true;
    bool loginAnswer = true;
    engine::Json friends = engine::Json::array();
    std::string inviteAnswer = "ok";
    bool holdAnswers = false;

    int friendRequests = 0;
    int logins = 0;
    std::vector<std::pair<std::string, std::string>> invited;  // social id, token

    SocialPlatformType Type() const override { return type; }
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

// A friend as the network lists it; `id` above 0 for one who plays.
inline engine::Json friendJson(int id, const std::string& first, const std::string& last,
                               int level = 0, std::int64_t chips = 0, int order = 0,
                               const std::string& socialId = {}, const std::string& token = {}) {
    engine::Json f = engine::Json::object();
    f.set("id", id);
    f.set("socialId", socialId.empty() ? "s-" + first : socialId);
    f.set("firstName", first);
    f.set("lastName", last);
    f.set("avatarUrl", "");
    f.set("level", level);
    f.set("chips", chips);
    f.set("token", token);
    f.set("order", order);
    return f;
}

// The match screen as the setup sees it: the generic popups and the edition font.
class ClassicHub final : public ui::Hub {
public:
    explicit ClassicHub(engine::Content& content)
        : templates_(ui::PopupTemplates::generic(content)) {}
    const ui::PopupTemplates& templates() const override { return templates_; }
    std::string editionFont() const override { return "quillmoor"; }

private:
    ui::PopupTemplates templates_;
};

struct ClassicOptions {
    bool tablet = false;
    ReskinVersion edition = ReskinVersion::Blue;
    const char* locale = "en";
    bool chips = true;
    bool noFb = false;   // the configuration disables the social network
    bool social = true;  // false: the platform has no social network
};

class ClassicRun {
public:
    explicit ClassicRun(ClassicOptions options = {}) : run_(runOptions(options, transport_)) {
        watch_ = std::make_unique<testing_support::LogWatch>(run_.app().log());
        core::Config::SetReskinVersion(options.edition);
        const bool withSocial = options.social;
        core::Platform::SetSocialPlatformFactory(
            [this, withSocial](SocialPlatformType) -> std::unique_ptr<core::SocialPlatform> {
                if (!withSocial) return nullptr;
                auto made = std::make_unique<StandInSocial>();
                social_ = made.get();
                return made;
            });
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        registry_.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
        registry_.component("RaysScript", ui::RaysScript::fromContent);
        lobby::registerLobbyContent(registry_);
        engine::ContentOptions co;
        co.tablet = options.tablet;
        co.edition = options.edition == ReskinVersion::Green       ? "green"
                     : options.edition == ReskinVersion::Quillmoor ? "quillmoor"
                                                                   : "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load(options.locale);
        core::Config* config = core::Config::Instance();
        config->globals["chipsEnabled"] = engine::Json(options.chips ? 1 : 0);
        if (options.noFb) config->globals["noFb"] = engine::Json("true");
        core::Profile::Instance()->powerUps["bonus_roll"] = 7;
        core::Profile::Instance()->chips = 1250;
        if (options.tablet) world().setCanvas(kTabletCanvas, 1.5f);

        canvas_ = world().addRoot("Canvas");
        canvas_->rect().stretch();
        gameField_ = canvas_->addChild("GameField");
        gameField_->rect().stretch();
        canvas_->addChild("Popups Layer")->rect().stretch();
        hub_ = std::make_unique<ClassicHub>(app().content());
        ui::Hub::install(*hub_, *world().addRoot("Match Screen"));
    }
    ClassicRun(const ClassicRun&) = delete;
    ClassicRun& operator=(const ClassicRun&) = delete;

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    testing_support::LogWatch& log() { return *watch_; }
    StandInSocial& social() {
        EXPECT_NE(social_, nullptr);
        return *social_;
    }

    // Phones: the classic panel on the canvas, made and initialised as the lobby does;
    // `beforeShown` may add to the panel's tree before the panel is created.
    Panel& makePanel(const std::function<void(engine::Node&)>& beforeShown = {}) {
        std::unique_ptr<engine::Node> tree =
            app().content().instantiate("templates/lobby/standard_panel.xml");
        if (beforeShown) beforeShown(*tree);
        engine::Node* made = canvas_->addChild(std::move(tree));
        panel_ = made->get<Panel>();
        panel_->OnMatchGame = [this](int id) { matched.push_back(id); };
        panel_->Init();
        frames(1);
        return *panel_;
    }
    // Tablets: the classic screen slid in over "GameField", to the end of the slide.
    engine::Node* showScreen() {
        screen_ = lobby::ClassicGameScreen::Show(
            app().content().templ("templates/lobby/classic_game_screen.xml"), gameField_,
            [this](int id) { matched.push_back(id); },
            [this] {
                ++closed;
                closedWhileScreenLived = screen_.get() != nullptr;
            });
        EXPECT_NE(screen_.get(), nullptr);
        seconds(1);
        if (engine::Node* s = screen_.get())
            panel_ = s->find("Container/Friends Panel")->get<Panel>();
        return screen_.get();
    }
    engine::Node* screen() { return screen_.get(); }

    // An arrow button named `name` under `parent`, a square of 40 at `position` (from the
    // parent's centre), its click bound to the content handler `handler` as a template binds it.
    engine::Button& addArrow(engine::Node& parent, const std::string& name, engine::Vec2 position,
                             const std::string& handler) {
        engine::Node* arrow = parent.addChild(name);
        arrow->rect().setAnchoredPosition(position);
        arrow->rect().setSizeDelta({40, 40});
        arrow->add<engine::Image>();
        auto* button = arrow->add<engine::Button>();
        const engine::Handler* bound = registry_.findHandler(handler);
        EXPECT_NE(bound, nullptr) << handler;
        if (bound != nullptr)
            engine::bindHandler(button->onClick, *button,
                                [bound](engine::Node& source) { (*bound)(source, ""); });
        return *button;
    }
    Panel& panel() { return *panel_; }

    // The object at a path below the panel (or, with `fromScreen`, the tablet screen).
    engine::Node* at(const std::string& path, bool fromScreen = false) {
        engine::Node* root = fromScreen ? screen_.get() : &panel_->node();
        return root == nullptr ? nullptr : root->find(path);
    }
    bool shown(const std::string& path, bool fromScreen = false) {
        engine::Node* n = at(path, fromScreen);
        return n != nullptr && n->activeInHierarchy();
    }
    std::string text(const std::string& path, bool fromScreen = false) {
        engine::Node* n = at(path, fromScreen);
        engine::Text* t = n ? lobby::labelOf(n) : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
    // The rows shown, in list order.
    std::vector<Row*> rows() {
        std::vector<Row*> out;
        for (const auto& item : panel_->items())
            if (engine::Node* n = item.get()) out.push_back(n->get<Row>());
        return out;
    }
    std::vector<std::string> rowNames() {
        std::vector<std::string> out;
        for (Row* r : rows()) out.push_back(lobby::labelOf(r->node().find("Name"))->text());
        return out;
    }
    // The title of the popup on top, or "" without one.
    std::string popupTitle() {
        engine::Node* top = ui::Popups::top();
        engine::Node* ribbon = top ? top->find("Ribbon/Text") : nullptr;
        engine::Text* t = ribbon ? ribbon->get<engine::Text>() : nullptr;
        return t ? t->text() : std::string();
    }

    HeldTransport& transport() { return *transport_; }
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

    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // A press and a release on the object, then `settleFrames` frames more.
    void tap(engine::Node& n, int settleFrames = 1) {
        run_.tapAt(n.canvasRect().center());
        frames(settleFrames);
    }
    void tap(const std::string& path, bool fromScreen = false) {
        engine::Node* n = at(path, fromScreen);
        ASSERT_NE(n, nullptr) << path;
        tap(*n);
    }
    void hover(engine::Node& n) {
        const engine::Vec2 px = app().renderer().canvasToPixels().apply(n.canvasRect().center());
        run_.backend().inject({engine::InputEvent::Type::PointerMove, px, {}, {}, {}});
        frames(1);
    }
    // Presses on the object, moves the pointer by dy canvas units (up: positive) in steps and
    // lets go.
    void drag(engine::Node& n, float dy) {
        const engine::Vec2 from = n.canvasRect().center();
        auto inject = [this](engine::InputEvent::Type type, engine::Vec2 p) {
            const engine::Vec2 px = app().renderer().canvasToPixels().apply(p);
            run_.backend().inject({type, px, {}, {}, {}});
            frames(1);
        };
        inject(engine::InputEvent::Type::PointerMove, from);
        inject(engine::InputEvent::Type::PointerDown, from);
        for (int i = 1; i <= 10; ++i)
            inject(engine::InputEvent::Type::PointerMove, {from.x, from.y + dy * i / 10});
        inject(engine::InputEvent::Type::PointerUp, {from.x, from.y + dy});
    }
    void back() {
        run_.backend().inject({engine::InputEvent::Type::Back, {}, {}, {}, {}});
        frames(1);
    }

    // Every text on screen that does not fit its box or lacks a glyph, as "path: text".
    std::vector<std::string> unfitTexts() {
        std::vector<engine::Text*> texts;
        canvas_->collect(texts);
        std::vector<std::string> out;
        for (engine::Text* t : texts)
            if (t->node().activeInHierarchy() && t->enabled() && !t->text().empty() &&
                (!t->fits() || t->hasMissingGlyph()))
                out.push_back(t->node().path() + ": " + t->text());
        return out;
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

    std::vector<int> matched;
    int closed = 0;
    bool closedWhileScreenLived = false;

private:
    static testing_support::TestRunOptions runOptions(const ClassicOptions& options,
                                                      HeldTransport*& transport) {
        testing_support::TestRunOptions o;
        o.wallStartMs = 1714550400000;
        o.size = options.tablet ? engine::Vec2{1410, 990} : engine::Vec2{750, 1334};
        auto held = std::make_unique<HeldTransport>();
        transport = held.get();
        o.transport = std::move(held);
        return o;
    }

    HeldTransport* transport_ = nullptr;
    // In this order: the registry outlives the run's content, the log watch ends first.
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    std::unique_ptr<testing_support::LogWatch> watch_;
    std::unique_ptr<ClassicHub> hub_;
    StandInSocial* social_ = nullptr;
    engine::Node* canvas_ = nullptr;
    engine::Node* gameField_ = nullptr;
    engine::Handle<engine::Node> screen_;
    Panel* panel_ = nullptr;
};

}  // namespace classic_test
