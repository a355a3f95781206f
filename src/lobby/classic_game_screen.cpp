/*
 * Drives a full-screen setup page whose texts, colours and friends list are filled in by code on
 * top of a content template. Show is the way in: it starts the slide-in, stores the match hand-off
 * on the component and then calls Init, which passes that hand-off on to the friends panel. awake
 * localises the labels, applies the edition's look and hides the chips counter when chips are off.
 * After that, update repeats two small jobs each frame: logging layout changes of the loading
 * panel and hiding the social objects. Nodes are found by path at the time of use, so renaming one
 * in the template silently drops its styling or text.
 */
#include "lobby/classic_game_screen.h"

#include "core/config.h"
#include "core/localization.h"
#include "core/utils_scene.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "lobby/new_game_standard_panel.h"
#include "ui/popup_style.h"
#include "ui/slide_in_screen.h"
#include "ui/top_counters.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;

namespace {

constexpr const char* kFriendsPanel = "Container/Friends Panel";

}  // namespace

void ClassicGameScreen::fromContent(engine::Node& node, engine::Attributes& attributes) {
    auto* screen = node.add<ClassicGameScreen>();
    // The attribute is optional. Without it the template stays invalid, and Init then leaves the
    // panel's own row template in place.
    if (auto file = attributes.get("friendItemTemplate"))
        screen->friendItemTemplate = attributes.content().templ(*file);
    // The callback below holds a handle and not the raw pointer, so a list that is delivered after
    // the component has gone is dropped and not written to freed memory.
    engine::Handle<ClassicGameScreen> handle(screen);
    readFacebookStuff(attributes, node, [handle](std::vector<engine::Handle<engine::Node>> s) {
        if (auto* self = handle.get()) self->facebookStuff = std::move(s);
    });
}

void ClassicGameScreen::registerContent(engine::ContentRegistry& registry) {
    registry.component("ClassicGameScreen", fromContent);
    // One registration serves every instance: the handler climbs from the clicked node to the
    // ClassicGameScreen above it. A click from a node with no such parent does nothing.
    registry.handler("ClassicGameScreen.OnRandomClick",
                     [](engine::Node& source, const std::string&) {
                         if (auto* screen = source.getInParents<ClassicGameScreen>())
                             screen->OnRandomClick();
                     });
}

engine::Node* ClassicGameScreen::Show(const engine::Template& screenTemplate, engine::Node* toHide,
                                      NewGameScreen::OnMatchGameDelegate onMatchGame,
                                      std::function<void()> callback) {
    // The lobby's callback runs once the screen has slid out, before it is destroyed.
    ui::SlideInScreen::Options options{kName, true, false};
    engine::Node* screen =
        ui::SlideInScreen::Show(screenTemplate, toHide, std::move(options), std::move(callback));
    if (screen == nullptr) return nullptr;
    // The slide-in has already begun here, so a template without the component still returns its
    // node. That screen gets no match hand-off and no Init, and the log entry is the only sign of
    // it.
    auto* self = screen->get<ClassicGameScreen>();
    if (self == nullptr) {
        engine::logError("ClassicGameScreen.Show: {} has no ClassicGameScreen",
                         screenTemplate.file());
        return screen;
    }
    // The hand-off must be stored before Init runs, because Init reads OnMatchGame from this
    // object to give it to the friends panel.
    self->OnMatchGame = std::move(onMatchGame);
    self->Init();
    return screen;
}

// Looks the panel up afresh on each call and gives nullptr when either the node or its component
// is missing, so callers have to test the result.
NewGameStandardPanel* ClassicGameScreen::friendsPanel() const {
    engine::Node* panel = node().find(kFriendsPanel);
    return panel == nullptr ? nullptr : panel->get<NewGameStandardPanel>();
}

