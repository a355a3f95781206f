/*
 * Builds a full-screen chooser from a template and turns a click on one of its two tiles into a
 * tournaments screen of that tile's kind. A click arrives by handler name, climbs from the clicked
 * node to the owning component and ends in openTournaments, which hands on copies of the opener's
 * two actions. Show stores those actions only after the node is made, so setup code must not count
 * on them. The look depends on the edition: Blue keeps the template's colours, the others are
 * tinted, and Quillmoor also swaps art and moves the texts.
 */
#include "lobby/tournament_types_screen.h"

#include <string>
#include <utility>

#include "core/config.h"
#include "core/localization.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/bet_controls.h"
#include "lobby/tournaments_screen.h"
#include "ui/popup_style.h"
#include "ui/slide_in_screen.h"
#include "ui/sound_manager.h"

namespace lobby {

using core::Config;

namespace {

// One tile's node path, relative to the screen, and its texts as localization keys, not as
// wording.
struct Tile {
    const char* path;
    const char* title;
    const char* tipBeginning;
    // Quillmoor's places of the title and the tip.
    engine::Vec2 qmTitle;
    engine::Vec2 qmTip;
};
// awake and Recolor loop over this table, so a new entry gets its texts and colours from them; its
// click still needs a handler of its own in registerContent.
constexpr Tile kTiles[] = {
    {"Container/Classic Tournaments",
     "tournamentTypes_classicTitle",
     "tournamentTypes_tip_classicBeginning",
     {-3.6f, 22.6f},
     {-4.9f, -95.4f}},
    {"Container/Chips Tournaments",
     "tournamentTypes_chipsTitle",
     "tournamentTypes_tip_chipsBeginning",
     {9.3f, 22.6f},
     {5.2f, -95.4f}},
};

// Binds a content handler name to a method. The screen is looked up from the clicked node at click
// time, so one registration serves whichever chooser is open, and a node outside a chooser does
// nothing.
void screenHandler(engine::ContentRegistry& registry, const char* name,
                   void (TournamentTypesScreen::*op)()) {
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        if (auto* screen = source.getInParents<TournamentTypesScreen>()) (screen->*op)();
    });
}

}  // namespace

void TournamentTypesScreen::fromContent(engine::Node& node, engine::Attributes& a) {
    auto* screen = node.add<TournamentTypesScreen>();
    if (auto file = a.get("tournamentsTemplate"))
        screen->tournamentsTemplate = a.content().templ(*file);
}

void TournamentTypesScreen::registerContent(engine::ContentRegistry& registry) {
    registry.component("TournamentTypesScreen", fromContent);
    screenHandler(registry, "TournamentTypes.OnClassicTournaments",
                  &TournamentTypesScreen::OnClassicTournaments);
    screenHandler(registry, "TournamentTypes.OnChipsTournaments",
                  &TournamentTypesScreen::OnChipsTournaments);
}

engine::Node* TournamentTypesScreen::Show(const engine::Template& screenTemplate,
                                          engine::Node* toHide,
                                          NewGameScreen::OnLoadGameDelegate onLoadGame,
                                          NewGameScreen::OnOpenShopDelegate onOpenShop) {
    // The chooser answers the back key itself: not while a tournaments screen covers it.
    engine::Node* made = ui::SlideInScreen::Show(screenTemplate, toHide, {kName, false, false});
    if (made == nullptr) return nullptr;
    // A template without the component still gives the caller its screen: the error is logged and
    // the two actions are dropped.
    if (auto* self = made->get<TournamentTypesScreen>()) {
        self->OnLoadGame = std::move(onLoadGame);
        self->OnOpenShop = std::move(onOpenShop);
    } else {
        engine::logError("TournamentTypesScreen.Show: the template {} has no TournamentTypesScreen",
                         screenTemplate.file());
    }
    return made;
}

