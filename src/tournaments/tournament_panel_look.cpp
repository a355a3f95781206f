// The tournament panel's looks: its parts, the kind it shows, the cross-fade of its sub-panels,
// the phone counters, the edition's restyle and the handlers its templates name.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "engine/animator.h"
#include "engine/content.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "tournaments/tournament_panel.h"
#include "tournaments/tournament_panel_parts.h"
#include "ui/hub.h"

namespace tournaments {

namespace {

// Both halves of a swap take this long, so one sub-panel goes as the other comes.
constexpr float kFadeSeconds = 0.5f;

bool isPhone() {
    const core::Platform* platform = core::Platform::Detected();
    // A platform that was not detected counts as no phone.
    return platform != nullptr && platform->IsMobile();
}

engine::Node* at(const engine::Node& panel, std::string_view path) {
    return panel.find(path);
}

// Null for a missing object as well as a missing component, so a template may leave out a part;
// users of the result test for it.
template <class T>
T* componentAt(const engine::Node& panel, std::string_view path) {
    engine::Node* node = panel.find(path);
    return node == nullptr ? nullptr : node->get<T>();
}

// Searches from the object at `path`, so the label itself may sit deeper than the path names.
engine::Text* textAt(const engine::Node& panel, std::string_view path) {
    engine::Node* node = panel.find(path);
    return node == nullptr ? nullptr : node->getInChildren<engine::Text>();
}

// Turns the image of the object at `path` on or off; turning it on shows the object too.
void setImage(const engine::Node& panel, std::string_view path, bool on) {
    engine::Node* node = panel.find(path);
    if (node == nullptr) return;
    // Turning it off touches only the image. The object stays active, so whatever lies under it
    // still shows.
    if (auto* image = node->get<engine::Image>()) image->setEnabled(on);
    if (on) node->setActive(true);
}

// An ornament's images, on and under its object.
void setOrnament(engine::Node* ornament, bool on) {
    // Null is allowed, because awake may not have found the ornament.
    if (ornament == nullptr) return;
    std::vector<engine::Image*> images;
    ornament->collect(images);
    for (engine::Image* image : images) image->setEnabled(on);
}

void setActiveAt(const engine::Node& panel, std::string_view path, bool on) {
    if (engine::Node* node = at(panel, path)) node->setActive(on);
}

void setColorAt(const engine::Node& panel, std::string_view path, engine::Color color) {
    if (engine::Node* node = at(panel, path))
        if (auto* graphic = node->get<engine::Graphic>()) graphic->setColor(color);
}

// Empty without a hub. Callers then keep the font the template gave.
std::string editionFont() {
    ui::Hub* hub = ui::Hub::current();
    return hub == nullptr ? std::string() : hub->editionFont();
}

// An id that is not set matches no type, not even an empty one.
bool is(const std::optional<std::string>& id, const std::string& type) {
    return id && *id == type;
}

// Binds a template's handler name to a method. The panel is looked up from the clicked object at
// each click, so several panels on one screen each hear only their own buttons.
void panelHandler(engine::ContentRegistry& registry, const char* name,
                  void (TournamentPanelScript::*op)()) {
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        if (auto* panel = source.getInParents<TournamentPanelScript>()) (panel->*op)();
    });
}

// Adds the group on first use, so a template need not carry one; until then visible() treats the
// panel as shown.
engine::CanvasGroup& groupOf(engine::Node& node) {
    auto* group = node.get<engine::CanvasGroup>();
    return group != nullptr ? *group : *node.add<engine::CanvasGroup>();
}

}  // namespace

void TournamentPanelScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("TournamentPanelScript", [](engine::Node& node, engine::Attributes&) {
        node.add<TournamentPanelScript>();
    });
    // Templates refer to these handlers by text, so a name changed here must change in every
    // template that uses it.
    panelHandler(registry, "TournamentPanel.OnEnterClick", &TournamentPanelScript::OnEnterClick);
    panelHandler(registry, "TournamentPanel.OnRanksClick", &TournamentPanelScript::OnRanksClick);
    panelHandler(registry, "TournamentPanel.OnShowInfoClick",
                 &TournamentPanelScript::OnShowInfoClick);
    panelHandler(registry, "TournamentPanel.OnBackClick", &TournamentPanelScript::OnBackClick);
    panelHandler(registry, "TournamentPanel.GetPrize", &TournamentPanelScript::GetPrize);
    panelHandler(registry, "TournamentPanel.GetTokenPrize", &TournamentPanelScript::GetTokenPrize);
}

