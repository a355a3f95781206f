// The match screen's restyle for the build's edition. The scenes are laid out for Blue; Green
// and Quillmoor recolour them from the edition palette, and Quillmoor also swaps in its own
// pictures ("QM " twins), its font and its sizes. The steps read as tables of path and change;
// a path names the object below "GameField/GameField Container" unless it begins with
// "GameField/" or "Table Section/".

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/utils_scene.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "engine/selectable.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "match/game_field.h"

namespace match {

namespace {

using core::Config;
using engine::Color;

// Phones and tablets use differently built scenes, so some objects exist, or need a change, on
// only one of them.
enum class Device { Both, Phone, Tablet };

// The path is an owned string because many entries are assembled at run time from a prefix or a
// cell name. An entry without a device applies to both layouts.
struct Recolour {
    std::string path;
    Color color;
    Device device = Device::Both;
};

// The path continues the Dice Section prefix, and the growth is in font points added to the size
// the scene already has.
struct Resize {
    const char* path;
    float grow;
};

// "Menu Section/Bkg" becomes "GameField/GameField Container/Menu Section/Bkg", while "Table
// Section/Grid" stays as it is. The bare name "GameField" needs its own test because it has no
// slash. "Fixed Container/Table Section" does not begin with "Table Section/", so it gets the
// container in front.
std::string fullPath(std::string_view path) {
    if (path == "GameField" || path.starts_with("GameField/") || path.starts_with("Table Section/"))
        return std::string(path);
    return "GameField/GameField Container/" + std::string(path);
}

// For a tablet entry on a tablet the second test reads false == false and holds; for a phone entry
// there it reads true == false and fails.
bool applies(Device device, bool phone) {
    return device == Device::Both || (device == Device::Phone) == phone;
}

}  // namespace

// The object at a path of the match screen, hidden or not: the first name is found among the
// shown objects, the rest by name below it, so a hidden twin can be shown.
static engine::Node* reach(const GameField& field, std::string_view path) {
    // The string must outlive the loop, which looks at pieces of it through string views.
    std::string full = fullPath(path);
    std::size_t slash = full.find('/');
    engine::Node* node = field.find(full.substr(0, slash));
    // Each turn takes one name and steps one level down. For "GameField/Background" the slash is
    // at 9 and no other follows, so the rest of the string is the last name and the loop ends. A
    // name that is not found leaves the node null, which also ends the walk and is what the caller
    // gets.
    while (node != nullptr && slash != std::string::npos) {
        std::size_t next = full.find('/', slash + 1);
        node = core::QX::Utils::findChild(
            node, std::string_view(full).substr(
                      slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
        slash = next;
    }
    return node;
}

// Null stands both for a missing object and for one without a picture. The callers skip null, so a
// table may name objects that one of the layouts lacks.
static engine::Graphic* pictureAt(const GameField& field, std::string_view path) {
    engine::Node* node = reach(field, path);
    return node == nullptr ? nullptr : node->get<engine::Graphic>();
}

static engine::Text* textAt(const GameField& field, std::string_view path) {
    engine::Node* node = reach(field, path);
    return node == nullptr ? nullptr : node->get<engine::Text>();
}

// The entries are applied in order, so if a path were listed twice the later colour would stay.
static void recolour(const GameField& field, const std::vector<Recolour>& table, bool phone) {
    for (const Recolour& r : table) {
        if (!applies(r.device, phone)) continue;
        if (engine::Graphic* g = pictureAt(field, r.path)) g->setColor(r.color);
    }
}

// Switches the picture alone and leaves its node active, unlike show(), which switches the node
// itself. That is how the grid can lose its picture while its rows stay in use.
static void enablePicture(const GameField& field, std::string_view path, bool enabled) {
    if (engine::Graphic* g = pictureAt(field, path)) g->setEnabled(enabled);
}

static void show(const GameField& field, std::string_view path, bool shown) {
    if (engine::Node* node = reach(field, path)) node->setActive(shown);
}

// Shows the Quillmoor twin "QM " + name beside the object and hides the object.
static void swapTwin(const GameField& field, std::string_view parent, std::string_view name) {
    // For the parent "Menu Section/New Game Button" and the name "Icon", the twin is "Menu
    // Section/New Game Button/QM Icon". The prefix goes before the last name only.
    std::string base = std::string(parent) + "/";
    show(field, base + std::string(name), false);
    show(field, base + "QM " + std::string(name), true);
}

// Distance from the parent's left side to the node's left side. In a parent 400 wide, an anchor at
// 0.5, a position of 10, a pivot of 0.5 and a width of 100 give 200 + 10 - 50 = 160. Without a
// parent the anchor adds nothing.
static float leftEdge(const engine::Node& node) {
    const engine::RectTransform& r = node.rect();
    const float parent = node.parent() == nullptr ? 0 : node.parent()->rect().size().x;
    return r.anchorMin().x * parent + r.anchoredPosition().x - r.pivot().x * r.size().x;
}

// On tablets the larger, further-in titles of Quillmoor would run into the player's column,
// which the board puts 96 units from the row's right end (half a 43-unit box either side), or
// into the row's star: the title's box ends 4 units before them and its words shrink to fit.
static void keepOffThePlayersColumn(engine::Node& title) {
    if (title.parent() == nullptr) return;
    engine::RectTransform& r = title.rect();
    // In a row 400 wide the title must end at 400 - 96 - 21.5 - 4 = 278.5.
    float right = title.parent()->rect().size().x - 96 - 21.5f - 4;
    // A star can only bring the limit further in: one whose left edge is at 250 lowers 278.5 to
    // 246.
    if (engine::Node* star = core::QX::Utils::findChild(title.parent(), "Star"))
        right = std::min(right, leftEdge(*star) - 4);
    // Taken before the resize, because changing the width moves this edge unless the pivot is at
    // the left.
    const float left = leftEdge(title);
    const float width = right - left;
    // The title begins at or past its limit, so no width would fit and its box is left alone.
    if (width <= 0) return;
    // The size delta equals the width only when the anchors coincide, so it is changed by the
    // difference between the wanted and the present width. With a width of 200 and a delta of -40,
    // a wanted width of 180 gives a delta of -60.
    r.setSizeDelta({r.sizeDelta().x + width - r.size().x, r.sizeDelta().y});
    // Puts the left edge back where it was. Narrowing by 20 around a centred pivot moves the edge
    // 10 to the right; leftEdge is read again here, so the correction is -10.
    r.setX(r.anchoredPosition().x + left - leftEdge(title));
}

// Gives the titles at `paths` one size: the smallest at which each of them fits its box, on one
// line or, when that is larger, on two.
static void evenTitleSizes(const GameField& field, const std::vector<std::string>& paths) {
    std::vector<engine::Text*> texts;
    for (const std::string& path : paths)
        if (engine::Text* text = textAt(field, path)) texts.push_back(text);
    // Without this the read of the first title below would have nothing to read.
    if (texts.empty()) return;
    // The first title's own font size is the upper limit for the whole group.
    float size = texts.front()->fontSize();
    for (engine::Text* text : texts) {
        // One line is measured first; shownFontSize gives the size after the text has been shrunk
        // to its box.
        text->setWrap(false);
        float best = text->shownFontSize();
        // Only a title with a space can break between words, so a single word keeps its one-line
        // measure.
        if (text->text().find(' ') != std::string::npos) {
            text->setWrap(true);
            best = std::max(best, text->shownFontSize());
        }
        // With a start of 30, a title that fits at 18 on one line and 24 on two counts as 24. If
        // the next one fits at 22 at best, all of them get 22.
        size = std::min(size, best);
    }
    // A second pass is needed because the shared size is known only after every title has been
    // measured, and measuring has left wrapping on for the titles with a space.
    for (engine::Text* text : texts) {
        text->setFontSize(size);
        text->setWrap(false);
        // Shrinking would make any title fit; one that would have to shrink takes two lines.
        if (text->shownFontSize() < size) text->setWrap(true);
    }
}

// A negative amount shrinks the text. Null is skipped so that the result of textAt can be passed
// straight in.
static void grow(engine::Text* text, float by) {
    if (text != nullptr) text->setFontSize(text->fontSize() + by);
}

// The shift is added to the present position, so a second call on the same node moves it again.
static void moveBy(engine::Node* node, engine::Vec2 by) {
    if (node == nullptr) return;
    engine::Vec2 at = node->rect().anchoredPosition();
    node->rect().setAnchoredPosition({at.x + by.x, at.y + by.y});
}

static void reskinQuillmoor(GameField& field, engine::Handle<engine::Node>& tableBorder);

// Control narrows step by step: the background and the chip counter concern every edition, the
// colour table Green and Quillmoor, and the last call Quillmoor alone. The cell names must be
// filled in before this runs, as the rows are found through them. Quillmoor's moves and font
// changes add to what the scene holds, so running this twice on the same nodes would apply them
// twice.
void GameField::Reskin() {
    const bool phone = isPhone();
    const core::ReskinVersion edition = Config::ReskinVersion();

    // The camera's background: the picture of the canvas, behind everything the screen draws.
    if (engine::Node* canvas = find("Canvas")) {
        if (auto* picture = canvas->get<engine::Graphic>())
            picture->setColor(Config::CameraBkgColor);
    }
    // This stands before the return for Blue because the chip counter must go in every edition
    // when chips are off.
    if (!Config::IsChipsEnabled()) {
        show(*this, "Menu Section/Ch Amount", false);
        show(*this, "Menu Section/Ch Icon", false);
    }
    // The scenes already carry Blue's colours and layout, so nothing below applies to it.
    if (edition == core::ReskinVersion::Blue) return;
    const bool quillmoor = edition == core::ReskinVersion::Quillmoor;

    // These prefixes leave out the container, which fullPath puts in front.
    const std::string players = "Fixed Container/Players Section/";
    const std::string dice = "Fixed Container/Dice Section/";
    const std::string info = "Fixed Container/Info Section/";
    const std::string chat = players + "Chat Button/";
    std::vector<Recolour> colours = {
        {"GameField", Config::BkgColorGreen},
        {"GameField/Background", Config::BkgColorGreen},
        {"GameField/Moves Progress", Config::MovesProgressBkgColor},
        {"GameField/Moves Progress/Fill Area/Fill", Config::MovesProgressFillColor},
        {"Menu Section/New Game Button/Icon", Config::TopMenuIcoColor},
        {"Menu Section/New Game Button/Text", Config::TopMenuTextColor},
        {"Menu Section/Br Amount", Config::TopMenuBrAndChipsColor},
        {"Menu Section/Ch Amount", Config::TopMenuBrAndChipsColor},
        {"Menu Section/Bkg", Config::MenuBkgColor, Device::Phone},
        {"Fixed Container/Players Section/Bkg", Config::PlayersBkgColor, Device::Phone},
        {"GameField/Top Panels Bkg/Menu Bkg", Config::MenuBkgColor, Device::Tablet},
        {"GameField/Top Panels Bkg/Players Bkg", Config::PlayersBkgColor, Device::Tablet},
        {"Menu Section/Shop Button/Icon", Config::TopMenuIcoColor, Device::Tablet},
        {"Menu Section/Shop Button/Text", Config::TopMenuIcoColor, Device::Tablet},
        {"Menu Section/Settings Button/Icon", Config::TopMenuIcoColor, Device::Tablet},
        {"Menu Section/Promo1/Icon", Config::PromoButtonColor, Device::Tablet},
        {"Menu Section/Promo1/Title", Config::PromoButtonColor, Device::Tablet},
        {"Menu Section/Promo1/Timer", Config::PromoButtonColor, Device::Tablet},
        {"Menu Section/Star Amount", Config::CommonTextColor, Device::Tablet},
    };
    // Quillmoor keeps the timer backing that its scene has.
    if (!quillmoor)
        colours.push_back({"Fixed Container/Players Section/Timer/Bkg", Config::LightYellowColor});
    // Pairs without a device: all of them apply to both layouts, and the loop after the list adds
    // them to the table with that default.
    const std::vector<std::pair<std::string, Color>> named = {
        {players + "Timer/Text", Config::TimerTextColor},
        {players + "Timer/Circle", Config::PlayerScoreColor},
        {players + "Forfeit Button/Icon", Config::ForfeightButtonColor},
        {players + "Player Score", Config::PlayerScoreColor},
        {players + "Rival Score", Config::RivalScoreColor},
        {players + "Player Info/Player Name", Config::PlayerNameColor},
        {players + "Rival Info/Rival Name", Config::RivalNameColor},
        {players + "Rival Info/Rival Level", Config::PlayerLvlColor},
        {chat + "Counter", Config::ChatCounterColor},
        {"Table Section/Grid/Upper Subtotal/Title", Config::CellSectionTitleColor},
        {"Table Section/Grid/Bonus/Title", Config::CellSectionTitleColor},
        {"Table Section/Grid/Lower Total/Title", Config::CellSectionTitleColor},
        {"Table Section/Grid/Upper Subtotal/1_upper_subtotal", Config::CellPlayerScoreColor},
        {"Table Section/Grid/Bonus/1_bonus", Config::CellPlayerScoreColor},
        {"Table Section/Grid/Lower Total/1_lower_total", Config::CellPlayerScoreColor},
        {"Table Section/Grid/Upper Subtotal/2_upper_subtotal", Config::RivalScoreColor},
        {"Table Section/Grid/Bonus/2_bonus", Config::CellRivalScoreColor},
        {"Table Section/Grid/Lower Total/2_lower_total", Config::CellRivalScoreColor},
        {"Table Section/Grid/Bonus/Tip", Config::CellBonusTipColor},
        {dice + "Roll Button/Roll Title", Config::RollButtonTextColor},
        {dice + "Roll Button/Bonus Title", Config::RollButtonTextColor},
        {dice + "Video For BR Button/Text", Config::RollButtonTextColor},
        {dice + "Video For BR Button/Loading Text", Config::RollButtonTextColor},
        {dice + "Fifth Roll Button/Text", Config::RollButtonTextColor},
        {dice + "Play Button/Text", Config::RollButtonTextColor},
        {dice + "Roll Button/Count/Text", Config::RollButtonCounterColor},
        {dice + "Dice Place/Your Move Tip", Config::YourMoveTipColor},
        {info + "Title/Left Star", Config::PlayerScoreColor},
        {info + "Title/Right Star", Config::PlayerScoreColor},
        {info + "Title/Left Skull", Config::SkullColor},
        {info + "Title/Right Skull", Config::SkullColor},
        {info + "Invitation Text", Config::YourMoveTipColor},
        {info + "Invitation Name", Config::PlayerNameColor},
    };
    for (const auto& [path, colour] : named) colours.push_back({path, colour});
    // The level text hangs directly under the player info on phones but under the experience
    // object on tablets, so each layout needs its own path. The chat button's parts are coloured
    // on tablets only.
    if (phone) {
        colours.push_back(
            {"Fixed Container/Players Section/Player Info/Player Level", Config::PlayerLvlColor});
    } else {
        colours.push_back({"Fixed Container/Players Section/Player Info/Player Exp/Player Level",
                           Config::PlayerLvlColor});
        colours.push_back(
            {"Fixed Container/Players Section/Player Info/Player Exp", Config::PlayerExpColor});
        colours.push_back(
            {"Fixed Container/Players Section/Chat Button/Image", Config::ChatBtnColor});
        colours.push_back(
            {"Fixed Container/Players Section/Chat Button/Background", Config::ChatBtnColor});
        colours.push_back({"Fixed Container/Players Section/Chat Button/Background/Checkmark",
                           Config::ChatBtnHighlightedColor});
    }
    // The band is an opaque dark colour written here and not in the palette. On Quillmoor the dice
    // section's backing is hidden later in favour of its twin, so there the band shows only behind
    // the info section.
    if (phone) {
        const Color band = core::rgba(0, 38, 37, 255);
        colours.push_back({"Fixed Container/Dice Section/Bkg", band});
        colours.push_back({"Fixed Container/Info Section/Bkg", band});
    }
    // The id "large_straight" gives "Table Section/Grid/large_straight/Title", a path that
    // fullPath leaves unchanged.
    for (const std::string& id : cellNames) {
        const std::string row = "Table Section/Grid/" + id + "/";
        colours.push_back({row + "Title", Config::CellTitleColor});
        colours.push_back({row + "Player Points/Score", Config::CellPlayerScoreColor});
        colours.push_back({row + "Rival Score", Config::CellRivalScoreColor});
    }
    enablePicture(*this, "Menu Section/Purple Thing", false);
    // The table is complete only here; the device filter and the skipping of missing objects
    // happen inside this call.
    recolour(*this, colours, phone);

    if (!phone) {
        // The chat toggle's state colours: its checkmark alone marks the selected state.
        if (engine::Node* button = reach(*this, "Fixed Container/Players Section/Chat Button")) {
            if (auto* toggle = button->get<engine::Toggle>()) {
                engine::Selectable::Colors c;
                c.normal = Config::ChatBtnColor;
                c.pressed = Config::ChatBtnColor;
                c.highlighted = Config::ChatBtnHighlightedColor;
                // Zero alpha makes the disabled tint fully transparent.
                c.disabled = Color{0, 0, 0, 0};
                c.fadeDuration = 0.1f;
                toggle->setColors(c);
            }
        }
    }

    // Green has no use for Quillmoor's background on phones, so it is hidden and the work ends
    // here.
    if (!quillmoor) {
        if (phone) show(*this, "GameField/QM Background", false);
        return;
    }
    // The handle is passed by reference so that the function can store the tablet's table border
    // in the field.
    reskinQuillmoor(*this, _tableBorder);
}

// Quillmoor's changes beyond the colours: the twins, its pictures, font and sizes (font points;
// moves are added to the anchored positions).
static void reskinQuillmoor(GameField& field, engine::Handle<engine::Node>& tableBorder) {
    const bool phone = field.isPhone();
    const std::vector<std::string>& cellNames = field.cellNames;
    const std::string& BriselFont = field.BriselFont;
    const std::string players = "Fixed Container/Players Section";
    const std::string chat = players + "/Chat Button";
    const std::string dice = "Fixed Container/Dice Section/";

    // The only twin swapped on both layouts; the others belong to phones.
    swapTwin(field, players, "Forfeit Button");
    if (phone) {
        swapTwin(field, "Menu Section/New Game Button", "Icon");
        swapTwin(field, "Fixed Container/Dice Section", "Bkg");
        // The common background goes so that Quillmoor's own, which Green hides, is the one left
        // on phones.
        show(field, "GameField/Background", false);
        enablePicture(field, "GameField/Top Panels Bkg/Menu Bkg", false);
        enablePicture(field, "GameField/Top Panels Bkg/Players Bkg", false);
        grow(textAt(field, "Menu Section/New Game Button/Text"), 4);
        if (engine::Node* table = reach(field, "Fixed Container/Table Section")) {
            engine::RectTransform& r = table->rect();
            // The table's top edge is put 218 units below its upper anchor and, in the next step,
            // its bottom edge 293.8 above its lower one. The x offsets are read back and kept, so
            // the width does not change.
            r.setOffsetMax({r.offsetMax().x, -218});
            r.setOffsetMin({r.offsetMin().x, 293.8f});
        }
        // The single picture of the grid gives way to one backing per row, which the loops below
        // show while they hide the dividing lines.
        enablePicture(field, "Table Section/Grid", false);
        // An absolute position, unlike the shifts made with moveBy; tablets use -66 in the other
        // branch.
        if (engine::Node* section = reach(field, players)) section->rect().setY(-110);
        for (const std::string& id : cellNames) {
            show(field, "Table Section/Grid/" + id + "/Bkg", true);
            show(field, "Table Section/Grid/" + id + "/Line", false);
        }
        // The sum rows are not reached through the cell names, and they also carry a picture of
        // their own that must go.
        for (const char* sum : {"Upper Subtotal", "Bonus", "Lower Total"}) {
            const std::string row = std::string("Table Section/Grid/") + sum;
            enablePicture(field, row, false);
            show(field, row + "/Line", false);
            show(field, row + "/Bkg", true);
        }
        // Both players' sums get a fixed size here, whatever the scene had.
        for (const char* sum :
             {"Upper Subtotal/1_upper_subtotal", "Upper Subtotal/2_upper_subtotal", "Bonus/1_bonus",
              "Bonus/2_bonus", "Lower Total/1_lower_total", "Lower Total/2_lower_total"}) {
            if (engine::Text* text = textAt(field, std::string("Table Section/Grid/") + sum))
                text->setFontSize(43);
        }
        enablePicture(field, chat, false);
    } else {
        // The border is kept in the field's handle as well as shown. It stays null when the scene
        // has none, hence the test before it is used.
        tableBorder = reach(field, "Fixed Container/Table Border");
        if (tableBorder) tableBorder->setActive(true);
        show(field, "Fixed Container/Table Grid", true);
        if (engine::Node* section = reach(field, players)) section->rect().setY(-66);
        // Only the pictures go: the nodes and the toggle on the button stay in place.
        enablePicture(field, chat + "/Background", false);
        enablePicture(field, chat + "/Background/Checkmark", false);
    }
    enablePicture(field, chat + "/Image", false);
    if (engine::Text* timer = textAt(field, players + "/Timer/Text")) {
        // An empty font name means none was set, and the text keeps the font it has.
        if (!BriselFont.empty()) timer->setFont(BriselFont);
        grow(timer, 1);
        // A zero position places the text's pivot exactly on its anchor, dropping any offset from
        // the scene.
        timer->node().rect().setAnchoredPosition({0, 0});
    }

    // The tip is the only entry that differs by layout: a tip of 20 points becomes 35 on phones
    // and 25 on tablets.
    const std::vector<Resize> sizes = {
        {"Roll Button/Roll Title", 5},
        {"Roll Button/Bonus Title", 5},
        {"Video For BR Button/Text", 1},
        {"Video For BR Button/Loading Text", 5},
        {"Fifth Roll Button/Text", 3},
        {"Play Button/Text", 5},
        {"Dice Place/Your Move Tip", phone ? 15.0f : 5.0f},
    };
    for (const Resize& r : sizes) grow(textAt(field, dice + r.path), r.grow);
    // With the five added points the title's lines would stand further apart; a spacing below 1
    // draws them together.
    if (engine::Text* bonus = textAt(field, dice + "Roll Button/Bonus Title"))
        bonus->setLineSpacing(0.65f);
    for (const char* path : {"Fixed Container/Info Section/Invitation Text",
                             "Fixed Container/Info Section/Invitation Name"}) {
        if (engine::Text* text = textAt(field, path)) {
            if (!BriselFont.empty()) text->setFont(BriselFont);
            grow(text, 3);
        }
    }

    // The two stars stand before the player's column, which Quillmoor's tablet board puts 25
    // units further in.
    if (!phone) {
        // The stars must move before the titles are fitted, because keepOffThePlayersColumn reads
        // the star's left edge. A star moved from 300 to 275 makes its title end at 271.
        for (const char* row : {"5_of_kind", "large_straight"})
            moveBy(reach(field, std::string("Table Section/Grid/") + row + "/Star"), {-25, 0});
    }
    // The board's titles make room for the edition's row pictures.
    const engine::Vec2 titleMove = phone ? engine::Vec2{80, 0} : engine::Vec2{28, -7};
    // The Bonus title is left out here because its shift and its growth on phones differ; it is
    // handled further down.
    std::vector<std::string> titles;
    for (const std::string& id : cellNames) titles.push_back("Table Section/Grid/" + id + "/Title");
    titles.push_back("Table Section/Grid/Upper Subtotal/Title");
    titles.push_back("Table Section/Grid/Lower Total/Title");
    for (const std::string& path : titles) {
        engine::Text* text = textAt(field, path);
        if (text == nullptr) continue;
        // The move and the growth come first: the fitting on tablets starts from the left edge
        // where the title finally stands.
        moveBy(&text->node(), titleMove);
        grow(text, 4);
        if (!phone) keepOffThePlayersColumn(text->node());
    }
    if (!phone) {
        // Narrowed boxes would shrink each title to its own size; a column reads as a list only
        // when its titles share one: the upper categories and the lower ones; the three sum
        // titles share theirs below.
        std::vector<std::string> upper, lower;
        // "upper_1s" goes to the upper list and "5_of_kind" to the lower one.
        for (const std::string& id : cellNames)
            (id.starts_with("upper_") ? upper : lower)
                .push_back("Table Section/Grid/" + id + "/Title");
        // This has to follow the narrowing above, since the size at which a title fits depends on
        // the width of its box.
        evenTitleSizes(field, upper);
        evenTitleSizes(field, lower);
    }
    // On phones this title shrinks by 2 points while the others grow by 4.
    if (engine::Text* bonus = textAt(field, "Table Section/Grid/Bonus/Title")) {
        moveBy(&bonus->node(), phone ? engine::Vec2{80, -5.5f} : engine::Vec2{28, -7});
        grow(bonus, phone ? -2 : 4);
    }
    if (engine::Text* tip = textAt(field, "Table Section/Grid/Bonus/Tip")) {
        moveBy(&tip->node(), phone ? engine::Vec2{80, 10} : engine::Vec2{20, -4});
        grow(tip, phone ? 1 : 3);
        engine::Text* bonus = textAt(field, "Table Section/Grid/Bonus/Title");
        engine::Node& node = tip->node();
        if (!phone && bonus != nullptr && node.parent() != nullptr) {
            // No room beside the larger title: the tip takes the row's upper band, over the
            // title and the sums, across the row.
            engine::RectTransform& r = node.rect();
            // Read after the Bonus title has been shifted, so the tip begins exactly where the
            // title now begins.
            const float left = leftEdge(bonus->node());
            // In a row 400 wide with the title at 40, the tip is 356 wide and ends 4 units before
            // the row's right end.
            const float width = node.parent()->rect().size().x - 4 - left;
            r.setSizeDelta({r.sizeDelta().x + width - r.size().x, r.sizeDelta().y});
            // The resize may have moved the left edge, so the edge is measured again and brought
            // back to the title's. Together with the fixed height below, this replaces the shift
            // made above.
            r.setX(r.anchoredPosition().x + left - leftEdge(node));
            r.setY(12);
        }
    }
    if (!phone) {
        // This waits until the Bonus title has its final size and place. The Upper Subtotal title
        // comes first, so its font size is the limit for the three.
        evenTitleSizes(field,
                       {"Table Section/Grid/Upper Subtotal/Title", "Table Section/Grid/Bonus/Title",
                        "Table Section/Grid/Lower Total/Title"});
    }
    // For k = 3 the path ends in "upper_3s/Die_3s". The die pictures go 30 units to the right on
    // phones and 3 down on tablets.
    for (int k = 1; k <= 6; ++k) {
        const std::string k_s = std::to_string(k);
        moveBy(reach(field, "Table Section/Grid/upper_" + k_s + "s/Die_" + k_s + "s"),
               phone ? engine::Vec2{30, 0} : engine::Vec2{0, -3});
    }
}

}  // namespace match
