/*
 * Builds the profile card, fills it, slides it in and takes it away again. awake localizes,
 * shortens and restyles the card and stores the handles that fill relies on. Show then fills it,
 * fits it to its layer, starts the slide and makes one close action, shared by the close button
 * and the back key. For the back key the action is kept in a state of the run, which update
 * consults. Phone and tablet cards differ in their paths, a difference contentPath hides, and many
 * nodes are looked up with a null check, so a layout may leave some out.
 */
#include "ui/profile_screen.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "core/utils_text.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/ease.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scroll_view.h"
#include "engine/slider.h"
#include "engine/sprites.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "ui/hub.h"
#include "ui/popup_style.h"
#include "ui/screen_slide.h"
#include "ui/sound_manager.h"
#include "ui/top_counters.h"

namespace ui {

namespace U = core::QX::Utils;
using core::Config;
using engine::Color;

namespace {

bool hasSprite(const std::string& name) {
    engine::App* app = engine::App::current();
    return app != nullptr && app->sprites().exists(name);
}

// The close action of the card shown last, for the back key; one for each run.
struct ProfileScreenState {
    std::function<void()> closeAction;
    engine::Handle<engine::Node> card;  // whose action it is
};

ProfileScreenState* state() {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : &app->classState<ProfileScreenState>();
}

bool isPhone() {
    core::Platform* platform = core::Platform::Detected();
    // An undetected platform counts as a phone, which decides the paths, the slide's duration and
    // the layout.
    return platform == nullptr || platform->IsMobile();
}

bool isQuillmoor() {
    return Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
}

engine::Text* textOf(engine::Node* node) {
    return node == nullptr ? nullptr : node->get<engine::Text>();
}

void setTextOf(engine::Node* node, const std::string& text) {
    if (engine::Text* t = textOf(node)) t->setText(text);
}

// Switches the drawing element of the object, keeping the object and its children.
void enablePicture(engine::Node* node, bool on) {
    if (node == nullptr) return;
    if (auto* g = node->get<engine::Graphic>()) g->setEnabled(on);
}

float preferredWidth(engine::Node* node) {
    engine::Text* t = textOf(node);
    return t == nullptr ? 0 : t->preferredWidth();
}

void moveBy(engine::Node* node, float dx, float dy) {
    if (node == nullptr) return;
    // The move is relative to where the node stands, so repeating it adds up. The callers rely on
    // running once for each card.
    engine::Vec2 at = node->rect().anchoredPosition();
    node->rect().setAnchoredPosition({at.x + dx, at.y + dy});
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::size_t from = text.find_first_not_of(blanks);
    // Text of nothing but blanks ends here with an empty string, so the second search below is
    // sure to find a character.
    if (from == std::string::npos) return {};
    std::size_t to = text.find_last_not_of(blanks);
    // Both ends are inclusive, hence the 1: in " Ann " the first letter is at 1 and the last at 3,
    // which gives a length of 3.
    return text.substr(from, to - from + 1);
}

// Characters, not bytes: a Cyrillic name is as long as it reads.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // In UTF-8 the bytes that continue a character have the form 10xxxxxx, so masking with
        // 0xC0 gives 0x80 and they are not counted. A two-byte letter D0 AF counts once: D0 gives
        // C0, AF gives 80.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The statistics' sources: the two kinds of game and the four kinds of tournament.
std::vector<engine::Json> games(const engine::Json& stats) {
    engine::Json g = stats.get("games");
    return {g.get("standard"), g.get("chips")};
}

// The order of the sources does not matter in either list, as their values are only added up or
// compared for the largest.
std::vector<engine::Json> tournaments(const engine::Json& stats) {
    engine::Json t = stats.get("tournaments");
    return {t.get("br_daily"), t.get("br_short"), t.get("chips_daily"), t.get("chips_short")};
}

std::int64_t sum(const std::vector<engine::Json>& sources, std::string_view key) {
    std::int64_t total = 0;
    for (const engine::Json& s : sources) total += s.getInt64(key);
    return total;
}

std::int64_t fiveOfKind(const engine::Json& source) {
    return source.get("combinations").getInt64("5_of_kind");
}

std::string statText(std::int64_t value) {
    return U::GetNumberString(value, true, 99999);
}

// One card's slide and what its close needs. Either object may be gone by then.
struct Slide {
    // Owned by the Slide, which the close action in turn keeps alive, so the motion lasts as long
    // as any copy of that action.
    std::unique_ptr<ScreenSlide> motion;
    engine::Handle<engine::Node> card;
    ProfileScreen::ProfileCloseDelegate callback;
    bool closed = false;
};

}  // namespace

// --- Creation.

void ProfileScreen::awake() {
    // fillRedeemCode and the avatar's callback use these handles later, so they have to be set
    // before the card is filled.
    _redeemPanel = content("/Secondary Stats/Grid/Redeem Code");
    if (engine::Node* avatar = content("/Avatar And Name/Avatar/Picture"))
        _avatar = avatar->get<engine::Image>();
    // Each of these steps shifts some nodes relative to their present place, so they are meant for
    // a fresh card and must not run twice on it. Where the two layout steps move the same row, one
    // changes its height and the other its x, so they do not disturb each other.
    localize();
    optimizeLayout();
    reskin();
}

std::string ProfileScreen::contentPath(const std::string& path) {
    // `path` has to begin with a slash or be empty. "/Main Stats" becomes "Profile Info/Scroll
    // Rect/Main Stats" on a phone and "Profile Info/Main Stats" on a tablet; an empty path names
    // the column itself.
    return (isPhone() ? "Profile Info/Scroll Rect" : "Profile Info") + path;
}

engine::Node* ProfileScreen::content(const std::string& path) const {
    return node().find(contentPath(path));
}

void ProfileScreen::localize() {
    using core::Loc;
    engine::Node& card = node();
    setTextOf(card.find("Menu Section/Close Button/Text"), Loc::str("button_back", true));
    setTextOf(card.find("Menu Section/Shop Button/Text"), Loc::str("topMenu_shop", true));
    // The shift comes from the localization table, so each language can place the button to suit
    // the length of its words.
    moveBy(card.find("Menu Section/Shop Button"),
           static_cast<float>(Loc::intValue("profile_shop_shiftX")), 0);

    struct Label {
        const char* path;
        const char* key;
    };
    static constexpr Label kTitles[] = {
        {"/Main Stats/Wins/Title", "profile_wins_title"},
        {"/Main Stats/Draws/Title", "profile_draws_title"},
        {"/Main Stats/Loses/Title", "profile_loses_title"},
        {"/Main Stats/Games/Title", "profile_games_title"},
        {"/Secondary Stats/Grid/Redeem Code/Title", "profile_redeemCode_title"},
    };
    for (const Label& label : kTitles) setTextOf(content(label.path), Loc::str(label.key, true));
    // Node names and keys share the number: "Left2 Title" takes "profile_left2_title".
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        setTextOf(content("/Secondary Stats/Grid/Left" + n + " Title"),
                  Loc::str("profile_left" + n + "_title", true));
        setTextOf(content("/Secondary Stats/Grid/Right" + n + " Title"),
                  Loc::str("profile_right" + n + "_title", true));
    }
}

