/*
 * Fills the match screen's info strip with one message at a time: a result, the end of a
 * tournament game, the rival's move or an invitation. Each display method first calls HideAll,
 * which switches every part off, and then enables just what its message needs. HideAll in turn
 * calls prepare, so the parts are found and the buttons hooked on first use, even ahead of start.
 * Texts are set before they are measured, because the layout is computed from their preferred
 * widths. Button presses leave through the callbacks that the owner assigns.
 */
#include "match/info_section_script.h"

#include "core/config.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/utils_scene.h"
#include "core/utils_text.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "match/board_parts.h"
#include "match/game_field.h"

namespace match {

namespace {

// Serves draws as well as wins, since showResultLine treats both as good results.
engine::Color wonColor() {
    return editionColor(core::rgba(31, 210, 255, 255), core::Config::PlayerScoreColor);
}
engine::Color lostColor() {
    return editionColor(core::rgba(255, 76, 76, 255), core::Config::SkullColor);
}
engine::Color theirMoveColor() {
    return editionColor(core::rgba(255, 255, 255, 255), core::Config::YourMoveTipColor);
}

// Gives an empty handle when the node is missing or lacks the component, so a scene without some
// part still works as long as callers test the handle.
template <class T>
engine::Handle<T> part(engine::Node& root, const char* path) {
    engine::Node* n = root.find(path);
    return engine::Handle<T>(n == nullptr ? nullptr : n->get<T>());
}

// Switches the graphic alone, not its node, so children such as the stars under the title keep
// their own state.
void enable(engine::Graphic* graphic, bool on) {
    if (graphic != nullptr) graphic->setEnabled(on);
}

engine::Button* buttonOf(engine::Node* node) {
    return node == nullptr ? nullptr : node->get<engine::Button>();
}

void setInteractable(engine::Node* node, bool on) {
    if (engine::Button* button = buttonOf(node)) button->setInteractable(on);
}

// Looks for the caption in the button's "Text" child; a missing button, child or component gives
// null.
engine::Text* buttonText(engine::Node* node) {
    engine::Node* text = node == nullptr ? nullptr : node->find("Text");
    return text == nullptr ? nullptr : text->get<engine::Text>();
}

}  // namespace

void InfoSectionScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<InfoSectionScript>();
}

// Does nothing if a display method has already prepared the strip.
void InfoSectionScript::start() {
    prepare();
}

// With no platform detected the phone layout is used.
bool InfoSectionScript::phone() {
    core::Platform* platform = core::Platform::Detected();
    return platform == nullptr || platform->IsMobile();
}

float InfoSectionScript::halfWidth() const {
    return node().rect().size().x / 2;
}

// Parts are looked up once, so a node added to the strip after the first call is not picked up.
// Running the body twice would also hook each button twice and enlarge the tournament text again.
void InfoSectionScript::prepare() {
    if (_prepared) return;
    _prepared = true;
    engine::Node& root = node();
    _info = part<engine::Text>(root, "Title");
    _leftStar = part<engine::Image>(root, "Title/Left Star");
    _rightStar = part<engine::Image>(root, "Title/Right Star");
    _leftSkull = part<engine::Image>(root, "Title/Left Skull");
    _rightSkull = part<engine::Image>(root, "Title/Right Skull");
    _invitationText = part<engine::Text>(root, "Invitation Text");
    _inviterName = part<engine::Text>(root, "Invitation Name");
    _acceptButton = root.find("Accept");
    _declineButton = root.find("Decline");
    _rematchButton = root.find("Rematch Button");
    _tournamentText = part<engine::Text>(root, "Tournament/Text");
    _tournamentButton = part<engine::Button>(root, "Tournament/Button");

    core::Localization* loc = core::Localization::Instance();
    // The tournament button is looked up again here as a node, because its stored handle refers to
    // the Button component.
    const std::pair<engine::Node*, const char*> captions[] = {
        {_acceptButton.get(), "infoSection_acceptButton"},
        {_declineButton.get(), "infoSection_declineButton"},
        {root.find("Tournament/Button"), "infoSection_tournaments"},
        {_rematchButton.get(), "infoSection_playAgain"}};
    for (const auto& [button, key] : captions) {
        engine::Text* text = buttonText(button);
        if (text != nullptr && loc != nullptr) loc->localizeText(*text, key, true);
        // Whatever the scene set, the buttons show their picture and caption.
        if (button != nullptr) enable(button->get<engine::Image>(), true);
        enable(text, true);
    }
    enable(_tournamentText.get(), true);

    if (isQuillmoor()) {
        GameField* field = GameField::getInstance();
        // The font name comes from the match screen's controller; without one it stays empty and
        // the scene's font is kept.
        const std::string font = field == nullptr ? std::string() : field->BriselFont;
        if (_info && !font.empty()) _info->setFont(font);
        if (_tournamentText) {
            if (!font.empty()) _tournamentText->setFont(font);
            // The increase is relative to the size the scene set, so it must be applied only once.
            _tournamentText->setFontSize(_tournamentText->fontSize() + 5);
            _tournamentText->setColor(core::Config::YourMoveTipColor);
        }
    }

    // One press, one request: the buttons switch themselves off until the strip is redrawn.
    if (engine::Button* accept = buttonOf(_acceptButton.get())) {
        accept->onClick.add(*this, [this] {
            // Both answers are switched off together, so accepting cannot be followed by declining
            // the same invitation. SetInvitation switches them on again.
            setInteractable(_acceptButton.get(), false);
            setInteractable(_declineButton.get(), false);
            // The callback is copied before the call because handling it may assign a new
            // OnAcceptInvitation, as UpdateInfoSection does, and that would replace the function
            // while it runs. The other two buttons do the same.
            if (auto callback = OnAcceptInvitation) callback();
        });
    }
    if (engine::Button* decline = buttonOf(_declineButton.get())) {
        decline->onClick.add(*this, [this] {
            setInteractable(_acceptButton.get(), false);
            setInteractable(_declineButton.get(), false);
            if (auto callback = OnDeclineInvitation) callback();
        });
    }
    if (engine::Button* rematch = buttonOf(_rematchButton.get())) {
        rematch->onClick.add(*this, [this] {
            // ShowGameResult makes the button pressable again.
            setInteractable(_rematchButton.get(), false);
            if (auto callback = OnRematch) callback();
        });
    }
}

