/*
 * Runs the popup that ends a game played against a goal score. awake looks up the template's parts
 * once, keeps them as handles and applies the edition's look; Init then fills those parts from the
 * parameter map and the profile, so it needs awake to have run. Outcome, reward rows and star
 * flight come from the shared result_parts steps. The player's picture arrives later through a
 * callback, and pressing the close button sends off the star that Init's stars row brought in.
 */
#include "ui/result_popup_single.h"

#include "core/config.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "core/utils_text.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui/popup_bkg.h"
#include "ui/popup_style.h"
#include "ui/rays.h"
#include "ui/result_popup.h"
#include "ui/result_popup_parts.h"

namespace ui {

namespace U = core::QX::Utils;
using core::ReskinVersion;

namespace {

bool quillmoor() {
    return core::Config::ReskinVersion() == ReskinVersion::Quillmoor;
}

}  // namespace

void SingleGameResultScript::fromContent(engine::Node& node, engine::Attributes& attributes) {
    auto* script = node.add<SingleGameResultScript>();
    result_parts::readTemplateFields(attributes, script->lootTemplate, script->qmLootTemplate,
                                     script->expSprite, script->qmExpSprite, script->chipsSprite,
                                     script->qmChipsSprite, script->starSprite);
}

void SingleGameResultScript::awake() {
    engine::Node& root = node();
    result_parts::collectLooks(root, _winObjects, _loseObjects);
    _title = result_parts::textAt(root, "Title");
    _buttonText = result_parts::textAt(root, "Close Button/Text");
    // The template holds a player block for each of two layouts. This choice has to match Reskin,
    // which hides the other block; otherwise the texts would go into a hidden one.
    const std::string player = quillmoor() ? "Players/QM Player Info/" : "Players/Player Info/";
    _playerName = result_parts::textAt(root, player + "Name");
    _playerScore = result_parts::textAt(root, player + "Score");
    _playerLevel = result_parts::textAt(root, player + "Level");
    _playerAvatar = result_parts::imageAt(root, player + "Avatar/RawImage");
    _reward = root.find("Reward");
    if (engine::Node* rays = root.find("Rays")) _rays = rays->get<RaysScript>();
    if (engine::Node* bkg = root.find("Popup Background")) _background = bkg->get<PopupBkgScript>();
    _goalMessage = result_parts::textAt(root, "Goal");

    localizeUI();
    Reskin();
    OptimizeLayout();
    if (engine::Node* close = root.find("Close Button"))
        if (auto* button = close->get<engine::Button>())
            button->onClick.add(*this, [this] { AnimateStars(); });
}

void SingleGameResultScript::localizeUI() {
    if (auto* text = result_parts::textAt(node(), "Prize Title"))
        core::Localization::Instance()->localizeText(*text, "gameResult_rewardTitle", true);
}

void SingleGameResultScript::OptimizeLayout() {
    // Quillmoor keeps the template's position for the players; the compact one is used elsewhere,
    // and only when the platform asks for it.
    if (quillmoor()) return;
    core::Platform* platform = core::Platform::Instance();
    if (platform && platform->NeedOptimizeLayout())
        U::setY(node().find("Players"), GameResultScript::kCompactPlayersY);
}

void SingleGameResultScript::Init(PopupParams& parameters) {
    // A missing result counts as a win.
    int result = param<int>(parameters, "result").value_or(1);
    result_parts::showOutcome(
        result, {_title, _buttonText, _winObjects, _loseObjects, _background.get(), _rays.get()});

    // May be null: the name is then empty, the level shows as 0 and no picture is requested.
    const core::Profile* profile = core::Profile::Instance();
    result_parts::setText(_playerName, U::ToUpper(resultPlayerName()));
    result_parts::setText(_playerScore, textParam(parameters, "playerScore").value_or("0"));
    result_parts::setText(_playerLevel, std::to_string(profile ? profile->level : 0) + " " +
                                            core::Loc::str("gameResult_level"));

    // One object serves all five calls, so the spacing is corrected once for the column. Each call
    // makes a row only for an amount above 0; with "chips" at "50" and "exp" at "0" just the chips
    // row appears.
    result_parts::Rows rows;
    rows.column = _reward.get();
    rows.templ = quillmoor() ? qmLootTemplate : lootTemplate;
    rows.scale = result_parts::rowScale(parameters);
    rows.nameAll = false;
    // Blue leaves valueColor unset, so its amounts keep the colour of the row template.
    if (core::Config::ReskinVersion() != ReskinVersion::Blue)
        rows.valueColor = core::ConfigPalette::LightYellowColor;
    const std::string& chips = quillmoor() ? qmChipsSprite : chipsSprite;
    const std::string& exp = quillmoor() ? qmExpSprite : expSprite;
    rows.add(parameters, "chips", "Chips Reward", chips, "gameResult_chips", false);
    rows.add(parameters, "exp", "Exp Reward", exp, "gameResult_xp", false);
    rows.add(parameters, "stars", "Stars Reward", starSprite, "gameResult_stars", false);
    rows.add(parameters, "chips_bonus", "Chips Bonus Reward", chips, "gameResult_chips", true);
    rows.add(parameters, "exp_bonus", "Exp Bonus Reward", exp, "gameResult_xp", true);

    // Done before the request, so the template's sprite stands in while the picture loads, and
    // stays when there is no address to load from.
    result_parts::clearPicture(_playerAvatar);
    auto* images = core::ImageManager::Instance();
    if (images && profile && !profile->avatarUrl.empty()) {
        // The load can finish after the popup is gone; the handle then gives null and the picture
        // is dropped.
        engine::Handle<SingleGameResultScript> self(this);
        images->addLoadImage(*this, profile->avatarUrl, GameResultScript::kAvatarSize, false,
                             [self](const std::string& url, const auto& texture) {
                                 if (auto* s = self.get()) s->OnPlayerAvatarLoaded(url, texture);
                             });
    }

    std::optional<std::string> goal = textParam(parameters, "goal");
    if (engine::Text* line = _goalMessage.get()) {
        // Set both ways, so the line shows with a goal and is hidden without one, whatever the
        // template's own state.
        U::setActive(&line->node(), goal.has_value());
        if (goal) line->setText(U::FormatPattern(core::Loc::str("singleGame_goal", true), {*goal}));
    }
}

void SingleGameResultScript::OnPlayerAvatarLoaded(const std::string&,
                                                  const std::shared_ptr<engine::Texture>& texture) {
    // A null texture acts like clearPicture and brings the template's sprite back.
    if (auto* image = _playerAvatar.get()) image->setTexture(texture);
}

void SingleGameResultScript::AnimateStars() {
    result_parts::flyStar(node(), GameResultScript::kStarFlightSeconds,
                          GameResultScript::kStarEndAlpha);
}

void SingleGameResultScript::Reskin() {
    engine::Node& root = node();
    ReskinVersion edition = core::Config::ReskinVersion();
    if (edition != ReskinVersion::Quillmoor)
        U::setActive(root.find("Players/QM Player Info"), false);
    // Blue is the template's own look, so hiding the other player block is all it needs. After the
    // Green branch returns too, the rest of the method is for Quillmoor.
    if (edition == ReskinVersion::Blue) return;
    if (edition == ReskinVersion::Green) {
        // The title is left out here because showOutcome colours it by result during Init, which
        // would replace a tint set now. The reward amounts get their colour there too, through
        // valueColor.
        popup_style::tint(root, "Goal", core::ConfigPalette::SingleGameResultGoalColor);
        for (const char* path : {"Prize Title", "Close Button/Text", "Players/Player Info/Name",
                                 "Players/Player Info/Level", "Players/Player Info/Score"})
            popup_style::tint(root, path, core::ConfigPalette::CommonTextColor);
        return;
    }
    // Quillmoor: its backgrounds, headers and button image come with the template's edition
    // attributes (ResultElement looks); the texts take the edition font here.
    U::setActive(root.find("Players/Player Info"), false);
    // Only the node is switched off; the handle from awake remains, so showOutcome still sets the
    // type of the hidden rays.
    U::setActive(root.find("Rays"), false);
    popup_style::quillmoorText(root, "Title", 3, true);
    popup_style::quillmoorText(root, "Goal", 5, true);
    popup_style::quillmoorText(root, "Prize Title", 7, false);
    popup_style::quillmoorText(root, "Close Button/Text", 15, true);
}

}  // namespace ui
