/*
 * Fills a game result popup from a parameter map and the local profile, in the look of the current
 * edition. awake resolves the objects, hides what the edition does not use and hooks the close
 * button; Init then writes the outcome, names, scores, reward rows, pictures and timeout message
 * through the handles awake found, so awake has to run first. The template carries two sets of
 * player panels, and the edition decides which set is filled and which is hidden. Avatars arrive
 * later through callbacks. One last layout step depends on the timeout message and therefore
 * closes Init.
 */
#include "ui/result_popup.h"

#include <charconv>
#include <cstdint>

#include "core/config.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_scene.h"
#include "core/utils_text.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "ui/popup_bkg.h"
#include "ui/popup_style.h"
#include "ui/rays.h"
#include "ui/result_popup_parts.h"

namespace ui {

namespace U = core::QX::Utils;
using core::ReskinVersion;

namespace {

constexpr engine::Color kTimeoutWin = core::rgba(30, 210, 255, 255);
constexpr engine::Color kTimeoutLost = core::rgba(255, 76, 76, 255);

bool quillmoor() {
    return core::Config::ReskinVersion() == ReskinVersion::Quillmoor;
}

// Names keep their case in the Quillmoor edition.
std::string upperName(const std::string& name) {
    return quillmoor() ? name : core::QX::Utils::ToUpper(name);
}

}  // namespace

// Returns an empty string without a profile, and a localized replacement while the profile has
// only a temporary name.
std::string resultPlayerName() {
    const core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return {};
    if (profile->hasTemporaryName()) return core::Loc::str("userInfo_tempNameRaplacement");
    return profile->firstName;
}

// The templates and sprites are read only in Init, so it is enough that they are set after the
// script has been added and before Init is called.
void GameResultScript::fromContent(engine::Node& node, engine::Attributes& attributes) {
    auto* script = node.add<GameResultScript>();
    result_parts::readTemplateFields(attributes, script->lootTemplate, script->qmLootTemplate,
                                     script->expSprite, script->qmExpSprite, script->chipsSprite,
                                     script->qmChipsSprite, script->starSprite);
}

void GameResultScript::awake() {
    engine::Node& root = node();
    result_parts::collectLooks(root, _winObjects, _loseObjects);
    _title = result_parts::textAt(root, "Title");
    _buttonText = result_parts::textAt(root, "Close Button/Text");
    // This choice must agree with Reskin, which hides the other pair of panels; otherwise the
    // values would go into hidden texts.
    const std::string player = quillmoor() ? "Players/QM Player Info/" : "Players/Player Info/";
    const std::string rival = quillmoor() ? "Players/QM Rival Info/" : "Players/Rival Info/";
    _playerName = result_parts::textAt(root, player + "Name");
    _playerScore = result_parts::textAt(root, player + "Score");
    _playerLevel = result_parts::textAt(root, player + "Level");
    _playerAvatar = result_parts::imageAt(root, player + "Avatar/RawImage");
    _rivalName = result_parts::textAt(root, rival + "Name");
    _rivalScore = result_parts::textAt(root, rival + "Score");
    _rivalLevel = result_parts::textAt(root, rival + "Level");
    _rivalAvatar = result_parts::imageAt(root, rival + "Avatar/RawImage");
    _reward = root.find("Reward");
    if (engine::Node* rays = root.find("Rays")) _rays = rays->get<RaysScript>();
    _timeoutMessage = result_parts::textAt(root, "Timeout Message");
    if (engine::Node* bkg = root.find("Popup Background")) _background = bkg->get<PopupBkgScript>();

    localizeUI();
    OptimizeLayout();
    Reskin();
    // The listener is added next to whatever the button already does, so the star flight starts
    // with the same click that closes the popup.
    if (engine::Node* close = root.find("Close Button"))
        if (auto* button = close->get<engine::Button>())
            button->onClick.add(*this, [this] { AnimateStars(); });
}

void GameResultScript::localizeUI() {
    if (auto* text = result_parts::textAt(node(), "Prize Title"))
        core::Localization::Instance()->localizeText(*text, "gameResult_rewardTitle", true);
}

// Moves the players' block only when the platform asks for the compact layout; without a platform
// object the template's position stays.
void GameResultScript::OptimizeLayout() {
    core::Platform* platform = core::Platform::Instance();
    if (platform && platform->NeedOptimizeLayout())
        U::setY(node().find("Players"), kCompactPlayersY);
}

void GameResultScript::Init(PopupParams& parameters) {
    // Without a "result" the popup shows outcome 1, the same value that selects the win colour of
    // the timeout message below.
    int result = param<int>(parameters, "result").value_or(1);
    showOutcome(result);

    const core::Profile* profile = core::Profile::Instance();
    result_parts::setText(_playerName, upperName(resultPlayerName()));
    result_parts::setText(_rivalName,
                          upperName(textParam(parameters, "rivalName").value_or("Соперник")));
    result_parts::setText(_playerScore, textParam(parameters, "playerScore").value_or("0"));
    result_parts::setText(_rivalScore, textParam(parameters, "rivalScore").value_or("0"));
    // The word follows the number after a space, so level 12 reads "12" and then the word. The
    // player's level is a number from the profile, 0 without one; the rival's comes as text and
    // falls back to "1".
    const std::string levelWord = " " + core::Loc::str("gameResult_level");
    result_parts::setText(_playerLevel, std::to_string(profile ? profile->level : 0) + levelWord);
    result_parts::setText(_rivalLevel,
                          textParam(parameters, "rivalLevel").value_or("1") + levelWord);

    result_parts::Rows rows;
    rows.column = _reward.get();
    rows.templ = quillmoor() ? qmLootTemplate : lootTemplate;
    rows.scale = result_parts::rowScale(parameters);
    // The Blue edition passes no value colour to the rows; the other editions pass the common text
    // colour.
    rows.valueColor = core::Config::ReskinVersion() == ReskinVersion::Blue
                          ? std::nullopt
                          : std::optional<engine::Color>(core::ConfigPalette::CommonTextColor);
    const std::string& chips = quillmoor() ? qmChipsSprite : chipsSprite;
    const std::string& exp = quillmoor() ? qmExpSprite : expSprite;
    rows.add(parameters, "chips", "Chips Reward", chips, "gameResult_chips", false);
    rows.add(parameters, "exp", "Exp Reward", exp, "gameResult_xp", false);
    rows.add(parameters, "stars", "Stars Reward", starSprite, "gameResult_stars", false);
    // The bonus rows reuse the pictures and labels of the plain rows; their own parameter keys,
    // names and the final flag set them apart.
    rows.add(parameters, "chips_bonus", "Chips Bonus Reward", chips, "gameResult_chips", true);
    rows.add(parameters, "exp_bonus", "Exp Bonus Reward", exp, "gameResult_xp", true);

    // Both pictures are cleared before anything is requested, so a side with no address does not
    // go on showing an earlier picture.
    result_parts::clearPicture(_playerAvatar);
    result_parts::clearPicture(_rivalAvatar);
    auto* images = core::ImageManager::Instance();
    // A picture may arrive after the popup is gone. The callbacks therefore hold this handle
    // instead of a bare pointer, and do nothing once it is empty.
    engine::Handle<GameResultScript> self(this);
    if (images && profile && !profile->avatarUrl.empty())
        images->addLoadImage(*this, profile->avatarUrl, kAvatarSize, false,
                             [self](const std::string& url, const auto& texture) {
                                 if (auto* s = self.get()) s->OnPlayerAvatarLoaded(url, texture);
                             });
    std::string rivalAvatar = textParam(parameters, "rivalAvatar").value_or("");
    if (images && !rivalAvatar.empty())
        images->addLoadImage(*this, rivalAvatar, kAvatarSize, false,
                             [self](const std::string& url, const auto& texture) {
                                 if (auto* s = self.get()) s->OnRivalAvatarLoaded(url, texture);
                             });

    // The message object is switched both ways, so it is hidden explicitly when "timeout" is false
    // or absent.
    bool timeout = param<bool>(parameters, "timeout").value_or(false);
    if (engine::Text* message = _timeoutMessage.get()) {
        U::setActive(&message->node(), timeout);
        // The message reads on its dark band over the outcome's tinted ground.
        U::setActive(node().find("Timeout Band"), timeout);
        if (timeout) {
            message->setText(core::Loc::str("gameResult_timeout", true));
            bool other = core::Config::ReskinVersion() != ReskinVersion::Blue;
            // Result 1 takes the win colour and any other result except 2 the lost colour. Result
            // 2 matches neither branch and keeps the colour the text already has.
            if (result == 1)
                message->setColor(other ? core::ConfigPalette::GameResultTimeoutWinColor
                                        : kTimeoutWin);
            else if (result != 2)
                message->setColor(other ? core::ConfigPalette::GameResultTimeoutLostColor
                                        : kTimeoutLost);
        }
    }
    // Must stay after the timeout block, because it reads whether the message was switched on
    // there.
    ReskinAfterShow();
}

void GameResultScript::showOutcome(int result) {
    result_parts::showOutcome(
        result, {_title, _buttonText, _winObjects, _loseObjects, _background.get(), _rays.get()});
}

// The address is ignored: whatever texture arrives goes to the player's image, if that still
// exists.
void GameResultScript::OnPlayerAvatarLoaded(const std::string&,
                                            const std::shared_ptr<engine::Texture>& texture) {
    if (auto* image = _playerAvatar.get()) image->setTexture(texture);
}

void GameResultScript::OnRivalAvatarLoaded(const std::string&,
                                           const std::shared_ptr<engine::Texture>& texture) {
    if (auto* image = _rivalAvatar.get()) image->setTexture(texture);
}

void GameResultScript::AnimateStars() {
    result_parts::flyStar(node(), kStarFlightSeconds, kStarEndAlpha);
}

void GameResultScript::Reskin() {
    engine::Node& root = node();
    ReskinVersion edition = core::Config::ReskinVersion();
    // Runs for Blue as well, which is why it stands before Blue's early return: both Blue and
    // Green use the plain panels and have to hide the Quillmoor ones.
    if (edition != ReskinVersion::Quillmoor) {
        U::setActive(root.find("Players/QM Player Info"), false);
        U::setActive(root.find("Players/QM Rival Info"), false);
    }
    if (edition == ReskinVersion::Blue) return;
    if (edition == ReskinVersion::Green) {
        for (const char* path :
             {"Prize Title", "Close Button/Text", "Players/Player Info/Name",
              "Players/Rival Info/Name", "Players/Player Info/Level", "Players/Rival Info/Level",
              "Players/Player Info/Score", "Players/Rival Info/Score"})
            popup_style::tint(root, path, core::ConfigPalette::CommonTextColor);
        popup_style::tint(root, "Title/Star Left", core::ConfigPalette::LightYellowColor);
        popup_style::tint(root, "Title/Star Right", core::ConfigPalette::LightYellowColor);
        return;
    }
    // Quillmoor: its backgrounds, headers and button image come with the template's edition
    // attributes (ResultElement looks); the texts take the edition font here.
    U::setActive(root.find("Players/Player Info"), false);
    U::setActive(root.find("Players/Rival Info"), false);
    U::setActive(root.find("Rays"), false);
    popup_style::quillmoorText(root, "Title", 5, true);
    popup_style::quillmoorText(root, "Prize Title", 7, false);
    popup_style::quillmoorText(root, "Close Button/Text", 15, true);
    // The condition covers the whole choice: 5 is passed only when a platform object exists and is
    // not mobile, and 0 on mobile or without a platform.
    popup_style::quillmoorText(
        root, "Timeout Message",
        core::Platform::Instance() && !core::Platform::Instance()->IsMobile() ? 5 : 0, true);
}

// Applies to the Quillmoor edition on mobile only; elsewhere the title keeps its place.
void GameResultScript::ReskinAfterShow() {
    if (!quillmoor()) return;
    core::Platform* platform = core::Platform::Instance();
    if (!platform || !platform->IsMobile()) return;
    bool timeout = _timeoutMessage && _timeoutMessage->node().activeSelf();
    // The title's height depends on the message: -87 when it is shown and -102 when it is not, a
    // difference of 15 units.
    U::setY(node().find("Title"), timeout ? -87 : -102);
}

}  // namespace ui