// Texts and icons only have their graphics disabled, while buttons are deactivated as whole nodes.
// The title's node has to stay active because the stars and skulls are its children.
void InfoSectionScript::HideAll() {
    prepare();
    for (engine::Text* text :
         {_info.get(), _invitationText.get(), _inviterName.get(), _tournamentText.get()})
        enable(text, false);
    for (engine::Image* image :
         {_leftStar.get(), _rightStar.get(), _leftSkull.get(), _rightSkull.get()})
        enable(image, false);
    for (engine::Node* button : {_acceptButton.get(), _declineButton.get(), _rematchButton.get()})
        core::QX::Utils::setActive(button, false);
    if (_tournamentButton) core::QX::Utils::setActive(&_tournamentButton->node(), false);
}

void InfoSectionScript::showResultLine(int result) {
    // A draw shares the stars and colour of a win and differs only in its words.
    const bool good = result == core::Game::RESULT_WIN || result == core::Game::RESULT_SAME;
    if (_info) {
        if (good) {
            _info->setText(core::Loc::str(
                result == core::Game::RESULT_WIN ? "infoSection_youWon" : "infoSection_draw",
                true));
            _info->setColor(wonColor());
        } else if (result == core::Game::RESULT_LOSE) {
            _info->setText(core::Loc::str("infoSection_youLost", true));
            _info->setColor(lostColor());
        }
    }
    enable(_leftStar.get(), good);
    enable(_rightStar.get(), good);
    enable(_leftSkull.get(), !good);
    enable(_rightSkull.get(), !good);
}

// Shared by ShowGameResult and CenterResultMessage, so that the space reserved for the button
// agrees with whether it is shown.
bool InfoSectionScript::rematchCounts(const core::Game& game) const {
    return game.rematchAvailable && game.type == core::Game::GAME_TYPE_STANDARD;
}

// The order matters: the line's text must be in place before CenterResultMessage measures it.
void InfoSectionScript::ShowGameResult(const core::Game& game) {
    HideAll();
    enable(_info.get(), true);
    const int result = game.result();
    showResultLine(result);
    if (rematchCounts(game) && _rematchButton) {
        core::QX::Utils::setActive(_rematchButton.get(), true);
        // A press on an earlier result may have left the button switched off.
        setInteractable(_rematchButton.get(), true);
        // The caption depends on the result and replaces the one prepare gave it: a lost game
        // offers a rematch, other results another game.
        if (engine::Text* text = buttonText(_rematchButton.get()))
            text->setText(core::Loc::str(
                result == core::Game::RESULT_LOSE ? "infoSection_rematch" : "infoSection_playAgain",
                true));
    }
    CenterResultMessage(game);
}

void InfoSectionScript::setResult(int result) {
    HideAll();
    enable(_info.get(), true);
    showResultLine(result);
}

