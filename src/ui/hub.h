#pragma once
// What the screens of the UI shell ask of the match screen: the templates their popups are made
// from, the edition font and the safe-area insets. The match screen implements Hub and installs
// itself; until it does, the hub of the run is one made from the content folder, which knows the
// generic popups and alerts only.
//
// An installed hub is held weakly through its owner: once the owner is destroyed the run falls
// back to the content's hub. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content.h"

namespace core {
class GameData;
}
namespace engine {
class Node;
class Object;
}  // namespace engine

namespace ui {

// The popup templates the hub holds, one per popup. A template that is not valid makes nothing
// (the popup manager logs it).
struct PopupTemplates {
    engine::Template infoPopupTemplate;
    engine::Template confirmTemplate;
    engine::Template waitingPopupTemplate;
    engine::Template loadingIndicatorTemplate;
    engine::Template facebookAlertTemplate;
    engine::Template networkAlertTemplate;
    engine::Template updateAlertTemplate;
    engine::Template gameResultPopupTemplate;
    engine::Template singleGameResultPopupTemplate;
    engine::Template levelUpPopupTemplate;
    // Popups of later screens; empty until their screens fill them.
    engine::Template seasonRewardsPopupTemplate;
    engine::Template seasonPassPromoPopupTemplate;
    engine::Template vipPopupTemplate;
    engine::Template starterPackTemplate;
    engine::Template debugConsoleTemplate;

    // The generic popups and alerts of the content folder ("templates/ui/...").
    static PopupTemplates generic(engine::Content& content);
};

class Hub {
public:
    virtual ~Hub() = default;

    virtual const PopupTemplates& templates() const = 0;
    // The edition font as a font family; empty: texts keep their own.
    virtual std::string editionFont() const { return {}; }
    // Safe-area insets in canvas units.
    virtual float safeTop() const { return 0; }
    virtual float safeBottom() const { return 0; }
    // The player's games list as the match screen keeps it; nullptr without a match screen.
    virtual std::vector<std::shared_ptr<core::GameData>>* games() { return nullptr; }
    // Whether the first-game tutorial is on the screen and not yet finished.
    virtual bool isTutorial() const { return false; }
    // Opens the shop on a tab ("bonus_rolls" or "vip") over the match screen; without a match
    // screen, nothing.
    virtual void showShop(const std::string& /*category*/) {}
    // Opens the shop over another screen, which slides away meanwhile; `onClosing` runs when the
    // shop starts closing. Nothing while a shop is open.
    virtual void showShopOver(const std::string& /*tab*/, engine::Node* /*toHide*/,
                              std::function<void()> /*onClosing*/) {}
    // Rewrites the match screen's bonus-roll and chips counters; without a match screen, nothing.
    virtual void updateTopCounters() {}
    // The popup of the "action2" promotion; empty without a match screen.
    virtual engine::Template promotion2Template() const { return {}; }
    // Opens the settings popup of the edition; without a match screen, nothing.
    virtual void showSettings() {}
    // Slides the player's own profile card in over `toHide`; `onClosed` runs when it closes.
    virtual void showPlayerProfile(engine::Node* /*toHide*/, std::function<void()> /*onClosed*/) {}
    // Whether one of the player's single games runs.
    virtual bool isSingleGameActive() const { return false; }
    // An invitation from a suggestion row went out (by game-server id, or by social id and
    // token): it is remembered, and the suggestions are made again.
    virtual void invitationSent(int /*playerId*/, const std::string& /*socialId*/,
                                const std::string& /*token*/) {}

    // The hub of the run being driven: the installed one while its owner lives, else the
    // content's; nullptr without a run or content.
    static Hub* current();
    // Makes `hub` the run's hub for as long as `owner` lives; the hub must live at least as long
    // (the match screen is both).
    static void install(Hub& hub, const engine::Object& owner);
};

}  // namespace ui
