// The phone lobby's header (the profile link, the season badge, the shop and settings buttons)
// and its edition looks.

#include <algorithm>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/profile.h"
#include "core/utils_scene.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "lobby/mobile_new_game_popup.h"
#include "shop/season_pass.h"
#include "ui/hub.h"
#include "ui/popup_style.h"
#include "ui/popups.h"
#include "ui/profile_link.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;

// --- Header.

void MobileNewGamePopupScript::UpdateProfileLink() {
    engine::Node* link = find("/Main Panel/Menu Section/Profile Link");
    if (link == nullptr) return;
    // The link is updated before the width is measured below, so that a level text changed by the
    // update is measured as it now reads.
    ui::ProfileLink::Update(*link, *this, {});
    // The experience follows the level on its line.
    engine::Node* level = link->find("Player Level");
    engine::Node* exp = link->find("Player Level/Player Exp");
    auto* levelText = level == nullptr ? nullptr : level->get<engine::Text>();
    // The offset is the text's width, capped at its box, plus a gap of 8: a text 60 wide in a box
    // of 100 puts the experience at 68, one 140 wide puts it at 108.
    if (levelText != nullptr && exp != nullptr)
        exp->rect().setX(std::min(levelText->preferredWidth(), level->rect().size().x) + 8);
}

void MobileNewGamePopupScript::UpdateProgress() {
    // Without a badge or a profile nothing changes. Otherwise the badge gets the profile's level
    // plus one, so a SeasonLevel() of 4 is handed over as 5.
    shop::SeasonPassProgressScript* progress = _progress.get();
    const core::Profile* profile = core::Profile::Instance();
    if (progress == nullptr || profile == nullptr) return;
    // The badge bounds the level by the season's levels itself.
    progress->SetLevel(profile->SeasonLevel() + 1);
    progress->SetProgress(profile->SeasonLevelStars(), 0);
}

void MobileNewGamePopupScript::OnProfileClick() {
    ui::Hub* hub = ui::Hub::current();
    if (hub == nullptr) return;
    // The callback holds a handle because the lobby may be gone by the time it runs; the shop and
    // season rewards callbacks do the same.
    hub->showPlayerProfile(&node(), [h = engine::Handle<MobileNewGamePopupScript>(this)] {
        if (auto* lobby = h.get()) lobby->UpdateProfileLink();
    });
}

void MobileNewGamePopupScript::ShopClick() {
    ui::Hub* hub = ui::Hub::current();
    if (hub == nullptr) return;
    // Goes to the hub directly instead of raising the lobby's openShop hand-off, so it works even
    // when the match screen has set none.
    hub->showShopOver("bonus_rolls", &node(), [h = engine::Handle<MobileNewGamePopupScript>(this)] {
        if (auto* lobby = h.get()) lobby->UpdateProfileLink();
    });
}

void MobileNewGamePopupScript::SettingsClick() {
    if (ui::Hub* hub = ui::Hub::current()) hub->showSettings();
}

void MobileNewGamePopupScript::OnSeasonProgressClick() {
    // Refreshes more than the link: UpdateUIElements also merges the list and redraws the badge,
    // provided the main panel is active by then.
    ui::Popups::ShowSeasonRewardsPopup([h = engine::Handle<MobileNewGamePopupScript>(this)] {
        if (auto* lobby = h.get()) lobby->UpdateUIElements();
    });
}

// --- Edition looks (Blue keeps the template's).

namespace {

// Each entry is appended to the buttons' path and so keeps its leading slash.
const char* const kModeButtons[] = {"/Tournaments Button", "/Chips Game Button",
                                    "/Standard Game Button", "/Single Game Button",
                                    "/Training Button"};

}  // namespace

