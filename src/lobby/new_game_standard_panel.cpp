/*
 * Runs the friend picker from markup to match request. fromContent adds the panel and its row
 * template, and Create finds the child objects once, whether awake or the first Init calls it.
 * Init then shows the sign-in prompt, keeps the rows it has, or asks the network for friends; the
 * answer passes through both OnGetFriends overloads, which sort it and build one row per friend. A
 * click on a row comes back to OnFriendClick and ends in OnMatchGame or an invitation. Callbacks
 * that touch the panel hold a handle to it, since it may be gone when the network answers, and
 * _friendsRequest tells a current answer from a stale one.
 */
#include "lobby/new_game_standard_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "core/config.h"
#include "core/game_people.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/utils_scene.h"
#include "core/utils_text.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/ease.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/utf8.h"
#include "lobby/invite_friend_item.h"
#include "ui/popup_style.h"
#include "ui/popups.h"
#include "ui/rect_panel.h"
#include "ui/top_counters.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;

namespace {

// With no platform detected the answer is phone, so the phone layout and the top counters are the
// fallback.
bool isPhone() {
    core::Platform* platform = core::Platform::Detected();
    return platform == nullptr || platform->IsMobile();
}

void showInfo(const char* titleKey, const char* messageKey) {
    ui::Popups::showInfoPopup(core::Loc::str(titleKey, true), core::Loc::str(messageKey, true),
                              std::nullopt, std::nullopt);
}

// Strips spaces and tabs at both ends only: " a b\t" gives "a b". Blanks inside stay, because
// object names such as "Facebook Panel" contain them.
std::string trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) text.erase(0, 1);
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// The handlers of the templates find the panel above the object that raised them.
void panelHandler(engine::ContentRegistry& registry, const char* name,
                  void (NewGameStandardPanel::*op)()) {
    // The handler's string argument is ignored, and an event raised outside a panel does nothing.
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        if (auto* panel = source.getInParents<NewGameStandardPanel>()) (panel->*op)();
    });
}

}  // namespace

// A text on the node itself wins over its "Text" child, so one call serves both plain labels and
// buttons.
engine::Text* labelOf(engine::Node* node) {
    if (node == nullptr) return nullptr;
    if (auto* text = node->get<engine::Text>()) return text;
    engine::Node* child = node->childNamed("Text");
    return child == nullptr ? nullptr : child->get<engine::Text>();
}

void hideFacebookStuff(const std::vector<engine::Handle<engine::Node>>& stuff) {
    if (stuff.empty()) return;
    core::Config* config = core::Config::Instance();
    // This only ever hides. If the configuration allows the network again later, the objects stay
    // hidden until something else shows them.
    if (config == nullptr || !config->DisableFacebook()) return;
    for (const auto& handle : stuff)
        if (engine::Node* n = handle.get(); n != nullptr && n->activeSelf()) n->setActive(false);
}

// The work comes in two steps: the paths are split now, while the attribute can be read, and
// looked up later, when the objects below the node exist. Without the attribute `set` is not
// called at all.
void readFacebookStuff(engine::Attributes& attributes, engine::Node& node,
                       std::function<void(std::vector<engine::Handle<engine::Node>>)> set) {
    std::optional<std::string> list = attributes.get("facebookStuff");
    if (!list) return;
    std::vector<std::string> paths;
    std::stringstream in(*list);
    // Empty entries are dropped after trimming, so "A, ,B," gives the two paths "A" and "B".
    for (std::string path; std::getline(in, path, ',');)
        if (path = trimmed(path); !path.empty()) paths.push_back(path);
    engine::Handle<engine::Node> owner(&node);
    const std::string where = attributes.where();
    // Everything the deferred step needs is captured by value, because it runs after this function
    // has returned. The node is held by handle, and if it has gone by then the step ends without
    // calling `set`.
    attributes.defer([owner, paths, where, set] {
        engine::Node* self = owner.get();
        if (self == nullptr) return;
        std::vector<engine::Handle<engine::Node>> found;
        for (const std::string& path : paths) {
            // A path that is not found throws before `set` runs, so the receiver gets the complete
            // list or nothing.
            engine::Node* n = self->find(path);
            if (n == nullptr)
                throw engine::ContentError(where,
                                           "facebookStuff '" + path + "' is not below this object");
            found.emplace_back(n);
        }
        set(std::move(found));
    });
}

