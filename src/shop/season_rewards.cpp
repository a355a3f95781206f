// The season rewards popup: its header, badge and pass button, the rows with the divider, and
// the claim of a reward.

#include "shop/season_rewards.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "shop/season_pass.h"
#include "ui/hub.h"
#include "ui/popups.h"
#include "ui/sound_manager.h"

namespace shop {

namespace U = core::QX::Utils;

namespace {

// Seconds before the divider starts its move when the list has just been built. The move itself
// has three steps of 0.25 s, so it takes 0.75 s after a claim and 1.35 s after a build.
constexpr float kLockWaitSeconds = 0.6f;
constexpr float kLockStepSeconds = 0.25f;
constexpr float kScrollSeconds = 0.25f;
constexpr float kHintSeconds = 1.2f;
constexpr float kHintTravel = 20;
constexpr engine::Color kGreenLine = {0, 0.24f, 0.23f, 1};

bool isGreen() {
    return core::Config::ReskinVersion() == core::ReskinVersion::Green;
}

// Any detected platform that is not mobile counts; with no platform detected the answer is false
// and the phone layout is used.
bool isTablet() {
    return core::Platform::isDetected() && !core::Platform::Instance()->IsMobile();
}

// Finds the first text at the node or below it, so a path may name a container. A wrong path gives
// null, which the callers check.
engine::Text* textAt(engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->getInChildren<engine::Text>() : nullptr;
}

void tintText(engine::Node& root, std::string_view path, engine::Color color) {
    if (engine::Text* t = textAt(root, path)) t->setColor(color);
}

void tintImage(engine::Node& root, std::string_view path, engine::Color color) {
    engine::Node* n = root.find(path);
    if (auto* image = n ? n->get<engine::Image>() : nullptr) image->setColor(color);
}

void localize(engine::Node& root, std::string_view path, const char* key) {
    engine::Text* t = textAt(root, path);
    auto* loc = core::Localization::Instance();
    if (t != nullptr && loc != nullptr) loc->localizeText(*t, key, true);
}

// The configured season levels, level i at index i.
std::vector<engine::Json> configLevels() {
    // A configuration that is not an array gives an empty list, and so a popup without rows.
    engine::Json levels = SeasonLevels();
    return levels.isArray() ? levels.items() : std::vector<engine::Json>();
}

// The player's season record when it has a list of levels; none otherwise.
engine::Json seasonRecord() {
    // The helpers below read the season through this one check, so a record without a list of
    // levels behaves exactly like no season at all.
    core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr || !profile->season.isObject()) return {};
    if (!profile->season.get("levels").isArray()) return {};
    return profile->season;
}

bool hasSeason() {
    return !seasonRecord().absent();
}

// The levels reached (n).
int reachedLevels() {
    // Level indexes start at 0, so a record with 4 entries means that levels 0 to 3 are reached
    // and levelEntry(4) is absent.
    engine::Json season = seasonRecord();
    return season.absent() ? 0 : static_cast<int>(season.get("levels").size());
}

// The record of a reached level; absent beyond them.
engine::Json levelEntry(int level) {
    engine::Json season = seasonRecord();
    if (season.absent() || level < 0 || level >= reachedLevels()) return {};
    engine::Json entry = season.get("levels")[static_cast<std::size_t>(level)];
    return entry.isObject() ? entry : engine::Json();
}

int currentLevel() {
    core::Profile* profile = core::Profile::Instance();
    return profile != nullptr && hasSeason() ? profile->SeasonLevel() : 0;
}

int currentStars() {
    core::Profile* profile = core::Profile::Instance();
    return profile != nullptr && hasSeason() ? profile->SeasonLevelStars() : 0;
}

// Reached, its free reward taken and, with the pass, its pass reward too.
bool rewardsComplete(int level) {
    engine::Json entry = levelEntry(level);
    if (entry.absent() || !entry.getBool("free")) return false;
    // The answer depends on the pass. A level with its free reward taken and its pass reward
    // waiting is complete without the pass, and becomes incomplete once the pass is active.
    return !SeasonPassActive() || entry.getBool("pass");
}

// The owner of claims: the messenger lives as long as the run, so an answer is credited even
// when the popup has closed meanwhile.
const engine::Object* runOwner() {
    return core::net::ServerMessenger::Instance();
}

// Credits an accepted claim: the bonus rolls or chips, the new season record, the counters.
void credit(const engine::Json& answer) {
    core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return;
    // Both amounts are optional: a field that is absent or null adds nothing.
    engine::Json br = answer.get("br");
    if (!br.absent() && !br.isNull()) profile->AddPowerUp("bonus_roll", br.asInt());
    engine::Json chips = answer.get("chips");
    if (!chips.absent() && !chips.isNull()) profile->chips += chips.asInt64();
    // The whole record is replaced, not merged. This must happen before the popup reacts to the
    // answer, because its badge and divider are worked out from the profile.
    profile->season = answer.get("season").clone();
    if (ui::Hub* hub = ui::Hub::current()) hub->updateTopCounters();
}

}  // namespace

