/*
 * Leads a running client through a list of named stops and gathers what is wrong at each as lines
 * of text, going on after a fault. For a stop, run() clears leftover popups, opens the screen,
 * watches its entrance frame by frame, inspects it and closes it again. Errors from the log are
 * gathered by a listener in between and charged to the next stop that is inspected. The second
 * half builds the list of stops for phone or tablet; its order matters, because the lobby, the
 * offers and the sign-in stay in force for the stops that follow.
 */
#include "support/tour.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <regex>

#include "core/config.h"
#include "core/localization.h"
#include "core/utils_clock.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "shop/video_widgets.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "support/screen_checks.h"
#include "ui/ipopup.h"
#include "ui/popups.h"

namespace testing_support {
namespace {

// The least height of a phone's control to the touch, in canvas units.
constexpr float kTouchHeight = 80;

// Texts that a finished screen never shows.
const std::regex kMissingKey(R"(^#[A-Za-z][A-Za-z0-9_]*$)");
// Searched for anywhere in a text: "{0} points" and "%d rolls" are caught, "50%" at the end of a
// text is not. The missing key's pattern is anchored at both ends instead, so "#1 player" passes
// and a bare "#some_key" does not.
const std::regex kPlaceholder(R"(\{[0-9A-Za-z_]*\}|%[sdif@])");

// The scroll view that clips `node`, if any: a button outside its viewport is reached by
// scrolling, not by a tap where it stands.
const engine::ScrollView* clippingScroll(const engine::Node& node) {
    // The walk starts at the parent, so a scroll view does not count as clipping itself, and the
    // nearest one above wins.
    for (const engine::Node* n = node.parent(); n != nullptr; n = n->parent())
        if (const auto* scroll = n->get<engine::ScrollView>()) return scroll;
    return nullptr;
}

// The centre decides, since that is where a tap lands: with a viewport from 0 to 500, a button
// from 440 to 540 (centre 490) counts as inside, one from 460 to 560 (centre 510) does not.
// Without a scroll view above it, a node counts as inside.
bool insideViewport(const engine::Node& node) {
    const engine::ScrollView* scroll = clippingScroll(node);
    if (scroll == nullptr) return true;
    engine::Rect view = scroll->node().canvasRect();
    engine::Rect r = node.canvasRect();
    return view.contains(r.center());
}

// Whether a player can see the button and means it to be pressed now.
bool live(const engine::Button& button) {
    // A group above it (a cross-faded panel, a screen fading out) may take it out of play.
    if (!button.isActiveAndEnabled() || !button.isInteractable()) return false;
    // look() uses the target graphic without a further check, so a button that has none must be
    // turned away here.
    const engine::Graphic* target = button.targetGraphic();
    if (target == nullptr || !target->isActiveAndEnabled() || target->drawAlpha() <= 0.01f)
        return false;
    return true;
}

}  // namespace

// The errors heard since the last inspection, and the token of the listener that adds to them.
struct Tour::LogTap {
    std::shared_ptr<void> token;
    std::vector<std::string> errors;
};

Tour::Tour(Harness& h, std::filesystem::path shots)
    : h_(h), shots_(std::move(shots)), log_(std::make_unique<LogTap>()) {
    // The listener holds the address of the heap struct, not of the tour, and writes there
    // whenever the log reports an error, in the middle of a frame too. Reporting is left to
    // look(), which knows the stop's name.
    log_->token =
        h.app().log().listen([tap = log_.get()](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) tap->errors.push_back(text);
        });
}

// Defined here because deleting the LogTap needs its full type, which only this file has.
Tour::~Tour() = default;

void Tour::problem(const std::string& stop, const std::string& what) {
    problems_.push_back(fmt::format("{}: {}", stop, what));
}

// A stop without a screen path means the topmost popup, whichever that is at the moment of the
// call. The answer can change from frame to frame and may be nullptr.
engine::Node* Tour::shown(const TourStop& stop) const {
    if (stop.screen.empty()) return ui::Popups::top();
    return h_.app().world().find(stop.screen);
}

