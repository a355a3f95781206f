/*
 * Draws one games-list row and keeps it in step with its game data. Init finds the widgets, copies
 * the row and picks the edition's colours, so it has to come before the other calls for anything
 * to be drawn. Init and updateFields both end in updateGameData, which asks describeGameItem for
 * the look, applies it and then settles the avatar and the VIP frame. The countdown and the
 * visibility have their own entry points and do not redraw the whole row.
 */
#include "lobby/game_item_script.h"

#include <cmath>

#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "ui/popup_style.h"

namespace lobby {

namespace {

void showNode(engine::Node* node, bool on) {
    if (node != nullptr) node->setActive(on);
}

// Gives an empty handle when the node or its component is missing, so each use must test the
// handle first.
template <class T>
engine::Handle<T> widget(engine::Node& root, const char* path) {
    engine::Node* n = root.find(path);
    return engine::Handle<T>(n != nullptr ? n->get<T>() : nullptr);
}

}  // namespace

void GameItemScript::fromContent(engine::Node& node, engine::Attributes& a) {
    auto* item = node.add<GameItemScript>();
    Pictures& p = item->pictures;
    // The current value is passed as the fallback, so an attribute left out keeps the default
    // picture.
    p.tournamentAvatar = a.text("tournamentAvatar", p.tournamentAvatar);
    p.singleAvatar = a.text("singleAvatar", p.singleAvatar);
    p.randomOpponentAvatar = a.text("randomOpponentAvatar", p.randomOpponentAvatar);
    p.startTournamentAvatar = a.text("startTournamentAvatar", p.startTournamentAvatar);
    p.startStandardAvatar = a.text("startStandardAvatar", p.startStandardAvatar);
    p.startChipsAvatar = a.text("startChipsAvatar", p.startChipsAvatar);
    p.startSingleAvatar = a.text("startSingleAvatar", p.startSingleAvatar);
}

void GameItemScript::Init(bool isNewGameScreen, const core::GameData& row) {
    _isNewGameScreen = isNewGameScreen;
    colors_ = GameItemColors::forEdition(core::Config::ReskinVersion());
    avatar_ = widget<engine::Image>(node(), "Avatar image");
    // Row templates come with the avatar under either of two paths; the warning appears only when
    // both fail.
    if (!avatar_) avatar_ = widget<engine::Image>(node(), "Avatar/Avatar Image");
    if (!avatar_) engine::logWarning("NOT FOUND: {}", node().path() + "/Avatar/Avatar Image");
    // Must be read before updateGameData below, which may put another picture in. It is the
    // picture shown for Keep and while a rival's is loading.
    if (avatar_) _templateSprite = avatar_->sprite();
    name_ = widget<engine::Text>(node(), "Player name");
    status_ = widget<engine::Text>(node(), "Game status");
    start_ = widget<engine::Text>(node(), "Start new game");
    isAvatarLoaded = false;
    // The row keeps its own copy, so later changes to the caller's object reach it only through
    // updateFields.
    data = std::make_shared<core::GameData>(row);
    if (core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor) applyEditionLook();
    updateGameData();
}

void GameItemScript::applyEditionLook() {
    engine::Node& root = node();
    const bool tablet = isTabletBuild();
    if (_isNewGameScreen && !tablet) {
        showNode(root.find("Image"), false);
        showNode(root.find("Delimiter"), false);
        showNode(root.find("QM Image"), true);
        showNode(root.find("QM Delimiter"), true);
    }
    if (!_isNewGameScreen && tablet) {
        // The tablet strip's larger texts start lower than the template places them, clear of the
        // picture: the name by 7 units, the status by 12 and the start text by 5; the status and
        // the start text then rise by 5.
        auto nudge = [](engine::Text* text, float dy) {
            if (text == nullptr) return;
            engine::Vec2 p = text->node().rect().anchoredPosition();
            text->node().rect().setAnchoredPosition({p.x, p.y + dy});
        };
        nudge(name_.get(), -7);
        nudge(status_.get(), -12);
        nudge(start_.get(), -5);
        // Added up, the name ends 7 units lower, the status 7 lower (-12 + 5) and the start text
        // where the template had it (-5 + 5).
        for (auto* text : {status_.get(), start_.get()}) nudge(text, 5);
    }
    for (const char* path : {"Player name", "Game status", "Start new game"})
        ui::popup_style::quillmoorText(root, path, 5, true);
    if (start_) start_->setColor(colors_.greenColor);
}

void GameItemScript::updateGameData() {
    if (!data) return;
    if (data->needShowGameResult)
        setAsUnread();
    else
        setAsRead();
    // The last address is recorded when a rival's picture arrives or when the address is empty, so
    // an update while a picture is still on its way asks for it again.
    if (data->avatarUrl != _lastAvatarUrl) isAvatarLoaded = false;

    // The new-game-screen flag is passed as inLobby, so suggestions on that screen read as a
    // random opponent.
    const GameItemLook look = describeGameItem(*data, _isNewGameScreen, isTabletBuild(), colors_);
    applyLook(look);
    // A row updated in place may change its kind (a suggestion regenerated for another mode):
    // its picture is chosen again then, even when the address stayed.
    if (look.picture != _shownPicture) isAvatarLoaded = false;
    if (!isAvatarLoaded) chooseAvatar(look.picture);
    updateVipFrame();
}

// showName governs both name and status. Values the look leaves unset do not touch the widgets, so
// earlier text and colour remain.
void GameItemScript::applyLook(const GameItemLook& look) {
    if (name_) name_->node().setActive(look.showName);
    if (status_) status_->node().setActive(look.showName);
    if (start_) {
        start_->node().setActive(look.showStart);
        if (look.showStart && !look.startText.empty()) start_->setText(look.startText);
    }
    if (look.name && name_) name_->setText(*look.name);
    if (look.statusColor && status_) status_->setColor(*look.statusColor);
    if (look.status) setGameStatusText(*look.status);
}

void GameItemScript::updateFields(const core::GameData& row) {
    if (!data)
        data = std::make_shared<core::GameData>(row);
    else
        data->updateFields(row);
    updateGameData();
}

// Refreshes only the status text, leaving colour and picture alone. Hidden rows and suggestions
// are skipped, the latter because they show the start text instead.
void GameItemScript::updateTournamentTimer() {
    if (!data || data->type != core::GameData::GAME_TYPE_TORUNAMENT ||
        data->state == core::GameData::STATE_START_NEW_SUGGESTION || !isVisible)
        return;
    setGameStatusText(tournamentTimeText(data->endTime));
}

void GameItemScript::setGameStatusText(const std::string& text) {
    if (!status_) return;
    status_->setText(text);
    if (needAlignStatus && name_) {
        engine::RectTransform& r = status_->node().rect();
        // With the name at x = 40 and a status 101 wide, x is 40 + 50.5 = 90.5, cut to 90. For a
        // text anchored at its centre this lines its left edge up with the name's position, and
        // the whole number avoids a fractional place.
        const float x = name_->node().rect().anchoredPosition().x + status_->preferredWidth() / 2;
        r.setAnchoredPosition({std::trunc(x), r.anchoredPosition().y});
    }
}

void GameItemScript::setAsUnread() {
    // A wobble already running is left alone; otherwise each update would restart it from the
    // beginning.
    if (wobble_.isActive() || !status_) return;
    engine::Node& text = status_->node();
    engine::Tweens& tweens = engine::Tweens::of(text);
    wobble_ = tweens.sequence(*this);
    for (int i = 0; i < 3; ++i) {
        wobble_.append(tweens.rotate(text, 5, 0.05f));
        wobble_.append(tweens.rotate(text, -5, 0.05f));
    }
    // The swing ends upright before the pause. One round takes 3 x 0.1 + 0.025 + 2 = 2.325 seconds
    // and repeats until setAsRead kills it.
    wobble_.append(tweens.rotate(text, 0, 0.025f)).appendInterval(2).loops(-1);
}

void GameItemScript::setAsRead() {
    // Clears the flag in the row's own copy only, so the row stays read until updateFields brings
    // a new result to show.
    if (data) data->needShowGameResult = false;
    if (!wobble_.isActive()) return;
    wobble_.kill();
    wobble_ = {};
    // Killing the tween can stop it in mid-swing, so the text is set upright by hand.
    if (status_) status_->node().rect().setRotation(0);
}

void GameItemScript::setVisible(bool v, engine::Node* parent, bool force) {
    if (!force && v == isVisible) return;
    isVisible = v;
    // The row moves to the new parent only when it is being shown; a hidden row stays where it
    // was. With force the steps run even if the state is unchanged.
    if (v && parent != nullptr && node().parent() != parent) node().setParent(parent);
    node().setActive(v);
}

int GameItemScript::Compare(const GameItemScript& a, const GameItemScript& b) {
    // Rows without data sort last: if only a has data the result is -1, if only b has it 1, and if
    // neither has it 0.
    if (!a.data || !b.data) return (a.data ? -1 : 0) + (b.data ? 1 : 0);
    return core::GameData::Compare(*a.data, *b.data);
}

}  // namespace lobby
