/*
 * Runs the practice dice: a slider sets how many are on the table, held dice keep their face, and
 * the others are rolled and animated. The faces live in the preferences: OnRollClick writes them
 * there, UpdateDice reads them back and sets the pictures, and animateRoll only plays over a
 * result that is already fixed. start has to come first, since it fills the list of dice, the
 * slider and button handles and the sprite set that the other methods use. _animating is set while
 * the dice drop and turns further roll clicks away.
 */
#include "lobby/new_game_training_panel.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/animator.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/ease.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "engine/tween.h"
#include "ui/popup_style.h"
#include "ui/sound_manager.h"
#include "ui/top_counters.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;

namespace {

// A die drops and fades in over kDropSecs; each die that rolls starts kDropStagger after the one
// before it.
constexpr float kDropSecs = 0.2f;
// About 0.133 s, less than a drop takes, so the drops overlap: three rolling dice start at 0,
// 0.133 and 0.267 s, and the last lands at 0.467 s.
constexpr float kDropStagger = 0.2f / 1.5f;
// The counters' slot for the bonus rolls, at its narrowest.

engine::Preferences* preferences() {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : &app->preferences();
}

// A whole number and nothing else; none for anything else.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end is checked too: "4x" reads
    // 4 but stops early. Empty text and a number too large for int come back as errors.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

engine::Text* textOf(engine::Node* node) {
    return node == nullptr ? nullptr : node->getInChildren<engine::Text>();
}

float widthOf(const engine::Node* node) {
    return node == nullptr ? 0 : node->rect().size().x;
}

bool isPhone() {
    core::Platform* platform = core::Platform::Detected();
    return platform == nullptr || platform->IsMobile();
}

engine::Toggle* holdOf(engine::Node* die) {
    return die == nullptr ? nullptr : die->get<engine::Toggle>();
}

bool held(engine::Node* die) {
    engine::Toggle* toggle = holdOf(die);
    // A die without a toggle counts as not held, and so gets rolled.
    return toggle != nullptr && toggle->isOn();
}

// The handlers of the template find the panel above the object that raised them.
void panelHandler(engine::ContentRegistry& registry, const char* name,
                  void (NewGameTrainingPanelScript::*op)()) {
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        if (auto* panel = source.getInParents<NewGameTrainingPanelScript>()) (panel->*op)();
    });
}

}  // namespace

std::vector<std::string> NewGameTrainingPanelScript::faceNames() {
    std::vector<std::string> names;
    for (int face = 1; face <= kDiceMax; ++face) names.push_back("die_" + std::to_string(face));
    return names;
}

void NewGameTrainingPanelScript::fromContent(engine::Node& node, engine::Attributes& attributes) {
    auto* panel = node.add<NewGameTrainingPanelScript>();
    for (int i = 0; i < kDiceMax; ++i) {
        const std::string n = std::to_string(i + 1);
        // Content counts from 1, the arrays from 0: die1 goes to slot 0.
        if (auto sprite = attributes.sprite("die" + n))
            panel->dieSprites[static_cast<std::size_t>(i)] = *sprite;
        if (auto sprite = attributes.sprite("die" + n + "_x2"))
            panel->dieSprites_x2[static_cast<std::size_t>(i)] = *sprite;
    }
}

void NewGameTrainingPanelScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("NewGameTrainingPanelScript", fromContent);
    panelHandler(registry, "TrainingPanel.OnRollClick", &NewGameTrainingPanelScript::OnRollClick);
    panelHandler(registry, "TrainingPanel.OnSliderChange",
                 &NewGameTrainingPanelScript::OnSliderChange);
}

engine::Node* NewGameTrainingPanelScript::find(const std::string& path) const {
    return node().find(path);
}

// --- The stored values.

NewGameTrainingPanelScript::Faces NewGameTrainingPanelScript::storedFaces() {
    engine::Preferences* prefs = preferences();
    if (prefs == nullptr) return kDefaultFaces;
    std::string_view text;
    // `text` only points into this string, so it has to live as long as the parsing does.
    const std::string stored = prefs->getString(kLastRollKey);
    text = stored;
    while (!text.empty() && text.front() == ',') text.remove_prefix(1);
    while (!text.empty() && text.back() == ',') text.remove_suffix(1);
    if (text.empty()) return kDefaultFaces;
    // Anything but six faces from 1 to 6 is not what this panel wrote: it counts as absent.
    Faces faces{};
    std::size_t count = 0;
    for (std::size_t from = 0; from <= text.size();) {
        // Each pass takes one piece and steps over its comma: in "2,5,1,6,3,4" the first runs from
        // 0 to 1, the next starts at 2, and the last ends at 11, which makes `from` 12 and ends
        // the loop.
        std::size_t to = text.find(',', from);
        if (to == std::string_view::npos) to = text.size();
        std::optional<int> face = parseInt(text.substr(from, to - from));
        // The count is tested before the write, so one face too many rejects the text instead of
        // running past the array. An empty piece, as in "3,,1", fails in parseInt.
        if (!face || *face < 1 || *face > kDiceMax || count == faces.size()) return kDefaultFaces;
        faces[count++] = *face;
        from = to + 1;
    }
    return count == faces.size() ? faces : kDefaultFaces;
}

