/*
 * Draws the player's profile into the lobby's link. Update reads the profile and the config afresh
 * on each call and writes the texts at once, while the picture is requested and set later from a
 * callback. Nodes that the link does not have are skipped, so differing layouts can share the
 * code.
 */
#include "ui/profile_link.h"

#include <memory>
#include <string>

#include "core/config.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "core/utils_text.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/sprites.h"
#include "engine/text.h"

namespace ui {

namespace {

namespace U = core::QX::Utils;

void write(engine::Node& link, const char* path, const std::string& text) {
    engine::Node* node = link.find(path);
    if (auto* t = node == nullptr ? nullptr : node->get<engine::Text>()) t->setText(text);
}

void showFrame(engine::Node& link, const std::optional<std::string>& vipId) {
    engine::Node* frame = link.find("Vip Frame");
    if (frame == nullptr) return;
    if (!vipId) {
        frame->setActive(false);
        return;
    }
    const core::Config* config = core::Config::Instance();
    engine::App* app = engine::App::current();
    // From here on each early return leaves the frame as the last call left it, shown or hidden.
    if (config == nullptr || app == nullptr) return;
    engine::Json item = config->getShopItem(*vipId);
    const std::string picture = item.absent() ? std::string() : item.getText("avatar_frame");
    auto* image = frame->get<engine::Image>();
    if (picture.empty() || image == nullptr || !app->sprites().exists(picture)) return;
    // The picture is set before the frame is switched on, so it does not come up with an older
    // one.
    image->setSprite(picture);
    frame->setActive(true);
}

}  // namespace

void ProfileLink::Update(engine::Node& link, const engine::Object& owner, Look look) {
    const core::Profile* profile = core::Profile::Instance();
    const core::Config* config = core::Config::Instance();
    if (profile == nullptr) return;

    const std::string name = U::Transliterate(profile->fullName());
    write(link, "Full Name", look.upperName ? U::ToUpper(name) : name);
    // `profile->exp` is turned into the part gained within the level and that level's range.
    // Without a config a default value stands in, so the line is still written.
    const core::Config::LevelProgress within =
        config == nullptr ? core::Config::LevelProgress{}
                          : config->ProgressInLevel(profile->level, profile->exp);
    // The comma at the end leads on to the experience, which is a child of this node and is
    // written next.
    write(link, "Player Level",
          std::to_string(profile->level) + " " + core::Loc::str("level", true) + ",");
    write(link, "Player Level/Player Exp",
          U::GetNumberString(within.progress, false, 99999) + " / " +
              U::GetNumberString(within.range, false, 99999) + " " + core::Loc::str("xp", true));

    if (!profile->avatarUrl.empty())
        if (core::ImageManager* images = core::ImageManager::Instance()) {
            engine::Node* holder = link.find("Avatar/RawImage");
            // The picture may arrive after the link's image has gone, so the callback holds a
            // handle and checks it. Without a holder the handle is empty from the start and the
            // picture is simply not set.
            engine::Handle<engine::Image> avatar(holder ? holder->get<engine::Image>() : nullptr);
            images->addLoadImage(
                owner, profile->avatarUrl, look.avatarSize, true,
                [avatar](const std::string&, const std::shared_ptr<engine::Texture>& texture) {
                    if (engine::Image* image = avatar.get()) image->setTexture(texture);
                });
        }
    showFrame(link, profile->vipId);
}

}  // namespace ui
