#pragma once
// A run for the classic setup tests: the lobby's shared run in a language and an edition of the
// test's choosing, with a stand-in social network (or none), a transport that holds every
// request until the test answers it (the avatars), the generic popups and a "Canvas" with
// "GameField" and "Popups Layer". On phones the classic panel is made from its template on the
// canvas; on tablets the test slides the classic screen in over "GameField" with
// ClassicGameScreen::Show. Input goes through the real path.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/profile.h"
#include "engine/button.h"
#include "engine/content_bind.h"
#include "engine/image.h"
#include "lobby/classic_game_screen.h"
#include "lobby/invite_friend_item.h"
#include "lobby/lobby_run.h"
#include "lobby/new_game_standard_panel.h"
#include "ui/popups.h"

namespace classic_test {

using core::ReskinVersion;
using core::SocialPlatformType;
using lobby_test::kTabletCanvas;
using Panel = lobby::NewGameStandardPanel;
using Row = lobby::InviteFriendItemScript;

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

struct ClassicOptions {
    bool tablet = false;
    ReskinVersion edition = ReskinVersion::Blue;
    const char* locale = "en";
    bool chips = true;
    bool noFb = false;   // the configuration disables the social network
    bool social = true;  // false: the platform has no social network
};

class ClassicRun : public lobby_test::LobbyRun {
public:
    explicit ClassicRun(ClassicOptions options = {})
        : lobby_test::LobbyRun({.tablet = options.tablet,
                                .edition = options.edition,
                                .locale = options.locale,
                                .chips = options.chips,
                                .social = options.social ? lobby_test::RunOptions::Social::StandIn
                                                         : lobby_test::RunOptions::Social::Absent,
                                .popups = true,
                                .holdRequests = true}) {
        if (options.noFb) core::Config::Instance()->globals["noFb"] = engine::Json("true");
        core::Profile::Instance()->powerUps["bonus_roll"] = 7;
        core::Profile::Instance()->chips = 1250;
        gameField_ = &addLayer("GameField");
        addLayer("Popups Layer");
    }

    // Phones: the classic panel on the canvas, made and initialised as the lobby does;
    // `beforeShown` may add to the panel's tree before the panel is created.
    Panel& makePanel(const std::function<void(engine::Node&)>& beforeShown = {}) {
        std::unique_ptr<engine::Node> tree =
            app().content().instantiate("templates/lobby/standard_panel.xml");
        if (beforeShown) beforeShown(*tree);
        engine::Node* made = canvas().addChild(std::move(tree));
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
        const engine::Handler* bound = registry().findHandler(handler);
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
        return lobby_test::isShown(at(path, fromScreen));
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

    // A press and a release on the object, then `settleFrames` frames more.
    void tap(const engine::Node& n, int settleFrames = 1) {
        lobby_test::LobbyRun::tap(n);
        frames(settleFrames);
    }
    void tap(const std::string& path, bool fromScreen = false) {
        engine::Node* n = at(path, fromScreen);
        ASSERT_NE(n, nullptr) << path;
        tap(*n);
    }
    void hover(const engine::Node& n) {
        pointer(engine::InputEvent::Type::PointerMove, centre(n));
        frames(1);
    }
    // Presses on the object, moves the pointer by dy canvas units (up: positive) in steps and
    // lets go.
    void drag(const engine::Node& n, float dy) { lobby_test::LobbyRun::drag(centre(n), {0, dy}); }

    // Every text on screen that does not fit its box or lacks a glyph, as "path: text".
    std::vector<std::string> unfitTexts() { return lobby_test::unfitTexts(canvas()); }

    std::vector<int> matched;
    int closed = 0;
    bool closedWhileScreenLived = false;

private:
    engine::Node* gameField_ = nullptr;
    engine::Handle<engine::Node> screen_;
    Panel* panel_ = nullptr;
};

}  // namespace classic_test
