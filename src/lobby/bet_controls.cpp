/*
 * Ties a bet ladder to the widgets of a view and holds the edition looks that the setups share.
 * Input arrives through the two registered handlers, which find the BetView above the clicked
 * object; the view plays the click and passes the move to its BetControls. These change the ladder
 * and then call redraw(), the one place that writes the value, the hint, Play and the slider from
 * the ladder's state, and that runs onChanged last. The static restyle functions keep no state:
 * they work on paths below the given view and are meant to run once the view's objects exist.
 */
#include "lobby/bet_controls.h"

#include "core/config.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "ui/hub.h"
#include "ui/popup_style.h"
#include "ui/sound_manager.h"
#include "ui/top_counters.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;
using ui::popup_style::tint;

namespace {

// Null both when the path leads nowhere and when the object has no T, so callers need a single
// test.
template <class T>
T* partOf(engine::Node& view, const std::string& path) {
    engine::Node* n = view.find(path);
    return n == nullptr ? nullptr : n->get<T>();
}

// Looks through getInChildren(), so the path may name an object whose text sits on a child;
// bookText() needs the text on the named object itself.
engine::Text* textAt(engine::Node& view, const std::string& path) {
    engine::Node* n = view.find(path);
    return n == nullptr ? nullptr : n->getInChildren<engine::Text>();
}

// An empty result means "keep the font"; the callers test for it before setting one.
std::string editionFont() {
    ui::Hub* hub = ui::Hub::current();
    return hub == nullptr ? std::string() : hub->editionFont();
}

// Quillmoor's text: white or as it was, the edition font, a size and a place when given.
void bookText(engine::Node& view, const std::string& path, float size = 0,
              const engine::Vec2* at = nullptr) {
    engine::Node* n = view.find(path);
    engine::Text* text = n == nullptr ? nullptr : n->get<engine::Text>();
    // Without a text nothing is touched, not even the position.
    if (text == nullptr) return;
    const std::string font = editionFont();
    if (!font.empty()) text->setFont(font);
    if (size > 0) text->setFontSize(size);
    if (at != nullptr) n->rect().setAnchoredPosition(*at);
}

void show(engine::Node& view, const std::string& path, bool on) {
    U::setActive(view.find(path), on);
}

// Switches off the picture alone; the object and its children stay, unlike with show().
void imageOff(engine::Node& view, const std::string& path) {
    if (auto* image = partOf<engine::Image>(view, path)) image->setEnabled(false);
}

bool editionIs(core::ReskinVersion edition) {
    return Config::ReskinVersion() == edition;
}

}  // namespace

void BetControls::registerContent(engine::ContentRegistry& registry) {
    // The view is looked up from the source at each click, so one registration serves every setup,
    // and a source with no BetView above it is ignored.
    registry.handler("Bet.BetButtonClick", [](engine::Node& source, const std::string& type) {
        if (auto* view = source.getInParents<BetView>()) view->BetButtonClick(type);
    });
    registry.handler("Bet.OnSliderMove", [](engine::Node& source, const std::string&) {
        if (auto* view = source.getInParents<BetView>()) view->OnSliderMove();
    });
}

// Without a Config the ladder is built from a default Json. Parts that are not found leave empty
// handles, and each use tests its handle, so a view may lack some of them.
BetControls::BetControls(engine::Node& view, const char* section, const char* preferenceKey,
                         Paths paths, Look look)
    : _view(view),
      _ladder(Config::Instance() ? Config::Instance()->data.get(section) : engine::Json(),
              preferenceKey),
      _paths(std::move(paths)),
      _look(look) {
    _play = partOf<engine::Button>(view, _paths.play);
    _minus = partOf<engine::Button>(view, _paths.panel + "/Bet Minus Button");
    _plus = partOf<engine::Button>(view, _paths.panel + "/Bet Plus Button");
    _slider = partOf<engine::Slider>(view, _paths.panel + "/Bet Slider");
    // Green and Quillmoor draw the tip in their own colour, on their own grounds.
    if (!editionIs(core::ReskinVersion::Blue)) _look.normalHint = Config::ChipsGameScreenTipColor;
    // The range matches the ladder's 1-based positions: five rungs give 1 to 5. The max() keeps
    // the upper end from falling below 1 when the ladder is empty.
    if (engine::Slider* slider = _slider.get()) {
        slider->setWholeNumbers(true);
        slider->setRange(1, static_cast<float>(std::max(1, _ladder.size())));
    }
    // Play is not covered here; redraw() turns it off, because an empty ladder allows no level.
    if (_ladder.empty()) setUsable(false);
}

// Draws even when the ladder is empty, which blanks the bet. It also runs onChanged, so a callback
// that wants the first bet must be set before this call.
void BetControls::restore() {
    _ladder.restore();
    redraw();
}

void BetControls::setIndex(int position) {
    _ladder.setIndex(position);
    redraw();
}

void BetControls::setValue(int bet) {
    _ladder.setValue(bet);
    redraw();
}

// At either end nothing is redrawn and onChanged does not run.
bool BetControls::step(bool up) {
    if (!_ladder.step(up)) return false;
    redraw();
    return true;
}

