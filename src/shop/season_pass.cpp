/*
 * Drives the season badge with its star bar and the popup that sells the season pass, both working
 * on nodes looked up by path in their templates. The badge's awake() caches the nodes that
 * start(), SetLevel and SetProgress use, so it has to run first. In the popup, Init fills in the
 * texts, update keeps the countdown current, and OnBuyClick goes through Buy to GrantPass and on
 * to GrantGoods, which changes the profile that SeasonPassActive reads. Button handlers reach
 * their script by searching upwards from the tapped node.
 */
#include "shop/season_pass.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "ui/hub.h"
#include "ui/popups.h"
#include "ui/sound_manager.h"

namespace shop {

namespace U = core::QX::Utils;

namespace {

// The restyled badge's and offer's own tints.
constexpr engine::Color kGreenBarBkg = {0, 0.24f, 0.23f, 1};
constexpr engine::Color kGreenTick = {0, 0.77f, 0.48f, 1};

// Gives null when the path finds no node or no text is found there. setTextAt and tintText then do
// nothing, so a template may leave an element out.
engine::Text* textAt(engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->getInChildren<engine::Text>() : nullptr;
}

void setTextAt(engine::Node& root, std::string_view path, const std::string& text) {
    if (engine::Text* t = textAt(root, path)) t->setText(text);
}

void tintText(engine::Node& root, std::string_view path, engine::Color color) {
    if (engine::Text* t = textAt(root, path)) t->setColor(color);
}

// Reads the image from the named node with get, while textAt searches with getInChildren; the path
// must therefore name the node that carries the image.
void tintImage(engine::Node& root, std::string_view path, engine::Color color) {
    engine::Node* n = root.find(path);
    if (engine::Image* image = n ? n->get<engine::Image>() : nullptr) image->setColor(color);
}

bool isGreen() {
    return core::Config::ReskinVersion() == core::ReskinVersion::Green;
}

engine::Json seasonPassItem() {
    core::Config* config = core::Config::Instance();
    return config != nullptr ? config->getShopItem("season_pass") : engine::Json();
}

// "season_ends" and the time left to the season's end.
std::string seasonEndsText(const core::DateTimeNullable& endTime) {
    return core::Loc::str("season_ends", true) + U::GetTimeLeftString(endTime);
}

}  // namespace

engine::Json SeasonLevels() {
    core::Config* config = core::Config::Instance();
    return config != nullptr ? config->data.get("season_pass").get("levels") : engine::Json();
}

bool SeasonPassActive() {
    core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return false;
    // The profile's check can throw on a "passTill" it cannot read. That counts as no active pass,
    // so the offer stays open for buying instead of the exception reaching the caller.
    try {
        return profile->IsSeasonPassActive();
    } catch (const std::exception& e) {
        engine::logWarning("Season pass, passTill is no server time: {}", e.what());
        return false;
    }
}

// --- SeasonPassProgressScript

void SeasonPassProgressScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<SeasonPassProgressScript>();
}

void SeasonPassProgressScript::awake() {
    engine::Node& root = node();
    _progressBar = root.find("Progress Bar");
    _progress.clear();
    for (int k = 1; k <= kTicks; ++k) {
        engine::Node* tick = root.find("Progress Bar/Tick " + std::to_string(k));
        U::setActive(tick, false);
        // A missing tick is stored too, as an empty handle, so that index k - 1 always belongs to
        // "Tick k". SetProgress relies on this and skips the empty ones.
        _progress.emplace_back(tick);
    }
    _stars = textAt(root, "Stars");
    _level = textAt(root, "Level/Text");
    _levelBkg = root.find("Level");
    _claimButton = root.find("Claim Button");
    _claimButtonActive = root.find("Claim Button/Active");
    // Both parts stay hidden until ShowClaimButton(true), which SetProgress calls at ten stars.
    U::setActive(_claimButton.get(), false);
    U::setActive(_claimButtonActive.get(), false);
}

void SeasonPassProgressScript::start() {
    // Other skins keep the colors of the template. The handles used below were filled by awake().
    if (!isGreen()) return;
    engine::Node& root = node();
    tintImage(root, "Progress Bkg", kGreenBarBkg);
    for (auto& tick : _progress)
        if (engine::Node* n = tick.get())
            if (auto* image = n->get<engine::Image>()) image->setColor(kGreenTick);
    if (engine::Text* t = _stars.get()) t->setColor(core::Config::CommonTextColor);
    if (engine::Text* t = _level.get()) t->setColor(core::Config::CommonTextColor);
}

void SeasonPassProgressScript::SetLevel(int level) {
    // The size becomes an int before 1 is subtracted, so an empty configuration gives -1 and not a
    // huge unsigned number. With 5 configured levels `last` is 4: level 0 shows 1, level 3 shows 3
    // and level 7 shows 4.
    int last = static_cast<int>(SeasonLevels().size()) - 1;
    int shown = std::max(level, 1);
    // A configuration of one level or none has no level above 0 to work towards: keep 1 rather
    // than show 0 or a negative level.
    if (last >= 1) shown = std::min(shown, last);
    if (engine::Text* t = _level.get()) t->setText(std::to_string(shown));
}