// A missing friendItemTemplate is not an error here; OnGetFriends logs it when it has rows to
// build. facebookStuff stays empty until the deferred lookup fills it, through a handle in case
// the panel has been destroyed by then.
void NewGameStandardPanel::fromContent(engine::Node& node, engine::Attributes& attributes) {
    auto* panel = node.add<NewGameStandardPanel>();
    if (auto file = attributes.get("friendItemTemplate"))
        panel->friendItemTemplate = attributes.content().templ(*file);
    engine::Handle<NewGameStandardPanel> handle(panel);
    readFacebookStuff(attributes, node, [handle](std::vector<engine::Handle<engine::Node>> s) {
        if (auto* p = handle.get()) p->facebookStuff = std::move(s);
    });
}

// The handler names are the strings the templates refer to, so renaming one here breaks the
// buttons bound to it. Row clicks need no handler name: OnGetFriends sets each row's OnClick
// directly.
void NewGameStandardPanel::registerContent(engine::ContentRegistry& registry) {
    registry.component("NewGameStandardPanel", fromContent);
    registry.component("InviteFriendItemScript", InviteFriendItemScript::fromContent);
    panelHandler(registry, "StandardPanel.OnFindOpponent", &NewGameStandardPanel::OnFindOpponent);
    panelHandler(registry, "StandardPanel.OnFacebookLogin", &NewGameStandardPanel::OnFacebookLogin);
    panelHandler(registry, "StandardPanel.OnFacebookInvite",
                 &NewGameStandardPanel::OnFacebookInvite);
    panelHandler(registry, "StandardPanel.ScrollUp", &NewGameStandardPanel::ScrollUp);
    panelHandler(registry, "StandardPanel.ScrollDown", &NewGameStandardPanel::ScrollDown);
}

// --- Creation.

void NewGameStandardPanel::awake() {
    Create();
}

void NewGameStandardPanel::Create() {
    if (_created) return;
    // Set before the work, so that the second of awake and Init to arrive returns at once. Running
    // the steps twice would start a second spinner tween and hide panels that Init has already
    // shown.
    _created = true;
    engine::Node& panel = node();
    _facebookPanel = panel.find("Facebook Panel");
    _loadingPanel = panel.find("Loading Panel");
    _facebookInviteButton = panel.find("Facebook Panel/Invite Button");
    _facebookInviteDesc = panel.find("Facebook Panel/Invite Description");
    _facebookLoginButton = panel.find("Facebook Panel/Login Button");
    _facebookLoginDesc = panel.find("Facebook Panel/Login Description");
    _friendsList = panel.find("FriendsScroll/Friends List");
    _friendsScrollRT = panel.find("FriendsScroll");
    if (engine::Node* scroll = _friendsScrollRT.get())
        _scrollRect = scroll->get<engine::ScrollView>();
    FindArrowButtons();
    // Just these three are reported when absent. Other children may be missing in one of the
    // layouts, and their handles then stay empty.
    for (const char* path : {"Facebook Panel", "Loading Panel", "FriendsScroll/Friends List"})
        if (panel.find(path) == nullptr)
            engine::logError("NewGameStandardPanel: NOT FOUND: {}/{}", panel.path(), path);

    if (engine::Node* list = _friendsList.get())
        if (auto* grid = list->get<engine::GridLayout>()) {
            // On a phone a row is as wide as the screen and 120 high, with 750 as the width when
            // no platform is detected; on a tablet a row is 350 by 60.
            core::Platform* platform = core::Platform::Detected();
            const float phoneWidth = platform ? static_cast<float>(platform->screenWidth) : 750;
            grid->setCellSize(isPhone() ? engine::Vec2{phoneWidth, 120} : engine::Vec2{350, 60});
        }

    if (core::Localization* loc = core::Localization::Instance()) {
        struct Label {
            const char* path;
            const char* key;
            bool upper;
        };
        // Labels that this layout lacks are skipped, which lets one table serve both layouts.
        for (const Label& l :
             {Label{"Menu Section/Back Button", "newGame_back", true},
              Label{"Invite Friends Text", "newGame_description1", true},
              Label{"Random Opponent Text", "newGame_description2", true},
              Label{"Find Button", "classicGame_randomOpponentButton", true},
              Label{"Facebook Panel/Login Description", "newGame_loginDescription_socialNetwork",
                    true},
              Label{"Facebook Panel/Login Button", "newGame_loginButton_facebook", false},
              Label{"Facebook Panel/VK Login Button", "newGame_loginButton_vkontakte", false},
              Label{"Facebook Panel/Invite Description", "newGame_inviteDescription_facebook",
                    true},
              Label{"Facebook Panel/Invite Button", "newGame_inviteButton_facebook", false},
              Label{"Loading Panel/Text", "loading", true}})
            if (engine::Text* text = labelOf(panel.find(l.path)))
                loc->localizeText(*text, l.key, l.upper);
    }
    restyle();
    if (!Config::IsChipsEnabled()) {
        U::setActive(panel.find("Menu Section/Ch Icon"), false);
        U::setActive(panel.find("Menu Section/Ch Amount"), false);
    }
    // The spinner's tween starts once, here, and is not stopped later; the states only show or
    // hide the panel around it. The Facebook panel and its invitation parts start hidden until
    // Init or a friends answer chooses a state.
    spin();
    U::setActive(_facebookPanel.get(), false);
    U::setActive(_facebookInviteButton.get(), false);
    U::setActive(_facebookInviteDesc.get(), false);
}