// Writes the form storedFaces reads: {2, 5, 1, 6, 3, 4} becomes "2,5,1,6,3,4", with no comma at
// either end.
std::string NewGameTrainingPanelScript::facesText(const Faces& faces) {
    std::string text;
    for (int face : faces) {
        if (!text.empty()) text += ',';
        text += std::to_string(face);
    }
    return text;
}

// --- Creation.

void NewGameTrainingPanelScript::start() {
    if (engine::Node* button = find("Roll Button")) _playButton = button->get<engine::Button>();
    if (engine::Node* slider = find("Bet Panel/Bet Slider"))
        _slider = slider->get<engine::Slider>();
    diceList.clear();
    for (int i = 1; i <= kDiceMax; ++i) {
        engine::Node* die = find("Dice Place/Die " + std::to_string(i));
        // A missing die still takes its place as an empty handle, so that index i keeps matching
        // the stored face i.
        diceList.emplace_back(die);
        if (die == nullptr) {
            engine::logWarning("Training panel: no die {}", i);
            continue;
        }
        // The tumble's end brings the face back.
        engine::Node* tumble = die->find("Animation");
        engine::Animator* animator = tumble ? tumble->get<engine::Animator>() : nullptr;
        if (animator == nullptr) continue;
        engine::Handle<engine::Node> back(die->find("Background")), tumbleH(tumble);
        animator->onEvent.add(*this, [back, tumbleH](const std::string& name) {
            // Undoes the switch animateRoll made when the die began to tumble; other events of the
            // animator are ignored.
            if (name != kDieEndEvent) return;
            U::setActive(back.get(), true);
            U::setActive(tumbleH.get(), false);
        });
    }

    const core::Platform* platform = core::Platform::Detected();
    const bool x2 = platform != nullptr && platform->needApplyScreenScale && platform->isRetina;
    // Chosen before setDiceCount, which draws the faces from it through UpdateDice.
    diceSprite = x2 ? dieSprites_x2 : dieSprites;

    int count = kDiceMax;
    if (engine::Preferences* prefs = preferences()) {
        // An unreadable count is as good as none.
        if (std::optional<int> stored = parseInt(prefs->getString(kDiceCountKey))) count = *stored;
    }
    // Clamps a stored count that is out of range and writes the result back: a stored 0 becomes 1
    // here and in the preferences.
    setDiceCount(count);

    if (core::Localization* loc = core::Localization::Instance()) {
        const std::string path = node().path();
        loc->localizeButton(path + "/Menu Section/Back Button", "newGame_back", true);
        loc->localizeButton(path + "/Roll Button", "rollButton", true);
        loc->localizeText(path + "/Header/Title", "newGame_trainingTitle", true);
        loc->localizeText(path + "/Header/Tip", "training_tip", true);
        loc->localizeText(path + "/Bet Panel/Tip", "training_chooseDiceCountTip", true);
    }

    UpdateTopCounters();
    restyle();
    if (!Config::IsChipsEnabled()) {
        U::setActive(find("Menu Section/Ch Icon"), false);
        U::setActive(find("Menu Section/Ch Amount"), false);
    }
}