void SeasonPassProgressScript::SetProgress(int stars, int add) {
    // Both ends are bounded to the bar. With 7 stars and 2 more, ticks 1 to 7 are lit at once, 8
    // and 9 fade in and the text reads "9/10"; with 8 stars and 5 more the target stops at 10.
    int target = std::clamp(stars + add, 0, kTicks);
    int shown = std::clamp(stars, 0, kTicks);
    engine::Tweens& tweens = engine::Tweens::of(node());
    for (int k = 1; k <= kTicks; ++k) {
        engine::Node* tick = _progress[static_cast<std::size_t>(k - 1)].get();
        if (tick == nullptr) continue;
        // A fade from an earlier call may still be running. It is stopped before the alpha is
        // reset, as it would otherwise go on changing the tick, and the reset keeps a half
        // finished fade from leaving the tick translucent.
        tweens.killAll(*tick);
        U::SetAlpha(tick, 1);
        U::setActive(tick, k <= shown);
    }
    if (target > shown) {
        // The new stars light up one after another.
        engine::Sequence sequence = tweens.sequence(node());
        for (int k = shown + 1; k <= target; ++k) {
            engine::Node* tick = _progress[static_cast<std::size_t>(k - 1)].get();
            if (tick == nullptr) continue;
            U::setActive(tick, true);
            // The tick is made active but fully transparent first, so that it stays unseen until
            // its turn in the sequence.
            U::SetAlpha(tick, 0);
            sequence.append(tweens.fadeTree(*tick, 1, 0.7f));
        }
    }
    if (engine::Text* t = _stars.get()) t->setText(std::to_string(target) + "/10");
    // The 9 here and the "/10" above go with kTicks and must change together with it. The call is
    // made for every count, so a badge that showed the claim button returns to its bar when the
    // stars fall below ten.
    ShowClaimButton(target > 9);
}

void SeasonPassProgressScript::Click() {
    ui::Snd::click();
    OnClick();
}

void SeasonPassProgressScript::ShowClaimButton(bool show) {
    // Without a claim button nothing is swapped, and a full bar stays visible with its stars and
    // level.
    if (!_claimButton) return;
    U::setActive(_claimButton.get(), show);
    U::setActive(_claimButtonActive.get(), show);
    // The ticks go with their bar: they keep the stars that SetProgress lit.
    U::setActive(_progressBar.get(), !show);
    U::setActive(_stars ? &_stars->node() : nullptr, !show);
    U::setActive(_level ? &_level->node() : nullptr, !show);
    U::setActive(_levelBkg.get(), !show);
}

// --- SeasonPassPromoPopupScript

void SeasonPassPromoPopupScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<SeasonPassPromoPopupScript>();
}

void SeasonPassPromoPopupScript::Init(ui::PopupParams&) {
    engine::Node& root = node();
    core::Profile* profile = core::Profile::Instance();
    engine::Json endTime = profile != nullptr ? profile->season.get("endTime") : engine::Json();
    try {
        // A missing end time and one that cannot be parsed both leave _endTime empty, and the rest
        // of the popup is still filled in.
        _endTime = U::isJSONValueNull(endTime)
                       ? core::DateTimeNullable()
                       : core::DateTimeNullable(U::ParseDateWithDelta(endTime.asText()));
    } catch (const std::exception& e) {
        engine::logWarning("SeasonPassPromoPopup, endTime is no server time: {}", e.what());
        _endTime = {};
    }

    if (isGreen()) {
        tintImage(root, "Logo", core::Config::CommonTextColor);
        for (const char* path : {"Ribbon/Season Number", "Ribbon/Text", "Buy Button/Text", "Timer",
                                 "Br/Amount", "Ch/Amount"})
            tintText(root, path, core::Config::CommonTextColor);
        tintImage(root, "Close Button/Image", core::Config::DarkGreenColor);
        tintText(root, "Adv Text 1", core::Config::YellowColor);
        tintText(root, "Adv Text 2", core::Config::YellowColor);
    }

    setTextAt(root, "Ribbon/Text", core::Loc::str("season_promo_title", true));
    setTextAt(root, "Adv Text 1", core::Loc::str("season_pass_promo1", true));
    setTextAt(root, "Adv Text 2", core::Loc::str("season_pass_promo2", true));
    // localizeButton is given the full path of the button, unlike setTextAt, whose paths start at
    // the popup's own node.
    if (auto* loc = core::Localization::Instance())
        loc->localizeButton(U::fullPathToObject(&root) + "/Buy Button", "buy", true);

    // Called once _endTime is known, so the countdown is right from the start and not only after
    // the first update.
    updateTimer();

    if (core::Platform* platform = core::Platform::Detected())
        setTextAt(root, "Ribbon/Season Number", std::to_string(platform->GetSeasonNumber()));
    engine::Json item = seasonPassItem();
    core::Platform* platform = core::Platform::Detected();
    // Comes after localizeButton so that the price is the last text written to the button. Without
    // a shop item or a platform no price is written.
    if (!item.absent() && platform != nullptr)
        setTextAt(root, "Buy Button/Text", platform->GetPriceString(item, "price", false));

    std::int64_t br = 0;
    std::int64_t chips = 0;
    // Adds up the "pass" rewards of all levels, whatever level the player has reached. Rewards of
    // 5 br, 1000 chips and 10 br show as 15 and 1000; other reward types are not counted.
    for (const engine::Json& level : SeasonLevels().items()) {
        engine::Json reward = level.get("pass");
        std::string type = reward.getText("type");
        if (type == "br") br += reward.getInt64("amount");
        if (type == "chips") chips += reward.getInt64("amount");
    }
    setTextAt(root, "Br/Amount", std::to_string(br));
    setTextAt(root, "Ch/Amount", std::to_string(chips));
    // Without chips their block is hidden and the bonus rolls move to x = 0, as they no longer
    // share the row.
    if (chips == 0) {
        U::setActive(root.find("Ch"), false);
        U::setX(root.find("Br"), 0);
    }
}

