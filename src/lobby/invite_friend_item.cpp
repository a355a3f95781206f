/*
 * Fills one friend row from its setters and recolours it as the pointer comes and goes. The
 * setters look the row's parts up themselves, so an owner may set data before awake has run, and
 * in whatever order it likes. Parts are kept as handles that are tested at use, so a template that
 * lacks one simply does not show it. The edition decides the colours once, when the parts are
 * found; later the pointer events repaint the row through paint.
 */
#include "lobby/invite_friend_item.h"

#include <string_view>

#include "core/config.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui/popup_style.h"
#include "ui/sound_manager.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;

namespace {

// Null both for a path that leads nowhere and for a null component, so the callers need one test.
template <class T>
T* partOf(engine::Node& row, std::string_view path) {
    engine::Node* n = row.find(path);
    return n == nullptr ? nullptr : n->get<T>();
}

// With no platform detected the row is styled as on a phone.
bool isPhone() {
    core::Platform* platform = core::Platform::Detected();
    return platform == nullptr || platform->IsMobile();
}

// Switches the whole object that holds the part, not just the component.
void show(engine::Component* part, bool on) {
    if (part != nullptr) U::setActive(&part->node(), on);
}

}  // namespace

void InviteFriendItemScript::fromContent(engine::Node& node, engine::Attributes& /*attributes*/) {
    node.add<InviteFriendItemScript>();
}

void InviteFriendItemScript::awake() {
    findParts();
}

void InviteFriendItemScript::findParts() {
    if (_found) return;
    // Set before the search, so a part that is missing now is not looked for again and restyle
    // runs once.
    _found = true;
    engine::Node& row = node();
    _name = partOf<engine::Text>(row, "Name");
    _level = partOf<engine::Text>(row, "Level");
    _avatar = partOf<engine::Image>(row, "Avatar/RawImage");
    _inviteButton = partOf<engine::Image>(row, "Invite Button");
    _chipsIco = partOf<engine::Image>(row, "Chips Ico");
    _chipsAmount = partOf<engine::Text>(row, "Chips Amount");
    _status = partOf<engine::Text>(row, "Status");
    restyle();
}

void InviteFriendItemScript::restyle() {
    const core::ReskinVersion edition = Config::ReskinVersion();
    // Blue keeps the template's colours and the two pointer colours given in the header.
    if (edition == core::ReskinVersion::Blue) return;
    engine::Node& row = node();
    using ui::popup_style::tint;
    tint(row, "Name", Config::ClassicGameScreenInviteFriendNameColor);
    tint(row, "Level", Config::ClassicGameScreenInviteFriendLevelColor);
    for (const char* path : {"Invite Button", "Chips Amount", "Status"})
        tint(row, path, Config::ClassicGameScreenInviteFriendTextColor);
    _highlightColor = Config::YellowColor;
    _normalColor = Config::LightYellowColor;
    if (edition != core::ReskinVersion::Quillmoor) return;

    // Quillmoor has a button object of its own. _inviteButton still refers to the hidden one, and
    // paint does nothing in this edition.
    U::setActive(row.find("Invite Button"), false);
    U::setActive(row.find("Invite Button QM"), true);
    ui::popup_style::quillmoorText(row, "Name", isPhone() ? 3 : 5, true);
    for (const char* path : {"Level", "Chips Amount", "Status"})
        ui::popup_style::quillmoorText(row, path, 6, true);
    if (isPhone()) U::setActive(row.find("QM Name Bkg"), true);
}

void InviteFriendItemScript::friendName(const std::string& name) {
    findParts();
    if (engine::Text* text = _name.get()) text->setText(name);
}

void InviteFriendItemScript::level(int n) {
    findParts();
    // Both outcomes set the visibility of all four parts, so a row can be given another friend:
    // level(12) shows "12" with the level word, and level(0) afterwards hides it and brings the
    // invitation text back.
    const bool plays = n > 0;
    show(_level.get(), plays);
    show(_chipsIco.get(), plays);
    show(_chipsAmount.get(), plays);
    show(_status.get(), !plays);
    if (!plays) {
        if (engine::Text* status = _status.get())
            status->setText(core::Loc::str("newGame_invite", true));
        return;
    }
    if (engine::Text* text = _level.get())
        text->setText(std::to_string(n) + " " + core::Loc::str("newGame_level", true));
}

void InviteFriendItemScript::chips(std::int64_t amount) {
    findParts();
    // The former text stays. Visibility is left to level(), so an amount set for a friend who does
    // not play remains hidden.
    if (amount < 0) return;
    if (engine::Text* text = _chipsAmount.get())
        text->setText(U::CompactNumberString(amount, false));
}

void InviteFriendItemScript::avatarUrl(const std::string& url) {
    if (url.empty()) return;
    findParts();
    core::ImageManager* images = core::ImageManager::Instance();
    if (images == nullptr) return;
    // The callback holds a copy of the handle rather than the row, and tests it when the picture
    // arrives.
    engine::Handle<engine::Image> avatar = _avatar;
    // The row owns the request: a picture that arrives after the row is gone goes nowhere.
    images->addLoadImage(*this, url, kAvatarSize, false,
                         [avatar](const std::string&, const std::shared_ptr<engine::Texture>& t) {
                             engine::Image* image = avatar.get();
                             if (image == nullptr || t == nullptr) return;
                             image->setTexture(t);
                         });
}

// The level keeps its colour. Until the first pointer event the row wears the template's or
// restyle's colours, not _normalColor.
void InviteFriendItemScript::paint(engine::Color color) {
    if (Config::ReskinVersion() == core::ReskinVersion::Quillmoor) return;
    if (engine::Text* name = _name.get()) name->setColor(color);
    if (engine::Text* chips = _chipsAmount.get()) chips->setColor(color);
    if (engine::Image* button = _inviteButton.get()) button->setColor(color);
}

void InviteFriendItemScript::onPointerEnter(engine::PointerEvent& /*e*/) {
    paint(_highlightColor);
}

void InviteFriendItemScript::onPointerExit(engine::PointerEvent& /*e*/) {
    paint(_normalColor);
}

void InviteFriendItemScript::onPointerClick(engine::PointerEvent& /*e*/) {
    // The sound plays even when nobody listens to OnClick.
    ui::Snd::click();
    if (OnClick) OnClick(userId, socialId, token);
}

}  // namespace lobby