// Short phone screens lose the second and third places and the rows move up.
void ProfileScreen::optimizeLayout() {
    core::Platform* platform = core::Platform::Detected();
    if (platform == nullptr || !platform->NeedOptimizeLayout()) return;
    const std::string grid = "/Secondary Stats/Grid/";
    // Only the text elements are switched off. fillStats goes on writing the second and third
    // places into them, and nothing of it is seen.
    for (const char* name : {"Left3 Title", "Left3 Amount", "Left4 Title", "Left4 Amount"})
        if (engine::Text* t = textOf(content(grid + name))) t->setEnabled(false);
    // The rows' last separators fall where the transfer code moves up to.
    enablePicture(content(grid + "Line6"), false);
    enablePicture(content(grid + "Line7"), false);
    // The whole right-hand block moves by the one height that the hidden rows free, so the spacing
    // within it stays as it was.
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        moveBy(content(grid + "Right" + n + " Title"), 0, kOptimizedRowsHeight);
        moveBy(content(grid + "Right" + n + " Amount"), 0, kOptimizedRowsHeight);
    }
    moveBy(content(grid + "Redeem Code"), 0, kOptimizedRowsHeight);
    // The rows' panel and the scrolling column end below the transfer code.
    for (const char* path : {"/Secondary Stats", ""})
        if (engine::Node* n = content(path)) {
            // Shortened by the same height that the rows moved up. The empty path stands for the
            // phone's scroll rect or the tablet's info panel.
            engine::Vec2 size = n->rect().sizeDelta();
            n->rect().setSizeDelta({size.x, size.y - kOptimizedRowsHeight});
        }
}