// Runs in three tiers: Blue leaves at once, the other editions get tints only, and Quillmoor goes
// on to swap images, restyle texts and move the mode buttons' labels.
void MobileNewGamePopupScript::restyle() {
    const core::ReskinVersion edition = Config::ReskinVersion();
    if (edition == core::ReskinVersion::Blue) return;
    const bool qm = edition == core::ReskinVersion::Quillmoor;
    engine::Node& root = node();
    using ui::popup_style::tint;
    const std::string menu = "Main Panel/Menu Section";
    const std::string link = menu + "/Profile Link";
    // buttonsPath starts with a slash, while the paths handed to tint start at "Main Panel"; the
    // first character is cut to match.
    const std::string buttons = std::string(buttonsPath).substr(1);
    tint(root, "", Config::BkgColorGreen);
    tint(root, menu, Config::MenuBkgColor);
    // Quillmoor's header lies on dark leather, where a dark red level would not read: the level
    // keeps the gold of the other editions there.
    tint(root, link + "/Player Level", Config::YellowColor);
    tint(root, link + "/Player Level/Player Exp",
         qm ? core::rgba(195, 255, 168, 255) : Config::BrightGreenColor);
    tint(root, buttons + "/Your Games Title", Config::NewGameScreenYourGamesBkgColor);
    tint(root, buttons + "/Your Games Title/Text", Config::NewGameScreenYourGamesTxtColor);
    // The tints for icons and arrows end here for the other editions. Quillmoor skips them, as it
    // hides the shop's and the mode buttons' icons below.
    if (!qm) {
        tint(root, menu + "/Shop Button/Icon", Config::DarkGreenColor);
        tint(root, menu + "/Settings Button/Icon", Config::DarkGreenColor);
        for (const char* button : kModeButtons)
            for (const char* part : {"/Icon", "/Arrow", "/Text"})
                tint(root, buttons + button + part, Config::LightYellowColor);
        return;
    }

    // Only the image component is switched off: deactivating the node would take the profile link
    // and the buttons beneath it along.
    if (auto* image = root.find(menu) ? root.find(menu)->get<engine::Image>() : nullptr)
        image->setEnabled(false);
    for (const char* text : {"/Full Name", "/Player Level", "/Player Level/Player Exp"})
        ui::popup_style::quillmoorText(root, link + text, 0, true);
    // Comes after the text styling, so that the size of 20 stands whatever size the styling
    // leaves.
    quillmoorExpSize();
    tint(root, menu + "/Settings Button/Icon", engine::Color{1, 1, 1, 1});
    U::setActive(find(menu + "/Shop Button/Bkg"), true);
    U::setActive(find(menu + "/Shop Button/QM Icon"), true);
    U::setActive(find(menu + "/Shop Button/Icon"), false);
    U::setActive(find(menu + "/Settings Button/Bkg"), true);
    for (const char* button : kModeButtons) {
        U::setActive(find(buttons + button + "/Icon"), false);
        U::setActive(find(buttons + button + "/QM Bkg"), true);
    }
    U::setActive(find("Main Panel/Main Section/Games List/Scroll Panel/Items/QM Bkg"), true);
    for (const char* button : kModeButtons) {
        // The label is placed by its width at this moment, so its wording must be set before
        // restyle runs. A text 350 wide gets x = (750 - 350) / 2 = 200, leaving 200 on either
        // side.
        engine::Node* n = find(buttons + button + "/Text");
        auto* text = n == nullptr ? nullptr : n->get<engine::Text>();
        if (text == nullptr) continue;
        // Centred on the plank; the tournaments button's text sits lower.
        const float y = std::string_view(button) == "/Tournaments Button" ? 0 : 10;
        n->rect().setAnchoredPosition({(750 - text->preferredWidth()) / 2, y});
    }
    U::setActive(find("Main Panel/QM Background"), true);
    // The lobby's own image gives way to "QM Background"; again just the component is disabled,
    // since the node carries the whole lobby.
    if (auto* image = root.get<engine::Image>()) image->setEnabled(false);
}

// Checks the edition itself, so it can be called in any of them, and writes the size only when it
// differs, so repeated calls cost no new text layout.
void MobileNewGamePopupScript::quillmoorExpSize() {
    if (Config::ReskinVersion() != core::ReskinVersion::Quillmoor) return;
    engine::Node* exp = find("Main Panel/Menu Section/Profile Link/Player Level/Player Exp");
    if (auto* text = exp == nullptr ? nullptr : exp->get<engine::Text>())
        if (text->fontSize() != 20) text->setFontSize(20);
}

}  // namespace lobby