void NewGameStandardPanel::spin() {
    engine::Node* image = node().find("Loading Panel/Image");
    if (image == nullptr) return;
    // One turn takes 360 / 240 = 1.5 seconds. Linear easing and incremental loops make each turn
    // go on from where the last one ended, so there is no pause or jump between turns.
    engine::Tweens::of(*image)
        .rotate(*image, image->rect().rotation() - 360, 360 / kSpinDegreesPerSec)
        .ease(engine::Ease::Linear)
        .loops(-1, engine::Loop::Incremental);
}

// Blue keeps the colours of the template. Every other edition gets the shared tints, and Quillmoor
// then goes on to swap backgrounds and icons.
void NewGameStandardPanel::restyle() {
    const core::ReskinVersion edition = Config::ReskinVersion();
    if (edition == core::ReskinVersion::Blue) return;
    engine::Node& panel = node();
    using ui::popup_style::tint;
    tint(panel, "Top Bkg", Config::MenuBkgColor);
    if (engine::Node* purple = panel.find("Menu Section/Purple Thing"))
        if (auto* image = purple->get<engine::Image>()) image->setEnabled(false);
    tint(panel, "Menu Section/Back Button/Icon", Config::TopMenuIcoColor);
    tint(panel, "Menu Section/Back Button/Text", Config::TopMenuTextColor);
    tint(panel, "Menu Section/Br Amount", Config::TopMenuBrAndChipsColor);
    tint(panel, "Menu Section/Ch Amount", Config::TopMenuBrAndChipsColor);
    tint(panel, "Invite Friends Text", Config::ClassicGameScreenTitleColor);
    // The tablet's green ink needs its page; the phone's panel is dark in both editions.
    tint(panel, "Random Opponent Text", Config::CommonTextColor);
    tint(panel, "Find Button/Text", Config::CommonTextColor);
    tint(panel, "Facebook Panel/Login Description", Config::StandardPanelLoginDescColor);
    tint(panel, "Facebook Panel/Login Button/Text", Config::CommonTextColor);
    tint(panel, "Facebook Panel/Invite Description", Config::ClassicGameScreenInviteDescColor);
    tint(panel, "Loading Panel/Text", Config::ClassicGameScreenLoginDescColor);
    if (edition != core::ReskinVersion::Quillmoor) return;

    if (auto* image = panel.get<engine::Image>()) image->setEnabled(false);
    U::setActive(panel.find("Top Bkg"), false);
    for (const char* path : {"QM Background", "QM Friends Bkg", "QM Invite Bkg"})
        U::setActive(panel.find(path), true);
    U::setActive(panel.find("Menu Section/Back Button/Icon"), false);
    U::setActive(panel.find("Menu Section/Back Button/QM Icon"), true);
    // This has to come after the shared tints above, which colour the same text: the later call
    // wins.
    tint(panel, "Menu Section/Back Button/Text", Config::LightYellowColor);
    ui::popup_style::quillmoorText(panel, "Menu Section/Br Amount", 0, true);
    ui::popup_style::quillmoorText(panel, "Menu Section/Ch Amount", 0, true);
    ui::popup_style::quillmoorText(panel, "Loading Panel/Text", 5, true);
}