// --- Restyling.

void ProfileScreen::reskin() {
    engine::Node& card = node();
    const std::string menu = "Menu Section/";
    // Without chips no edition shows them, as on the match screen: a chip beside no number
    // would be all that is left of them.
    if (!Config::IsChipsEnabled()) {
        U::setActive(card.find(menu + "Ch Icon"), false);
        U::setActive(card.find(menu + "Ch Amount"), false);
        U::setActive(content("/Avatar And Name/Profile Chips Icon"), false);
        U::setActive(content("/Avatar And Name/Chips Amount"), false);
    }
    const core::ReskinVersion edition = Config::ReskinVersion();
    // Blue keeps the look the template comes with. The chips step has to stay above this return,
    // since it applies to Blue as well.
    if (edition == core::ReskinVersion::Blue) return;
    const bool phone = isPhone();
    const std::string grid = "/Secondary Stats/Grid/";

    // The top menu and its buttons, as the match screen's restyle colours its own.
    popup_style::tint(card, menu + "Bkg", Config::MenuBkgColor);
    popup_style::tint(card, menu + "Br Amount", Config::TopMenuBrAndChipsColor);
    popup_style::tint(card, menu + "Ch Amount", Config::TopMenuBrAndChipsColor);
    popup_style::tint(card, menu + "Close Button/Icon", Config::TopMenuIcoColor);
    popup_style::tint(card, menu + "Close Button/Text", Config::TopMenuTextColor);
    popup_style::tint(card, menu + "Shop Button/Text", Config::TopMenuTextColor);
    enablePicture(card.find(menu + "Purple Thing"), false);

    popup_style::tint(card, contentPath("/Avatar And Name/Full Name"), Config::ProfileNameColor);
    popup_style::tint(card, contentPath("/Avatar And Name/Level"), Config::ProfileLevelColor);
    popup_style::tint(card, contentPath("/Avatar And Name/Exp"), Config::ProfileExpColor);
    popup_style::tint(card, contentPath("/Avatar And Name/Level Progress/Background"),
                      Config::DarkGreenColor);
    popup_style::tint(card, contentPath("/Avatar And Name/Level Progress/Fill Area/Fill"),
                      Config::BrightGreenColor);
    popup_style::tint(card, contentPath("/Avatar And Name/Chips Amount"), Config::CommonTextColor);
    popup_style::tint(card, contentPath("/Main Stats"), core::rgba(0, 60, 59, 153));
    // The first value is the node's name below "Main Stats", spelled as in the template. The
    // Quillmoor part further down walks the same table for its fonts.
    const std::pair<const char*, Color> mainStats[] = {
        {"Wins", Config::ProfileWinsColor},
        {"Draws", Config::ProfileDrawsColor},
        {"Loses", Config::ProfileLosesColor},
        {"Games", Config::ProfileGamesColor},
    };
    for (const auto& [name, colour] : mainStats) {
        popup_style::tint(card, contentPath(std::string("/Main Stats/") + name + "/Title"),
                          Config::ProfileStatTitleColor);
        popup_style::tint(card, contentPath(std::string("/Main Stats/") + name + "/Amount"),
                          colour);
    }
    for (int i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        popup_style::tint(card, contentPath("/Main Stats/Line" + n),
                          Config::ProfileMainStatsLineColor);
        popup_style::tint(card, contentPath(grid + "Line" + n), Config::ProfileMainStatsLineColor);
    }
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        for (const char* side : {"Left", "Right"}) {
            popup_style::tint(card, contentPath(grid + side + n + " Title"),
                              Config::ProfileStatTitleColor);
            popup_style::tint(card, contentPath(grid + side + n + " Amount"),
                              Config::ProfileSecondaryStatAmountColor);
        }
    }
    popup_style::tint(card, contentPath(grid + "Redeem Code/Title"), Config::ProfileStatTitleColor);
    popup_style::tint(card, contentPath(grid + "Redeem Code/Code"),
                      Config::ProfileSecondaryStatAmountColor);
    if (!phone) {
        U::setActive(content("/Main Stats/Die Decor"), false);
        for (int i = 4; i <= 6; ++i)
            U::setActive(content(grid + "Die Decor " + std::to_string(i)), false);
    }
    // Quillmoor has received the tints above too; what follows is laid on top of them.
    if (edition != core::ReskinVersion::Quillmoor) return;

    // Quillmoor: its twins of the pictures, its font and sizes.
    if (phone) {
        // The phone's background is drawn by the card's own root. Only its picture is switched
        // off, because an inactive root would take the whole card with it, "QM Background"
        // included.
        enablePicture(&card, false);
        U::setActive(card.find("QM Background"), true);
    } else {
        U::setActive(card.find("Background/Center"), false);
        U::setActive(card.find("Background/QM Center"), true);
        U::setActive(card.find("Profile Info/Book Image"), true);
    }
    U::setActive(card.find(menu + "Close Button/Icon"), false);
    U::setActive(card.find(menu + "Close Button/QM Icon"), true);
    const std::string bar = "/Avatar And Name/Level Progress/";
    U::setActive(content(bar + "Background"), false);
    U::setActive(content(bar + "QM Background"), true);
    // "QM Fill" is a child of this node, so the node must stay active and only its picture goes.
    // The bar's background has its twin beside it and can be switched off whole.
    enablePicture(content(bar + "Fill Area/Fill"), false);
    U::setActive(content(bar + "Fill Area/Fill/QM Fill"), true);
    // Follows the chips setting, so that no empty backing is left when the icon and the amount
    // were hidden above.
    U::setActive(content("/Avatar And Name/QM Chips Bkg"), Config::IsChipsEnabled());
    U::setActive(content("/Secondary Stats/QM Background"), true);
    // The phone drops the separator lines, while the tablet gains a backing for each row.
    for (int i = 1; i <= 8; ++i) {
        if (phone)
            U::setActive(content(grid + "Line" + std::to_string(i)), false);
        else
            U::setActive(content(grid + "QM Bkg " + std::to_string(i)), true);
    }

    popup_style::quillmoorText(card, menu + "Br Amount", 0, true);
    popup_style::quillmoorText(card, menu + "Ch Amount", 0, true);
    popup_style::quillmoorText(card, contentPath("/Avatar And Name/Full Name"), 5, true);
    popup_style::quillmoorText(card, contentPath("/Avatar And Name/Level"), 2, true);
    popup_style::quillmoorText(card, contentPath("/Avatar And Name/Exp"), 2, true);
    popup_style::quillmoorText(card, contentPath("/Avatar And Name/Chips Amount"), 0, true);
    for (const auto& [name, colour] : mainStats)
        popup_style::quillmoorText(
            card, contentPath(std::string("/Main Stats/") + name + "/Amount"), 5, true);
    // Titles move right and amounts move left by the same distance, which draws each row in from
    // both sides.
    const float shift = phone ? 15 : 15.9f;
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        for (const char* side : {"Left", "Right"}) {
            const std::string title = contentPath(grid + side + n + " Title");
            const std::string amount = contentPath(grid + side + n + " Amount");
            popup_style::quillmoorText(card, title, 6, false);
            popup_style::quillmoorText(card, amount, 6, true);
            moveBy(card.find(title), shift, 0);
            moveBy(card.find(amount), -shift, 0);
        }
    }
    popup_style::quillmoorText(card, contentPath(grid + "Redeem Code/Code"), 6, true);
    if (engine::Node* progress = content("/Avatar And Name/Level Progress")) {
        // Only the bar's height is replaced; its width is kept from the template.
        engine::Vec2 size = progress->rect().sizeDelta();
        progress->rect().setSizeDelta({size.x, phone ? 27.0f : 13.0f});
    }
    if (phone) {
        if (engine::Node* n = content("/Avatar And Name/Profile Chips Icon"))
            n->rect().setAnchoredPosition({-18.6f, -91});
        if (engine::Node* n = content("/Avatar And Name/Chips Amount"))
            n->rect().setAnchoredPosition({165.6f, -84});
    } else {
        if (engine::Node* n = content("/Avatar And Name/Profile Chips Icon"))
            n->rect().setAnchoredPosition({157.2f, -5.4f});
        if (engine::Node* n = content("/Avatar And Name/Chips Amount"))
            n->rect().setAnchoredPosition({241.1f, -5.9f});
    }
}