// Finds the parts by their paths in the template and brings the panel to its starting state. It
// has to run before setType, which writes to the ornaments and the leaderboard found here.
void TournamentPanelScript::awake() {
    engine::Node& panel = node();
    const bool quillmoor = core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
    parts_->title = textAt(panel, "Title Section/Title");
    parts_->timer = textAt(panel, "Title Section/Timer");
    parts_->brDailyOrnament = at(panel, quillmoor ? "Title Section/QM Br Daily Ornament"
                                                  : "Title Section/Br Daily Ornament");
    parts_->shortOrnament =
        at(panel, quillmoor ? "Title Section/QM Short Ornament" : "Title Section/Short Ornament");
    // The edition's pair of ornaments is the one shown; each shows its image once the kind is
    // known.
    setActiveAt(panel, "Title Section/Br Daily Ornament", !quillmoor);
    setActiveAt(panel, "Title Section/Short Ornament", !quillmoor);
    setActiveAt(panel, "Title Section/QM Br Daily Ornament", quillmoor);
    setActiveAt(panel, "Title Section/QM Short Ornament", quillmoor);
    // All ornament images start off, since the kind is unknown until setType; the objects stay
    // active, so turning on an image is enough to show it.
    setOrnament(parts_->brDailyOrnament.get(), false);
    setOrnament(parts_->shortOrnament.get(), false);
    parts_->sumInfo = componentAt<TournamentInfoScript>(panel, "Sum Info Section");
    parts_->bestInfo = componentAt<TournamentInfoScript>(panel, "Best Info Section");
    parts_->top = componentAt<TournamentTopScript>(panel, "Top Table");
    parts_->prize = componentAt<TournamentPrizeScript>(panel, "Prize Section");
    // The casts give the list one common type. All four start hidden and none is recorded as
    // shown, so the first ShowPanel only fades its target in.
    for (TournamentSubPanel* sub : {static_cast<TournamentSubPanel*>(parts_->sumInfo.get()),
                                    static_cast<TournamentSubPanel*>(parts_->bestInfo.get()),
                                    static_cast<TournamentSubPanel*>(parts_->top.get()),
                                    static_cast<TournamentSubPanel*>(parts_->prize.get())})
        if (sub != nullptr) sub->setVisible(false);
    if (core::Localization* loc = core::Localization::Instance())
        loc->localizeButton(panel.path() + "/Menu Section/Back Button", "newGame_back", true);
    // Comes after the lookups, because it restyles the title and timer found above.
    Reskin();
}

// Fits the panel to a tournament kind: the id of the leaderboard, the ornament, the legacy id and,
// on phones, the counters.
void TournamentPanelScript::setType(const std::string& id) {
    type_ = id;
    if (TournamentTopScript* top = topTable()) top->type = id;
    const bool shortKind = is(core::Game::ShortBrType(), id) || is(core::Game::ShortChType(), id);
    const bool dailyKind = is(core::Game::DailyBrType(), id) || is(core::Game::DailyChType(), id);
    // For an id of neither kind, the ornaments and the legacy id stay as they are.
    if (shortKind || dailyKind) {
        setOrnament(parts_->shortOrnament.get(), shortKind);
        setOrnament(parts_->brDailyOrnament.get(), dailyKind);
        // Only the two Br kinds have a legacy id. With ShortBrType the next refresh asks for
        // "short" first; a Ch kind clears the id, so the refresh goes straight to the current one.
        if (is(core::Game::ShortBrType(), id))
            oldType_ = "short";
        else if (is(core::Game::DailyBrType(), id))
            oldType_ = "daily";
        else
            oldType_.clear();
    }
    const core::Platform* platform = core::Platform::Detected();
    if (platform != nullptr && platform->NeedOptimizeLayout()) {
        // Short screens: the title keeps its place under the menu, without ornaments.
        if (parts_->shortOrnament) parts_->shortOrnament->setActive(false);
        if (parts_->brDailyOrnament) parts_->brDailyOrnament->setActive(false);
    }
    // The menu may have no width yet. The texts are written all the same, and update repeats the
    // layout until it succeeds.
    if (isPhone()) UpdateTopCountersMobile();
}

TournamentInfoScript* TournamentPanelScript::tournamentInfo() const {
    // Null until chooseCard has picked a card, so callers must test it.
    return parts_->info.get();
}
TournamentTopScript* TournamentPanelScript::topTable() const {
    return parts_->top.get();
}
TournamentPrizeScript* TournamentPanelScript::prize() const {
    return parts_->prize.get();
}