// Texts are checked wherever the harness lists them, while buttons and contrast are checked below
// `screen` alone. With a null `screen` the texts, the log and the picture are still dealt with.
void Tour::look(const std::string& stop, engine::Node* screen) {
    const bool tablet = h_.game().options().tablet;
    for (const auto& t : h_.texts()) {
        const std::string path = t["path"].get<std::string>();
        const std::string text = t["text"].get<std::string>();
        if (std::regex_search(text, kMissingKey))
            problem(stop, fmt::format("missing key {} at {}", text, path));
        if (std::regex_search(text, kPlaceholder))
            problem(stop, fmt::format("placeholder left in \"{}\" at {}", text, path));
        if (!t["fits"].get<bool>())
            problem(stop, fmt::format("\"{}\" does not fit or lacks a glyph at {}", text, path));
    }
    if (screen != nullptr) {
        std::vector<engine::Button*> buttons;
        screen->collect(buttons);
        for (engine::Button* button : buttons) {
            if (!live(*button)) continue;
            engine::Node& target = button->targetGraphic()->node();
            if (!insideViewport(target)) continue;
            std::string why;
            // A control beside the screen waits for a slide; it is not a fault here.
            if (!h_.reachable(target, &why)) {
                // This compares with the harness's own wording, so the two must change together;
                // otherwise controls parked beside the screen would be reported as faults.
                if (why != "not on screen")
                    problem(stop,
                            fmt::format("button {} cannot be reached: {}", target.path(), why));
                continue;
            }
            // The least height is a rule for phones, so a tablet's button is done once it is
            // reachable.
            if (tablet) continue;
            // touchHeight adds the reach above and below the centre. With 36 units up and 38 down
            // the sum is 74, and the button is reported. A neighbouring control or the screen's
            // edge counts as 100 on its side, so 30 units on the other side give 130 and pass. A
            // centre that does not reach the button gives 0.
            if (float height = touchHeight(h_, target); height < kTouchHeight)
                problem(stop, fmt::format("button {} is {:.0f} units high to the touch",
                                          target.path(), height));
        }
        for (const LowContrast& low : lowContrastTexts(h_, *screen, tablet))
            problem(stop, fmt::format("\"{}\" stands out {:.1f}:1 (needs {}:1) at {}", low.text,
                                      low.ratio, low.needed, low.path));
    }
    // These may date from before this stop opened: from closing the last one, or from stops that
    // failed to open or were not inspected. Clearing the list afterwards keeps an error from being
    // reported twice.
    for (const std::string& error : log_->errors) problem(stop, "logged: " + error);
    log_->errors.clear();
    if (!shots_.empty()) {
        // The stop's name is also the picture's file name, so names must differ within a tour and
        // be fit for a file.
        std::string error = h_.shot(shots_ / (stop + ".png"));
        if (!error.empty()) problem(stop, error);
    }
}

// Runs the client one frame at a time and compares the screen with itself a frame earlier, to
// catch entrances that snap instead of moving or fading. At most one jump is reported for a stop.
void Tour::watchEntrance(const TourStop& stop, bool mustFadeIn) {
    const engine::Vec2 canvas = h_.app().world().canvasSize();
    const engine::Rect screen{0, 0, canvas.x, canvas.y};
    const engine::Node* last = nullptr;
    float lastAlpha = 0;
    engine::Vec2 lastCentre{};
    for (int frame = 0; frame < 90; ++frame) {
        h_.frames(1);
        // Looked up again in each frame, because a queued popup may show only some frames later
        // and another may take its place on top.
        const engine::Node* node = shown(stop);
        if (node == nullptr || !node->activeInHierarchy()) {
            // Forgetting the node makes its return count as a new appearance, which is not
            // compared with the place and alpha it had before it went.
            last = nullptr;
            continue;
        }
        const float alpha = groupAlpha(*node);
        const engine::Vec2 centre = node->canvasRect().center();
        std::string jump;
        // This judges the first frame in which the node shows. An alpha above 0.75 there means
        // that no fade was seen. A centre still off the screen is let through, as such a screen
        // may be sliding in.
        if (node != last && mustFadeIn && alpha > 0.75f && screen.contains(centre))
            jump = "it appears at once instead of fading in";
        // A change from 0.10 to 0.40 in one frame is reported, one from 0.10 to 0.30 is not.
        // Fading out too fast counts as well, since the difference is taken without its sign.
        if (node == last && std::abs(alpha - lastAlpha) > 0.25f)
            jump = fmt::format("its alpha jumps from {:.2f} to {:.2f}", lastAlpha, alpha);
        const engine::Vec2 d = centre - lastCentre;
        // The limit is a fifth of the canvas's width whatever the direction: on a canvas 750 units
        // wide, a move of more than 150 units between two frames.
        if (node == last && std::hypot(d.x, d.y) > 0.2f * canvas.x)
            jump = fmt::format("it jumps {:.0f} units", std::hypot(d.x, d.y));
        if (!jump.empty()) {
            problem(stop.name, "in one frame " + jump);
            // The client still gets its time to settle, so that the inspection that follows does
            // not meet a screen halfway through its entrance.
            h_.frames(90 - frame);
            return;
        }
        last = node;
        lastAlpha = alpha;
        lastCentre = centre;
    }
}