void BetControls::followSlider() {
    // A slider at 3.7 gives position 3, and the redraw then puts the slider itself back on 3.
    if (engine::Slider* slider = _slider.get()) setIndex(static_cast<int>(slider->value()));
}

// Reads the button's state as last written by redraw(). A change of the player's level therefore
// counts only after the next redraw.
bool BetControls::playable() const {
    engine::Button* play = _play.get();
    return play != nullptr && play->interactable();
}

bool BetControls::affordable() const {
    const core::Profile* profile = core::Profile::Instance();
    // Chips equal to the bet are enough: 500 chips cover a bet of 500. Without a profile nothing
    // is affordable.
    return profile != nullptr && profile->chips >= _ladder.value();
}

void BetControls::gatePlay(bool open) {
    // Stored rather than written straight to the button, because redraw() recomputes Play on every
    // change of the bet and would overwrite it.
    _playGate = open;
    redraw();
}

void BetControls::setUsable(bool on) {
    // A caller cannot turn the controls on while the ladder is empty. Play is left alone here; its
    // switch is gatePlay().
    on = on && !_ladder.empty();
    // Quillmoor's buttons are their icons, which the buttons' own look does not reach.
    const engine::Color icon = on ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    for (engine::Button* button : {_minus.get(), _plus.get()}) {
        if (button == nullptr) continue;
        button->setInteractable(on);
        tint(button->node(), "QM Icon", icon);
    }
    if (engine::Slider* slider = _slider.get()) slider->setInteractable(on);
}

void BetControls::redraw() {
    // Without a profile the level counts as 0, so only rungs that need no level can be played.
    const int level = core::Profile::Instance() ? core::Profile::Instance()->level : 0;
    const bool allowed = _ladder.allows(level);
    if (engine::Text* value = textAt(_view, _paths.panel + "/Value"))
        value->setText(_ladder.empty() ? std::string() : BetLadder::betText(_ladder.value()));
    if (engine::Text* hint = textAt(_view, _paths.hint)) {
        // With a rung that needs level 5 and a player at level 3, the hint turns to the alert
        // naming 5. An empty ladder shows the normal tip, as there is no level to name.
        const bool short_ = !_ladder.empty() && !allowed;
        hint->setText(short_ ? U::FormatPattern(core::Loc::str("newGame_chipsNeedLevel", true),
                                                {std::to_string(_ladder.requiredLevel())})
                             : core::Loc::str("newGame_chipsChooseBet", true));
        hint->setColor(short_ ? Config::ChipsGameScreenBetTipAlertColor : _look.normalHint);
        if (_look.tablet && editionIs(core::ReskinVersion::Quillmoor)) {
            const std::string font = editionFont();
            if (!font.empty()) hint->setFont(font);
            hint->setFontSize(21);
        }
    }
    // Both conditions are needed: an open gate does not lift the level, nor does the level open
    // the gate.
    if (engine::Button* play = _play.get()) play->setInteractable(allowed && _playGate);
    // Setting the value with its event would come back through OnSliderMove(), playing a click and
    // redrawing again for a move the player never made.
    if (engine::Slider* slider = _slider.get(); slider != nullptr && !_ladder.empty())
        slider->setValueWithoutNotify(static_cast<float>(_ladder.index()));
    // Last, so the callback finds the new bet already drawn. A callback that calls gatePlay() or a
    // setter enters redraw() again and so runs itself again; it must do so only when something
    // really changes.
    if (onChanged) onChanged();
}

float BetControls::writeCounters(engine::Node& view, bool tablet) {
    engine::Node* menu = view.find("Menu Section");
    if (menu == nullptr) return 0;
    ui::TopCounters counters(*menu);
    counters.write();
    // The width is that of the moment: it can still be 0 before the menu is laid out, and the
    // tablet branch then places nothing.
    const float width = menu->rect().size().x;
    if (!tablet) {
        counters.alignRightOrCentred(width);
    } else if (width > 0) {
        const float slot = ui::TopCounters::kTabletSlot;
        // Centres the pair: a menu 800 wide with counters 300 wide puts them at 400 - 150 = 250.
        counters.place(width / 2 - counters.width(slot) / 2, slot);
    }
    return width;
}

// Only hides. Nothing here shows the counter again if chips are enabled later.
void BetControls::hideChipsCounterWithoutChips(engine::Node& view) {
    if (Config::IsChipsEnabled()) return;
    show(view, "Menu Section/Ch Icon", false);
    show(view, "Menu Section/Ch Amount", false);
}