bool TournamentPanelScript::visible() const {
    auto* group = node().get<engine::CanvasGroup>();
    // Without a group nothing can have hidden the panel, so it counts as visible, as does one that
    // is only partly transparent.
    return group == nullptr || group->alpha() > 0;
}

void TournamentPanelScript::setVisible(bool on) {
    engine::CanvasGroup& group = groupOf(node());
    // Alpha alone would leave an invisible panel that still catches clicks, so the three change
    // together.
    group.setAlpha(on ? 1.0f : 0.0f);
    group.setBlocksRaycasts(on);
    group.setInteractable(on);
}

// --- Sub-panels.

void TournamentPanelScript::ShowPanel(TournamentSubPanel* target, ShowPanelDelegate done) {
    if (target == nullptr) return;
    TournamentSubPanel* shown = parts_->shown.get();
    // Nothing to fade, but `done` still runs, so a caller can count on it for any target that is
    // not null.
    if (target == shown) {
        if (done) done();
        return;
    }
    // Input changes hands before the fade starts: the target can be used at once, and the
    // sub-panel on its way out takes no more clicks.
    target->group().setInteractable(true);
    target->group().setBlocksRaycasts(true);
    if (shown != nullptr) {
        shown->group().setInteractable(false);
        shown->group().setBlocksRaycasts(false);
    }
    engine::Tweens& tweens = engine::Tweens::of(node());
    engine::Sequence sequence = tweens.sequence(*this);
    sequence.append(tweens.fade(target->group(), 1, kFadeSeconds).ease(engine::Ease::Linear));
    // Joined to the fade above, so both run side by side; appended, the old panel would only start
    // to fade after the new one had come in.
    if (shown != nullptr)
        sequence.join(tweens.fade(shown->group(), 0, kFadeSeconds).ease(engine::Ease::Linear));
    if (done) sequence.appendCallback(std::move(done));
    // Recorded at the start of the fade, not at its end. A call made during the fade then sees the
    // newcomer as shown: going back to the card half way fades the leaderboard out again.
    parts_->shown = target;
}

void TournamentPanelScript::OnRanksClick() {
    TournamentTopScript* top = topTable();
    if (top == nullptr) return;
    // Asked on every click, even when the leaderboard is already shown and ShowPanel has nothing
    // to do. The panel comes up without waiting for the answer.
    top->UpdateRanks(true);
    ShowPanel(top);
}

void TournamentPanelScript::OnShowInfoClick() {
    // Does nothing before a card is chosen, as ShowPanel ignores a null target.
    ShowPanel(tournamentInfo());
}

void TournamentPanelScript::OnBackClick() {
    if (OnBack) OnBack();
}

// --- Phone counters.

void TournamentPanelScript::UpdateTopCountersMobile() {
    const core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return;
    engine::Node& panel = node();
    if (engine::Text* br = textAt(panel, "Menu Section/Br Amount"))
        br->setText(
            core::QX::Utils::GetNumberString(profile->CountPowerUp("bonus_roll"), true, 99999));
    if (engine::Text* ch = textAt(panel, "Menu Section/Ch Amount"))
        ch->setText("$ " + core::QX::Utils::GetNumberString(profile->chips, true, 99999));
    // Comes last, because the positions depend on the widths of the texts just written.
    layoutTopCounters();
}

