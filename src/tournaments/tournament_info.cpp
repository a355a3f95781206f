/*
 * Shows one tournament's prizes, the player's standing and the button for the next try, and works
 * out what that try costs. setType comes first: it stores the tournament id and finds the buttons
 * and the spinner that later calls use. UpdateData then stores the configuration id and the
 * player's record and redraws each part from them. GetTournamentPrice reads the same stored state,
 * so the price on the button and the one charged on entry come from one calculation.
 */
#include "tournaments/tournament_info.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/config.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "tournaments/tournament_entry.h"
#include "tournaments/tournament_prize.h"

namespace tournaments {

namespace U = core::QX::Utils;
using core::Config;

namespace {

// U+2012 FIGURE DASH: a place or score not known yet.
constexpr const char* kNoValue = "\xE2\x80\x92";

bool edition(core::ReskinVersion version) {
    return Config::ReskinVersion() == version;
}

// "userInfo" or "data" sent as the text "null" counts as absent.
bool present(const engine::Json& value) {
    // All three forms of "nothing" are treated alike, so callers can go on to read fields without
    // checking for the text form.
    return !value.absent() && !value.isNull() && !(value.isString() && value.asText() == "null");
}

}  // namespace

int vipBonusRolls(int winningsBonus, int bonusRolls) {
    // Multiplying as unsigned makes an overflow wrap around, where a signed overflow would be
    // undefined behaviour.
    const std::int32_t product = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(winningsBonus) * static_cast<std::uint32_t>(bonusRolls));
    const float share = static_cast<float>(product) / 100.0f;
    // nearbyint follows the current rounding mode, by default to the nearest integer with halves
    // to the even one: 25 percent of 10 is 2.5 and gives 2, 25 percent of 14 is 3.5 and gives 4.
    // Rounding halves up instead would change the prizes shown.
    return static_cast<int>(std::nearbyint(static_cast<double>(share)));
}

void TournamentInfoScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("TournamentInfoScript", [](engine::Node& node, engine::Attributes&) {
        node.add<TournamentInfoScript>();
    });
}

engine::Json TournamentInfoScript::entry() const {
    Config* config = Config::Instance();
    // Before the first UpdateData there is no configuration id, and the result is an empty value.
    // Read fields from it only in ways that allow for missing ones.
    if (config == nullptr || _configId.empty()) return {};
    return config->data.get("tournaments").get(_configId);
}

void TournamentInfoScript::setType(const std::string& type) {
    _type = type;
    // Texts and colours need only the objects of the panel, so they can be set before any
    // tournament data arrives.
    localize();
    Reskin();
    engine::Node* spinner = part("User Info/Loading Indicator");
    // The spinner and the two buttons are kept in members; until this has run, ShowLoading,
    // HideLoading and setEnterEnabled do nothing.
    _loadingImage = spinner != nullptr ? spinner->get<engine::Image>() : nullptr;
    // Has to follow the lookup above; it makes the panel start with its spinner hidden.
    HideLoading();
    engine::Node* free = part("Play Free Button");
    engine::Node* price = part("Play Price Button");
    _playFreeButton = free != nullptr ? free->get<engine::Button>() : nullptr;
    _playPriceButton = price != nullptr ? price->get<engine::Button>() : nullptr;
}

void TournamentInfoScript::localize() {
    // Pairs of an object path and a text key. The title of "Place 20" set here is provisional:
    // updatePrizes replaces it with one that names the real cut-off rank.
    static constexpr std::pair<const char*, const char*> kTexts[] = {
        {"Place 1/Title", "tournament_1place"},
        {"Place 2/Title", "tournament_2place"},
        {"Place 3/Title", "tournament_3place"},
        {"Place 20/Title", "tournament_20place"},
        {"Place all/Title", "tournament_allplace"},
        {"User Info/Place Title", "tournament_place"},
        {"User Info/Score Title", "tournament_score"},
        {"User Info/Try 1", "tournament_try1"},
        {"User Info/Try 2", "tournament_try2"},
    };
    for (const auto& [path, key] : kTexts) localizeText(path, key);
    localizeButton("Tokens Prize/Get Button", "tournament_getButton");
    localizeButton("Places Button", "tournaments_topButton");
    localizeButton("Play Free Button", "tournaments_enterButtonFree");
    localizeButton("Play Price Button", "tournaments_enterButtonTitle");
}

