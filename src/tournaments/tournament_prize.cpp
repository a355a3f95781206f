/*
 * Fills and styles the prize screen through the part helpers of TournamentSubPanel. awake sets the
 * fixed labels and the edition's look; UpdateResult then writes a result, running UpdateTokens
 * first because the bonus of a completed token set goes into the total of bonus rolls. setType has
 * to come before UpdateResult, since the type picks both the stored token count and the worth of a
 * set. "Token Prize" and "Tokens Prize" are two different objects: the prize itself and the bar of
 * the current set.
 */
#include "tournaments/tournament_prize.h"

#include "core/config.h"
#include "core/config_palette.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/graphic.h"
#include "engine/node.h"

namespace tournaments {

namespace U = core::QX::Utils;
using core::Config;

namespace {

constexpr engine::Color kBlueTokenLit = core::rgba(60, 209, 255, 255);
constexpr engine::Color kBlueTokenOff = core::rgba(39, 35, 69, 255);

bool edition(core::ReskinVersion version) {
    return Config::ReskinVersion() == version;
}

std::string tokenPath(int i) {
    return "Tokens Prize/Token " + std::to_string(i);
}

}  // namespace

void TournamentPrizeScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("TournamentPrizeScript", [](engine::Node& node, engine::Attributes&) {
        node.add<TournamentPrizeScript>();
    });
}

void TournamentPrizeScript::awake() {
    TournamentSubPanel::awake();
    localizeText("Place Title", "tournament_place");
    localizeText("Bonus Prize/Title", "tournament_bonusPrize");
    localizeText("Token Prize/Title", "tournament_tokenPrize");
    localizeButton("Get Button", "tournament_getButton");
    Reskin();
}

void TournamentPrizeScript::UpdateResult(const engine::Json& result) {
    // Has to run before the sum below, which reads _tokenBonusRolls; otherwise the bonus of the
    // previous result would be added.
    UpdateTokens();
    const engine::Json reward = result.get("reward");
    const int bonus =
        reward.getInt("bonusRolls") + reward.getInt("bonusRollsBonus") + _tokenBonusRolls;
    engine::Node* bonusPrize = part("Bonus Prize");
    engine::Node* tokenPrize = part("Token Prize");
    const bool onPhone = phone();
    // Without rolls the bonus block is hidden and the token prize gets a higher y. Both branches
    // set the state and the position, so the screen can be filled again with a different result.
    if (bonus <= 0) {
        U::setActive(bonusPrize, false);
        U::setY(tokenPrize, onPhone ? -373.0f : 12.0f);
    } else {
        U::setActive(bonusPrize, true);
        U::setY(tokenPrize, onPhone ? -427.0f : -10.1f);
        setPartText("Bonus Prize/Amount", std::to_string(bonus));
        // Replaces the title set in awake with a wording that fits the number, or with the plain
        // string when no such wording is found.
        setPartText("Bonus Prize/Title", core::Loc::strWithCase("shop_bonus_rolls", bonus, true)
                                             .value_or(core::Loc::str("shop_bonus_rolls", true)));
    }
    setPartText("Place", result.getText("rank"));
    setPartText("Score", core::Loc::str("tournament_score", true) + " " + result.getText("score"));
}

void TournamentPrizeScript::UpdateTokens() {
    // Each result is counted from the tokens stored now, so that a set completed by an earlier
    // result is not shown again.
    core::Profile* profile = core::Profile::Instance();
    const int stored = profile != nullptr ? profile->GetTournamentTokens(_type) : 0;
    // The result on screen adds one token to the stored ones, so 1 to 5 are lit: 3 stored light 4,
    // 4 stored light all 5, and 5 stored begin a new set with 1.
    const int lit = stored % kTokensPerSet + 1;
    // Integer division leaves 1 for a full set (5 / 5) and 0 for a partial one (4 / 5).
    _tokenBonusRolls = lit / kTokensPerSet;

    const bool green = edition(core::ReskinVersion::Green);
    const bool qm = edition(core::ReskinVersion::Quillmoor);
    for (int i = 1; i <= kTokensPerSet; ++i) {
        const bool on = lit >= i;
        const std::string token = tokenPath(i);
        // Quillmoor switches a separate image inside the token, while the other editions recolour
        // the token itself.
        if (qm) {
            setImageOn(token + "/QM Token", on);
        } else if (green) {
            tint(token, on ? Config::BrightGreenColor : Config::EvenDarkerGreenColor);
        } else {
            tint(token, on ? kBlueTokenLit : kBlueTokenOff);
        }
    }
    const bool shortKind = _type == core::Game::ShortBrType().value_or("\x01") ||
                           _type == core::Game::ShortChType().value_or("\x01");
    const int setWorth = shortKind ? 1 : 5;
    // Turns completed sets into rolls: a full set gives 1 roll for a short type and 5 for the
    // others, and a partial one stays at 0.
    _tokenBonusRolls *= setWorth;
    setPartText("Tokens Prize/Prize Count", "= " + std::to_string(setWorth));
}

bool TournamentPrizeScript::getEnabled() const {
    engine::Node* n = part("Get Button");
    auto* button = n != nullptr ? n->get<engine::Button>() : nullptr;
    // A missing object or button counts as disabled.
    return button != nullptr && button->interactable();
}

void TournamentPrizeScript::setGetEnabled(bool enabled) {
    engine::Node* n = part("Get Button");
    if (auto* button = n != nullptr ? n->get<engine::Button>() : nullptr)
        button->setInteractable(enabled);
}

void TournamentPrizeScript::Reskin() {
    if (edition(core::ReskinVersion::Blue)) return;
    const bool qm = edition(core::ReskinVersion::Quillmoor);
    const engine::Color white{1, 1, 1, 1};
    tint("Place Title", Config::TournamentPrizePlaceColor);
    tint("Place", Config::TournamentPrizePlaceColor);
    for (const char* t :
         {"Bonus Prize/Title", "Bonus Prize/Amount", "Token Prize/Title", "Token Prize/Amount"})
        tint(t, Config::TournamentPrizeBonusTitleColor);
    tint("Token Prize/Image", qm ? white : Config::BrightGreenColor);
    tint("Score", Config::DarkGreenColor);
    // Outside Quillmoor this paints the whole bar unlit, so it belongs before UpdateTokens; run
    // afterwards, it would wipe the lit tokens.
    for (int i = 1; i <= kTokensPerSet; ++i)
        tint(tokenPath(i), qm ? white : Config::EvenDarkerGreenColor);
    tint("Tokens Prize/Prize Count", Config::TournamentPrizeTicketCountColor);
    tint("Get Button/Text", Config::CommonTextColor);
    if (!qm) return;
    bookText("Place Title", 5, true);
    bookText("Place", 10, true);
    for (const char* t :
         {"Bonus Prize/Title", "Bonus Prize/Amount", "Token Prize/Title", "Token Prize/Amount"})
        bookText(t, 5, true);
    if (phone()) setImageOn("Token Prize/QM Image", true);
    bookText("Score", 5, true);
    bookText("Tokens Prize/Prize Count", 5, true);
}

}  // namespace tournaments