// --- Creation.

void SeasonRewardsPopup::fromContent(engine::Node& node, engine::Attributes& attributes) {
    // Both template attributes are optional here; awake logs an error when either is missing.
    auto* popup = node.add<SeasonRewardsPopup>();
    if (auto file = attributes.get("rewardTemplate"))
        popup->_rewardTemplate = attributes.content().templ(*file);
    if (auto file = attributes.get("lockTemplate"))
        popup->_lockTemplate = attributes.content().templ(*file);
}

// Finds the nodes that Init and the update methods work on, so it has to run before Init.
void SeasonRewardsPopup::awake() {
    engine::Node& root = node();
    localize(root, "Season Pass Button/Text", "season_promo_title");
    localize(root, "Free Btn/Text", "season_pass_free");
    localize(root, "Activate/Text", "season_pass_activate");
    _timeLeft = textAt(root, "Header/Time Left");
    _rewards = root.find("Rewards");
    _itemsList = root.find("Rewards/Rewards List");
    _activateHint = root.find("Activate");
    _seasonPassButton = root.find("Season Pass Button");
    if (engine::Node* badge = root.find("Season Pass"))
        _progress = badge->get<SeasonPassProgressScript>();
    // Scrolling by arrows is not offered: the list scrolls by hand.
    U::setActive(root.find("Top Arrow Button"), false);
    U::setActive(root.find("Bottom Arrow Button"), false);
    if (!_rewardTemplate.valid() || !_lockTemplate.valid())
        engine::logError("SeasonRewardsPopup, the row or the divider template is missing");
}

// The hint is laid out first and the list built last, because UpdateContent ends up in
// UpdatePassButton, which places the hint at the _activateX computed here.
void SeasonRewardsPopup::Init(ui::PopupParams&) {
    engine::Node& root = node();
    engine::Node* hint = _activateHint.get();
    engine::Node* button = _seasonPassButton.get();
    if (isTablet() && hint != nullptr && button != nullptr) {
        engine::Text* text = textAt(*hint, "Text");
        engine::Node* arrow = hint->find("Text/Arrow");
        const float arrowWidth = arrow != nullptr ? arrow->rect().size().x : 0;
        float width = arrowWidth;
        if (text != nullptr) {
            // The text as wide as it reads, the arrow after it, the two centred together.
            const float textWidth = text->preferredWidth();
            // With a text 100 wide and an arrow 20 wide the pair takes 20 + 100 + 10 = 130. The
            // text's centre goes to -(10 + 20) / 2 = -15, so the text spans -65 to 35, which
            // leaves 10 for the gap and 20 for the arrow up to 65.
            width += textWidth + 10;
            engine::RectTransform& rect = text->node().rect();
            rect.setSizeDelta({textWidth, rect.sizeDelta().y});
            rect.setAnchoredPosition({-(10 + arrowWidth) / 2, rect.anchoredPosition().y});
        }
        // Puts the hint to the left of the button with a gap of 30. For a button centred at 300
        // and 200 wide, and a hint 130 wide, the result is 300 - 100 - 65 - 30 = 105: the hint
        // ends at 170 and the button begins at 200.
        _activateX =
            button->rect().anchoredPosition().x - button->rect().size().x / 2 - width / 2 - 30;
        U::setX(hint, _activateX);
    }

    // The title falls back to season 1 when no platform is detected.
    std::string number = "1";
    if (core::Platform* platform = core::Platform::Detected())
        number = std::to_string(platform->GetSeasonNumber());
    if (engine::Text* title = textAt(root, "Header/Title"))
        title->setText(U::FormatPattern(core::Loc::str("season_title", true), {number}));

    engine::Json season = seasonRecord();
    engine::Json endTime = season.absent() ? engine::Json() : season.get("endTime");
    // A missing end time is normal and leaves _endTime empty. One that cannot be parsed ends the
    // same way after a warning, so a bad date does not keep the popup from opening.
    try {
        _endTime = U::isJSONValueNull(endTime)
                       ? core::DateTimeNullable()
                       : core::DateTimeNullable(U::ParseDateWithDelta(endTime.asText()));
    } catch (const std::exception& e) {
        engine::logWarning("SeasonRewardsPopup, endTime is no server time: {}", e.what());
        _endTime = {};
    }
    UpdateTimeLeft();
    UpdateBadge();
    Restyle();
    UpdateContent();
}