void NewGameTrainingPanelScript::restyle() {
    const core::ReskinVersion edition = Config::ReskinVersion();
    if (edition == core::ReskinVersion::Blue) return;
    engine::Node& panel = node();
    using ui::popup_style::tint;
    tint(panel, "Top Bkg", Config::MenuBkgColor);
    if (engine::Node* purple = find("Menu Section/Purple Thing"))
        if (auto* image = purple->get<engine::Image>()) image->setEnabled(false);
    tint(panel, "Menu Section/Back Button/Icon", Config::DarkGreenColor);
    tint(panel, "Menu Section/Back Button/Text", Config::DarkGreenColor);
    tint(panel, "Menu Section/Br Amount", Config::TopMenuBrAndChipsColor);
    tint(panel, "Menu Section/Ch Amount", Config::TopMenuBrAndChipsColor);
    tint(panel, "Header/Title", Config::ClassicGameScreenTitleColor);
    tint(panel, "Header/Tip", Config::ClassicGameScreenTipColor);
    tint(panel, "Bet Panel/Tip", Config::ClassicGameScreenTipColor);
    tint(panel, "Bet Panel/Bet Slider/Background", Config::DarkGreenColor);
    tint(panel, "Bet Panel/Bet Slider/Fill Area/Fill", Config::BrightGreenColor);
    tint(panel, "Bet Panel/Bet Slider/Fill Area/Fill/Line", Config::DarkGreenColor);
    tint(panel, "Roll Button/Text", Config::CommonTextColor);
    // The tints up to here are for each edition but Blue; what follows swaps parts and sizes for
    // Quillmoor alone.
    if (edition != core::ReskinVersion::Quillmoor) return;

    if (auto* image = panel.get<engine::Image>()) image->setEnabled(false);
    U::setActive(find("Top Bkg"), false);
    U::setActive(find("QM Background"), true);
    U::setActive(find("Menu Section/Back Button/Icon"), false);
    U::setActive(find("Menu Section/Back Button/QM Icon"), true);
    // Replaces the dark green set above, so it has to stay below it.
    tint(panel, "Menu Section/Back Button/Text", engine::Color{1, 1, 1, 1});
    ui::popup_style::quillmoorText(panel, "Menu Section/Br Amount", 0, true);
    ui::popup_style::quillmoorText(panel, "Menu Section/Ch Amount", 0, true);
    U::setActive(find("Header/Icon"), false);
    U::setActive(find("Header/Ribbon"), false);
    U::setActive(find("Header/QM Icon"), true);
    U::setActive(find("Header/QM Ribbon"), true);
    struct Placed {
        const char* path;
        float size;
        float y;
    };
    for (const Placed& p : {Placed{"Header/Title", 40, -185}, Placed{"Header/Tip", 32, -297}}) {
        engine::Node* n = find(p.path);
        if (engine::Text* text = textOf(n)) text->setFontSize(p.size);
        if (n != nullptr) n->rect().setAnchoredPosition({0, p.y});
    }
    if (engine::Text* tip = textOf(find("Bet Panel/Tip"))) tip->setFontSize(42);
    U::setActive(find("Bet Panel/Bet Slider/QM Background"), true);
    U::setActive(find("Bet Panel/Bet Slider/Background"), false);
    U::setActive(find("Bet Panel/Bet Slider/Fill Area/Fill"), false);
    U::setActive(find("Bet Panel/Bet Slider/Fill Area/Fill/Line"), false);
}

void NewGameTrainingPanelScript::update(float /*dt*/) {
    UpdateTopCounters();
}

// --- The dice.

void NewGameTrainingPanelScript::setDiceCount(int count) {
    _curDiceCount = std::clamp(count, 1, kDiceMax);
    // A notification could reach OnSliderChange, which would play a click, release the holds and
    // call this method again.
    if (engine::Slider* slider = _slider.get())
        slider->setValueWithoutNotify(static_cast<float>(_curDiceCount));
    UpdateDice();
    if (engine::Preferences* prefs = preferences()) {
        prefs->setString(kDiceCountKey, std::to_string(_curDiceCount));
        prefs->save();
    }
}

void NewGameTrainingPanelScript::UpdateDice() {
    const Faces faces = storedFaces();
    engine::Node* first = diceList.empty() ? nullptr : diceList.front().get();
    const float w = widthOf(first);
    const int n = _curDiceCount;
    // The dice sit in a row that spans the screen's width.
    float screenWidth = first && first->parent() ? widthOf(first->parent()) : 0;
    if (screenWidth <= 0)
        if (const core::Platform* platform = core::Platform::Detected())
            screenWidth = static_cast<float>(platform->screenWidth);
    for (int i = 0; i < static_cast<int>(diceList.size()); ++i) {
        engine::Node* die = diceList[static_cast<std::size_t>(i)].get();
        if (die == nullptr) continue;
        if (i >= n) {
            // Its stored face is not touched here, so raising the count again shows it.
            die->setActive(false);
            continue;
        }
        die->setActive(true);
        // Centres the row: in a width of 720, three dice 100 wide start at (720 - 300) / 2 = 210
        // and sit at 210, 310 and 410. The total uses the first die's width and the step each
        // die's own, so the dice have to be equally wide.
        die->rect().setX((screenWidth - w * static_cast<float>(n)) / 2 + widthOf(die) * i);
        const std::size_t face = static_cast<std::size_t>(faces[static_cast<std::size_t>(i)] - 1);
        if (engine::Node* background = die->find("Background"))
            if (auto* image = background->get<engine::Image>(); image && face < diceSprite.size())
                image->setSprite(diceSprite[face]);
    }
}

// Holds are released without notice and before the count changes, so that no die hidden by a
// smaller count stays held and misses the rolls that follow.
void NewGameTrainingPanelScript::OnSliderChange() {
    ui::SoundManager::inst().playClick();
    for (auto& die : diceList)
        if (engine::Toggle* hold = holdOf(die.get())) hold->setIsOnWithoutNotify(false);
    // The cast drops the fraction, 3.8 giving 3, and setDiceCount puts the slider back on that
    // whole number.
    if (engine::Slider* slider = _slider.get()) setDiceCount(static_cast<int>(slider->value()));
}

