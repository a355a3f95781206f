/*
 * Gives the core its edition type and a set of compile-time colours. Channel values from 0 to 255
 * go through rgba() to become engine colours, a few base colours are named first, and most screen
 * colours are aliases of those. Config inherits the struct, so the colours are read through its
 * name without an object. Changing a base colour therefore changes each alias made from it, on
 * every screen that uses one.
 */
#pragma once
// The edition of the build and the colour palette of the restyled editions, reached as
// Config::MenuBkgColor and so on. The Green and Quillmoor restyle steps apply the palette; a
// Blue build keeps the colours of its scenes. CameraBkgColor and ARButtonTextColor serve every
// edition.

#include <cstdint>

#include "engine/geometry.h"

namespace core {

// Fixed when the build is made; the app tells the core once at start (Config::SetReskinVersion).
enum class ReskinVersion { Blue = 0, Green = 1, Quillmoor = 2 };

// An 8-bit RGBA colour as the engine's colour.
constexpr engine::Color rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // The divisor is a float on purpose: whole-number division would turn every channel below 255
    // into 0. For example, rgba(0, 60, 69, 204) becomes about 0, 0.235, 0.271 and 0.8.
    return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Order matters in here: a static member's initialiser can only use names declared above it, so
// base colours must stay ahead of their aliases. rgba() stands outside the struct because a
// constexpr member function could not be called in these initialisers before the struct is
// complete.
struct ConfigPalette {
    // Named colours.
    static constexpr engine::Color BkgColorGreen = rgba(0, 86, 63, 255);
    // Holds the same channels as BrightGreenColor but is written out separately, so an edit to one
    // does not reach the other.
    static constexpr engine::Color MovesProgressFillColorGreen = rgba(43, 255, 88, 255);
    static constexpr engine::Color DarkGreenColor = rgba(41, 163, 72, 255);
    static constexpr engine::Color LightYellowColor = rgba(255, 255, 185, 255);
    static constexpr engine::Color BrightGreenColor = rgba(43, 255, 88, 255);
    // BrightGreenColor with its alpha lowered to 38, about 15 percent opaque. The channels are
    // repeated, not derived, so a new bright green has to be entered here as well.
    static constexpr engine::Color FadedBrightGreenColor = rgba(43, 255, 88, 38);
    static constexpr engine::Color BrightBlueColor = rgba(0, 194, 243, 255);
    static constexpr engine::Color RedColor = rgba(255, 76, 76, 255);
    static constexpr engine::Color YellowColor = rgba(255, 201, 30, 255);
    static constexpr engine::Color GingerColor = rgba(242, 91, 55, 255);
    // The base of the two list backgrounds at the end of the struct; green 55 and blue 52 with no
    // red keep it very dark.
    static constexpr engine::Color EvenDarkerGreenColor = rgba(0, 55, 52, 255);

    // Every edition.
    static constexpr engine::Color CameraBkgColor = rgba(50, 44, 88, 255);
    // Full channels give 1.0 four times, which is opaque white.
    static constexpr engine::Color ARButtonTextColor = rgba(255, 255, 255, 255);

    // Alpha 204 is 0.8, so a fifth of what lies behind still shows through under ordinary alpha
    // blending.
    static constexpr engine::Color MenuBkgColor = rgba(0, 60, 69, 204);
    // The same red, green and blue as MenuBkgColor with alpha 153, which is 0.6 and so more
    // see-through. The two are separate values; a new tint must be set in both.
    static constexpr engine::Color PlayersBkgColor = rgba(0, 60, 69, 153);
    static constexpr engine::Color MovesProgressBkgColor = rgba(0, 60, 59, 255);
    static constexpr engine::Color TopMenuTextColor = rgba(70, 255, 191, 255);
    static constexpr engine::Color SkullColor = GingerColor;
    // Shares its hue with CellPlayerScoreColor below and differs only in alpha, 38 against 255.
    static constexpr engine::Color FadedCellScoreColor = FadedBrightGreenColor;
    // A value of its own rather than an alias of RedColor, so changing RedColor leaves this alert
    // as it is.
    static constexpr engine::Color ChipsGameScreenBetTipAlertColor = rgba(225, 76, 76, 255);
    static constexpr engine::Color ChipsGameScreenBetTipNormalColor = rgba(102, 93, 178, 255);
    // An alias of another screen's colour, not of a base colour: changing the chips screen's
    // normal tip changes the single game's tip too.
    static constexpr engine::Color SingleGameScreenBetTipNormalColor =
        ChipsGameScreenBetTipNormalColor;