void TournamentInfoScript::UpdateData(const std::string& configId, core::DateTimeNullable endTime,
                                      const engine::Json& userInfo, const engine::Json&) {
    // The members are stored before anything is drawn, because entry(), GetTournamentPrice and
    // updateButtons read them instead of taking arguments. The last parameter is not used.
    _configId = configId;
    _endTime = endTime;
    _userInfo = userInfo;
    const engine::Json config = entry();
    // With no entry for this id, the prize rows keep the texts they had.
    if (!config.absent()) updatePrizes(config);
    UpdateUserScore(_userInfo);
    updateButtons();
    updateTokenPrize();
}

void TournamentInfoScript::updatePrizes(const engine::Json& config) {
    const engine::Json rewards = config.get("rewards");
    // The fourth reward holds the cut-off rank: a rank of 50 puts "50" into the title pattern,
    // though the row's object is still called "Place 20".
    const std::string cutOff = std::to_string(rewards.at(3).getInt("rank"));
    setPartText("Place 20/Title",
                U::FormatPattern(core::Loc::str("tournament_20place", true), {cutOff}));

    core::Profile* profile = core::Profile::Instance();
    // Stays 0 without a VIP status, which makes the bonus 0 and leaves the plain prize.
    int vipPercent = 0;
    if (profile != nullptr && profile->vipId) {
        engine::Json item = Config::Instance()->getShopItem(*profile->vipId);
        vipPercent = item.getInt("winnings_bonus");
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const engine::Json reward = rewards.at(i);
        // Rows are found by rank, so rank 1 fills "Place 1". The fourth is the exception, as its
        // rank may vary while its object name is fixed. The other ranks must therefore match the
        // object names of the panel.
        const std::string row =
            i == 3 ? std::string("Place 20") : "Place " + reward.getText("rank");
        if (reward.has("bonusRolls")) {
            const int rolls = reward.getInt("bonusRolls");
            // The VIP share is added to bonus rolls only: 10 rolls at 20 percent show as 12. Token
            // prizes are shown as configured.
            setPartText(row + "/Prize", std::to_string(rolls + vipBonusRolls(vipPercent, rolls)));
        } else {
            setPartText(row + "/Prize", reward.getText("tokens"));
        }
    }
}

void TournamentInfoScript::UpdateUserScore(const engine::Json& userInfo) {
    // Only "sum" and "best" are handled; with another scoring type, or no entry, the texts stay as
    // they are.
    const std::string scoring = entry().getText("scoringType");
    if (scoring == "sum") {
        // Without a rank the player has no standing yet, and both fields show the dash, even if a
        // score was sent.
        const bool known = present(userInfo) && userInfo.has("rank");
        setPartText("User Info/Place", known ? userInfo.getText("rank") : kNoValue);
        setPartText("User Info/Score", known ? userInfo.getText("score") : kNoValue);
    } else if (scoring == "best") {
        // This type also lists single games, so the record counts as known only if its "data" is
        // there as well.
        const bool known =
            present(userInfo) && present(userInfo.get("data")) && userInfo.has("rank");
        const engine::Json scores = userInfo.get("data").get("scores");
        setPartText("User Info/Place", known ? userInfo.getText("rank") : kNoValue);
        setPartText("User Info/Score", known ? userInfo.getText("score") : kNoValue);
        setPartText("User Info/Game 1", known ? scores.at(0).asText() : kNoValue);
        // After one game the second field keeps the dash, since there is no second score to read.
        setPartText("User Info/Game 2",
                    known && scores.size() >= 2 ? scores.at(1).asText() : kNoValue);
    }
}

std::map<std::string, int> TournamentInfoScript::GetTournamentPrice() const {
    const engine::Json attempts = entry().get("attempts");
    // Counts the tries already used, free and paid together.
    const int used = _userInfo.getInt("attempts");
    const int free = attempts.getInt("free");
    // With 2 free tries and 1 used, the result is "free" with 1. The result holds either "free" or
    // "paid", never both.
    const int left = std::max(free - used, 0);
    if (left > 0) return {{"free", left}};
    const engine::Json prices = attempts.get("paidPrice");
    const int n = prices.isArray() ? static_cast<int>(prices.size()) : 0;
    // An empty map means that no further try is on offer. The check also protects the clamp below,
    // which needs an upper bound of at least 0.
    if (n < 1) return {};
    // Paid tries walk through the price list and then stay at its last price. With 2 free tries
    // and prices 5, 10, 20, the third try costs 5, the fourth 10, and the fifth and later ones 20.
    const int index = std::clamp(used - free, 0, n - 1);
    return {{"paid", prices.at(static_cast<std::size_t>(index)).asInt()}};
}