// Tints only the fixed parts of the popup. Rows tint themselves in their start, and the divider's
// line is tinted when UpdateContent creates it.
void SeasonRewardsPopup::Restyle() {
    if (!isGreen()) return;
    engine::Node& root = node();
    if (isTablet()) {
        tintText(root, "Activate/Text", core::Config::YellowColor);
        tintImage(root, "Activate/Text/Arrow", core::Config::YellowColor);
    }
    tintImage(root, "Close Button/Image", core::Config::DarkGreenColor);
    for (const char* path :
         {"Header/Title", "Header/Time Left", "Season Pass Button/Text", "Free Btn/Text"})
        tintText(root, path, core::Config::CommonTextColor);
    tintImage(root, "Line", kGreenLine);
}

void SeasonRewardsPopup::update(float) {
    core::DateTime now = U::LocalNow();
    // Limits the text to one refresh a second. An empty _lastTimeUpdate lets the first call
    // through.
    if (_lastTimeUpdate && now < *_lastTimeUpdate + std::chrono::seconds(1)) return;
    UpdateTimeLeft();
}

void SeasonRewardsPopup::UpdateTimeLeft() {
    // Stamped before the text is looked up, so the once-a-second limit holds even when there is no
    // text to fill.
    _lastTimeUpdate = U::LocalNow();
    if (engine::Text* t = _timeLeft.get())
        t->setText(core::Loc::str("season_ends", true) + U::GetTimeLeftString(_endTime));
}

void SeasonRewardsPopup::UpdateBadge() {
    SeasonPassProgressScript* badge = _progress.get();
    if (badge == nullptr) return;
    int count = static_cast<int>(configLevels().size());
    // Shows the level after the current one, capped at the last configured level. With 10 levels,
    // current level 3 shows 4, and current level 9 stays at 9 because there is no level 10.
    badge->SetLevel(std::min(currentLevel() + 1, count - 1));
    badge->SetProgress(currentStars(), 0);
}

// --- The list.

SeasonRewardItemScript* SeasonRewardsPopup::itemAt(int level) const {
    // Searches by level rather than by index, since a row that could not be created is left out of
    // _items and shifts the ones after it. A level without a row gives null.
    for (const auto& item : _items)
        if (item && item->level == level) return item.get();
    return nullptr;
}