void NewGameStandardPanel::start() {
    if (isPhone()) UpdateTopCounters();
    // The list scrolls by dragging only: arrows found at creation are hidden and forgotten.
    for (engine::Handle<engine::Button>* arrow : {&_topButton, &_bottomButton}) {
        // With the handles emptied, UpdateArrowButtons finds nothing to do until FindArrowButtons
        // is called again.
        if (engine::Button* button = arrow->get()) U::setActive(&button->node(), false);
        arrow->reset();
    }
}

void NewGameStandardPanel::update(float /*dt*/) {
    if (isPhone())
        UpdateTopCounters();
    else
        UpdateArrowButtons();
    // Repeated each frame, and after the rest, because showSignIn and OnGetFriends switch the
    // Facebook objects on without asking the configuration.
    hideFacebookStuff(facebookStuff);
}

void NewGameStandardPanel::UpdateTopCounters() {
    engine::Node* menu = node().find("Menu Section");
    if (menu == nullptr) return;
    ui::TopCounters counters(*menu);
    counters.write();
    counters.alignRightOrCentred(menu->rect().size().x);
}

// --- The arrow scrolling.

void NewGameStandardPanel::FindArrowButtons() {
    // An arrow whose object is missing keeps the handle it had.
    engine::Node& panel = node();
    for (auto [path, arrow] : {std::pair{"Top Arrow Button", &_topButton},
                               std::pair{"Bottom Arrow Button", &_bottomButton}})
        if (engine::Node* n = panel.find(path)) *arrow = n->get<engine::Button>();
}

float NewGameStandardPanel::scrollY() const {
    engine::Node* list = _friendsList.get();
    return list == nullptr ? 0 : list->rect().anchoredPosition().y;
}

float NewGameStandardPanel::maxScrollY() const {
    engine::Node* list = _friendsList.get();
    engine::Node* view = _friendsScrollRT.get();
    if (list == nullptr || view == nullptr) return 0;
    // A list 2100 high in a view 600 high can scroll 1500. A list shorter than its view gives 0
    // rather than a negative limit, which arrowScrollTo needs for its clamp.
    return std::max(0.0f, list->rect().size().y - view->rect().size().y);
}

int NewGameStandardPanel::rowCount() const {
    engine::Node* list = _friendsList.get();
    if (list == nullptr) return 0;
    // A part row counts as a whole one: a height of 150 is 2.14 rows and gives 3.
    return static_cast<int>(std::ceil(list->rect().size().y / ITEM_HEIGHT));
}

int NewGameStandardPanel::FirstVisibleRow() const {
    // Scrolled by 60, row 0 shows only 10 of its 70 units: (60 + 17.5) / 70 = 1.1, so the first
    // row is 1.
    const int row = static_cast<int>(std::floor((scrollY() + ITEM_HEIGHT / 4) / ITEM_HEIGHT));
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp is undefined when its
    // upper bound is below the lower one.
    return std::clamp(row, 0, std::max(0, rowCount() - 1));
}

int NewGameStandardPanel::LastVisibleRow() const {
    engine::Node* view = _friendsScrollRT.get();
    const float height = view == nullptr ? 0 : view->rect().size().y;
    // With no scroll and a view 600 high, (600 - 52.5) / 70 = 7.8 gives row 7. Row 8 begins at 560
    // and shows just 40 units, less than the 52.5 it needs.
    const int row =
        static_cast<int>(std::floor((scrollY() + height - ITEM_HEIGHT * 3 / 4) / ITEM_HEIGHT));
    return std::clamp(row, 0, std::max(0, rowCount() - 1));
}

void NewGameStandardPanel::ScrollUp() {
    // From first row 3 the target is 2 * 70 = 140. From row 0 it is -70, which arrowScrollTo
    // clamps to the top.
    arrowScrollTo(static_cast<float>(FirstVisibleRow() - 1) * ITEM_HEIGHT);
}