// Queued popups count too, because closing the one on top can bring up the next. The loop ends
// after eight presses, so a popup that ignores the back key becomes a problem in the report rather
// than an endless loop.
void Tour::closePopups(const std::string& stop) {
    auto up = [] { return ui::Popups::shownCount() + ui::Popups::queuedCount(); };
    for (int i = 0; i < 8 && up() > 0; ++i) {
        h_.back();
        h_.wait(0.8);
    }
    if (up() > 0) {
        // Nothing may be on top while popups still wait in the queue, hence the general wording
        // for that case.
        engine::Node* top = ui::Popups::top();
        problem(stop,
                fmt::format("the back key leaves {} up before it", top ? top->path() : "a popup"));
    }
}

// Problems add up in a member, so a second call returns those of the first as well.
std::vector<std::string> Tour::run(const std::vector<TourStop>& stops) {
    for (const TourStop& stop : stops) {
        if (!stop.over) closePopups(stop.name);
        // A popup opened by a call (no frames run) must fade in from the popup manager's queue.
        const std::int64_t frame = h_.app().clock().frameCount();
        // Must be read before the stop opens. For a stop that means the topmost popup, one already
        // up could otherwise be taken for the new one and be blamed for not fading in.
        const bool wasShown = shown(stop) != nullptr;
        std::string error = stop.open(h_);
        // A tap runs frames of its own, and part of the fade may have passed before the watch
        // begins. Only an opening that took two frames at most is therefore held to starting
        // faint.
        const bool mustFadeIn =
            stop.screen.empty() && !wasShown && h_.app().clock().frameCount() - frame <= 2;
        // A stop that did not open is neither inspected nor closed. What it may have left up is
        // cleared by closePopups() before the next stop, unless that one is marked as standing
        // over another screen.
        if (!error.empty()) {
            problem(stop.name, "cannot open: " + error);
            continue;
        }
        watchEntrance(stop, mustFadeIn);
        // Closing can destroy the node, as it does with the tablet's lobby, so the screen is held
        // by a handle that is tested before each use below.
        engine::Handle<engine::Node> screen(shown(stop));
        if (!screen) problem(stop.name, "nothing shows");
        // The filter holds beginnings of names: "lobby" picks "lobby" and "lobby-friends" but not
        // "back-from-lobby". Stops left out are still opened, watched and closed, because later
        // ones build on the state they leave; they just skip the inspection.
        bool looked = only_.empty() || std::any_of(only_.begin(), only_.end(), [&](auto& p) {
                          return stop.name.rfind(p, 0) == 0;
                      });
        if (looked) look(stop.name, screen.get());
        // A stop's own close replaces the back key and the check that the screen has gone. A
        // function that does nothing thus leaves the screen up on purpose, whereas an empty one
        // ({} in the list) asks for the back key.
        if (stop.close) {
            stop.close(h_);
        } else {
            // Up to three presses, as a screen may use the first ones to leave an inner page.
            for (int i = 0; i < 3 && screen && screen->activeInHierarchy(); ++i) {
                h_.back();
                h_.wait(0.8);
            }
            if (screen && screen->activeInHierarchy())
                problem(stop.name, "the back key does not close it");
        }
        h_.wait(0.5);
    }
    return problems_;
}

}  // namespace testing_support