// Tears down the old list completely before building the new one, so it can be called again at any
// time, also while the divider is moving.
void SeasonRewardsPopup::UpdateContent() {
    engine::Tweens& tweens = engine::Tweens::of(*this);
    // The divider's sequence belongs to the popup and works on nodes that are about to be
    // destroyed, so it is stopped first. The callback that clears _lockMoving may then not run,
    // which is why the flag is reset by hand below.
    tweens.killAll(*this);
    for (auto& item : _items)
        if (item) U::DestroyObject(&item->node());
    U::DestroyObject(_lock.get());
    _items.clear();
    _lock = {};
    _itemBeforeLock = {};
    _itemAfterLock = {};
    _itemsHeight = 0;
    _lockMoving = false;

    engine::Node* list = _itemsList.get();
    if (list == nullptr) return;
    // A scroll still under way would go on moving the list after its position is reset to the top.
    tweens.killAll(*list);
    const std::vector<engine::Json> levels = configLevels();
    const int count = static_cast<int>(levels.size());
    const bool season = hasSeason();
    const int reached = reachedLevels();
    const int current = currentLevel();
    // Positions run downwards from 0. With rows 100 high and a divider 40 high below the second
    // row, the rows stand at 0 and -100, the divider at -200 and the third row at -240.
    float y = 0;
    for (int i = 0; i < count; ++i) {
        // Without a season record nothing is reached: every row looks disabled.
        SeasonRewardItemScript* row = CreateRewardItem(i, season && !_lock);
        // A row that could not be created takes no height, so the next one closes the gap.
        if (row == nullptr) continue;
        engine::RectTransform& rect = row->node().rect();
        rect.setAnchoredPosition({0, y});
        rect.setScale({1, 1});
        if (!isTablet()) rect.setSizeDelta({0, rect.sizeDelta().y});
        float height = rect.size().y;
        _items.emplace_back(row);
        _itemsHeight += height;
        // The first row built after the divider is the one the divider will pass next.
        if (_lock && !_itemAfterLock) _itemAfterLock = row;
        y -= height;

        if (!season) continue;
        // The divider goes below the first row that is unfinished or is the current level. With
        // levels 0 to 3 reached, 3 current and all earlier rewards taken, it goes below row 3. If
        // level 1 still has a reward waiting, it goes below row 1, and rows 2 and 3 look disabled
        // although they are reached.
        if (i < reached && rewardsComplete(i) && i != current) continue;
        if (_lock) continue;
        engine::Node* lock = U::AddFromTemplate(list, _lockTemplate, "Season Reward Lock");
        if (lock == nullptr) continue;
        if (isGreen())
            if (engine::Node* line = lock->find("Line"))
                if (auto* image = line->get<engine::Image>()) image->setColor(kGreenLine);
        lock->rect().setAnchoredPosition({0, y});
        lock->rect().setScale({1, 1});
        if (!isTablet()) lock->rect().setSizeDelta({0, lock->rect().sizeDelta().y});
        // From this point CreateRewardItem is told that its rows are not before the divider, and
        // it recognises them as below by comparing levels with _itemBeforeLock.
        _lock = lock;
        _itemsHeight += lock->rect().size().y;
        _itemBeforeLock = row;
        y -= lock->rect().size().y;
    }
    // The height includes the divider. Its later move swaps it with a row, so the total stays
    // right without being computed again.
    list->rect().setSizeDelta({list->rect().sizeDelta().x, _itemsHeight});
    list->rect().setAnchoredPosition({list->rect().anchoredPosition().x, 0});
    // Without a divider the last row takes the place of the row above it, so rewards ready in that
    // row are still highlighted below.
    if (!_lock && !_items.empty()) _itemBeforeLock = _items.back();

    UpdatePassButton();
    // Highlights what is ready in the row above the divider or, if that row is finished, starts
    // the divider's move after a short wait.
    if (season && _itemBeforeLock) UnlockRewardsIfAny(_itemBeforeLock->level, false);
    // Scrolls to where the divider stands now. If its move has just been started, the end of that
    // move scrolls again.
    ScrollToLevelLock();
}