void NewGameStandardPanel::ScrollDown() {
    engine::Node* view = _friendsScrollRT.get();
    const float height = view == nullptr ? 0 : view->rect().size().y;
    // The + 2 gives the bottom edge of the row after the last one in view, and taking off the
    // height puts that edge at the bottom of the view. With last row 7 and height 600 the target
    // is 9 * 70 - 600 = 30.
    arrowScrollTo(static_cast<float>(LastVisibleRow() + 2) * ITEM_HEIGHT - height);
}

void NewGameStandardPanel::arrowScrollTo(float y) {
    engine::Node* list = _friendsList.get();
    if (list == nullptr) return;
    // A step asked during another starts from where that one got to.
    _arrowScroll.kill();
    // The kill must come before this point: its callback switches the scroll view back on, so the
    // enabled() test below sees the view's own state and not the one left by the earlier move.
    y = std::clamp(y, 0.0f, maxScrollY());
    const float distance = std::abs(y - scrollY());
    // Already there, so there is no move to start and the scroll view stays as it is.
    if (distance <= 0) return;
    // The scroll view would fight the move with its inertia and spring: it is off until the move
    // ends, for whatever reason it ends, unless it was off already.
    engine::ScrollView* view = _scrollRect.get();
    if (view != nullptr && view->enabled()) {
        view->stopMovement();
        view->setEnabled(false);
    } else {
        view = nullptr;
    }
    // Dividing by the speed keeps the pace the same for any distance: 150 units take 0.1 seconds.
    _arrowScroll = engine::Tweens::of(*list)
                       .moveY(*list, y, distance / kArrowScrollSpeed)
                       .onKill([handle = engine::Handle<engine::ScrollView>(view)] {
                           // The handle is empty when the view was off beforehand, and then
                           // nothing is switched on.
                           if (engine::ScrollView* v = handle.get()) v->setEnabled(true);
                       });
}

void NewGameStandardPanel::UpdateArrowButtons() {
    const float y = scrollY();
    // With 1500 to scroll, the top arrow works above 30 and the bottom one below 1470. When
    // everything fits, the limit is 0 and both are off.
    if (engine::Button* top = _topButton.get()) top->setInteractable(y > kArrowMinScroll);
    if (engine::Button* bottom = _bottomButton.get())
        bottom->setInteractable(y < maxScrollY() - kArrowMinScroll);
}

// --- The states.

void NewGameStandardPanel::Init() {
    // The lobby may call Init before awake has run, and the handles used below are empty until
    // Create fills them.
    Create();
    core::SocialPlatform* social = core::Platform::Social();
    if (social != nullptr && social->Type() != core::SocialPlatformType::NONE &&
        social->IsLoggedIn()) {
        if (_lastSocialPlatform == social->Type()) return;  // the rows shown stay
        RemoveItems();
        U::setActive(_loadingPanel.get(), true);
        U::setActive(_facebookPanel.get(), false);
        // Recorded before the answer arrives, so another Init during the load returns above and
        // neither asks again nor disturbs the spinner.
        _lastSocialPlatform = social->Type();
        requestFriends();
        return;
    }
    showSignIn();
}

void NewGameStandardPanel::showSignIn() {
    U::setActive(_facebookPanel.get(), true);
    U::setActive(_facebookLoginButton.get(), true);
    U::setActive(_facebookLoginDesc.get(), true);
    U::setActive(_facebookInviteDesc.get(), false);
    U::setActive(_facebookInviteButton.get(), false);
    U::setActive(_loadingPanel.get(), false);
    RemoveItems();
    // The rows are gone: once signed in again, the next visit loads the friends anew; an answer
    // still on its way is not shown under the prompt.
    _lastSocialPlatform = core::SocialPlatformType::NONE;
    ++_friendsRequest;
}

void NewGameStandardPanel::RemoveItems() {
    // The vector holds handles only, so clearing it without destroying the nodes would leave the
    // old rows in the list.
    for (auto& item : _items) U::DestroyObject(item.get());
    _items.clear();
}

void NewGameStandardPanel::requestFriends() {
    core::SocialPlatform* social = core::Platform::Social();
    if (social == nullptr) return;
    // Only the answer to the latest request is shown: an earlier one still on its way would
    // list the friends twice.
    const int request = ++_friendsRequest;
    engine::Handle<NewGameStandardPanel> self(this);
    social->GetFriends([self, request](const engine::Json& friends) {
        auto* panel = self.get();
        if (panel != nullptr && panel->_friendsRequest == request) panel->OnGetFriends(friends);
    });
}