namespace testing_support {
namespace {

using match::GameField;
using Stops = std::vector<TourStop>;

// A stop opened by a call of the match screen's controller.
std::function<std::string(Harness&)> call(std::function<void(GameField&)> fn) {
    // The controller is fetched when the stop opens, not when the list is built. The call runs no
    // frames itself, which is why run() can hold a popup opened this way to fading in from the
    // start. The answer is empty whatever the call did; a screen that fails to come is noticed by
    // run() as "nothing shows".
    return [fn = std::move(fn)](Harness&) -> std::string {
        fn(field());
        return {};
    };
}

std::function<std::string(Harness&)> tapping(std::string name) {
    return [name = std::move(name)](Harness& h) { return tapReachable(h, name); };
}

std::string tr(const char* key) {
    return core::Loc::str(key);
}

// A move's answer that brings the offer `key` for a day, as the server sends it.
engine::Json offerAnswer(const char* key, const char* shopItemId = nullptr) {
    namespace U = core::QX::Utils;
    // offerAnswer("action2", "action2_bonus_rolls_1") gives an "action2" record with that
    // shopItemId, endOnPurchase true and an endTime 20 hours after the server's present time.
    // Without an item the id is left out and endOnPurchase is false. The time is taken from the
    // server's clock, so a difference from the local one does not shorten the offer.
    engine::Json record = engine::Json::object();
    record.set("endTime", U::FormatServerDate(U::ServerNow() + std::chrono::hours(20)));
    record.set("endOnPurchase", shopItemId != nullptr);
    if (shopItemId != nullptr) record.set("shopItemId", shopItemId);
    engine::Json answer = engine::Json::object();
    answer.set(key, record);
    return answer;
}

// The id of the configuration's first item of `good`; empty without one.
std::string firstShopItem(const char* good) {
    // A missing configuration and a missing item both give the empty text, which the starter pack
    // and VIP offer stops turn into an error of their own.
    if (const core::Config* config = core::Config::Instance())
        for (const engine::Json& item : config->shop)
            if (item.getText("good") == good) return item.getText("id");
    return {};
}

// Taps the first reachable `name` below `root` (a path); the harness's error, or "no NAME".
std::string tapIn(Harness& h, const std::string& root, const std::string& name) {
    engine::Node* node = reachableNamed(h, h.app().world().find(root), name);
    return node == nullptr ? "no " + name : h.tap(node->path());
}

// Answers the social network's sign-in sheet by its Yes button.
std::string acceptSheet(Harness& h) {
    // The search is repeated at each poll, so the pointer used after the wait comes from the last
    // one. If no button was found by then, the answer is "no sign-in sheet"; if one was found but
    // stayed out of reach, the tap is still tried and its own result is returned.
    engine::Node* yes = nullptr;
    waitFor(h, 5, [&] {
        engine::Node* top = ui::Popups::top();
        yes = top != nullptr && top->name().rfind("Social Sheet", 0) == 0 ? top->find("Yes Button")
                                                                          : nullptr;
        return yes != nullptr && h.reachable(*yes);
    });
    return yes == nullptr ? "no sign-in sheet" : h.tap(yes->path());
}

}  // namespace

// The list is in playing order. New stops that need the lobby belong between "lobby" and
// "back-from-lobby", and one that changes the client for good belongs after those that would
// suffer from it.
std::vector<TourStop> tourStops(bool tablet) {
    const char* lobby = tablet ? "New Game Screen" : "New Game Popup Mobile";
    Stops stops = {
        // The board once the roll's effects have played.
        {"match", "GameField",
         [](Harness& h) {
             std::string error = tapReachable(h, "Roll Button");
             h.wait(3.0);
             return error;
         },
         [](Harness&) {}},
        // The power-ups take the roll button's place once the turn has no roll left.
        {"powerup",
         "",
         [](Harness& h) {
             // Rolls until the power-up can be reached, four times at most. A roll button that
             // cannot be tapped ends the loop early, and the last tap then reports whether the
             // power-up was there.
             for (int i = 0;
                  i < 4 && reachableNamed(h, &field().node(), "Fifth Roll Button") == nullptr;
                  ++i) {
                 if (!tapReachable(h, "Roll Button").empty()) break;
                 h.wait(2.5);
             }
             return tapReachable(h, "Fifth Roll Button");
         },
         {}},
        {"settings", "", call([](GameField& f) { f.OnSettingsButton(); }), {}},
        {"profile", "Profile", call([](GameField& f) { f.OnPlayerNameClick(false); }), {}},
        {"rival-profile", "Profile", call([](GameField& f) { f.OnPlayerNameClick(true); }), {}},
        {"rate", "", call([](GameField& f) { f.TestRatePopup(); }), {}},
        {"result-won",
         "",
         call([](GameField& f) { f.ShowResultPopup(1, 300, 100, 50, 0, 3, false, false); }),
         {}},
        {"result-lost",
         "",
         call([](GameField& f) { f.ShowResultPopup(0, 100, 0, 0, 0, 0, true, false); }),
         {}},
        {"result-draw",
         "",
         call([](GameField& f) { f.ShowResultPopup(2, 200, 0, 0, 0, 1, false, false); }),
         {}},
        {"single-won", "", call([](GameField& f) { f.TestSingleResultPopup(1); }), {}},
        {"single-lost", "", call([](GameField& f) { f.TestSingleResultPopup(0); }), {}},
        {"single-draw", "", call([](GameField& f) { f.TestSingleResultPopup(2); }), {}},
        {"tournament-result", "", call([](GameField& f) { f.TestTournamentResultPopup(); }), {}},
        {"level-up", "", call([](GameField& f) { f.showLevelup(5, {}); }), {}},
        {"info",
         "",
         call([](GameField&) {
             ui::Popups::showInfoPopup(tr("gameList_someError"),
                                       tr("settings_delete_user_profile_fail"), std::nullopt,
                                       std::nullopt);
         }),
         {}},
        {"confirm",
         "Confirm Popup",
         call([](GameField&) {
             ui::Popups::ShowConfirmPopup(tr("settings_delete_user_profile_ok"), {});
         }),
         {}},
        {"facebook-alert",
         "Facebook Alert",
         call([](GameField&) { ui::Popups::ShowFacebookAlert({}, {}); }),
         {}},
        // The alert waits for its one answer: the back key leaves it up.
        {"network-alert", "Network Alert",
         call([](GameField&) { ui::Popups::ShowNetworkAlert({}); }),
         [](Harness& h) { h.tap("Network Alert/Panel/Retry Button/Pill"); }},
        {"waiting", "Waiting Popup",
         call([](GameField&) { ui::Popups::ShowWaiting(std::nullopt, {}); }),
         [](Harness& h) {
             ui::Popups::HideWaiting();
             h.wait(0.5);
         }},
        {"season-rewards",
         "",
         call([](GameField&) { ui::Popups::ShowSeasonRewardsPopup({}); }),
         {}},
        {"season-pass",
         "",
         call([](GameField&) { ui::Popups::ShowSeasonPassPromoPopup({}, true); }),
         {}},
        {"debug-console", "", call([](GameField&) { ui::Popups::ShowDebugConsole({}); }), {}},
        {"input-test", "", call([](GameField& f) { f.showInputTest(); }), {}},
        {"shop-bonus-rolls", "Shop", call([](GameField& f) { f.ShowShop("bonus_rolls"); }), {}},
        {"shop-chips", "Shop", call([](GameField& f) { f.ShowShop("chips"); }), {}},
        // The VIP tab, where the edition sells subscriptions.
        {"shop-vip",
         "Shop",
         [](Harness& h) {
             field().ShowShop("bonus_rolls");
             h.wait(1.5);
             // Without the tab this still answers an empty text, so the shop is inspected as it
             // stands instead of being reported as not opened.
             engine::Node* tab = reachableNamed(h, h.app().world().find("Shop"), "VIP Tab");
             return tab == nullptr ? std::string() : h.tap(tab->path());
         },
         {}},
        // The offers as a move's answer brings them; each stays on for the rest of the run.
        {"promo1",
         "",
         call([](GameField& f) { f.ShowOfferIfAvailable(offerAnswer("action1")); }),
         {}},
        {"promo2",
         "",
         call([](GameField& f) {
             f.ShowOfferIfAvailable(offerAnswer("action2", "action2_bonus_rolls_1"));
         }),
         {}},
        {"promo3",
         "",
         call([](GameField& f) { f.ShowOfferIfAvailable(offerAnswer("action3")); }),
         {}},
        {"starter-pack",
         "",
         [](Harness&) {
             if (firstShopItem("starter_pack").empty()) return std::string("no starter pack");
             field().ShowStarterPack({});
             return std::string();
         },
         {}},
        {"vip-offer",
         "",
         [](Harness&) {
             std::string id = firstShopItem("subscription");
             if (id.empty()) return std::string("no subscription");
             field().ShowVipOffer(id);
             return std::string();
         },
         {}},
        {"video-offer",
         "",
         call([](GameField& f) {
             auto p = std::make_shared<ui::PopupParams>();
             (*p)["YesClick"] = shop::VideoOfferPopupScript::OnButtonClick([] {});
             ui::Popups::Add(f.videoOfferPopup, p);
         }),
         {}},
        {"video-reward",
         "",
         call([](GameField& f) {
             auto p = std::make_shared<ui::PopupParams>();
             (*p)["bonusRolls"] = 3;
             ui::Popups::Add(f.videoRewardPopup, p);
         }),
         {}},
        {"lobby", lobby, call([](GameField& f) { f.NewGameClick(false); }), [](Harness&) {}},
    };
    // The lobby's modes, each opened by its button and left by the back key; the tablet's single
    // setup keeps out of the back key, so its close button closes it.
    auto leave = [](Harness& h) {
        h.back();
        h.wait(0.8);
        if (engine::Node* screen = h.app().world().find("Single Game Screen"))
            if (engine::Node* close = reachableNamed(h, screen, "Close Button")) {
                h.tap(close->path());
                h.wait(0.8);
            }
    };
    // Position 2 puts the strip right after "match" and "powerup", while the match screen is still
    // in front and before the popups begin.
    if (!tablet) {
        // The games strip of the match screen, pulled up by its tab.
        stops.insert(stops.begin() + 2,
                     TourStop{"games-strip", "Canvas/Games List",
                              [](Harness& h) { return h.tap("Canvas/Games List/Tab"); },
                              [](Harness& h) {
                                  // The tab that pulled the strip up also puts it away, so the
                                  // stop closes itself instead of relying on the back key.
                                  h.tap("Canvas/Games List/Tab");
                                  h.wait(0.8);
                              }});
        // The panels open inside the lobby's popup, so the stop's screen is the lobby itself.
        // `leave` is given as the close because run() would otherwise press back until the lobby
        // had gone too, and the following stops need it.
        for (const char* mode : {"Tournaments Button", "Chips Game Button", "Standard Game Button",
                                 "Single Game Button", "Training Button"})
            stops.push_back({std::string("lobby-") + mode, lobby, tapping(mode), leave});
        // A tournament of the list fills the screen with its information card; its leaderboard
        // crossfades in its place. The back key slides it to the list, then the list away.
        auto tournament = [](Harness& h) {
            if (std::string error = tapReachable(h, "Tournaments Button"); !error.empty())
                return error;
            h.wait(3.0);
            return tapReachable(h, "Short Tournament");
        };
        auto leaveTournament = [](Harness& h) {
            for (int i = 0; i < 2; ++i) {
                h.back();
                h.wait(1.2);
            }
        };
        stops.push_back({"lobby-tournament-info", lobby, tournament, leaveTournament});
        stops.push_back({"lobby-tournament-leaderboard", lobby,
                         [tournament](Harness& h) {
                             // The helper is captured by value: the stops are run after
                             // tourStops() has returned, when a reference to a local would dangle.
                             // The same holds for the other captures in this list.
                             if (std::string error = tournament(h); !error.empty()) return error;
                             h.wait(3.0);
                             return tapReachable(h, "Places Button");
                         },
                         leaveTournament});
        stops.push_back({"lobby-training-roll", lobby,
                         [](Harness& h) {
                             if (std::string error = tapReachable(h, "Training Button");
                                 !error.empty())
                                 return error;
                             h.wait(1.0);
                             // The search is limited to the training panel because the match
                             // screen has a "Roll Button" of its own.
                             return tapIn(h, "Training Panel", "Roll Button");
                         },
                         leave});
    } else {
        for (const char* mode :
             {"Tournaments Game Type", "Classic Game Type", "Chips Game Type", "Free Game Type"})
            stops.push_back(
                {std::string("lobby-") + mode, lobby,
                 [mode](Harness& h) {
                     engine::Node* tile = h.app().world().find(std::string(mode) + "/Background");
                     return tile == nullptr ? std::string("no ") + mode : h.tap(tile->path());
                 },
                 leave});
        // With chips the tournaments tile opens the chooser, without them the classic
        // tournaments at once.
        auto tournaments = [](Harness& h) {
            engine::Node* tile = h.app().world().find("Tournaments Game Type/Background");
            if (tile == nullptr) return std::string("no Tournaments Game Type");
            if (std::string error = h.tap(tile->path()); !error.empty()) return error;
            h.wait(1.5);
            // The wait before this gives the chooser time to appear; looking too early would take
            // its absence for the direct way to the tournaments.
            if (h.app().world().find("Tournament Types Screen") == nullptr) return std::string();
            return tapReachable(h, "Classic Tournaments");
        };
        auto leaveTournaments = [](Harness& h) {
            // From the chooser's own stop this loop does nothing and the single press below is
            // enough. From the list or a leaderboard it presses at most twice, and only while the
            // tournaments are still there, so that no spare press goes on to the lobby beneath,
            // which the next stops need.
            for (int i = 0; i < 2 && h.app().world().find("Tournaments Screen") != nullptr; ++i) {
                h.back();
                h.wait(1.2);
            }
            if (h.app().world().find("Tournament Types Screen") != nullptr) {
                h.back();
                h.wait(1.2);
            }
        };
        stops.push_back({"lobby-tournament-types", "Tournament Types Screen",
                         [](Harness& h) {
                             engine::Node* tile =
                                 h.app().world().find("Tournaments Game Type/Background");
                             return tile == nullptr ? std::string("no Tournaments Game Type")
                                                    : h.tap(tile->path());
                         },
                         leaveTournaments});
        stops.push_back({"lobby-tournaments", "Tournaments Screen", tournaments, leaveTournaments});
        stops.push_back({"lobby-tournament-leaderboard", "Tournaments Screen",
                         [tournaments](Harness& h) {
                             if (std::string error = tournaments(h); !error.empty()) return error;
                             h.wait(3.0);
                             return tapReachable(h, "Places Button");
                         },
                         leaveTournaments});
    }
    // The classic setup's friend picker, signed in through the social network's sheet (the
    // sign-in holds for the rest of the run).
    const std::string setup = tablet ? "Classic Game Screen" : "Standard Panel";
    stops.push_back(
        {"lobby-friends", tablet ? "Classic Game Screen" : lobby,
         [setup](Harness& h) {
             if (std::string error = openModeByTaps(h, LobbyMode::Classic); !error.empty())
                 return error;
             engine::Node* login = reachableNamed(h, h.app().world().find(setup), "Login Button");
             // With no login button to tap there is nothing to sign in to, and the setup is
             // inspected as it stands.
             if (login == nullptr) return std::string();
             if (std::string error = h.tap(login->path()); !error.empty()) return error;
             if (std::string error = acceptSheet(h); !error.empty()) return error;
             h.wait(3.0);
             return std::string();
         },
         leave});
    // The phone leaves its lobby by a game of the list, the tablet by its close button.
    stops.push_back({"back-from-lobby", lobby, [](Harness&) { return std::string(); },
                     [tablet](Harness& h) {
                         // Opening this stop does nothing: it inspects the lobby as the mode stops
                         // left it, and its close takes that lobby down.
                         if (!tablet) {
                             tapReachable(h, "Game 22222126");
                             return;
                         }
                         engine::Node* screen = h.app().world().find("New Game Screen");
                         if (engine::Node* close = reachableNamed(h, screen, "Close Button"))
                             h.tap(close->path());
                     }});
    // The lobby's stops open over the lobby that the "lobby" stop leaves up.
    bool inLobby = false;
    // The mark is set before the name is compared, so "lobby" itself still has leftover popups
    // closed before it, and the stops after it do not. For "video-reward", "lobby" and the first
    // mode, `over` becomes false, false and true. The update alert is added after this loop and so
    // is not marked here.
    for (TourStop& stop : stops) {
        stop.over = inLobby;
        inLobby = inLobby || stop.name == "lobby";
    }
    // The update alert blocks the client for the rest of the run: the last stop.
    stops.push_back({"update-alert", "Update Alert",
                     call([](GameField&) { ui::Popups::ShowUpdateAlert({}); }), [](Harness&) {}});
    return stops;
}

}  // namespace testing_support