SeasonRewardItemScript* SeasonRewardsPopup::CreateRewardItem(int level, bool beforeLock) {
    engine::Node* node = U::AddFromTemplate(_itemsList.get(), _rewardTemplate,
                                            "Season Reward Item " + std::to_string(level));
    auto* row = node != nullptr ? node->get<SeasonRewardItemScript>() : nullptr;
    if (row == nullptr) {
        // A node made from a template that lacks the row component is removed, so it does not
        // linger in the list without an entry in _items.
        U::DestroyObject(node);
        return nullptr;
    }
    row->SetLevel(level);
    // Gives both cells a known state, whatever the template shows. Rows below the divider keep it:
    // no locks, no received marks and no highlights.
    for (bool isPass : {false, true}) {
        row->SetLocked(isPass, false);
        row->SetReceived(isPass, false);
        row->SetHighlighted(isPass, false);
    }
    // Without a season there is no divider, so this is false for every row: the rows look disabled
    // but still show the pass lock when the pass is not active.
    bool belowLock = _lock && _itemBeforeLock && _itemBeforeLock->level < level;
    if (!belowLock) {
        row->SetLocked(true, !SeasonPassActive());
        engine::Json entry = levelEntry(level);
        row->SetReceived(true, !entry.absent() && entry.getBool("pass"));
        row->SetReceived(false, !entry.absent() && entry.getBool("free"));
    }
    std::vector<engine::Json> levels = configLevels();
    if (level < static_cast<int>(levels.size())) {
        const engine::Json& config = levels[static_cast<std::size_t>(level)];
        for (bool isPass : {false, true}) {
            engine::Json reward = config.get(isPass ? "pass" : "free");
            row->SetRewardType(isPass, reward.getText("type"));
            row->SetAmount(isPass, reward.getInt64("amount"));
        }
    }
    row->SetDisabled(!beforeLock);
    // The handle guards against a tap that arrives after the popup is gone. The row is passed
    // along, so one handler serves all rows.
    row->OnRewardClick.add(*this, [self = engine::Handle<SeasonRewardsPopup>(this)](
                                      SeasonRewardItemScript& item, const std::string& type) {
        if (self) self->OnRewardClick(item, type);
    });
    return row;
}

void SeasonRewardsPopup::UpdatePassButton() {
    engine::Node* hint = _activateHint.get();
    if (hint != nullptr) {
        // The swinging tween leaves the hint anywhere along its travel of 20. It is stopped and
        // the hint put back at _activateX, otherwise the next swing would start from where the
        // last one stopped.
        engine::Tweens::of(*hint).killAll(*hint);
        if (isTablet()) U::setX(hint, _activateX);
    }
    engine::Node* buttonNode = _seasonPassButton.get();
    auto* button = buttonNode != nullptr ? buttonNode->get<engine::Button>() : nullptr;
    bool active = SeasonPassActive();
    if (button != nullptr) button->setInteractable(!active);
    // The hint is for tablets without the pass. With _activateX at 105 it swings between 105 and
    // 85.
    bool showHint = !active && isTablet();
    U::setActive(hint, showHint);
    if (showHint && hint != nullptr)
        engine::Tweens::of(*hint)
            .moveX(*hint, _activateX - kHintTravel, kHintSeconds)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::Loop::Yoyo);
}

// --- The divider.

void SeasonRewardsPopup::UnlockRewardsIfAny(int level, bool instant) {
    // Has two outcomes: a level with something left to claim gets its row highlighted, and a
    // finished level may send the divider one row down.
    if (!hasSeason()) return;
    SeasonRewardItemScript* before = _itemBeforeLock.get();
    if (!rewardsComplete(level)) {
        // The row of that level shows what is ready in it.
        if (SeasonRewardItemScript* row = itemAt(level)) HighlightReward(*row, level);
        return;
    }
    // The divider moves only below the row just above it, and only when the current level is
    // finished; below the last row there is no row to unlock.
    if (currentStars() <= 9 && level + 1 >= reachedLevels()) return;
    engine::Node* lock = _lock.get();
    // Claiming in a row higher up must not move the divider, so the level has to be that of the
    // row just above it. _lockMoving keeps a second move from starting before the first has
    // updated the neighbouring rows.
    if (lock == nullptr || before == nullptr || before->level != level || _lockMoving) return;
    SeasonRewardItemScript* after = _itemAfterLock.get();
    if (after == nullptr) return;
    // The group lets the divider fade as a whole, with everything inside it; it is added once and
    // found again on later moves.
    auto* group = lock->get<engine::CanvasGroup>();
    if (group == nullptr) group = lock->add<engine::CanvasGroup>();

    _lockMoving = true;
    engine::Tweens& tweens = engine::Tweens::of(*this);
    engine::Sequence sequence = tweens.sequence(*this);
    if (!instant) sequence.appendInterval(kLockWaitSeconds);
    sequence.append(tweens.fade(*group, 0, kLockStepSeconds));
    engine::Node& row = after->node();
    // The row and the divider swap places, each moving by the other's height. With the divider at
    // -200 and 40 high, and the row at -240 and 100 high, the row goes up to -200 and the divider
    // down to -300. It then ends at -340, where the next row begins, so no other row has to move.
    const float lockHeight = lock->rect().size().y;
    const float rowHeight = row.rect().size().y;
    sequence.append(
        tweens.moveY(row, row.rect().anchoredPosition().y + lockHeight, kLockStepSeconds));
    sequence.appendCallback([l = engine::Handle<engine::Node>(lock), rowHeight] {
        // The divider jumps at this point because it is fully faded out; the next step fades it in
        // at its new place.
        if (engine::Node* n = l.get()) U::setY(n, n->rect().anchoredPosition().y - rowHeight);
    });
    sequence.append(tweens.fade(*group, 1, kLockStepSeconds));
    sequence.appendCallback([self = engine::Handle<SeasonRewardsPopup>(this), level] {
        SeasonRewardsPopup* popup = self.get();
        if (popup == nullptr) return;
        // Cleared before the next row is checked, so a missing row cannot leave the flag set and
        // block later moves.
        popup->_lockMoving = false;
        SeasonRewardItemScript* next = popup->_itemAfterLock.get();
        if (next == nullptr) return;
        // The row is enabled and its pass lock set first, and then HighlightReward settles the
        // cells on top of that state.
        popup->SetRewardItemLocked(*next, false);
        popup->HighlightReward(*next, level + 1);
        popup->_itemBeforeLock = next;
        // After level 3 is finished, row 4 stands above the divider and row 5 below it. Past the
        // last row this becomes null, which stops further moves.
        popup->_itemAfterLock = popup->itemAt(level + 2);
        popup->ScrollToLevelLock();
    });
}