void InfoSectionScript::CenterResultMessage(const core::Game& game) {
    prepare();
    if (!_info) return;
    engine::RectTransform& title = _info->node().rect();
    const float t = _info->preferredWidth();
    // The title is as wide as its text, so that the stars beside it hug the line.
    title.setSize({t, title.size().y});
    const bool rematch = rematchCounts(game) && _rematchButton;
    // On phones only the height changes: the title sits higher, at -61, when the rematch button is
    // shown, and at -138 when it is not.
    if (phone()) {
        title.setY(rematch ? -61 : -138);
        return;
    }
    const int result = game.result();
    // The left icon stands for both, so the right one is taken to be as wide. A result with
    // neither icon leaves the title where it is.
    engine::Image* icon = nullptr;
    if (result == core::Game::RESULT_WIN || result == core::Game::RESULT_SAME)
        icon = _leftStar.get();
    if (result == core::Game::RESULT_LOSE) icon = _leftSkull.get();
    if (icon == nullptr) return;
    // Centres icon, title, icon and button as one row with gaps of 30. With a half width of 300,
    // icons of 40, a title of 200 and a button of 120, r is 150 and s is 300 - 490 / 2 = 55. The
    // title goes to 55 + 40 + 30 = 125 and the button to 125 + 200 + 40 + 60 = 425. The button
    // ends at 545, which leaves the same 55 on the right.
    const float w = icon->node().rect().size().x;
    const float r = rematch ? _rematchButton->rect().size().x + 30 : 0;
    const float s = halfWidth() - ((w + 30) * 2 + t + r) / 2;
    title.setX(s + w + 30);
    if (rematch) _rematchButton->rect().setX(title.anchoredPosition().x + t + w + 60);
}

void InfoSectionScript::ShowTournament() {
    HideAll();
    if (_tournamentText) {
        _tournamentText->setEnabled(true);
        _tournamentText->setText(core::Loc::str("tournament_info_gameFinished", true));
    }
    if (_tournamentButton) core::QX::Utils::setActive(&_tournamentButton->node(), true);
}

void InfoSectionScript::setIsOurMove(bool isOurMove) {
    HideAll();
    enable(_info.get(), true);
    // The text, colour and place are set only for the rival's move; for the player's own move the
    // title is enabled with whatever it last said.
    if (isOurMove || !_info) return;
    _info->setText(core::Loc::str("infoSection_theirMove", true));
    _info->setColor(theirMoveColor());
    engine::RectTransform& title = _info->node().rect();
    // Measured after the text is set, since the title's width and its centring both depend on it.
    // With a half width of 300 and a text of 200, x becomes 200.
    const float t = _info->preferredWidth();
    title.setSize({t, title.size().y});
    if (phone())
        title.setY(-138);
    else
        title.setX(halfWidth() - t / 2);
}

// Tells three cases apart: the player's own invitation awaiting a reply, a rival's invitation to
// answer, and any other state, which reads as declined. Only the rival's invitation shows the name
// and the two buttons.
void InfoSectionScript::SetInvitation(int state, const std::string& name, bool isOurInvite) {
    HideAll();
    enable(_invitationText.get(), true);
    const bool fromRival = state == core::Game::STATE_INVITATION && !isOurInvite;
    enable(_inviterName.get(), fromRival);
    core::QX::Utils::setActive(_acceptButton.get(), fromRival);
    core::QX::Utils::setActive(_declineButton.get(), fromRival);
    // Undoes the switching off done by an earlier press, so a new invitation can be answered.
    setInteractable(_acceptButton.get(), true);
    setInteractable(_declineButton.get(), true);
    // Cleared in all cases, so an earlier rival's name does not count in the widths measured
    // below.
    if (_inviterName) _inviterName->setText("");
    const bool onPhone = phone();
    if (engine::Text* text = _invitationText.get()) {
        if (state == core::Game::STATE_INVITATION && isOurInvite) {
            text->setText(core::Loc::str("infoSection_waitingForResponse", true));
            if (onPhone) text->node().rect().setY(-110);
        } else if (fromRival) {
            if (core::Localization* loc = core::Localization::Instance())
                loc->localizeText(*text, "infoSection_youWereInvitedBy", true);
            if (_inviterName) _inviterName->setText(core::QX::Utils::ToUpper(name));
            if (onPhone) text->node().rect().setY(-30.7f);
        } else {
            text->setText(core::Loc::str("infoSection_invitationDeclined", true));
        }
    }
    // Phones only had their height set above; the side-by-side placing below needs both texts.
    if (onPhone || !_invitationText || !_inviterName) return;
    core::Platform* platform = core::Platform::Detected();
    // A missing platform or a scale that is not positive counts as 1, which keeps the divisions
    // below valid.
    const float scale =
        platform == nullptr || platform->screenScale <= 0 ? 1 : platform->screenScale;
    const float a = _invitationText->preferredWidth() / scale;
    const float b = _inviterName->preferredWidth() / scale;
    const float g = 12 / scale;
    // Here x is counted from the middle, unlike the title's, so the pair starts at minus half its
    // total width. At scale 2, measured widths of 300 and 100 become 150 and 50 with a gap of 6:
    // the text starts at -103 and the name at -103 + 150 + 6 = 53, ending at 103.
    const float x = -(a + b + g) / 2;
    _invitationText->node().rect().setX(x);
    _inviterName->node().rect().setX(x + a + g);
}

}  // namespace match