void TournamentInfoScript::updateButtons() {
    engine::Node* free = part("Play Free Button");
    engine::Node* price = part("Play Price Button");
    // The same rule that TournamentEntry charges by, so the icon shows the balance that will pay.
    const bool chips = TournamentEntry::PaysInChips(_type, _configId);
    auto chooseCurrency = [&] {
        setImageOn("Play Price Button/Ch Icon", chips);
        setImageOn("Play Price Button/Br Icon", !chips);
    };
    // A running game comes before any price: the free button turns into the way back into it, as
    // resuming costs nothing.
    if (TournamentEntry::IsTournamentGameActive(_type)) {
        setPartText("Play Free Button/Text", core::Loc::str("tournament_active", true));
        U::setActive(free, true);
        U::setActive(price, false);
        setEnterEnabled(true);
        return;
    }
    // Once no game of the tournament runs, the free button says again what it does.
    localizeButton("Play Free Button", "tournaments_enterButtonFree");
    const std::map<std::string, int> next = GetTournamentPrice();
    // A price or count of 0 is treated like a missing one.
    auto has = [&next](const char* key) {
        auto it = next.find(key);
        return it != next.end() && it->second > 0;
    };
    if (has("free")) {
        U::setActive(free, true);
        U::setActive(price, false);
        setEnterEnabled(true);
    } else if (has("paid")) {
        setPartText("Play Price Button/Price", std::to_string(next.at("paid")));
        chooseCurrency();
        U::setActive(free, false);
        U::setActive(price, true);
        // Has to come after the price text is set, because the alignment measures that text.
        AlignPrice();
        setEnterEnabled(true);
    } else {
        // With no try on offer the free button stays visible but off, so the panel keeps a button
        // in its place.
        U::setActive(free, true);
        U::setActive(price, false);
        chooseCurrency();
        setEnterEnabled(false);
    }
}

void TournamentInfoScript::updateTokenPrize() {
    // The exchange trades whole token sets only: with fewer tokens stored than a set there is
    // nothing to claim, and the button shows as off instead of inviting a refused request.
    const core::Profile* profile = core::Profile::Instance();
    // Without a profile the count is 0 and the button is off.
    const int stored = profile != nullptr ? profile->GetTournamentTokens(_type) : 0;
    setGetTokenPrizeEnabled(stored >= TournamentPrizeScript::kTokensPerSet);
}

void TournamentInfoScript::AlignPrice() {
    engine::Node* brIcon = part("Play Price Button/Br Icon");
    engine::Node* chIcon = part("Play Price Button/Ch Icon");
    engine::Node* priceNode = part("Play Price Button/Price");
    engine::Text* price = textAt("Play Price Button/Price");
    // All four objects are needed for the calculation; if one is missing, the layout stays as it
    // was.
    if (brIcon == nullptr || chIcon == nullptr || priceNode == nullptr || price == nullptr) return;
    const bool onPhone = phone();
    const float g = onPhone ? 6.0f : 3.0f;
    // Both icons take the same position, computed from the size and height of the bonus roll icon,
    // since only one of them shows at a time. A chips icon of another width would put the price
    // off.
    const float w = brIcon->rect().size().x;
    const float p = price->preferredWidth();
    // Centres icon, gap and price as one group, with x as the left edge. On a phone, an icon of 30
    // and a text of 44 give 107 - (6 + 30 + 44) / 2 = 67. The price then starts at 67 + 30 + 6 =
    // 103 and ends at 147, which puts the middle at 107.
    const float x = (onPhone ? 107.0f : 54.0f) - (g + w + p) * 0.5f;
    const float y = brIcon->rect().anchoredPosition().y;
    brIcon->rect().setAnchoredPosition({x, y});
    chIcon->rect().setAnchoredPosition({x, y});
    U::setX(priceNode, x + w + g);
}