// A row below the divider shows no pass lock, only the disabled look; the lock appears on an
// enabled row when the pass is not active.
void SeasonRewardsPopup::SetRewardItemLocked(SeasonRewardItemScript& row, bool locked) {
    row.SetDisabled(locked);
    row.SetLocked(true, !locked && !SeasonPassActive());
}

// The free cell ends up either received or highlighted. The pass cell is touched only when the
// pass is active and its reward is not taken; otherwise it keeps the state it already had.
void SeasonRewardsPopup::HighlightReward(SeasonRewardItemScript& row, int level) {
    engine::Json entry = levelEntry(level);
    bool freeTaken = !entry.absent() && entry.getBool("free");
    bool passTaken = !entry.absent() && entry.getBool("pass");
    if (freeTaken) {
        row.SetLocked(false, false);
        row.SetReceived(false, true);
        row.SetHighlighted(false, false);
    } else {
        row.LockedFadeOut(false);
        row.SetHighlighted(false, true);
    }
    if (SeasonPassActive() && !passTaken) {
        row.LockedFadeOut(true);
        row.SetHighlighted(true, true);
    }
}

void SeasonRewardsPopup::ScrollToLevelLock() {
    engine::Node* lock = _lock.get();
    engine::Node* list = _itemsList.get();
    engine::Node* view = _rewards.get();
    if (lock == nullptr || list == nullptr || view == nullptr) return;
    const float viewHeight = view->rect().size().y;
    // Aims to bring the divider to the middle of the view. With the divider at -1200 and a view
    // 600 high the target is 1200 - 300 = 900; if the list is 1400 high, the limit of 1400 - 600 =
    // 800 applies instead.
    float target = -(lock->rect().anchoredPosition().y + viewHeight / 2);
    // Never past the end of the list.
    target = std::min(target, std::max(0.0f, _itemsHeight - viewHeight));
    // The divider is within the upper half of the view when the list is at its top, or the list
    // fits the view, so there is nothing to scroll to.
    if (target <= 0) return;
    engine::Tweens& tweens = engine::Tweens::of(*list);
    tweens.killAll(*list);
    tweens.moveY(*list, target, kScrollSeconds);
}

// --- Claims.