void TournamentTypesScreen::awake() {
    if (core::Localization* loc = core::Localization::Instance()) {
        // The localization calls take a path that starts with the screen's own, while node().find
        // below takes one relative to the screen.
        const std::string path = node().path();
        loc->localizeButton(path + "/Menu Section/Close Button", "button_back", true);
        const std::string tip = core::Loc::str("tournamentTypes_tip", true);
        for (const Tile& tile : kTiles) {
            loc->localizeText(path + "/" + tile.path + "/Title", tile.title, true);
            // The tip is set by hand because it joins two strings: the tile's own beginning, a
            // space and the ending both tiles share.
            if (engine::Node* n = node().find(std::string(tile.path) + "/Tip"))
                if (auto* text = n->get<engine::Text>())
                    text->setText(core::Loc::str(tile.tipBeginning, true) + " " + tip);
        }
    }
    Recolor();
    UpdateTopCounters();
}

// Repeats the write from awake, because the counters are centred in the menu and its width is
// settled only once the screen is stretched over its layer.
void TournamentTypesScreen::start() {
    UpdateTopCounters();
}

void TournamentTypesScreen::Recolor() {
    engine::Node& view = node();
    BetControls::restyleTopMenu(view, true);
    BetControls::restyleTabletBackground(view);
    const core::ReskinVersion edition = Config::ReskinVersion();
    // The menu and background above are restyled for every edition; the tints below are for the
    // editions other than Blue.
    if (edition == core::ReskinVersion::Blue) return;
    using ui::popup_style::tint;
    tint(view, "Menu Section/Close Button/Icon", Config::DarkGreenColor);
    tint(view, "Menu Section/Close Button/Text", Config::DarkGreenColor);
    for (const Tile& tile : kTiles) {
        const std::string at = std::string(tile.path) + "/";
        tint(view, at + "Title", Config::ClassicGameScreenTitleColor);
        tint(view, at + "Tip", Config::TournamentTypesScreenTipColor);
        if (edition != core::ReskinVersion::Quillmoor) continue;
        // The template carries both sets of art, so one pair goes off and the other on. A node
        // that is not found is skipped.
        for (const char* off : {"Icon", "Ribbon"})
            if (engine::Node* n = view.find(at + off)) n->setActive(false);
        for (const char* on : {"QM Icon", "QM Ribbon"})
            if (engine::Node* n = view.find(at + on)) n->setActive(true);
        ui::popup_style::quillmoorText(view, at + "Title", 5, true);
        ui::popup_style::quillmoorText(view, at + "Tip", 6, true);
        // The offsets are per tile: the titles share y 22.6 but sit at x -3.6 on the classic tile
        // and 9.3 on the chips tile.
        if (engine::Node* n = view.find(at + "Title")) n->rect().setAnchoredPosition(tile.qmTitle);
        if (engine::Node* n = view.find(at + "Tip")) n->rect().setAnchoredPosition(tile.qmTip);
    }
}

void TournamentTypesScreen::UpdateTopCounters() {
    BetControls::writeCounters(node(), true);
}

void TournamentTypesScreen::update(float) {
    ui::SlideInScreen* slide = ui::SlideInScreen::of(&node());
    engine::App* app = world().app();
    // A screen already sliding out ignores the key, so one chooser is not closed twice.
    if (slide == nullptr || slide->closing() || app == nullptr || !app->input().backPressed())
        return;
    // A tournaments screen over the chooser keeps it.
    if (world().find(std::string("Canvas/Popups Layer/") + TournamentsScreen::kName) != nullptr)
        return;
    // Asked last, after the other tests have passed, so a press meant for the covering tournaments
    // screen is not taken here.
    if (app->input().takeBack()) slide->Close();
}

// The actions are passed as copies and stay stored here, so the chooser can open another
// tournaments screen after the first one closes.
void TournamentTypesScreen::openTournaments(const char* kind) {
    ui::SoundManager::inst().playClick();
    TournamentsScreen::Show(tournamentsTemplate, &node(), kind, OnLoadGame, OnOpenShop);
}

void TournamentTypesScreen::OnClassicTournaments() {
    openTournaments(TournamentsScreen::kClassic);
}

void TournamentTypesScreen::OnChipsTournaments() {
    openTournaments(TournamentsScreen::kChips);
}

}  // namespace lobby