void NewGameStandardPanel::OnGetFriends(const engine::Json& friends) {
    std::vector<core::Friend> list;
    // An answer that is not an array counts as an empty list and leads to the invitation hint;
    // entries that are not objects are skipped.
    if (friends.isArray())
        for (const engine::Json& item : friends.items())
            if (item.isObject()) list.push_back(core::Friend::FromJson(item));
    OnGetFriends(std::move(list));
}

void NewGameStandardPanel::OnGetFriends(std::vector<core::Friend> friends) {
    engine::logInfo("NewGameStandardPanel OnGetFriends");
    core::SocialPlatform* social = core::Platform::Social();
    // The spinner goes before the checks below, so it does not keep turning when there are no
    // friends or no row template.
    U::setActive(_loadingPanel.get(), false);
    U::setActive(_facebookPanel.get(), true);
    U::setActive(_facebookLoginButton.get(), false);
    U::setActive(_facebookLoginDesc.get(), false);
    // Only Facebook has the general invitation button, while the hint for an empty list appears on
    // either network.
    U::setActive(_facebookInviteButton.get(),
                 social != nullptr && social->Type() == core::SocialPlatformType::FB);
    U::setActive(_facebookInviteDesc.get(), false);

    if (friends.empty()) {
        U::setActive(_facebookInviteDesc.get(), true);
        return;
    }
    // std::sort needs a strict order, so equal friends must compare as not less; friends equal in
    // every key may land in any order.
    std::sort(friends.begin(), friends.end(), [](const core::Friend& a, const core::Friend& b) {
        return CompareFriends(a, b) < 0;
    });
    engine::Node* list = _friendsList.get();
    if (list == nullptr || !friendItemTemplate.valid()) {
        engine::logError("NewGameStandardPanel: no friends list or no row template");
        return;
    }
    engine::Handle<NewGameStandardPanel> self(this);
    int number = 0;
    for (const core::Friend& f : friends) {
        engine::Node* row = U::AddFromTemplate(list, friendItemTemplate);
        if (row == nullptr) continue;
        // Recorded before the script is looked up, so that RemoveItems also destroys a row whose
        // template lacks InviteFriendItemScript. Rows are added after those already listed; Init
        // and showSignIn clear the old ones.
        _items.emplace_back(row);
        row->setName(row->name() + std::to_string(++number));
        auto* item = row->get<InviteFriendItemScript>();
        if (item == nullptr) continue;
        item->userId = f.id;
        item->socialId = f.socialId;
        item->friendName(FriendName(f));
        item->level(f.level);
        item->chips(f.chips);
        item->token = f.token;
        item->avatarUrl(f.avatarUrl);
        item->OnClick = [self](int userId, const std::string& socialId, const std::string& token) {
            if (auto* panel = self.get()) panel->OnFriendClick(userId, socialId, token);
        };
    }
}

void NewGameStandardPanel::TestFriends() {
    std::vector<core::Friend> friends;
    for (int n = 0; n < 30; ++n) {
        core::Friend f;
        f.firstName = "User";
        f.lastName = std::to_string(n);
        f.level = n;
        f.chips = static_cast<std::int64_t>(n) * 1000;
        friends.push_back(std::move(f));
    }
    // Skips the network and the request number, and goes through the same sorting and row building
    // as a real answer. With equal ids the chips decide, so "User 29" comes first.
    OnGetFriends(std::move(friends));
}

std::string NewGameStandardPanel::FriendName(const core::Friend& f) {
    std::string name = U::ToUpper(f.firstName + " " + f.lastName);
    // Decoded first so that the limit counts characters, not bytes, and the cut cannot split one.
    // The space counts as well: names of 9 and 9 letters make 19 and stay whole, while 10 and 9
    // make 20 and become 18 characters plus "...".
    std::u32string chars = engine::utf8Decode(name);
    if (chars.size() < kNameLimit) return name;
    return engine::utf8Encode(std::u32string_view(chars).substr(0, kNameKept)) + "...";
}