void NewGameTrainingPanelScript::setRollInteractable(bool on) {
    if (engine::Button* button = _playButton.get()) button->setInteractable(on);
}

void NewGameTrainingPanelScript::OnRollClick() {
    // Disabling the button is the visible half of this lock; the flag also covers a click that
    // arrives another way or a panel whose button was not found.
    if (_animating) return;
    setRollInteractable(false);
    ui::SoundManager::inst().playRoll();

    Faces faces = storedFaces();
    // A generator of its own for each roll, seeded from the run's.
    std::uint64_t seed = std::random_device{}();
    // The app's generator moves on by one step per roll; the random device seeds only rolls made
    // without an app.
    if (engine::App* app = engine::App::current()) seed = app->random().engine()();
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<int> face(1, kDiceMax);
    // Dice beyond the current count are rolled too, so a larger count later shows faces from the
    // same roll. A held die is skipped and keeps its stored face.
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (i >= diceList.size() || !held(diceList[i].get())) faces[i] = face(generator);
    // Has to happen before UpdateDice, which takes the faces from the preferences and not from
    // here.
    if (engine::Preferences* prefs = preferences()) {
        prefs->setString(kLastRollKey, facesText(faces));
        prefs->save();
    }
    UpdateDice();
    animateRoll();
}

void NewGameTrainingPanelScript::animateRoll() {
    _animating = true;
    engine::Tweens& tweens = engine::Tweens::of(*this);
    engine::Sequence timeline = tweens.sequence(*this);
    const float dropFrom = isPhone() ? 100.0f : 50.0f;
    // Counts only the dice that roll, so a held one leaves no gap: with die 2 of three held, dice
    // 1 and 3 start at 0 and 0.133 s.
    int k = 0;
    for (int i = 0; i < _curDiceCount && i < static_cast<int>(diceList.size()); ++i) {
        engine::Node* die = diceList[static_cast<std::size_t>(i)].get();
        if (die == nullptr || held(die)) continue;
        const float at = static_cast<float>(k++) * kDropStagger;

        // Every picture of the die but its hold mark fades in while the die drops.
        engine::Node* mark = die->find("Checkmark");
        std::vector<engine::Graphic*> graphics;
        die->collect(graphics);
        for (engine::Graphic* g : graphics) {
            bool inMark = false;
            // Climbs from the picture to the die to see whether the hold mark lies on the way.
            // Without a mark no node matches, and each picture fades.
            for (const engine::Node* n = &g->node(); n != die && n != nullptr; n = n->parent())
                inMark = inMark || n == mark;
            if (inMark) continue;
            // Set now and not at `at`, so that a die waiting for its turn is already out of view.
            g->setFadeAlpha(0);
            timeline.insert(at, tweens.fade(*g, 1, kDropSecs));
        }
        die->rect().setY(dropFrom);
        timeline.insert(
            at, tweens.moveY(*die, 0, kDropSecs).from(dropFrom).ease(engine::Ease::OutQuad));

        engine::Handle<engine::Node> dieH(die);
        timeline.insertCallback(at, [dieH] {
            engine::Node* d = dieH.get();
            if (d == nullptr) return;
            engine::Node* tumble = d->find("Animation");
            // The tumble takes the place of the face, whose sprite UpdateDice has already set; the
            // listener added in start switches the two back on kDieEndEvent.
            U::setActive(d->find("Background"), false);
            U::setActive(tumble, true);
            engine::Animator* animator = tumble ? tumble->get<engine::Animator>() : nullptr;
            if (animator != nullptr && animator->hasState(kDieState))
                animator->play(kDieState, true);
        });
    }
    engine::Handle<NewGameTrainingPanelScript> self(this);
    // Runs after the last drop, for six rolling dice at 5 * 0.133 + 0.2, about 0.87 s; the length
    // of the tumble is not counted. With all dice held nothing was inserted, and the button comes
    // back without a wait.
    timeline.appendCallback([self] {
        NewGameTrainingPanelScript* panel = self.get();
        if (panel == nullptr) return;
        panel->_animating = false;
        panel->setRollInteractable(true);
    });
}

// --- The top counters.

void NewGameTrainingPanelScript::UpdateTopCounters() {
    engine::Node* menu = find("Menu Section");
    if (menu == nullptr) return;
    ui::TopCounters counters(*menu);
    counters.write();
    // Follows the write, so that the row is aligned with the new numbers in it.
    counters.alignRightOrCentred(menu->rect().size().x);
}

}  // namespace lobby