// Places the bonus-roll and chips counters in a row that ends near the right edge of the menu.
// Each early return leaves countersLaidOut_ unset, which makes update try again on the next frame.
void TournamentPanelScript::layoutTopCounters() {
    engine::Node& panel = node();
    engine::Node* menu = at(panel, "Menu Section");
    engine::Node* brIcon = at(panel, "Menu Section/Br Icon");
    engine::Node* brAmount = at(panel, "Menu Section/Br Amount");
    engine::Node* chIcon = at(panel, "Menu Section/Ch Icon");
    engine::Node* chAmount = at(panel, "Menu Section/Ch Amount");
    if (menu == nullptr || brIcon == nullptr || brAmount == nullptr || chIcon == nullptr ||
        chAmount == nullptr)
        return;
    const float width = menu->rect().size().x;
    // Before the menu has been laid out it has no width, and positions taken from it would be
    // wrong.
    if (width <= 0) return;
    engine::Text* brText = brAmount->getInChildren<engine::Text>();
    engine::Text* chText = chAmount->getInChildren<engine::Text>();
    const float brWidth = brText == nullptr ? 0 : brText->preferredWidth();
    const float chWidth = chText == nullptr ? 0 : chText->preferredWidth();
    const float brIconWidth = brIcon->rect().size().x;
    const float chIconWidth = chIcon->rect().size().x;
    // The first amount gets at least 105, so the chips counter does not shift as a short number
    // grows. A text 60 wide gets 105, one 120 wide gets 130.
    const float slot = std::max(105.0f, brWidth + 10);
    // Worked back from the right edge. With a menu of 640, icons of 40, texts of 60 and 80 and so
    // a slot of 105, this gives 640 - 265 - 20 = 355. The amount then starts at 390, the chips
    // icon at 495 and the chips text at 540; it ends at 620, 20 short of the edge.
    const float iconX = width - (brIconWidth + slot + chIconWidth + chWidth) - 20;
    // The 5 taken off here is put back before the chips text below, so the total width reckoned
    // above still holds.
    const float amountX = iconX + brIconWidth - 5;
    const float chIconX = amountX + slot;
    brIcon->rect().setX(iconX);
    brAmount->rect().setX(amountX);
    chIcon->rect().setX(chIconX);
    chAmount->rect().setX(chIconX + chIconWidth + 5);
    // Ends the retries in update. Later changes of the amounts come through
    // UpdateTopCountersMobile, which lays out again.
    countersLaidOut_ = true;
}

// --- Editions.

void TournamentPanelScript::Reskin() {
    const core::ReskinVersion edition = core::Config::ReskinVersion();
    // The Blue edition keeps the look of the template. The others share the colours below, and
    // Quillmoor goes on to its own fonts and pictures.
    if (edition == core::ReskinVersion::Blue) return;
    const bool quillmoor = edition == core::ReskinVersion::Quillmoor;
    engine::Node& panel = node();
    engine::Text* title = parts_->title.get();
    engine::Text* timer = parts_->timer.get();
    if (title != nullptr) title->setColor(core::Config::TournamentInfoTitleColor);
    if (timer != nullptr) timer->setColor(core::Config::TournamentInfoTimerColor);
    setColorAt(panel, "Menu Bkg", core::Config::MenuBkgColor);
    setImage(panel, "Menu Section/Purple Thing", false);
    setColorAt(panel, "Menu Section/Back Button/Icon", core::Config::DarkGreenColor);
    if (engine::Text* back = textAt(panel, "Menu Section/Back Button/Text"))
        back->setColor(quillmoor ? engine::Color{1, 1, 1, 1} : core::Config::DarkGreenColor);
    for (const char* amount : {"Menu Section/Br Amount", "Menu Section/Ch Amount"})
        if (engine::Text* text = textAt(panel, amount)) {
            text->setColor(core::Config::TopMenuBrAndChipsColor);
            if (quillmoor && !editionFont().empty()) text->setFont(editionFont());
        }
    // From here on the changes are for Quillmoor alone.
    if (!quillmoor) return;
    const std::string font = editionFont();
    if (title != nullptr) {
        if (!font.empty()) title->setFont(font);
        // Added to the current size, so this must run only once per panel: 30 becomes 35, and a
        // second run would make it 40. A long title later gets a fixed size from setTitle instead.
        title->setFontSize(title->fontSize() + 5);
    }
    if (timer != nullptr) {
        if (!font.empty()) timer->setFont(font);
        timer->setFontSize(timer->fontSize() + 2);
    }
    // The ribbons are swapped by their images; turning on the second also activates its object,
    // which may be inactive in the template.
    setImage(panel, "Title Section/Ribbon", false);
    setImage(panel, "Title Section/QM Ribbon", true);
    // The panel's own picture and the menu's give way to the edition's background, turned on
    // below.
    if (auto* own = panel.get<engine::Image>()) own->setEnabled(false);
    setImage(panel, "Menu Bkg", false);
    setActiveAt(panel, "QM Background", true);
    setImage(panel, "QM Background", true);
    // Ends the button's animations for this edition, whose icon is swapped in the next two steps.
    if (engine::Node* back = at(panel, "Menu Section/Back Button"))
        if (auto* animator = back->get<engine::Animator>()) animator->destroy();
    // Hides the icon coloured earlier in this method; that colour stays visible only in the other
    // restyled editions.
    setActiveAt(panel, "Menu Section/Back Button/Icon", false);
    setActiveAt(panel, "Menu Section/Back Button/QM Icon", true);
}

}  // namespace tournaments