    // Bright green.
    static constexpr engine::Color MovesProgressFillColor = BrightGreenColor;
    // To restyle one use alone, give its name an rgba() value here; editing BrightGreenColor would
    // recolour the whole group, and FadedBrightGreenColor would still not follow.
    static constexpr engine::Color PlayerScoreColor = BrightGreenColor;
    static constexpr engine::Color PlayerExpColor = BrightGreenColor;
    // The highlighted chat button is bright green, while ChatBtnColor in the next group is the
    // dark green one.
    static constexpr engine::Color ChatBtnHighlightedColor = BrightGreenColor;
    static constexpr engine::Color CellPlayerScoreColor = BrightGreenColor;
    static constexpr engine::Color NewGameScreenPlayerExpColor = BrightGreenColor;
    static constexpr engine::Color StandardPanelInviteFriendTextColor = BrightGreenColor;
    static constexpr engine::Color StandardPanelRandomOpponentDescColor = BrightGreenColor;
    static constexpr engine::Color ProfileExpColor = BrightGreenColor;
    static constexpr engine::Color ProfileSecondaryStatAmountColor = BrightGreenColor;
    static constexpr engine::Color TournamentInfoGameTxtColor = BrightGreenColor;
    static constexpr engine::Color TournamentPrizeTicketCountColor = BrightGreenColor;
    // The winning title is paired with GameResultLostTitleColor, which is red; the timeout colours
    // follow the same split.
    static constexpr engine::Color GameResultWinTitleColor = BrightGreenColor;
    static constexpr engine::Color GameResultTimeoutWinColor = BrightGreenColor;
    static constexpr engine::Color LevelupPopupTextColor = BrightGreenColor;
    static constexpr engine::Color TournamentGameResultGameScoreColor = BrightGreenColor;

    // Dark green.
    static constexpr engine::Color TopMenuIcoColor = DarkGreenColor;
    static constexpr engine::Color ChatBtnColor = DarkGreenColor;
    // Cell titles are dark green, but the titles of cell sections are light yellow
    // (CellSectionTitleColor).
    static constexpr engine::Color CellTitleColor = DarkGreenColor;
    static constexpr engine::Color CellBonusTipColor = DarkGreenColor;
    static constexpr engine::Color RollButtonCounterColor = DarkGreenColor;
    static constexpr engine::Color GamesListTabTextColor = DarkGreenColor;
    static constexpr engine::Color ClassicGameScreenTipColor = DarkGreenColor;
    static constexpr engine::Color ClassicGameScreenRandomOpponentTxtColor = DarkGreenColor;
    static constexpr engine::Color ChipsGameScreenTipColor = DarkGreenColor;
    static constexpr engine::Color ProfileStatTitleColor = DarkGreenColor;
    static constexpr engine::Color ProfileMainStatsLineColor = DarkGreenColor;
    static constexpr engine::Color TournamentTypesScreenTipColor = DarkGreenColor;
    // The tournament timers are dark green, unlike TimerTextColor, which is light yellow, and
    // PromoTimerColor, which is red.
    static constexpr engine::Color TournamentTypesPanelTimerColor = DarkGreenColor;
    static constexpr engine::Color TournamentInfoTimerColor = DarkGreenColor;
    static constexpr engine::Color TournamentInfoTryTxtColor = DarkGreenColor;
    static constexpr engine::Color TournamentInfoPriceColor = DarkGreenColor;
    static constexpr engine::Color TournamentGameResultTextColor = DarkGreenColor;

