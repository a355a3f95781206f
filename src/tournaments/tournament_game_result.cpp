/*
 * Fills the result popup from a parameter map and the player's profile, and dresses it for the
 * edition of the game. awake runs first: it finds the objects, then localizes, recolours and lays
 * them out. Init then writes through the handles that awake stored, builds the reward rows and
 * starts the avatar download, which finishes later through a callback. Quillmoor has a player
 * block of its own, so awake's choice of block and Reskin's choice of which one to hide must
 * agree.
 */
#include "tournaments/tournament_game_result.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "core/config.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/localization_context.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_scene.h"
#include "core/utils_text.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui/popup_style.h"
#include "ui/result_popup_parts.h"

namespace tournaments {

namespace U = core::QX::Utils;
namespace parts = ui::result_parts;
using core::ConfigPalette;
using core::ReskinVersion;

namespace {

bool quillmoor() {
    return core::Config::ReskinVersion() == ReskinVersion::Quillmoor;
}

// The text form of a parameter the caller may give as a number, a text or a JSON value.
std::optional<std::string> anyText(const ui::PopupParams& parameters, std::string_view key) {
    // The first type that yields a value wins. A double goes through Json because std::to_string
    // would write six decimals, 12.5 as "12.500000".
    if (auto text = ui::textParam(parameters, key)) return text;
    if (auto n = ui::param<int>(parameters, key)) return std::to_string(*n);
    if (auto n = ui::param<std::int64_t>(parameters, key)) return std::to_string(*n);
    if (auto n = ui::param<double>(parameters, key)) return engine::Json(*n).asText();
    // An absent JSON value falls through to the empty result, so the caller's own default applies.
    if (auto json = ui::param<engine::Json>(parameters, key))
        if (!json->absent()) return json->asText();
    return std::nullopt;
}

// "(first + second)" of the scores that count; "?" stands for a try not played yet. Nothing
// for a missing or null list.
std::optional<std::string> countedGames(const ui::PopupParams& parameters) {
    std::optional<engine::Json> games = ui::param<engine::Json>(parameters, "tournamentGames");
    // An empty result makes Init hide the whole line.
    if (!games || games->absent() || games->isNull()) return std::nullopt;
    // One score of 120 gives "(120 + ?)"; the scores 120, 95 and 40 give "(120 + 95)", as later
    // ones are not read.
    std::string second = games->size() < 2 ? "?" : games->at(1).asText();
    return "(" + games->at(0).asText() + " + " + second + ")";
}

// The position of the object at `path` below `root`, in its parent's frame.
void place(engine::Node& root, std::string_view path, float x, float y) {
    // An object that the template lacks is skipped, so one list of paths can serve templates that
    // differ.
    if (engine::Node* n = root.find(path)) n->rect().setAnchoredPosition({x, y});
}

void placeY(engine::Node& root, std::string_view path, float y) {
    // Changes the height only; x stays as the template has it.
    U::setY(root.find(path), y);
}

}  // namespace

void TournamentGameResultScript::fromContent(engine::Node& node, engine::Attributes& attributes) {
    auto* script = node.add<TournamentGameResultScript>();
    // The shared reader also returns two chips values; this popup adds no chips row, so they are
    // dropped.
    std::string chips, qmChips;
    parts::readTemplateFields(attributes, script->lootTemplate, script->qmLootTemplate,
                              script->expSprite, script->qmExpSprite, chips, qmChips,
                              script->starSprite);
}

void TournamentGameResultScript::awake() {
    engine::Node& root = node();
    _title = parts::textAt(root, "Title");
    // Both player blocks have the same child names, so the prefix alone decides which block the
    // name, level, score and avatar handles point to. Init then needs no edition check for them.
    const std::string player = quillmoor() ? "QM Player Info/" : "Player Info/";
    _playerName = parts::textAt(root, player + "Name");
    _playerLevel = parts::textAt(root, player + "Level");
    _gameScore = parts::textAt(root, player + "Score");
    _playerAvatar = parts::imageAt(root, player + "Avatar/RawImage");
    _scoreCaption = parts::textAt(root, "Score Caption");
    _placeCaption = parts::textAt(root, "Place Caption");
    _score = parts::textAt(root, "Score");
    _place = parts::textAt(root, "Place");
    _games = parts::textAt(root, "Games");
    _reward = root.find("Reward");

    // The lookups above have to come first, since localizeUI works through the caption handles.
    // Reskin and OptimizeLayout both place objects, but OptimizeLayout leaves Quillmoor alone, so
    // they do not compete.
    localizeUI();
    Reskin();
    OptimizeLayout();
    // Only the star's flight is attached here; this handler does not close the popup itself.
    if (engine::Node* close = root.find("Close Button"))
        if (auto* button = close->get<engine::Button>())
            button->onClick.add(*this, [this] { AnimateStars(); });
}

void TournamentGameResultScript::localizeUI() {
    core::Localization* loc = core::Localization::Instance();
    if (loc == nullptr) return;
    if (auto* ok = parts::textAt(node(), "Close Button/Text"))
        loc->localizeText(*ok, "button_ok", true);
    if (engine::Text* caption = _placeCaption.get())
        loc->localizeText(*caption, "tournament_placeCaption", true);
    if (engine::Text* caption = _scoreCaption.get())
        loc->localizeText(*caption, "tournament_scoreCaption", true);
}

void TournamentGameResultScript::OptimizeLayout() {
    // Quillmoor gets its positions from Reskin; the offsets below belong to the layout of the
    // other editions.
    if (quillmoor()) return;
    core::Platform* platform = core::Platform::Instance();
    if (platform == nullptr || !platform->NeedOptimizeLayout()) return;
    placeY(node(), "Player Info", -207);
    placeY(node(), "Reward", -200);
}

void TournamentGameResultScript::Init(ui::PopupParams& parameters) {
    // The profile may be missing: the name is then empty, the level 0, and no avatar is requested.
    const core::Profile* profile = core::Profile::Instance();
    parts::setText(_title, ui::textParam(parameters, "title").value_or(""));
    parts::setText(_playerName, U::ToUpper(profile ? profile->firstName : std::string()));
    parts::setText(_playerLevel, std::to_string(profile ? profile->level : 0) + " " +
                                     core::Loc::str("gameResult_level", true));
    parts::setText(_gameScore, ui::textParam(parameters, "gameScore").value_or("0"));

    // A missing place counts as 0, which means that there is no standing to show.
    const int place = ui::param<int>(parameters, "tournamentPlace").value_or(0);
    if (place > 0) {
        parts::setText(_score, anyText(parameters, "tournamentScore").value_or("0"));
        parts::setText(_place, std::to_string(place));
    }
    // Captions and values are switched together, so no caption is left without its number. With
    // place 0 the two values keep their old text, but hidden.
    for (const auto* text : {&_placeCaption, &_place, &_scoreCaption, &_score})
        if (engine::Text* t = text->get()) U::setActive(&t->node(), place > 0);

    // The rows are described once and then added one by one; the column is the "Reward" object
    // found in awake, and the template depends on the edition.
    parts::Rows rows;
    rows.column = _reward.get();
    rows.templ = quillmoor() ? qmLootTemplate : lootTemplate;
    rows.nameAll = false;
    // Blue keeps the value colour of the row template.
    if (core::Config::ReskinVersion() != ReskinVersion::Blue)
        rows.valueColor = ConfigPalette::CommonTextColor;
    const std::string& exp = quillmoor() ? qmExpSprite : expSprite;
    // "exp" and "exp_bonus" share a sprite and a caption and differ in object name and in the last
    // argument. The star sprite is the same in every edition, while the experience sprite is not.
    rows.add(parameters, "exp", "Exp Reward", exp, "gameResult_xp", false);
    rows.add(parameters, "stars", "Stars Reward", starSprite, "gameResult_stars", false);
    rows.add(parameters, "exp_bonus", "Exp Bonus Reward", exp, "gameResult_xp", true);

    // Cleared before the request, so no stale or placeholder picture shows during the download,
    // nor when there is no avatar address.
    parts::clearPicture(_playerAvatar);
    auto* images = core::ImageManager::Instance();
    if (images && profile && !profile->avatarUrl.empty()) {
        // The popup can be closed before the picture arrives. The callback holds a handle instead
        // of a bare `this`, and a late picture is dropped when the handle is empty.
        engine::Handle<TournamentGameResultScript> self(this);
        images->addLoadImage(*this, profile->avatarUrl, kAvatarSize, true,
                             [self](const std::string& url, const auto& texture) {
                                 if (auto* s = self.get()) s->OnPlayerAvatarLoaded(url, texture);
                             });
    }

    std::optional<std::string> games = countedGames(parameters);
    if (engine::Text* text = _games.get()) {
        U::setActive(&text->node(), games.has_value());
        if (games) text->setText(*games);
    }
}

void TournamentGameResultScript::OnPlayerAvatarLoaded(
    const std::string&, const std::shared_ptr<engine::Texture>& texture) {
    // The address is not compared, as Init asks for a single picture.
    if (engine::Image* image = _playerAvatar.get()) image->setTexture(texture);
}

void TournamentGameResultScript::AnimateStars() {
    // The flight takes 0.7 seconds and ends at an alpha of 0.1.
    parts::flyStar(node(), kStarFlightSeconds, kStarEndAlpha);
}

void TournamentGameResultScript::Reskin() {
    engine::Node& root = node();
    const ReskinVersion edition = core::Config::ReskinVersion();
    // Comes before the return for Blue, because Blue has to hide the Quillmoor block too.
    if (edition != ReskinVersion::Quillmoor) U::setActive(root.find("QM Player Info"), false);
    // Blue is the look of the template itself, so it needs no tints. Green and Quillmoor share the
    // tints below; Green then adds its player block colours and stops.
    if (edition == ReskinVersion::Blue) return;

    namespace style = ui::popup_style;
    style::tint(root, "Title", ConfigPalette::PopupTitleColor);
    style::tint(root, "Place", ConfigPalette::TournamentGameResultPlaceScoreColor);
    style::tint(root, "Score", ConfigPalette::TournamentGameResultPlaceScoreColor);
    style::tint(root, "Games", ConfigPalette::TournamentGameResultPlaceScoreColor);
    style::tint(root, "Place Caption", ConfigPalette::TournamentGameResultTextColor);
    style::tint(root, "Score Caption", ConfigPalette::TournamentGameResultTextColor);
    style::tint(root, "Close Button/Text", ConfigPalette::CommonTextColor);
    if (edition == ReskinVersion::Green) {
        style::tint(root, "Player Info/Score", ConfigPalette::TournamentGameResultGameScoreColor);
        style::tint(root, "Player Info/Level", ConfigPalette::YellowColor);
        style::tint(root, "Player Info/Name", ConfigPalette::LightYellowColor);
        return;
    }

    // Quillmoor: its own background, button image and player block; no rays.
    style::tint(root, "QM Player Info/Score", ConfigPalette::TournamentGameResultGameScoreColor);
    // The template holds the pictures of both looks, and an edition is chosen by switching objects
    // on and off. Anything added for one look must be switched off for the others.
    U::setActive(root.find("QM Background"), true);
    U::setActive(root.find("Close Button/Image"), false);
    U::setActive(root.find("Close Button/QM Image"), true);
    // No text is lost with this block: in Quillmoor awake has bound the handles to "QM Player
    // Info".
    U::setActive(root.find("Player Info"), false);
    U::setActive(root.find("Rays"), false);
    // A caption and its value get the same height so that they stay on one line. The place and
    // score lines are 66 units apart on phones (41 and -25) and 26 on tablets (3.2 and -22.8).
    if (core::localization_context::isPhone()) {
        place(root, "Title", 0, -257);
        for (const char* path : {"Place Caption", "Place"}) placeY(root, path, 41);
        for (const char* path : {"Score Caption", "Score"}) placeY(root, path, -25);
        placeY(root, "Games", -74);
        placeY(root, "Reward", -268);
        place(root, "Close Button", 0, 44);
    } else {
        // The rewards keep their place: lower down they would run into the OK button.
        place(root, "Title", 0, -144);
        for (const char* path : {"Place Caption", "Place"}) placeY(root, path, 3.2f);
        for (const char* path : {"Score Caption", "Score"}) placeY(root, path, -22.8f);
        placeY(root, "Games", -49);
    }
    // The text style goes on last, after the tints; the captions differ from the values only in
    // the final flag.
    for (const char* path : {"Title", "Close Button/Text"})
        style::quillmoorText(root, path, 5, true);
    for (const char* path : {"Place", "Score", "Games"}) style::quillmoorText(root, path, 3, true);
    for (const char* path : {"Place Caption", "Score Caption"})
        style::quillmoorText(root, path, 3, false);
}

void registerTournamentGameResultContent(engine::ContentRegistry& registry) {
    // The name has to match the tag used in the templates, and it equals typeName().
    registry.component("TournamentGameResultScript", TournamentGameResultScript::fromContent);
}

}  // namespace tournaments