bool TournamentInfoScript::enterEnabled() const {
    // Either button is enough, and visibility is not looked at; setEnterEnabled switches both
    // together.
    return (_playFreeButton && _playFreeButton->interactable()) ||
           (_playPriceButton && _playPriceButton->interactable());
}

void TournamentInfoScript::setEnterEnabled(bool enabled) {
    // The hidden button is switched too, so a later change from free to paid cannot bring up one
    // in an old state.
    if (_playFreeButton) _playFreeButton->setInteractable(enabled);
    if (_playPriceButton) _playPriceButton->setInteractable(enabled);
}

bool TournamentInfoScript::getTokenPrizeEnabled() const {
    engine::Node* n = part("Tokens Prize/Get Button");
    auto* button = n != nullptr ? n->get<engine::Button>() : nullptr;
    // A missing button counts as disabled.
    return button != nullptr && button->interactable();
}

void TournamentInfoScript::setGetTokenPrizeEnabled(bool enabled) {
    engine::Node* n = part("Tokens Prize/Get Button");
    if (auto* button = n != nullptr ? n->get<engine::Button>() : nullptr)
        button->setInteractable(enabled);
}

int TournamentInfoScript::timeLeft() const {
    // Without an end time the result is 0, the same as for a tournament that is ending right now.
    if (!_endTime) return 0;
    const core::TimeSpan left = *_endTime - U::LocalNow();
    // Whole seconds, cut toward zero: 1.9 seconds left gives 1. After the end the value becomes
    // negative, so callers should compare with `<= 0` and not with 0 alone.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(left).count());
}

void TournamentInfoScript::ShowLoading() {
    if (!_loadingImage) return;
    // The picture and its spin are switched together, here and in HideLoading, so no hidden
    // indicator goes on turning.
    _loadingImage->setEnabled(true);
    spin(&_loadingImage->node(), true);
}

void TournamentInfoScript::HideLoading() {
    if (!_loadingImage) return;
    _loadingImage->setEnabled(false);
    spin(&_loadingImage->node(), false);
}

void TournamentInfoScript::Reskin() {
    // Blue keeps the colours of the template. The other editions get the tints, and Quillmoor also
    // gets its own row backgrounds and text style.
    if (edition(core::ReskinVersion::Blue)) return;
    const bool qm = edition(core::ReskinVersion::Quillmoor);
    static constexpr const char* kRows[] = {"Place 1", "Place 2", "Place 3", "Place 20",
                                            "Place all"};
    for (const char* row : kRows) {
        const std::string r = row;
        tint(r + "/Title", Config::TournamentInfoPlaceTitleColor);
        tint(r + "/Prize", Config::TournamentInfoPlacePrizeColor);
        // What follows in the loop is for Quillmoor only; the remaining editions need just the two
        // tints for each row.
        if (!qm) continue;
        setImageOn(r + "/Bkg", false);
        setImageOn(r + "/QM Bkg", true);
        bookText(r + "/Title", 5, false);
        bookText(r + "/Prize", 0, true);
    }
    for (const char* t :
         {"User Info/Try 1", "User Info/Try 2", "User Info/Place Title", "User Info/Score Title"})
        tint(t, Config::TournamentInfoTryTxtColor);
    for (const char* t : {"User Info/Game 1", "User Info/Game 2"})
        tint(t, Config::TournamentInfoGameTxtColor);
    for (const char* t : {"User Info/Place", "User Info/Score"})
        tint(t, Config::TournamentInfoScoreAndPlaceColor);
    for (const char* t : {"Play Free Button/Text", "Play Price Button/Text", "Places Button/Text",
                          "Tokens Prize/Get Button/Text"})
        tint(t, Config::CommonTextColor);
    tint("Play Price Button/Price", Config::TournamentInfoPriceColor);
    if (!qm) return;
    for (const char* t : {"User Info/Try 1", "User Info/Try 2", "User Info/Place Title",
                          "User Info/Score Title", "User Info/Game 1", "User Info/Game 2"})
        bookText(t, 5, false);
    for (const char* t : {"User Info/Place", "User Info/Score"}) bookText(t, 5, true);
    bookText("Play Price Button/Price", 0, true);
    // The Quillmoor background is switched on for phones only.
    if (phone()) setImageOn("QM Background", true);
}

}  // namespace tournaments