    // Light yellow.
    static constexpr engine::Color TopMenuBrAndChipsColor = LightYellowColor;
    static constexpr engine::Color TimerTextColor = LightYellowColor;
    static constexpr engine::Color ForfeightButtonColor = LightYellowColor;
    static constexpr engine::Color PlayerNameColor = LightYellowColor;
    // Both players' names have one colour; their scores are what differ, bright green for the
    // player and yellow for the rival.
    static constexpr engine::Color RivalNameColor = LightYellowColor;
    static constexpr engine::Color CellSectionTitleColor = LightYellowColor;
    static constexpr engine::Color RollButtonTextColor = LightYellowColor;
    static constexpr engine::Color YourMoveTipColor = LightYellowColor;
    static constexpr engine::Color NewGameScreenYourGamesTxtColor = LightYellowColor;
    static constexpr engine::Color ClassicGameScreenTitleColor = LightYellowColor;
    static constexpr engine::Color ClassicGameScreenLoginDescColor = LightYellowColor;
    static constexpr engine::Color ClassicGameScreenInviteDescColor = LightYellowColor;
    static constexpr engine::Color ClassicGameScreenInviteFriendNameColor = LightYellowColor;
    static constexpr engine::Color ClassicGameScreenInviteFriendTextColor = LightYellowColor;
    static constexpr engine::Color ClassicGameScreenInviteFriendChipsColor = LightYellowColor;
    static constexpr engine::Color StandardPanelLoginDescColor = LightYellowColor;
    static constexpr engine::Color CommonTextColor = LightYellowColor;
    static constexpr engine::Color ProfileNameColor = LightYellowColor;
    // Wins, draws, losses and games share one value, so none of these counts stands out by colour.
    static constexpr engine::Color ProfileWinsColor = LightYellowColor;
    static constexpr engine::Color ProfileDrawsColor = LightYellowColor;
    static constexpr engine::Color ProfileLosesColor = LightYellowColor;
    static constexpr engine::Color ProfileGamesColor = LightYellowColor;
    static constexpr engine::Color TournamentInfoTitleColor = LightYellowColor;
    static constexpr engine::Color TournamentInfoScoreAndPlaceColor = LightYellowColor;
    static constexpr engine::Color TournamentPrizePlaceColor = LightYellowColor;
    static constexpr engine::Color TournamentPrizeBonusTitleColor = LightYellowColor;
    static constexpr engine::Color TournamentLoadingColor = LightYellowColor;
    static constexpr engine::Color TournamentTopNormalLineColor = LightYellowColor;
    // Equal to TournamentTopNormalLineColor at present; the two names allow either line to be
    // changed without the other.
    static constexpr engine::Color TournamentTopHighlightedLineColor = LightYellowColor;
    static constexpr engine::Color GameResultRewardTitleColor = LightYellowColor;
    static constexpr engine::Color PopupTitleColor = LightYellowColor;
    static constexpr engine::Color LevelupPopupLootTextColor = LightYellowColor;
    static constexpr engine::Color LevelupPopupNumberTextColor = LightYellowColor;
    static constexpr engine::Color TournamentGameResultPlaceScoreColor = LightYellowColor;
    static constexpr engine::Color SingleGameResultGoalColor = LightYellowColor;

    // Yellow.
    static constexpr engine::Color PromoButtonColor = YellowColor;
    static constexpr engine::Color RivalScoreColor = YellowColor;
    // Levels are yellow where experience is bright green: compare PlayerExpColor, and likewise the
    // new game screen and profile pairs.
    static constexpr engine::Color PlayerLvlColor = YellowColor;
    static constexpr engine::Color ChatCounterColor = YellowColor;
    // The counterpart of CellPlayerScoreColor; keep the two distinct, or the scores of both sides
    // look alike in the cells.
    static constexpr engine::Color CellRivalScoreColor = YellowColor;
    static constexpr engine::Color NewGameScreenPlayerLvlColor = YellowColor;
    static constexpr engine::Color ClassicGameScreenInviteFriendLevelColor = YellowColor;
    static constexpr engine::Color ProfileLevelColor = YellowColor;
    static constexpr engine::Color TournamentInfoPlaceTitleColor = YellowColor;
    static constexpr engine::Color TournamentInfoPlacePrizeColor = YellowColor;

    // Darkest green.
    static constexpr engine::Color GamesListColor = EvenDarkerGreenColor;
    // Opaque, since its base has alpha 255, unlike the see-through MenuBkgColor and
    // PlayersBkgColor.
    static constexpr engine::Color NewGameScreenYourGamesBkgColor = EvenDarkerGreenColor;

    // Red.
    static constexpr engine::Color GameResultLostTitleColor = RedColor;
    // A loss by timeout has the same red as an ordinary loss, through a separate name.
    static constexpr engine::Color GameResultTimeoutLostColor = RedColor;
    static constexpr engine::Color PromoTimerColor = RedColor;
};

}  // namespace core