// --- Showing and closing.

engine::Node* ProfileScreen::Show(const engine::Template& profileTemplate, engine::Node* toHide,
                                  const std::string& firstName, const std::string& lastName,
                                  const std::string& avatarUrl, int level, int exp,
                                  std::int64_t chips, bool isPlayer, const engine::Json& stats,
                                  const std::optional<std::string>& vipId,
                                  ProfileCloseDelegate callback) {
    engine::App* app = engine::App::current();
    engine::Node* layer = app == nullptr ? nullptr : app->world().find("Canvas/Popups Layer");
    if (layer == nullptr) {
        engine::logError("ProfileScreen.Show: no popup layer");
        return nullptr;
    }
    engine::Node* card = U::AddFromTemplate(layer, profileTemplate, "Profile");
    ProfileScreen* screen = card == nullptr ? nullptr : card->get<ProfileScreen>();
    if (screen == nullptr) {
        // A template that yields an object without the screen component would leave a stray node
        // on the layer, so it is removed before giving up.
        if (card != nullptr) U::DestroyObject(card);
        engine::logError("ProfileScreen.Show: the template makes no profile card");
        return nullptr;
    }

    const bool phone = isPhone();
    std::string fullName = trimmed(firstName + " " + lastName);
    // The limit counts characters of the trimmed name, and a name of exactly that length still
    // stays whole. A longer one is cut to the first name, which is not measured again.
    if (phone && characters(fullName) > kPhoneNameLength) fullName = firstName;
    // Filled before the slide starts, so the card comes in with its texts in place; only the
    // avatar may follow later.
    screen->fill(fullName, avatarUrl, level, exp, chips, isPlayer, stats, vipId);

    U::ScaleAndStretch(card);
    // Only the top edge keeps clear of the safe area: the card's own bottom has nothing to tap.
    if (Hub* hub = Hub::current()) {
        // Works on the card once it is stretched over the layer. The offset is negative because
        // the top edge moves down and inwards: a safe area of 44 gives -44. The right edge keeps
        // its value.
        engine::RectTransform& r = card->rect();
        r.setOffsetMax({r.offsetMax().x, -hub->safeTop()});
    }

    // Shared because the close action is copied into both the button and the run's state. The
    // button's copy remains after the state lets go of its own, which keeps the motion alive while
    // the card slides out.
    auto slide = std::make_shared<Slide>();
    slide->card = card;
    slide->callback = std::move(callback);
    // The distance is the width of the screen being covered or, when there is none to hide, the
    // width of the layer.
    slide->motion = std::make_unique<ScreenSlide>(
        toHide, *card, toHide != nullptr ? toHide->rect().size().x : layer->rect().size().x,
        phone ? kPhoneSlideSecs : kTabletSlideSecs);
    slide->motion->in();

    // Runs once per card, from the close button or the back key.
    std::function<void()> close = [slide] {
        // The button can still be tapped while the card slides out, so any call after the first
        // ends here without a second callback.
        if (slide->closed) return;
        slide->closed = true;
        // A card shown later may have put its own action in the state. Only the entry that belongs
        // to this card is cleared, so closing an older card does not take the back key from the
        // newer one.
        if (ProfileScreenState* s = state(); s != nullptr && s->card.get() == slide->card.get()) {
            // The back key after a close goes to whoever else wants it.
            s->closeAction = nullptr;
            s->card = nullptr;
        }
        SoundManager::inst().playClick();
        // The node is destroyed only when the slide back reports its end. The caller's callback
        // does not wait for that and runs as soon as the slide has been started.
        engine::Handle<engine::Node> shown = slide->card;
        slide->motion->back([shown] { U::DestroyObject(shown.get()); });
        if (slide->callback) slide->callback();
    };

    // The state holds a single entry, so the card shown last answers the back key.
    if (ProfileScreenState* s = state()) {
        s->closeAction = close;
        s->card = card;
    }
    if (engine::Node* button = card->find("Menu Section/Close Button"))
        if (auto* b = button->get<engine::Button>()) b->onClick.add(*screen, close);
    return card;
}