// Blue keeps the view as it was built, Green takes the tints, and Quillmoor takes the tints and
// then swaps icons and fonts.
void BetControls::restyleTopMenu(engine::Node& view, bool tablet) {
    if (editionIs(core::ReskinVersion::Blue)) return;
    const bool qm = editionIs(core::ReskinVersion::Quillmoor);
    const std::string button = tablet ? "Menu Section/Close Button" : "Menu Section/Back Button";
    tint(view, tablet ? "Top Menu Background" : "Top Bkg", Config::MenuBkgColor);
    imageOff(view, "Menu Section/Purple Thing");
    tint(view, button + "/Icon", Config::TopMenuIcoColor);
    tint(view, button + "/Text", qm ? engine::Color{1, 1, 1, 1} : Config::TopMenuTextColor);
    tint(view, "Menu Section/Br Amount", Config::TopMenuBrAndChipsColor);
    tint(view, "Menu Section/Ch Amount", Config::TopMenuBrAndChipsColor);
    if (!qm) return;
    show(view, button + "/Icon", false);
    show(view, button + "/QM Icon", true);
    bookText(view, "Menu Section/Br Amount");
    bookText(view, "Menu Section/Ch Amount");
    if (!tablet) {
        // The phone's panel lies on the leather, under a wooden bar.
        if (auto* ground = view.get<engine::Image>()) ground->setEnabled(false);
        show(view, "QM Background", true);
    }
}

void BetControls::restyleHeader(engine::Node& view, const std::string& header, bool tablet) {
    if (editionIs(core::ReskinVersion::Blue)) return;
    tint(view, header + "/Title", Config::ClassicGameScreenTitleColor);
    tint(view, header + "/Tip", Config::ClassicGameScreenTipColor);
    if (!editionIs(core::ReskinVersion::Quillmoor)) return;
    show(view, header + "/Icon", false);
    show(view, header + "/Ribbon", false);
    show(view, header + "/QM Icon", true);
    show(view, header + "/QM Ribbon", true);
    // Only the tablet gives sizes and a place for the title; on phones both texts keep theirs and
    // change just the font.
    if (tablet) {
        const engine::Vec2 at{0, -10.6f};
        bookText(view, header + "/Title", 23, &at);
        bookText(view, header + "/Tip", 19);
    } else {
        bookText(view, header + "/Title");
        bookText(view, header + "/Tip");
    }
}

void BetControls::restyleBetPanel(engine::Node& view, const std::string& panel,
                                  engine::Color valueColour, bool tablet) {
    if (editionIs(core::ReskinVersion::Blue)) return;
    const std::string slider = panel + "/Bet Slider";
    tint(view, panel + "/Value", valueColour);
    tint(view, slider + "/Background", Config::DarkGreenColor);
    tint(view, slider + "/Fill Area/Fill", Config::BrightGreenColor);
    tint(view, slider + "/Fill Area/Fill/Line", Config::DarkGreenColor);
    if (!editionIs(core::ReskinVersion::Quillmoor)) return;
    show(view, panel + "/QM Background", true);
    show(view, slider + "/QM Background", true);
    // These parts were tinted above for Green; Quillmoor hides them and shows its own background
    // instead.
    show(view, slider + "/Background", false);
    show(view, slider + "/Fill Area/Fill/Line", false);
    show(view, slider + "/Fill Area/Fill", false);
    for (const char* button : {"/Bet Minus Button", "/Bet Plus Button"}) {
        show(view, panel + button + "/Horizontal", false);
        show(view, panel + button + "/Vertical", false);
        show(view, panel + button + "/QM Icon", true);
    }
    // Must follow the tint with `valueColour` above, which it replaces: that colour is seen only
    // in Green.
    tint(view, panel + "/Value", engine::Color{1, 1, 1, 1});
    if (tablet) {
        if (engine::Node* n = view.find(slider)) n->rect().setAnchoredPosition({0, -110});
        const engine::Vec2 at{0, -45.2f};
        bookText(view, panel + "/Value", 25, &at);
    } else {
        bookText(view, panel + "/Value");
    }
}

// The hint's colour is not set here, because redraw() chooses it anew each time between the normal
// and the alert colour.
void BetControls::restyleHintAndPlay(engine::Node& view, const std::string& hint,
                                     const std::string& playLabel) {
    if (editionIs(core::ReskinVersion::Blue)) return;
    tint(view, playLabel, Config::CommonTextColor);
    if (editionIs(core::ReskinVersion::Quillmoor)) bookText(view, hint);
}

// Takes no tablet flag, so only tablet screens should call it.
void BetControls::restyleTabletBackground(engine::Node& view) {
    if (!editionIs(core::ReskinVersion::Quillmoor)) return;
    show(view, "Background/Center", false);
    show(view, "Background/QM Center", true);
    show(view, "Container/Book Image", true);
}

// --- The views.

BetView::~BetView() = default;

// The click sounds even when the ladder is at its end and the step changes nothing.
void BetView::BetButtonClick(const std::string& type) {
    ui::SoundManager::inst().playClick();
    if (_controls) _controls->step(type == "plus");
}

void BetView::OnSliderMove() {
    // Only the player moves the slider: the views set it without raising its event.
    ui::SoundManager::inst().playClick();
    if (_controls) _controls->followSlider();
}

void BetView::setBetIndex(int position) {
    if (_controls) _controls->setIndex(position);
}

// Reads 0 until the derived view has created its controls; the setters do nothing until then.
int BetView::betIndex() const {
    return _controls ? _controls->index() : 0;
}

int BetView::betValue() const {
    return _controls ? _controls->value() : 0;
}

void BetView::setBetValue(int bet) {
    if (_controls) _controls->setValue(bet);
}

}  // namespace lobby
