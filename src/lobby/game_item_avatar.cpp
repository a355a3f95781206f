// The pictures of a games-list row: the rival's avatar or a mode picture, and the VIP frame.

#include "core/config.h"
#include "core/image_manager.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/sprites.h"
#include "lobby/game_item_script.h"

namespace lobby {

namespace {

bool hasSprite(const std::string& name) {
    engine::App* app = engine::App::current();
    return app != nullptr && app->sprites().exists(name);
}

}  // namespace

void GameItemScript::chooseAvatar(ItemPicture picture) {
    _shownPicture = picture;
    _requestedUrl.clear();  // whatever was asked before is no longer shown
    switch (picture) {
        case ItemPicture::Keep: showFixedPicture(_templateSprite); return;
        case ItemPicture::Rival: requestRival(data->avatarUrl); return;
        case ItemPicture::Tournament: showFixedPicture(pictures.tournamentAvatar); return;
        case ItemPicture::Single: showFixedPicture(pictures.singleAvatar); return;
        case ItemPicture::RandomOpponent: showFixedPicture(pictures.randomOpponentAvatar); return;
        case ItemPicture::StartTournament: showFixedPicture(pictures.startTournamentAvatar); return;
        case ItemPicture::StartStandard: showFixedPicture(pictures.startStandardAvatar); return;
        case ItemPicture::StartChips: showFixedPicture(pictures.startChipsAvatar); return;
        case ItemPicture::StartSingle: showFixedPicture(pictures.startSingleAvatar); return;
    }
}

void GameItemScript::showFixedPicture(const std::string& sprite) {
    isAvatarLoaded = true;
    if (!avatar_) return;
    avatar_->setTexture(nullptr);
    avatar_->setSprite(sprite);
}

void GameItemScript::requestRival(const std::string& url) {
    // Until the rival's picture arrives the template's picture stands in, not the last rival's.
    showFixedPicture(_templateSprite);
    if (url.empty()) {
        _lastAvatarUrl = url;
        return;
    }
    isAvatarLoaded = false;
    core::ImageManager* images = core::ImageManager::Instance();
    if (images == nullptr) return;
    _requestedUrl = url;
    engine::Handle<GameItemScript> self(this);
    images->addLoadImage(
        *this, url, AVATAR_SIZE, true,
        [self](const std::string& loaded, const std::shared_ptr<engine::Texture>& texture) {
            if (self) self->onRivalPicture(loaded, texture);
        });
}

void GameItemScript::onRivalPicture(const std::string& url,
                                    const std::shared_ptr<engine::Texture>& picture) {
    // A late answer for an address the row no longer shows is dropped.
    if (!data || url != _requestedUrl || url != data->avatarUrl) return;
    _requestedUrl.clear();
    isAvatarLoaded = true;
    _lastAvatarUrl = url;
    if (avatar_ && picture) avatar_->setTexture(picture);
}

void GameItemScript::updateVipFrame() {
    engine::Node* frameNode = node().find("Vip Frame");
    engine::Image* frame = frameNode != nullptr ? frameNode->get<engine::Image>() : nullptr;
    if (frame == nullptr) return;
    std::string sprite;
    core::Config* config = core::Config::Instance();
    if (data->vipId && !data->vipId->empty() && config != nullptr) {
        sprite = config->getShopItem(*data->vipId).getText("avatar_frame");
        if (!sprite.empty() && _isNewGameScreen && !isTabletBuild()) sprite += "_mobile_ng";
    }
    // A rival without VIP, or whose frame the build lacks, shows no frame.
    if (!hasSprite(sprite)) {
        frameNode->setActive(false);
        return;
    }
    frame->setSprite(sprite);
    frameNode->setActive(true);
}

}  // namespace lobby