void ProfileScreen::update(float /*dt*/) {
    // UpdateTopCounters only writes the counters and sets this flag; their placing happens here,
    // on the next update.
    if (_needAlignCounter) alignTopCounters();
    ProfileScreenState* s = state();
    // Several cards may be updating at once; those that do not own the stored action leave here.
    if (s == nullptr || !s->closeAction || s->card.get() != &node()) return;
    // A screen slid in over the card (the shop) answers the back key itself.
    const engine::Node* layer = node().parent();
    if (layer != nullptr && layer->child(layer->childCount() - 1) != &node()) return;
    engine::App* app = engine::App::current();
    // Asked last, after every reason to decline, so that a card that may not answer does not take
    // the press from someone else.
    if (app == nullptr || !app->input().takeBack()) return;
    // The action itself clears `closeAction`, which would destroy the function while it runs. It
    // is therefore moved into a local first, and the member is set to null because a moved-from
    // function need not be empty.
    std::function<void()> action = std::move(s->closeAction);
    s->closeAction = nullptr;
    action();
}

// --- Filling the card.

void ProfileScreen::fill(const std::string& fullName, const std::string& avatarUrl, int level,
                         int exp, std::int64_t chips, bool isPlayer, const engine::Json& stats,
                         const std::optional<std::string>& vipId) {
    engine::Node& card = node();
    // The counters in the menu show the player's own balance, so on anyone else's card the icons
    // and amounts are switched off.
    if (isPlayer) {
        UpdateTopCounters();
    } else {
        for (const char* icon : {"Menu Section/Br Icon", "Menu Section/Ch Icon"})
            enablePicture(card.find(icon), false);
        for (const char* amount : {"Menu Section/Br Amount", "Menu Section/Ch Amount"})
            if (engine::Text* t = textOf(card.find(amount))) t->setEnabled(false);
    }

    setTextOf(content("/Avatar And Name/Full Name"),
              isQuillmoor() ? fullName : U::ToUpper(fullName));

    // Clears the picture first, so nothing stale shows while the new one loads, and none at all
    // when there is no address.
    if (engine::Image* avatar = _avatar.get()) avatar->setTexture(nullptr);
    if (!avatarUrl.empty()) {
        if (core::ImageManager* images = core::ImageManager::Instance()) {
            // The load may finish after the card has been closed and destroyed. The callback
            // therefore goes through a handle and not through `this`.
            engine::Handle<ProfileScreen> self(this);
            images->addLoadImage(
                *this, avatarUrl, kAvatarSize, true,
                [self](const std::string& url, const std::shared_ptr<engine::Texture>& texture) {
                    if (ProfileScreen* screen = self.get()) screen->OnAvatarLoaded(url, texture);
                });
        }
    }
    showVipFrame(vipId);
    fillLevel(level, exp);
    setTextOf(content("/Avatar And Name/Chips Amount"),
              "$ " + U::GetNumberString(chips, true, 999999999));
    fillStats(stats);
    fillRedeemCode(isPlayer);
}