void SeasonPassPromoPopupScript::update(float) {
    core::DateTime now = U::LocalNow();
    // Runs every frame but rewrites the text at most once a second: after an update at 12:00:00,
    // frames before 12:00:01 return here. An empty _lastTimerUpdate lets the first call through.
    if (_lastTimerUpdate && now < *_lastTimerUpdate + std::chrono::seconds(1)) return;
    updateTimer();
}

void SeasonPassPromoPopupScript::updateTimer() {
    _lastTimerUpdate = U::LocalNow();
    setTextAt(node(), "Timer", seasonEndsText(_endTime));
}

void SeasonPassPromoPopupScript::OnBuyClick() {
    engine::logInfo("Buying season pass.");
    if (_isBuying) return;
    // Tested before the shop item is looked up, so a player who holds the pass can close the popup
    // even if the item is no longer configured. Pressing the close button in code makes this tap
    // take the same way out as a tap on that button.
    if (SeasonPassActive()) {
        engine::logInfo("Pass Active. Closing Popup.");
        if (OnClose) OnClose();
        engine::Node* close = node().find("Close Button");
        if (auto* button = close ? close->get<engine::Button>() : nullptr) button->press();
        return;
    }
    engine::Json item = seasonPassItem();
    if (item.absent()) {
        // Nothing to sell: the configuration lists no season pass.
        engine::logWarning("SeasonPassPromoPopup, no shop item season_pass");
        return;
    }
    // Must be set before Buy: GrantPass runs inside that call and clears the flag, so setting it
    // afterwards would leave it on and block every later tap.
    _isBuying = true;
    Buy(item, "popup", "action_season_pass",
        [this, item](const BuyItemInfo& info, const PayGroups& groups) {
            // Stored first because GrantPass takes the groups from the member, not from an
            // argument.
            _payGroups = groups;
            GrantPass(item, info);
        });
}

void SeasonPassPromoPopupScript::GrantPass(const engine::Json& item, const BuyItemInfo& info) {
    _isBuying = false;
    GrantOptions how;
    how.popup = "popup";
    // The same offer name as in the click event, so that both funnel events carry the same "p2".
    how.offer = "action_season_pass";
    how.groups = _payGroups;
    GrantGoods(item, info, how);
    // Asked only after GrantGoods has stored the new season record. The label changes only if that
    // record makes the pass active; the next tap then takes the closing branch of OnBuyClick.
    if (SeasonPassActive())
        if (auto* loc = core::Localization::Instance())
            loc->localizeButton(U::fullPathToObject(&node()) + "/Buy Button", "button_ok", true);
}

void registerSeasonPassContent(engine::ContentRegistry& registry) {
    registry.component("SeasonPassProgressScript", SeasonPassProgressScript::fromContent);
    registry.component("SeasonPassPromoPopupScript", SeasonPassPromoPopupScript::fromContent);
    // The search goes up through the parents, so the button may sit at any depth below the badge.
    // A tap with no such script above it is ignored.
    registry.handler("SeasonPass.Click", [](engine::Node& source, const std::string&) {
        if (auto* badge = source.getInParents<SeasonPassProgressScript>()) badge->Click();
    });
    registry.handler("SeasonPassPromo.Buy", [](engine::Node& source, const std::string&) {
        if (auto* popup = source.getInParents<SeasonPassPromoPopupScript>()) popup->OnBuyClick();
    });
}

}  // namespace shop
