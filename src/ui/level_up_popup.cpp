/*
 * Fills the level-up popup in one pass: awake finds the two texts held by handle, then Init writes
 * the texts, adjusts the layout and applies the edition's look. Init relies on awake having run,
 * because the level and the reward title are written through the handles set there. The other
 * texts are looked up by path when they are written and skipped when absent.
 */
#include "ui/level_up_popup.h"

#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui/popup_style.h"
#include "ui/result_popup_parts.h"

namespace ui {

namespace U = core::QX::Utils;
using core::ConfigPalette;

void LevelUpPopupScript::awake() {
    _level = result_parts::textAt(node(), "Level");
    _rewardTitle = result_parts::textAt(node(), "Prize Title");
}

void LevelUpPopupScript::Init(PopupParams& parameters) {
    // The level is read as text, so a level stored in the map as an int is not found and shows as
    // "1".
    result_parts::setText(_level, textParam(parameters, "level").value_or("1"));
    localizeUI();
    OptimizeLayout();
    Reskin();
}

void LevelUpPopupScript::localizeUI() {
    engine::Node& root = node();
    if (auto* title = result_parts::textAt(root, "Title"))
        title->setText(core::Loc::str("levelup_title", true));
    if (auto* ribbon = result_parts::textAt(root, "Ribbon/Text"))
        ribbon->setText(U::addSpaces(core::Loc::str("levelup_congrats", true)));
    result_parts::setText(_rewardTitle, core::Loc::str("levelup_rewardsTitle", true));

    // The line names what the level-up grants, which the configuration decides.
    const core::Config* config = core::Config::Instance();
    // Without a configuration the count is 0, which hides the reward and its title just as a
    // configured 0 does.
    int granted = config ? config->getGlobalsInt("levelUpReward", 0) : 0;
    U::setActive(root.find("Reward"), granted > 0);
    U::setActive(root.find("Prize Title"), granted > 0);
    // The line is written even when its parent is hidden. With 3 granted it reads "+3 " followed
    // by the localized name, or just "+3 " when no name is found.
    if (auto* line = result_parts::textAt(root, "Reward/Bonus Roll Loot/Name"))
        line->setText("+" + std::to_string(granted) + " " +
                      core::Loc::strWithCase("shop_bonus_rolls", granted, true).value_or(""));
    if (auto* button = result_parts::textAt(root, "Close Button/Text"))
        button->setText(core::Loc::str("button_great", true));
}

void LevelUpPopupScript::OptimizeLayout() {
    core::Platform* platform = core::Platform::Instance();
    if (platform && platform->NeedOptimizeLayout()) U::setY(node().find("Title"), kCompactTitleY);
}

void LevelUpPopupScript::Reskin() {
    core::ReskinVersion edition = core::Config::ReskinVersion();
    // Blue keeps the colours the template gives it; the editions that pass this line get the
    // configured palette.
    if (edition == core::ReskinVersion::Blue) return;
    engine::Node& root = node();
    popup_style::tint(root, "Level", ConfigPalette::LevelupPopupNumberTextColor);
    popup_style::tint(root, "Title", ConfigPalette::PopupTitleColor);
    popup_style::tint(root, "Title/Star Left", ConfigPalette::PopupTitleColor);
    popup_style::tint(root, "Title/Star Right", ConfigPalette::PopupTitleColor);
    popup_style::tint(root, "Ribbon/Text", ConfigPalette::LevelupPopupTextColor);
    popup_style::tint(root, "Prize Title", ConfigPalette::LevelupPopupTextColor);
    popup_style::tint(root, "Reward/Bonus Roll Loot/Name",
                      ConfigPalette::LevelupPopupLootTextColor);
    // In Quillmoor this colour is replaced at the end of the method, so that later tint has to
    // stay after this one.
    popup_style::tint(root, "Close Button/Text", ConfigPalette::CommonTextColor);
    // From here on only Quillmoor is handled, on top of the palette colours set above.
    if (edition != core::ReskinVersion::Quillmoor) return;
    // The Quillmoor backgrounds, ribbon and button image come with the template's edition
    // attributes; its phones have no room for the dice.
    U::setActive(root.find("Rays"), false);
    core::Platform* platform = core::Platform::Instance();
    if (platform && platform->IsMobile()) U::setActive(root.find("Dice Decor"), false);
    // The sizes are added to the current ones, so a second run on the same popup would enlarge the
    // texts again: a level at 60 becomes 75, then 90. Show in the popup manager calls Init once
    // for each instance.
    popup_style::quillmoorText(root, "Level", 15, true);
    popup_style::quillmoorText(root, "Ribbon/Text", 5, true);
    popup_style::quillmoorText(root, "Reward/Bonus Roll Loot/Name", 5, true);
    // The reward title and the button label grow but keep their own font, unlike the three texts
    // above.
    popup_style::quillmoorText(root, "Prize Title", 5, false);
    popup_style::quillmoorText(root, "Close Button/Text", 5, false);
    // Quillmoor's button is parchment: its label is written in dark leather.
    popup_style::tint(root, "Close Button/Text", core::rgba(58, 33, 21, 255));
}

}  // namespace ui