void ProfileScreen::OnAvatarLoaded(const std::string& /*url*/,
                                   const std::shared_ptr<engine::Texture>& texture) {
    if (engine::Image* avatar = _avatar.get()) avatar->setTexture(texture);
}

void ProfileScreen::showVipFrame(const std::optional<std::string>& vipId) {
    const Config* config = Config::Instance();
    // Nothing needs hiding on the way out: each card is made anew, and its frame stays as the
    // template has it unless every check below passes.
    if (!vipId || config == nullptr) return;
    engine::Json item = config->getShopItem(*vipId);
    if (item.absent()) return;
    const std::string frame = item.getText("avatar_frame");
    // The card uses a variant of the frame named by a suffix: a shop item with the frame "abc"
    // needs a sprite "abc_profile", and without it no frame is set.
    if (frame.empty() || !hasSprite(frame + "_profile")) return;
    engine::Node* holder = content("/Avatar And Name/Vip Frame");
    engine::Image* image = holder == nullptr ? nullptr : holder->get<engine::Image>();
    if (image == nullptr) return;
    image->setSprite(frame + "_profile");
    // Both the image and its node are switched on, since either being off would keep the frame
    // hidden.
    image->setEnabled(true);
    holder->setActive(true);
}

void ProfileScreen::fillLevel(int level, int exp) {
    const Config* config = Config::Instance();
    // The total experience is split into the part gained within the level and the level's range.
    // For a negative, unknown `exp` the result is not used.
    const Config::LevelProgress within =
        config == nullptr ? Config::LevelProgress{} : config->ProgressInLevel(level, exp);
    const int range = within.range;
    const int progress = within.progress;
    // Both nodes are needed again at the end, where the experience is placed behind the measured
    // level text. With the level at x 20, 100 wide and in size 40, it lands at 20 + 100 + 10 =
    // 130.
    engine::Node* levelNode = content("/Avatar And Name/Level");
    engine::Node* expNode = content("/Avatar And Name/Exp");
    setTextOf(levelNode,
              std::to_string(level) + " " + core::Loc::str("level", true) + (exp >= 0 ? ", " : ""));
    if (exp < 0) {
        // A rival whose experience is not known.
        if (engine::Text* t = textOf(expNode)) t->setEnabled(false);
        // The bar goes with the text, and the comma was already left off the level above, so the
        // line does not end in the air.
        U::setActive(content("/Avatar And Name/Level Progress"), false);
        return;
    }
    setTextOf(expNode, U::GetNumberString(progress, false, 99999) + " / " +
                           U::GetNumberString(range, false, 99999) + " " +
                           core::Loc::str("xp", true));
    if (engine::Node* bar = content("/Avatar And Name/Level Progress")) {
        if (auto* slider = bar->get<engine::Slider>()) {
            // The range is set before the value, so that the value meets this level's bounds and
            // not the former ones. The upper bound is held at zero or more, which keeps it from
            // falling below the lower.
            slider->setRange(0, static_cast<float>(std::max(range, 0)));
            slider->setValueWithoutNotify(static_cast<float>(progress));
        }
    }
    // The measure leaves out the blank that ends the level text: a quarter of its size stands in.
    if (engine::Text* t = textOf(levelNode); t != nullptr && expNode != nullptr)
        expNode->rect().setX(levelNode->rect().anchoredPosition().x + t->preferredWidth() +
                             t->fontSize() * kExpGap);
}