void SeasonRewardsPopup::OnRewardClick(SeasonRewardItemScript& row, const std::string& type) {
    ui::Snd::click();
    // Any type other than "pass" is taken as the free reward.
    const bool isPass = type == "pass";
    // These checks read the row's own look, so a row below the divider refuses taps even when its
    // level is already reached.
    if (row.IsLocked(isPass) || row.IsDisabled() || row.IsReceived(isPass)) return;
    // One claim at a time; nothing can be claimed without a season.
    if (_claiming || !hasSeason()) return;
    auto* messenger = core::net::ServerMessenger::Instance();
    const engine::Object* owner = runOwner();
    if (messenger == nullptr || owner == nullptr) return;
    // Set before the request goes out and cleared in its callback whatever the outcome, so a
    // second tap meanwhile is ignored.
    _claiming = true;
    // Copied out of the row, because a rebuild of the list can destroy the row before the answer
    // comes.
    const int level = row.level;
    auto rq = core::net::ServerRequest::make(
        "getSeasonReward", {{"type", isPass ? "pass" : "free"}, {"level", std::to_string(level)}});
    rq->setCallback(*owner, [self = engine::Handle<SeasonRewardsPopup>(this), level,
                             isPass](const core::net::ServerRequestPtr& r) {
        // Accepted: a sound answer that brings the new season record and does not say "ok" is
        // false. Anything else (an error, a refusal, no answer) changes nothing.
        bool accepted = r->response && r->response->ok;
        if (accepted) {
            const engine::Json& answer = r->response->dict;
            const engine::Json ok = answer.get("ok");
            accepted = answer.get("season").isObject() && (ok.absent() || ok.asBool());
        }
        if (accepted)
            credit(r->response->dict);
        else
            engine::logWarning("getSeasonReward refused: {}",
                               r->response ? r->response->responseStr : std::string("no answer"));
        // The credit is already booked at this point; the popup is needed only to show the result.
        SeasonRewardsPopup* popup = self.get();
        if (popup == nullptr) return;
        // Cleared before the result is shown, so the player can claim again from then on.
        popup->_claiming = false;
        if (accepted)
            popup->OnRewardReceived(level, isPass);
        else
            popup->OnRewardRefused();
    });
    messenger->addRequest(rq);
}

void SeasonRewardsPopup::OnRewardReceived(int level, bool isPass) {
    // The row is looked up again by level, since the list may have been rebuilt while the claim
    // was under way. If it has no row, the badge and the divider are still updated.
    if (SeasonRewardItemScript* row = itemAt(level)) {
        row->SetReceived(isPass, true);
        row->SetHighlighted(isPass, false);
    }
    UpdateBadge();
    // Reads the season record that the answer brought. If the level still has a reward waiting,
    // its row is highlighted; if it is finished, the divider may move, without the wait used after
    // a build.
    UnlockRewardsIfAny(level, true);
}

void SeasonRewardsPopup::OnRewardRefused() {
    ui::Popups::showInfoPopup(core::Loc::str("season_reward_failed_title", true),
                              core::Loc::str("season_reward_failed", true), std::nullopt,
                              std::nullopt, {}, true);
}

void SeasonRewardsPopup::OnBuySeasonPass() {
    ui::Snd::click();
    if (SeasonPassActive()) return;
    // The list is rebuilt rather than adjusted, because an active pass changes which levels count
    // as finished: rows whose pass rewards are waiting become unfinished, and the divider may
    // belong higher up.
    ui::Popups::ShowSeasonPassPromoPopup(
        [self = engine::Handle<SeasonRewardsPopup>(this)] {
            if (SeasonRewardsPopup* popup = self.get()) {
                popup->UpdateBadge();
                popup->UpdateContent();
            }
        },
        true);
}

// Must run before content that uses these names is loaded, as the names are how content reaches
// the components and handlers.
void registerSeasonRewardsContent(engine::ContentRegistry& registry) {
    registry.component("SeasonRewardsPopup", SeasonRewardsPopup::fromContent);
    registry.component("SeasonRewardItemScript", SeasonRewardItemScript::fromContent);
    registry.handler("SeasonRewards.BuySeasonPass", [](engine::Node& source, const std::string&) {
        // The popup is found by walking up from the node that raised the event, so the button has
        // to sit inside the popup; elsewhere the tap does nothing.
        if (auto* popup = source.getInParents<SeasonRewardsPopup>()) popup->OnBuySeasonPass();
    });
    registry.handler("SeasonRewardItem.RewardClick",
                     [](engine::Node& source, const std::string& type) {
                         // The row is found the same way, and the text given with the event
                         // becomes the reward type.
                         if (auto* row = source.getInParents<SeasonRewardItemScript>())
                             row->RewardClick(type);
                     });
}

}  // namespace shop