int NewGameStandardPanel::CompareFriends(const core::Friend& f1, const core::Friend& f2) {
    // An id above 0 marks a friend who plays, the same test as in OnFriendClick. It outranks every
    // other key: a player with no chips comes before a non-player with 5000.
    const bool plays1 = f1.id > 0, plays2 = f2.id > 0;
    if (plays1 != plays2) return plays1 ? -1 : 1;
    if (f1.chips != f2.chips) return f1.chips > f2.chips ? -1 : 1;
    if (f1.level != f2.level) return f1.level > f2.level ? -1 : 1;
    // The network's order runs upwards, unlike chips and level, where the larger value comes
    // first.
    if (f1.order != f2.order) return f1.order < f2.order ? -1 : 1;
    if (int c = U::ToUpper(f1.lastName).compare(U::ToUpper(f2.lastName)); c != 0)
        return c < 0 ? -1 : 1;
    if (int c = U::ToUpper(f1.firstName).compare(U::ToUpper(f2.firstName)); c != 0)
        return c < 0 ? -1 : 1;
    return 0;
}

// --- The player's actions.

void NewGameStandardPanel::OnFindOpponent() {
    if (OnMatchGame) OnMatchGame(0);
}

void NewGameStandardPanel::OnFriendClick(int userId, const std::string& socialId,
                                         const std::string& token) {
    // Friends without a game id are known only by their social id and token, so these go to the
    // invitation.
    if (userId <= 0) {
        InviteFriend(socialId, token);
        return;
    }
    if (OnMatchGame) OnMatchGame(userId);
}

void NewGameStandardPanel::InviteFriend(const std::string& socialId, const std::string& token) {
    core::SocialPlatform* social = core::Platform::Social();
    if (social == nullptr) return;
    // The answer shows its popup even when the panel has gone meanwhile.
    social->InviteFriend(socialId, token, [](const std::string& answer) {
        if (answer == "ok")
            showInfo("info_invitationSent_title", "info_invitationSent_message");
        else if (answer == "error")
            showInfo("info_invitationError_title", "info_invitationError_message");
    });
}

void NewGameStandardPanel::OnFacebookInvite() {
    engine::logInfo("OnFacebookInvite");
    core::SocialPlatform* social = core::Platform::Social();
    if (social == nullptr) return;
    // Blocked before the request, so that an answer given at once still finds the blocker to
    // remove.
    BlockUI();
    engine::Handle<NewGameStandardPanel> self(this);
    // Empty ids ask for a general invitation instead of naming a friend. The block is lifted
    // whatever the answer, but only "ok" brings a popup.
    social->InviteFriend({}, {}, [self](const std::string& answer) {
        if (auto* panel = self.get()) panel->UnblockUI();
        if (answer == "ok") showInfo("info_invitationsSent_title", "info_invitationsSent_message");
    });
}

void NewGameStandardPanel::OnFacebookLogin() {
    core::SocialPlatform* social = core::Platform::Social();
    if (social == nullptr) {
        engine::logWarning("NewGameStandardPanel: no social network to sign in to");
        return;
    }
    BlockUI();
    engine::Handle<NewGameStandardPanel> self(this);
    social->Login([self](bool signedIn) {
        NewGameStandardPanel* panel = self.get();
        if (panel == nullptr) return;
        panel->UnblockUI();
        // After a failed or cancelled sign-in the prompt is still showing, so the player can try
        // again.
        if (!signedIn) return;
        // The spinner is shown before the friends are requested; in the other order, an answer
        // given at once would hide it first and it would then stay on.
        U::setActive(panel->_facebookPanel.get(), false);
        U::setActive(panel->_loadingPanel.get(), true);
        panel->requestFriends();
    });
}

void NewGameStandardPanel::BlockUI() {
    engine::logInfo("NewGameStandardPanel BlockUI");
    // There is at most one blocker. Calls are not counted, so a single UnblockUI lifts the block
    // however often BlockUI was called.
    if (_blockUI) return;
    engine::Node* blocker = node().addChild("Block UI");
    blocker->add<ui::RectPanel>();
    _blockUI = blocker;
}

void NewGameStandardPanel::UnblockUI() {
    engine::logInfo("NewGameStandardPanel UnblockUI");
    if (engine::Node* blocker = _blockUI.get()) U::DestroyObject(blocker);
    _blockUI.reset();
}

}  // namespace lobby