// Wins, draws and losses count the ordinary games only, and the places count tournaments only.
// Rolls, the best score and the fives of a kind are taken over all six sources.
void ProfileScreen::fillStats(const engine::Json& stats) {
    const std::vector<engine::Json> kinds = games(stats);
    const std::vector<engine::Json> cups = tournaments(stats);
    std::vector<engine::Json> all = kinds;
    all.insert(all.end(), cups.begin(), cups.end());

    const std::int64_t wins = sum(kinds, "win");
    const std::int64_t draws = sum(kinds, "draw");
    const std::int64_t losses = sum(kinds, "lost");
    // Starting at zero means that a player without any score gets 0. The best score is the largest
    // of the sources, whereas the fives of a kind are added up.
    std::int64_t best = 0;
    std::int64_t vantors = 0;
    for (const engine::Json& source : all) {
        best = std::max(best, source.getInt64("max_game_score"));
        vantors += fiveOfKind(source);
    }
    // The places are keyed by their number as text, so ranks("1") adds up the first places of the
    // four tournaments.
    auto ranks = [&cups](const char* place) {
        std::int64_t total = 0;
        for (const engine::Json& cup : cups) total += cup.get("ranks").getInt64(place);
        return total;
    };
    // The number of games is not read but added up, so it agrees with the three beside it: 10
    // wins, 2 draws and 5 losses give 17.
    const std::pair<const char*, std::int64_t> values[] = {
        {"/Main Stats/Wins/Amount", wins},
        {"/Main Stats/Draws/Amount", draws},
        {"/Main Stats/Loses/Amount", losses},
        {"/Main Stats/Games/Amount", wins + draws + losses},
        {"/Secondary Stats/Grid/Left1 Amount", sum(cups, "count")},
        {"/Secondary Stats/Grid/Left2 Amount", ranks("1")},
        {"/Secondary Stats/Grid/Left3 Amount", ranks("2")},
        {"/Secondary Stats/Grid/Left4 Amount", ranks("3")},
        {"/Secondary Stats/Grid/Right1 Amount", sum(all, "rolls")},
        {"/Secondary Stats/Grid/Right2 Amount", stats.get("games").get("chips").getInt64("chips")},
        {"/Secondary Stats/Grid/Right3 Amount", best},
        {"/Secondary Stats/Grid/Right4 Amount", vantors},
    };
    for (const auto& [path, value] : values) setTextOf(content(path), statText(value));
}