void ClassicGameScreen::awake() {
    engine::Node& screen = node();
    // The panel localises its own texts first, so that the screen's keys win.
    if (NewGameStandardPanel* panel = friendsPanel()) panel->Create();
    // In the label table this flag only picks the keys of the login and invite buttons; the other
    // labels use the same key in every edition.
    const bool qm = Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
    if (core::Localization* loc = core::Localization::Instance()) {
        struct Label {
            const char* path;
            const char* key;
            bool upper;
        };
        // These strings must stay alive until the loop below ends, since Label keeps only the
        // pointers returned by c_str(). Building a path inside the table itself would leave a
        // dangling pointer.
        const std::string fb = std::string(kFriendsPanel) + "/Facebook Panel/";
        const std::string login = fb + "Login Button", invite = fb + "Invite Button";
        const std::string loginDesc = fb + "Login Description";
        const std::string inviteDesc = fb + "Invite Description";
        const std::string loading = std::string(kFriendsPanel) + "/Loading Panel/Text";
        for (const Label& l :
             {Label{"Menu Section/Close Button", "button_back", true},
              Label{"Container/Classic Game Type/Title", "newGame_classicGameTitle", true},
              Label{"Container/Classic Game Type/Tip", "classicGame_tip", true},
              Label{"Container/Random Opponent Panel/Text", "classicGame_randomOpponentText", true},
              Label{"Container/Random Opponent Panel/Button", "classicGame_randomOpponentButton",
                    true},
              Label{loginDesc.c_str(), "newGame_loginDescription_socialNetwork", true},
              Label{login.c_str(),
                    qm ? "newGame_loginButton_facebook_qm" : "newGame_loginButton_facebook", false},
              Label{inviteDesc.c_str(), "newGame_inviteDescription_facebook", true},
              Label{invite.c_str(),
                    qm ? "newGame_inviteButton_facebook_qm" : "newGame_inviteButton_facebook",
                    false},
              Label{loading.c_str(), "loading", true}})
            if (engine::Text* text = labelOf(screen.find(l.path)))
                loc->localizeText(*text, l.key, l.upper);
    }
    restyle();
    // Only the chips icon and amount are switched off; the other counter in the menu stays as it
    // is.
    if (!Config::IsChipsEnabled()) {
        U::setActive(screen.find("Menu Section/Ch Icon"), false);
        U::setActive(screen.find("Menu Section/Ch Amount"), false);
    }
    UpdateTopCounters();
}

// Works in two stages. Blue returns at once and keeps the template's look, the other editions take
// the tints from Config, and only Quillmoor goes on to swap nodes and change font sizes and
// positions.
void ClassicGameScreen::restyle() {
    const core::ReskinVersion edition = Config::ReskinVersion();
    if (edition == core::ReskinVersion::Blue) return;
    engine::Node& screen = node();
    using ui::popup_style::quillmoorText;
    using ui::popup_style::tint;
    tint(screen, "Top Menu Background", Config::MenuBkgColor);
    U::setActive(screen.find("Menu Section/Purple Thing"), false);
    tint(screen, "Menu Section/Close Button/Icon", Config::TopMenuIcoColor);
    tint(screen, "Menu Section/Close Button/Text", Config::TopMenuTextColor);
    tint(screen, "Menu Section/Br Amount", Config::TopMenuBrAndChipsColor);
    tint(screen, "Menu Section/Ch Amount", Config::TopMenuBrAndChipsColor);
    tint(screen, "Container/Classic Game Type/Title", Config::ClassicGameScreenTitleColor);
    tint(screen, "Container/Classic Game Type/Tip", Config::ClassicGameScreenTipColor);
    tint(screen, "Container/Random Opponent Panel/Text",
         Config::ClassicGameScreenRandomOpponentTxtColor);
    const std::string fb = std::string(kFriendsPanel) + "/Facebook Panel/";
    tint(screen, fb + "Login Description", Config::ClassicGameScreenLoginDescColor);
    tint(screen, fb + "Invite Description", Config::ClassicGameScreenInviteDescColor);
    if (edition != core::ReskinVersion::Quillmoor) return;

    // The template carries both variants of these nodes, so each swap needs its pair of calls:
    // hiding one without showing the other leaves a gap, and the reverse draws both.
    U::setActive(screen.find("Menu Section/Close Button/Icon"), false);
    U::setActive(screen.find("Menu Section/Close Button/QM Icon"), true);
    quillmoorText(screen, "Menu Section/Br Amount", 0, true);
    quillmoorText(screen, "Menu Section/Ch Amount", 0, true);
    U::setActive(screen.find("Background/Center"), false);
    U::setActive(screen.find("Background/QM Center"), true);
    U::setActive(screen.find("Container/Book Image"), true);
    U::setActive(screen.find("Container/Classic Game Type/Ribbon"), false);
    U::setActive(screen.find("Container/Classic Game Type/QM Ribbon"), true);
    if (engine::Node* title = screen.find("Container/Classic Game Type/Title")) {
        // The size needs a Text on the title node, but the position is set either way.
        if (engine::Text* text = title->get<engine::Text>()) text->setFontSize(23);
        title->rect().setAnchoredPosition({0, -10.6f});
    }
    for (std::string path : {std::string("Container/Classic Game Type/Tip"),
                             std::string("Container/Random Opponent Panel/Text"),
                             fb + "Login Description", fb + "Invite Description"})
        if (engine::Text* text = labelOf(screen.find(path))) text->setFontSize(18);
    // The friends list and the spinner sit on the book's right page (the template's Quillmoor
    // layout); the spinner's text takes the page's ink.
    const std::string loading = std::string(kFriendsPanel) + "/Loading Panel/Text";
    tint(screen, loading, Config::ClassicGameScreenLoginDescColor);
    quillmoorText(screen, loading, 5, true);
    U::setActive(screen.find(std::string(kFriendsPanel) + "/QM Bkg"), true);
}

