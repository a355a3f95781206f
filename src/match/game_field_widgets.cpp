// The match screen's info strip (swapped with the dice section), the level and experience lines
// and the game timer with its circle (or the forfeit button in its place).

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "match/board_parts.h"
#include "match/game_field.h"
#include "match/info_section_script.h"

namespace match {

namespace {

// Seconds the fade-in takes when UpdateInfoSection swaps the strip and the dice with fade set.
constexpr float kStripFadeSecs = 0.8f;

// The edition's font and size on a text of the level lines.
void levelLook(const char* path, const std::string& font, float phoneSize, float tabletSize,
               bool phone) {
    // Outside this edition the texts keep the font and size the scene gave them.
    if (!isQuillmoor()) return;
    engine::Text* text = core::QX::Utils::findText(path);
    if (text == nullptr) return;
    // An empty font name keeps the current font, while the size is still applied.
    if (!font.empty()) text->setFont(font);
    text->setFontSize(phone ? phoneSize : tabletSize);
}

std::string levelText(int level) {
    return std::to_string(level) + " " + core::Loc::str("level", true);
}

// The remaining time of a game as the timer writes it: the largest whole unit.
std::string timerText(std::int64_t secs) {
    // The pattern stored under the key receives the number as its one argument.
    auto format = [](const char* key, std::int64_t n) {
        return core::QX::Utils::FormatPattern(core::Loc::str(key), {std::to_string(n)});
    };
    // Units are cut, not rounded: 90000 seconds reads as 1 day, and 119 seconds as 1 minute.
    if (secs >= 86400) return format("game_timer_days", secs / 86400);
    if (secs >= 3600) return format("game_timer_hours", secs / 3600 % 24);
    // Exactly 60 fails this test and is written as 60 seconds, so the last minute counts down from
    // 60. At 61 the text is still 1 minute.
    if (secs > 60) return format("game_timer_mins", secs / 60 % 60);
    return format("game_timer_secs", secs == 60 ? 60 : secs % 60);
}

}  // namespace

// Fills the strip from the game's state first, then decides whether the strip or the dice section
// is visible. On the player's own running move the strip's contents are left as they were, since
// it is about to be hidden.
void GameField::UpdateInfoSection(bool fade) {
    if (!game) return;
    engine::Node* stripNode = _infoSection.get();
    InfoSectionScript* strip = stripNode == nullptr ? nullptr : stripNode->get<InfoSectionScript>();
    if (strip != nullptr) {
        // The callbacks stay stored in the strip, so they hold a handle instead of this and do
        // nothing once it yields no field.
        engine::Handle<GameField> self(this);
        strip->OnRematch = [self] {
            if (GameField* field = self.get()) field->OnRematch();
        };
        // Being over is tested before this flag is used, so a finished game shows its ending
        // whatever its state says. Only an unfinished game that is not running is treated as an
        // invitation.
        const bool running = game->state == core::Game::STATE_RUNNING;
        if (game->isOver()) {
            if (game->type == core::Game::GAME_TYPE_TORUNAMENT)
                strip->ShowTournament();
            else
                strip->ShowGameResult(*game);
        } else if (!running) {
            strip->SetInvitation(game->state, game->rivalName, game->isOurInvitation);
            strip->OnAcceptInvitation = [self] {
                if (GameField* field = self.get()) field->ProcessInvitation(true);
            };
            strip->OnDeclineInvitation = [self] {
                if (GameField* field = self.get()) field->ProcessInvitation(false);
            };
        } else if (!game->isOurMove()) {
            strip->setIsOurMove(false);
        }
    }

    // The dice need all three conditions; everything else, the rival's move included, shows the
    // strip.
    const bool showDice =
        game->state == core::Game::STATE_RUNNING && !game->isOver() && game->isOurMove();
    engine::Node* shown = showDice ? _diceSection.get() : _infoSection.get();
    engine::Node* other = showDice ? _infoSection.get() : _diceSection.get();
    if (other != nullptr && other->activeSelf()) {
        // Hiding also zeroes the alpha, so whichever section is shown later must have its alpha
        // restored, as both paths below do.
        core::QX::Utils::SetAlpha(other, 0);
        other->setActive(false);
    }
    // A section that is already visible is left alone, so repeated updates during one turn do not
    // restart its fade.
    if (shown == nullptr || shown->activeSelf()) return;
    shown->setActive(true);
    if (!fade) {
        core::QX::Utils::SetAlpha(shown, 1);
        return;
    }
    // Starts from fully transparent so the tween has the whole way to go to 1.
    core::QX::Utils::SetAlpha(shown, 0);
    engine::Tweens::of(*shown).fadeTree(*shown, 1, kStripFadeSecs);
}

// Writes the player's level and experience, then the line on the rival's side, whose meaning
// depends on the game type. Without a game the player's own lines are still refreshed and the
// rival's keeps its text.
void GameField::UpdateLvlAndExp() {
    if (!isGameFieldActive()) return;
    const bool phone = isPhone();
    core::Profile* profile = core::Profile::Instance();
    core::Config* config = core::Config::Instance();
    if (profile == nullptr || config == nullptr) return;

    core::QX::Utils::setText("Player Level", levelText(profile->level));
    levelLook("Player Level", BriselFont, 22, 15, phone);

    // The text shows experience gained inside the current level against that level's range, not
    // the profile's total.
    const core::Config::LevelProgress within =
        config->ProgressInLevel(profile->level, profile->exp);
    const int progress = within.progress;
    const int span = within.range;
    // The experience text is optional in the scene; the numbers are formatted only when it is
    // there.
    if (core::QX::Utils::findText("Player Exp") != nullptr) {
        using core::QX::Utils::GetNumberString;
        core::QX::Utils::setText("Player Exp", GetNumberString(progress, false, 99999) + " / " +
                                                   GetNumberString(span, false, 99999) + " " +
                                                   core::Loc::str("xp", true));
        levelLook("Player Exp", BriselFont, 15, 15, phone);
    }

    if (!game) return;
    std::string rival;
    // The rival's text is reused: time left or finished for a tournament, the score to reach for a
    // single game, and the rival's level otherwise.
    if (game->type == core::Game::GAME_TYPE_TORUNAMENT) {
        // An end time that is missing or already past reads as finished.
        const core::DateTimeNullable& end = game->endTime();
        if (end && *end > core::QX::Utils::LocalNow())
            rival = core::Loc::str("tournament_timeLeft") + core::QX::Utils::GetTimeLeftString(end);
        else
            rival = core::Loc::str("tournament_finished");
    } else if (game->type == core::Game::GAME_TYPE_SINGLE) {
        rival = core::QX::Utils::FormatPattern(
            core::Loc::str("singleGame_goal"),
            {std::to_string(game->singleGameGoal.get("goalScore").asInt())});
    } else {
        rival = levelText(game->rivalLevel);
    }
    core::QX::Utils::setText("Rival Level", rival);
    levelLook("Rival Level", BriselFont, 22, 15, phone);
}

void GameField::UpdateGameTimer() {
    if (!isGameFieldActive()) return;
    // Both are switched off first, so each return below leaves at most one of them visible.
    core::QX::Utils::setActive(_forfeitButton.get(), false);
    core::QX::Utils::setActive(_gameTimer.get(), false);
    // With no game, or a solo one, neither the timer nor the forfeit button appears.
    if (!game || isSoloGame(*game)) return;
    const core::DateTimeNullable& end = game->endTime();
    // Without an end time there is nothing to count down, so the forfeit button takes the timer's
    // place; the same goes for a game that is not running.
    if (!end || game->state != core::Game::STATE_RUNNING) {
        core::QX::Utils::setActive(_forfeitButton.get(), true);
        return;
    }
    core::QX::Utils::setActive(_gameTimer.get(), true);

    core::Config* config = core::Config::Instance();
    // The full length that the circle stands for. It is 0 for a chips game when the configuration
    // or its value is missing, and the steps below test for that.
    const double span = game->type == core::Game::GAME_TYPE_CHIPS
                            ? (config == nullptr ? 0 : config->getGlobalsInt("chipsGameTime", 0))
                            : static_cast<double>(core::Game::MAX_GAME_TIME_SECS);
    // Past the end time the difference turns negative; it is held at 0 so the text and the circle
    // stop there.
    double remaining = std::chrono::duration<double>(*end - core::QX::Utils::LocalNow()).count();
    remaining = std::max(remaining, 0.0);
    // A chips game whose length the configuration does not give keeps its own remaining time
    // and an empty circle, rather than dividing by nothing.
    if (span > 0) remaining = std::min(remaining, span);

    core::QX::Utils::setText("Players Section/Timer/Text",
                             timerText(static_cast<std::int64_t>(std::floor(remaining))));

    engine::Node* circle = find("Players Section/Timer/Circle");
    engine::Image* image = circle == nullptr ? nullptr : circle->get<engine::Image>();
    // This covers a missing circle as well as one without an image, which is why circle can be
    // used below without another test.
    if (image == nullptr) return;
    // The filled share is what remains: 2700 seconds left of a 3600-second span gives 0.75, with
    // 45 minutes in the text.
    image->setFillAmount(span > 0 ? static_cast<float>(remaining / span) : 0);
    // The colour tells whose move it is, with one pair of colours for the blue skin and another
    // for the rest.
    const bool blue = core::Config::ReskinVersion() == core::ReskinVersion::Blue;
    if (game->isOurMove())
        image->setColor(blue ? core::Config::BrightBlueColor : core::Config::BrightGreenColor);
    else
        image->setColor(blue ? core::Config::RedColor : core::Config::YellowColor);
    core::Platform* platform = core::Platform::Detected();
    if (platform != nullptr && platform->isRetina)
        circle->rect().setAnchoredPosition({-0.1f, 0.2f});
}

}  // namespace match