void ProfileScreen::fillRedeemCode(bool isPlayer) {
    engine::Node* panel = _redeemPanel.get();
    const core::Profile* profile = core::Profile::Instance();
    // The code appears only on the player's own card, and only while there is one that has not
    // been redeemed yet.
    const bool shown = isPlayer && profile != nullptr && !profile->deviceCode.empty() &&
                       !profile->deviceCodeRedeemed;
    if (!shown) {
        U::setActive(panel, false);
        // Phones also lose their scrolling together with the panel. Tablets have no scroll rect in
        // their paths and skip this.
        if (isPhone())
            if (engine::Node* info = node().find("Profile Info"))
                if (auto* scroll = info->get<engine::ScrollView>()) scroll->setEnabled(false);
        return;
    }
    if (panel == nullptr) return;
    engine::Node* title = panel->find("Title");
    engine::Node* code = panel->find("Code");
    // The text has to be set before its width is measured below.
    setTextOf(code, profile->deviceCode);
    // Phones keep the places that the template gives to the title and the code; only tablets set
    // them on one line.
    if (isPhone() || title == nullptr || code == nullptr) return;
    U::setActive(content("/Secondary Stats/Grid/Die Decor 5"), false);
    // Title and code on one line, centred together.
    const float titleWidth = preferredWidth(title);
    const float codeWidth = preferredWidth(code);
    // Half of the whole row lies on each side of zero, with a gap of 10 between its parts. A title
    // 100 wide and a code 50 wide give x = -80, so the title starts at -80, the code at 30, and
    // the row ends at 80.
    const float x = -(titleWidth + 10 + codeWidth) / 2;
    title->rect().setAnchoredPosition({x, 0});
    code->rect().setAnchoredPosition({x + titleWidth + 10, 0});
}

// --- The top counters.

void ProfileScreen::UpdateTopCounters() {
    // Written at once, but placed only on the next update. The shop's callback comes through here
    // as well, since a changed amount may need a new place.
    if (engine::Node* menu = node().find("Menu Section")) TopCounters(*menu).write();
    _needAlignCounter = true;
}

void ProfileScreen::alignTopCounters() {
    // Cleared before the early returns, so a card without counters does not try again on every
    // update.
    _needAlignCounter = false;
    engine::Node* menu = node().find("Menu Section");
    if (menu == nullptr) return;
    TopCounters counters(*menu);
    if (counters.brIcon() == nullptr) return;
    const bool phone = isPhone();
    // On a phone, amounts that fit the fixed slots keep the places they have.
    if (phone && counters.fitsPhoneSlots()) return;
    const float slot = phone ? TopCounters::kPhoneSlot : TopCounters::kTabletSlot;
    // The row starts either at the right end less its own width and the margin, on phones, or
    // centred, on tablets: a menu 1000 wide and a row of 300 give 500 - 150 = 350.
    const float w = menu->rect().size().x;
    const float row = counters.width(slot);
    // Phones keep the match screen's margin at the right end, so the counters stay in place
    // as the card slides over it.
    counters.place(phone ? w - row - kCounterMargin : w / 2 - row / 2, slot);
}

void ProfileScreen::OnShopClick() {
    Hub* hub = Hub::current();
    if (hub == nullptr) return;
    // The shop goes over this card, which stays open beneath it. When the hub calls back, the
    // counters are written again, provided the card still exists; the handle tells.
    hub->showShopOver("bonus_rolls", &node(), [self = engine::Handle<ProfileScreen>(this)] {
        if (ProfileScreen* screen = self.get()) screen->UpdateTopCounters();
    });
}

}  // namespace ui
