// The match screen's chrome: the safe-area insets that every full-screen panel applies, the
// geometry of the games strip on phones and tablets, the empty board and the static texts of the
// first frame, the settings button, the chat toggle's switch-off, and the top counters (bonus
// rolls, chips and, on tablets, the season pass) laid out side by side from the widths of their
// numbers.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "engine/world.h"
#include "lobby/game_list_script.h"
#include "match/game_field.h"
#include "ui/popups.h"
#include "ui/top_counters.h"

namespace match {

namespace {

// Fits the match screen to the display and fills in its fixed parts. The safe-area insets are
// measured first, in canvas units, because the games strip and the full-screen panels are placed
// from them. Board clearing and text localization then look up scene nodes by path and skip most
// nodes they do not find. The top counters work in two passes: the numbers are written, then the
// row is laid out from the measured text widths, and the settings button is placed last, beside
// whichever button is showing.
constexpr const char* kMenu = "GameField/GameField Container/Menu Section";
constexpr const char* kDiceSection = "GameField/GameField Container/Fixed Container/Dice Section";

// The smallest slots of the bonus-roll count: phones, tablets; and the widest chips amount that
// keeps the phone's scene layout.
constexpr float kTabletStarSlot = 75;
// The widest level number the star icon takes; AlignTopCounters shrinks the font of a wider one.
constexpr float kTabletLevelWidth = 18;

bool isQuillmoor() {
    return core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
}

std::string menuPath(std::string_view child) {
    return std::string(kMenu) + "/" + std::string(child);
}

// Accepts null, so the result of a find can be passed straight in; a missing node and a node
// without text both give null.
engine::Text* textOf(engine::Node* node) {
    return node == nullptr ? nullptr : node->get<engine::Text>();
}

// A missing node counts as 0 wide, so the row arithmetic in AlignTopCounters still works without
// it.
float widthOf(const engine::Node* node) {
    return node == nullptr ? 0 : node->rect().size().x;
}

// Measures the width the text itself asks for, not its node's rectangle, so the result grows with
// the number of digits.
float preferredWidthOf(engine::Node* node) {
    engine::Text* text = textOf(node);
    return text == nullptr ? 0 : text->preferredWidth();
}

// Does nothing for a missing text, for the other editions or for an empty font name, so callers
// need no checks of their own.
void setEditionFont(engine::Text* text, const std::string& font) {
    if (text != nullptr && isQuillmoor() && !font.empty()) text->setFont(font);
}

}  // namespace

// --- Safe areas and the first-frame layout.

void GameField::calcSafeAreas() {
    // Without a running app there is no display to measure, and the insets keep their earlier
    // values.
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    const engine::DisplayInfo display = app->backend().display();
    const float w = display.pixelSize.x;
    const float h = display.pixelSize.y;
    const engine::Insets& px = display.safeInsets;
    // The safe area as the device reports it: origin at the bottom left, in pixels.
    const float safeX = px.left, safeY = px.bottom;
    const float safeW = w - px.left - px.right, safeH = h - px.top - px.bottom;
    engine::Node* root = find("GameField");
    engine::logInfo(
        "GameField calcSafeAreas, safeArea = ({:.4g}, {:.4g}, {:.4g}, {:.4g}), screen = "
        "{:.4g} x {:.4g}, top offset = {:.4g}",
        safeX, safeY, safeW, safeH, w, h, root == nullptr ? 0.0f : root->rect().offsetMax().y);

    // Pixels become canvas units through the width ratio, for vertical insets too. On a display
    // 1000 pixels wide with a canvas of 750 units the ratio is 0.75, so a top inset of 100 pixels
    // becomes 75 units. A display width of 0 gives ratio 0 and no insets instead of a division by
    // zero.
    engine::Node* canvas = find("Canvas");
    const float c = canvas != nullptr ? canvas->rect().size().x : app->world().canvasSize().x;
    const float ratio = w > 0 ? c / w : 0;
    uiSafeTop = ratio * (h - (safeY + safeH));
    uiSafeBottom = ratio * safeY;
    // This mode replaces the measured top inset with a fixed one; the bottom inset stays as
    // measured.
    if (_isVideoBotEnabled && isVideoBot_3x2) uiSafeTop = 208;
    engine::logInfo("top = {}, bottom = {}", uiSafeTop, uiSafeBottom);

    // The insets are stored by now, so panels can still use them when the root node is missing.
    if (root == nullptr) return;
    engine::RectTransform& r = root->rect();
    engine::logInfo("GameField calcSafeAreas, before: offsetMin = ({}, {}), offsetMax = ({}, {})",
                    r.offsetMin().x, r.offsetMin().y, r.offsetMax().x, r.offsetMax().y);
    // The top offset is negative because it is measured downwards from the upper anchor. It is
    // assigned, not added, so running this again does not push the root further down.
    r.setOffsetMax({r.offsetMax().x, -uiSafeTop});
    // The root runs down to its lower anchor and ignores the bottom inset; panels that need that
    // inset ask processSafeAreas for it.
    r.setOffsetMin({r.offsetMin().x, 0});
    engine::logInfo("GameField calcSafeAreas, after: offsetMin = ({}, {}), offsetMax = ({}, {})",
                    r.offsetMin().x, r.offsetMin().y, r.offsetMax().x, r.offsetMax().y);
}

// Uses the insets stored by calcSafeAreas, which must have run before. Horizontal offsets are
// kept, and without processBottom the lower edge stays where it was. The offsets are assigned, so
// a panel can be processed each time it is shown.
void GameField::processSafeAreas(engine::Node* obj, bool processBottom) {
    if (obj == nullptr) return;
    engine::RectTransform& r = obj->rect();
    r.setOffsetMax({r.offsetMax().x, -uiSafeTop});
    if (processBottom) r.setOffsetMin({r.offsetMin().x, uiSafeBottom});
}

void GameField::processResolution() {
    // Has to come first: the phone branch below builds the strip's shift and height from
    // uiSafeBottom.
    calcSafeAreas();
    // The engine draws at the display's own rate; 60 is what the screen's animations assume.
    engine::logInfo("GameField processResolution, targetFrameRate = 60");

    engine::Node* root = find("GameField");
    engine::Node* strip = find("Canvas/Games List");
    lobby::GameListScript* list = strip == nullptr ? nullptr : strip->get<lobby::GameListScript>();
    engine::Node* tab = core::QX::Utils::findChild(strip, "Tab");
    core::Platform* platform = core::Platform::Detected();
    // Only the strip's layout is given up here; the safe areas have already been applied.
    if (strip == nullptr || list == nullptr || platform == nullptr) {
        engine::logError("GameField processResolution: NOT FOUND: Canvas/Games List");
        return;
    }
    const core::Platform& p = *platform;

    if (p.IsMobile()) {
        // The strip grows by the whole bottom inset, and this shift takes half of it: an inset of
        // 40 gives a height of 340 and adds 20 to the shift.
        list->yShift = p.gameList_yShift + uiSafeBottom * 0.5f;
        list->yShift4 = -56;
        list->ITEM_WIDTH = p.gameList_itemWidth;
        list->itemsPageSize = p.gameList_itemsPageSize;
        list->maxGamesToShow = p.gameList_itemsPageSize;
        strip->rect().setSizeDelta({strip->rect().sizeDelta().x, uiSafeBottom + 300});
        list->outSize = 80;
        list->bottomY = -305;
        list->topY = 0;
        list->isDeeper = false;
        list->showHide(true, false);
        return;
    }

    // From here on the layout is for tablets, where the strip's height comes from the platform
    // record and the bottom inset is not used.
    strip->rect().setSizeDelta({0, p.gameList_height});
    const float s = p.screenScale;
    engine::logInfo("screenScale = {}", s);
    // The root and the strip are scaled separately, each by the same factor. Positions of the
    // strip itself therefore have to be multiplied by s below.
    if (s != 1) {
        if (root != nullptr) root->rect().setScale({s, s});
        strip->rect().setScale({s, s});
    }
    list->yShift = p.gameList_yShift;
    list->yShift4 = 18;
    list->ITEM_WIDTH = p.gameList_itemWidth;
    list->itemsPageSize = p.gameList_itemsPageSize;
    list->maxGamesToShow = p.gameList_itemsPageSize;
    list->outSize = 40;
    // With a height of 200, a bottom offset of 10 and a scale of 0.8, topY is 168 and bottomY is
    // 9.
    list->topY = p.gameList_height * s + p.bottomOffset * s;
    list->bottomY = p.bottomOffset * s + 1;
    // A fixed strip stays open and needs no tab to pull it out; the other kind starts closed at
    // bottomY.
    if (p.gameList_isFixed) {
        strip->rect().setY(p.gameList_height * s);
        // The tab lies under the strip and is scaled with it, so its position is given in unscaled
        // units, unlike the strip's own on the line above.
        if (tab != nullptr) tab->rect().setY(p.gameList_height + 17);
        list->isFixed = true;
        list->showHide(true, false);
        list->showHideTab(false);
    } else {
        list->showHide(false, false);
        // Written after showHide, so that the closed strip rests at bottomY.
        strip->rect().setY(list->bottomY);
        list->isFixed = false;
    }
}

// Places the button to the left of the shop button or, when that is hidden, of the first promo.
// The position is worked out afresh from the neighbour, so repeated calls do not drift: a
// neighbour at x = -20 with a width of 120 gives -150.
void GameField::updateSettingsButtonPosition() {
    if (isPhone()) return;
    engine::Node* reference = nullptr;
    // Tests the whole hierarchy, so a button hidden through its parent does not count as shown.
    if (_shopButton && _shopButton->activeInHierarchy()) {
        reference = _shopButton.get();
    } else if (_promo1Button && _promo1Button->activeInHierarchy()) {
        reference = _promo1Button.get();
    }
    // Neither shown (the shop switched off, no offer running): the scene's place stands.
    if (reference == nullptr) return;
    engine::Node* settings = find(menuPath("Settings Button"));
    if (settings == nullptr) return;
    settings->rect().setX(reference->rect().anchoredPosition().x - reference->rect().size().x - 10);
}

// --- The empty board and the static texts.

void GameField::ClearGameField() {
    const bool phone = isPhone();
    core::Localization* loc = core::Localization::Instance();
    const std::string grid = "Table Section/Grid/";
    for (const std::string& id : cellNames) {
        SetCellLastMove(id, "none");
        const std::string row = grid + id;
        // Titles are skipped without a localization, but the scores and badges below are still
        // cleared.
        if (loc != nullptr) loc->localizeText(row + "/Title", id, true);
        for (const char* score : {"/Player Points/Score", "/Rival Score"}) {
            engine::Text* text = core::QX::Utils::findText(row + score);
            if (text == nullptr) continue;
            text->setText("");
            // The font follows the edition, while the larger size is for that edition's phones
            // only.
            if (isQuillmoor()) {
                setEditionFont(text, BriselFont);
                if (phone) text->setFontSize(43);
            }
        }
        for (const char* bonus : {"/Player Bonus", "/Rival Bonus"}) {
            engine::Node* badge = find(row + bonus);
            if (badge == nullptr) continue;
            if (isQuillmoor()) {
                engine::Text* text = textOf(core::QX::Utils::findChild(badge, "Text"));
                setEditionFont(text, BriselFont);
                if (text != nullptr && phone) text->setFontSize(35);
            }
            badge->setActive(false);
        }
    }
    // Both amounts start from 0, so the first frame does not show the scene's sample text.
    for (const char* amount : {"Br Amount", "Ch Amount"}) {
        engine::Text* text = core::QX::Utils::findText(menuPath(amount));
        if (text == nullptr) continue;
        text->setText("0");
        setEditionFont(text, BriselFont);
    }
}

// Meant to run once per scene: the shifts below are added to the present positions, so a second
// run would move those nodes again.
void GameField::localizeUI() {
    core::Localization* loc = core::Localization::Instance();
    if (loc == nullptr) return;
    const bool phone = isPhone();
    const std::string dice = std::string(kDiceSection) + "/";
    loc->localizeButton(menuPath("New Game Button"), "topMenu_newGame", true);
    if (!phone) {
        loc->localizeButton(menuPath("Shop Button"), "topMenu_shop", true);
        loc->localizeText("GameField/GameField Container/Fixed Container/AR Button/Icon/Text",
                          "ar_mode_button", true);
    }
    loc->localizeText(menuPath("Promo1/Title"), "promo_title", true);
    if (!phone) {
        // A language with longer or shorter words can nudge these buttons. A shift of -12 moves a
        // button from x = -100 to -112, and 0 leaves it alone.
        for (auto [path, key] : {std::pair{"Shop Button", "topMenu_shop_shiftX"},
                                 std::pair{"Promo1", "topMenu_promo_shiftX"}}) {
            engine::Node* button = find(menuPath(path));
            int shift = core::Loc::intValue(key);
            if (button != nullptr && shift != 0)
                button->rect().setX(button->rect().anchoredPosition().x +
                                    static_cast<float>(shift));
        }
    }
    loc->localizeText("Table Section/Grid/Upper Subtotal/Title", "upperSection", true);
    loc->localizeText("Table Section/Grid/Lower Total/Title", "lowerSection", true);
    loc->localizeText("Table Section/Grid/Bonus/Title", "bonus", true);
    if (engine::Text* tip = core::QX::Utils::findText("Table Section/Grid/Bonus/Tip")) {
        loc->localizeText("Table Section/Grid/Bonus/Tip", "bonusTip", true);
        if (phone) {
            // Trimming reads the text back from the node, so it has to follow the localizeText
            // call above.
            std::string text = tip->text();
            const auto first = text.find_first_not_of(" \t\r\n");
            const auto last = text.find_last_not_of(" \t\r\n");
            // A text of blanks only has no first character to keep; passing npos to substr would
            // throw, hence the empty string.
            tip->setText(first == std::string::npos ? std::string()
                                                    : text.substr(first, last - first + 1));
        }
        setEditionFont(tip, BriselFont);
        tip->node().rect().setX(tip->node().rect().anchoredPosition().x +
                                static_cast<float>(core::Loc::intValue("bonusTip_shiftX")));
    }
    loc->localizeButton(dice + "Play Button", "submitTurn", true);
    // The roll button holds two captions, the usual one and the one for bonus rolls, each under
    // its own child name; the second is set further down.
    loc->localizeButton(dice + "Roll Button", "Roll Title", "rollButton", true);
    loc->localizeButton(dice + "Video For BR Button", "Text", "watch_video_for_br_button", true);
    loc->localizeButton(dice + "Video For BR Button", "Loading Text", "watch_video_for_br_loading",
                        true);
    loc->localizeButton(dice + "Fifth Roll Button", "Text", "powerups_5th_roll", false);
    loc->localizeButton(dice + "Roll Button", "Bonus Title", "bonusRollButton", true);
    loc->localizeText(dice + "Dice Place/Your Move Tip", "yourMove", true);
    // The combination banners carry their category's name.
    loc->localizeText("Canvas/Effects/Vantor Effect/Text", "5_of_kind", true);
    loc->localizeText("Canvas/Effects/Straight Effect/Text", "large_straight", true);
}

// --- Buttons of the chrome.

void GameField::OnSettingsButton() {
    // Switches the chat off first, so that it is not left open under the popup.
    onClickSomewhereInGameField();
    const engine::Template& popup = isQuillmoor() ? qmSettingsTemplate : settingsTemplate;
    ui::Popups::Add(popup);
}

// Any handler on the match screen can call this to switch the chat toggle off. It does nothing
// while the match screen is inactive, as under the phone lobby.
void GameField::onClickSomewhereInGameField() {
    if (!isGameFieldActive()) return;
    engine::Node* chat =
        find("GameField/GameField Container/Fixed Container/Players Section/Chat Button");
    if (chat == nullptr) return;
    if (auto* toggle = chat->get<engine::Toggle>()) toggle->setIsOn(false);
}

// The menu's width may change with the window, and the counters are positioned from that width.
void GameField::OnFullscreen() {
    AlignTopCounters();
}

// Looks at the node's own flag, not at its parents. A handle whose node is gone gives false.
bool GameField::isGameFieldActive() const {
    return gameField && gameField->activeSelf();
}

// --- Top counters.

void GameField::UpdateTopCounters() {
    if (!isGameFieldActive()) return;
    core::Profile* profile = core::Profile::Instance();
    // The numbers are written before AlignTopCounters below, which measures them; the other way
    // round the row would be spaced for the old values.
    if (engine::Node* menu = find(kMenu)) ui::TopCounters(*menu).write();
    if (profile != nullptr) {
        if (!isPhone()) {
            core::Config* config = core::Config::Instance();
            // The level shown is one above the profile's, up to the last index of the list. With
            // 30 entries, season level 4 shows 5, and 28 or higher shows 29.
            int levels =
                config == nullptr
                    ? 0
                    : static_cast<int>(config->data.get("season_pass").get("levels").size());
            // Never below 0, also while the configuration lists no season levels.
            int level = std::max(0, std::min(profile->SeasonLevel() + 1, levels - 1));
            core::QX::Utils::setText(menuPath("Star Icon/Level"), std::to_string(level));
            // Stars beyond the tenth are not shown: 13 reads as 10/10.
            core::QX::Utils::setText(
                menuPath("Star Amount"),
                std::to_string(std::min(profile->SeasonLevelStars(), 10)) + "/10");
            // Switches only the picture on or off, so the node itself stays active and can be
            // found next time.
            if (engine::Node* active = find(menuPath("Star Icon/Active"))) {
                if (auto* picture = active->get<engine::Graphic>())
                    picture->setEnabled(profile->IsSeasonRewardAvailable());
            }
        }
    }
    AlignTopCounters();
    updateSettingsButtonPosition();
}

void GameField::AlignTopCounters() {
    engine::Node* menu = find(kMenu);
    const float w = menu == nullptr ? 0 : menu->rect().size().x;
    // A missing menu, or one that has no width yet, gives nothing to place against; the aligned
    // flag is left unset in that case.
    if (w <= 0) return;
    ui::TopCounters counters(*menu);
    _topCountersAligned = true;
    if (counters.brIcon() == nullptr) return;
    if (isPhone()) {
        // Short numbers keep the scene's layout. Otherwise, in a menu 700 wide, counters 300 wide
        // start at 380 and end at 680.
        if (counters.fitsPhoneSlots()) return;
        // Flush with the menu's right end, 20 units in.
        counters.place(w - counters.width(ui::TopCounters::kPhoneSlot) - 20,
                       ui::TopCounters::kPhoneSlot);
        return;
    }
    // The tablet's row starts with the season's star and its count; all of it is centred.
    engine::Node* starIcon = find(menuPath("Star Icon"));
    engine::Node* starAmount = find(menuPath("Star Amount"));
    if (engine::Text* level = textOf(find(menuPath("Star Icon/Level")))) {
        // The font is scaled down by the overshoot and rounded down to stay inside: a number 24
        // wide at size 32 becomes size 24. It is never enlarged here.
        const float needed = level->preferredWidth();
        if (needed > kTabletLevelWidth)
            level->setFontSize(std::floor(level->fontSize() * kTabletLevelWidth / needed));
    }
    const float starIconW = widthOf(starIcon);
    // The slot grows once the text and its 10 units of room pass the minimum: a text 80 wide takes
    // 90, one 40 wide still takes 75.
    const float starSlot = std::max(kTabletStarSlot, preferredWidthOf(starAmount) + 10);
    const float total = starIconW + starSlot + counters.width(ui::TopCounters::kTabletSlot);
    // In a menu 1000 wide, an icon of 50, a slot of 75 and counters of 375 total 500. The icon
    // then starts at 250, the star count at 305 and the counters at 380.
    const float starLeft = w * 0.5f - total * 0.5f;
    if (starIcon != nullptr) ui::TopCounters::placeLeft(*starIcon, starLeft);
    if (starAmount != nullptr) ui::TopCounters::placeLeft(*starAmount, starLeft + starIconW + 5);
    counters.place(starLeft + starIconW + 5 + starSlot, ui::TopCounters::kTabletSlot);
}

}  // namespace match