void ClassicGameScreen::start() {
    UpdateTopCounters();
}

// The row template and the hand-off go in before panel->Init, so that the panel has both when it
// fills itself. A missing panel is logged and the rest carries on: the random-opponent button
// still works, as it uses this screen's own OnMatchGame.
void ClassicGameScreen::Init() {
    if (NewGameStandardPanel* panel = friendsPanel()) {
        if (friendItemTemplate.valid()) panel->friendItemTemplate = friendItemTemplate;
        panel->OnMatchGame = OnMatchGame;
        panel->Init();
    } else {
        engine::logError("ClassicGameScreen: NOT FOUND: {}/{}", node().path(), kFriendsPanel);
    }
    UpdateTopCounters();
}

// A click while no hand-off is set is ignored, because calling an empty delegate has to be
// avoided.
void ClassicGameScreen::OnRandomClick() {
    if (OnMatchGame) OnMatchGame(0);
}

// Runs from awake, start and Init, so the counters are rewritten and placed again from the menu's
// width at each of those moments. Without a "Menu Section" node nothing is written.
void ClassicGameScreen::UpdateTopCounters() {
    engine::Node* menu = node().find("Menu Section");
    if (menu == nullptr) return;
    ui::TopCounters counters(*menu);
    counters.write();
    const float slot = ui::TopCounters::kTabletSlot;
    // The position is half the menu's width less half the counters' width. With a menu 1000 wide
    // and counters 300 wide it is 500 - 150 = 350. The width is asked for after write, so it
    // belongs to the values just written.
    counters.place(menu->rect().size().x / 2 - counters.width(slot) / 2, slot);
}

void ClassicGameScreen::update(float /*dt*/) {
    logLoadingPanelLayout();
    // Repeated each frame, so an object that other code switches on again is hidden again at the
    // next update.
    hideFacebookStuff(facebookStuff);
}

void ClassicGameScreen::logLoadingPanelLayout() {
    engine::Node* loading = node().find(std::string(kFriendsPanel) + "/Loading Panel");
    if (loading == nullptr) return;
    const engine::RectTransform& r = loading->rect();
    // The comparison is exact and covers all four values. A panel at rest logs nothing, while a
    // change in just one of them, say offsetMin, stores and logs all four again.
    if (r.anchoredPosition() == _anchoredPosition && r.offsetMin() == _offsetMin &&
        r.offsetMax() == _offsetMax && r.sizeDelta() == _sizeDelta)
        return;
    _anchoredPosition = r.anchoredPosition();
    _offsetMin = r.offsetMin();
    _offsetMax = r.offsetMax();
    _sizeDelta = r.sizeDelta();
    engine::logInfo("anchoredPosition: ({}, {})", _anchoredPosition.x, _anchoredPosition.y);
    engine::logInfo("offsetMin: ({}, {})", _offsetMin.x, _offsetMin.y);
    engine::logInfo("offsetMax: ({}, {})", _offsetMax.x, _offsetMax.y);
    engine::logInfo("sizeDelta: ({}, {})", _sizeDelta.x, _sizeDelta.y);
}

}  // namespace lobby
