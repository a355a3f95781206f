/*
 * Holds the steps that result popups share, as functions working on the nodes and handles a popup
 * passes in. A popup gathers its decorations and texts first, then applies an outcome and builds
 * reward rows from the parameter map. Rows carries state between add calls, so one column needs
 * one Rows object. The star flight relies on an earlier add, because it looks the star up by the
 * name the stars row was given there.
 */
#include "ui/result_popup_parts.h"

#include <charconv>
#include <cstdint>

#include "core/config.h"
#include "core/localization.h"
#include "core/localization_context.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "ui/popup_bkg.h"
#include "ui/rays.h"
#include "ui/result_popup.h"

namespace ui::result_parts {

namespace U = core::QX::Utils;

namespace {

// The whole text has to be a number: from_chars skips no blanks and takes no plus sign, and the
// end check refuses a tail. So "250" gives 250 and "-5" gives -5, while "12a", " 7" and a value
// too large for 64 bits give nothing.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Visits the row itself and everything below it, so a template may nest its picture and text at
// any depth.
void fillRow(engine::Node& node, const std::string& icon, const std::string& value) {
    if (node.name() == "Image")
        if (auto* image = node.get<engine::Image>()) image->setSprite(icon);
    if (node.name() == "Name")
        if (auto* text = node.get<engine::Text>()) text->setText(value);
    for (std::size_t i = 0; i < node.childCount(); ++i) fillRow(*node.child(i), icon, value);
}

void tintNames(engine::Node& node, engine::Color color) {
    if (node.name() == "Name")
        if (auto* text = node.get<engine::Text>()) text->setColor(color);
    for (std::size_t i = 0; i < node.childCount(); ++i) tintNames(*node.child(i), color);
}

constexpr engine::Color kWinTitle = core::rgba(35, 166, 207, 255);
constexpr engine::Color kLoseTitle = core::rgba(255, 76, 76, 255);

}  // namespace

// A missing node and a node without a Text both give nullptr; setText skips the empty handle that
// results, so a template may leave texts out.
engine::Text* textAt(const engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->get<engine::Text>() : nullptr;
}

engine::Image* imageAt(const engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->get<engine::Image>() : nullptr;
}

void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

void clearPicture(const engine::Handle<engine::Image>& image) {
    if (engine::Image* i = image.get()) i->setTexture(nullptr);
}

void collectLooks(const engine::Node& root, std::vector<engine::Handle<engine::Node>>& win,
                  std::vector<engine::Handle<engine::Node>>& lose) {
    std::vector<ResultElement*> marks;
    root.collect(marks);
    for (ResultElement* mark : marks) {
        // A node marked for neither look joins no list, so showOutcome, which switches only listed
        // nodes, does not turn it on again.
        if (mark->look == ResultElement::Look::None)
            U::setActive(&mark->node(), false);
        else
            (mark->look == ResultElement::Look::Win ? win : lose).emplace_back(&mark->node());
    }
}

void readTemplateFields(engine::Attributes& attributes, engine::Template& loot,
                        engine::Template& qmLoot, std::string& expSprite, std::string& qmExpSprite,
                        std::string& chipsSprite, std::string& qmChipsSprite,
                        std::string& starSprite) {
    engine::Content& content = attributes.content();
    if (auto file = attributes.get("loot")) loot = content.templ(*file);
    if (auto file = attributes.get("qmLoot")) qmLoot = content.templ(*file);
    expSprite = attributes.sprite("expSprite").value_or("");
    // Has to follow expSprite, which is its fallback.
    qmExpSprite = attributes.sprite("qmExpSprite").value_or(expSprite);
    chipsSprite = attributes.sprite("chipsSprite").value_or("");
    qmChipsSprite = attributes.sprite("qmChipsSprite").value_or(chipsSprite);
    starSprite = attributes.sprite("starSprite").value_or("");
    // Comes after both templates are read: without a usable qmLoot that edition shares the common
    // row.
    if (!qmLoot.valid()) qmLoot = loot;
}

void showOutcome(int result, const OutcomeParts& parts) {
    // A draw shares the win look and differs only in its title. For 0, 1 and 2 this test agrees
    // with result != 0 below; another value, such as 3, gets the lose decorations with the winning
    // background.
    bool win = result == 1 || result == 2;
    for (auto& object : parts.winObjects) U::setActive(object.get(), win);
    for (auto& object : parts.loseObjects) U::setActive(object.get(), !win);
    if (parts.background) parts.background->SetType(result != 0);
    if (parts.rays) parts.rays->SetType(result != 0);

    bool blue = core::Config::ReskinVersion() == core::ReskinVersion::Blue;
    if (engine::Text* title = parts.title.get()) {
        const char* key = result == 1   ? "gameResult_youWon"
                          : result == 2 ? "gameResult_draw"
                                        : "gameResult_youLost";
        title->setText(core::Loc::str(key, true));
        title->setColor(win ? (blue ? kWinTitle : core::ConfigPalette::GameResultWinTitleColor)
                            : (blue ? kLoseTitle : core::ConfigPalette::RedColor));
    }
    setText(parts.buttonText, core::Loc::str(win ? "button_ok" : "button_sad", true));
}

std::optional<float> rowScale(const PopupParams& parameters) {
    // Only the key's presence counts: with "chips_bonus" at "0" the rows still shrink, though add
    // makes no bonus row.
    if (core::localization_context::isPhone() && hasParam(parameters, "chips_bonus"))
        return GameResultScript::kPhoneRowScale;
    return std::nullopt;
}

engine::Node* Rows::add(const PopupParams& parameters, const char* key, const char* rowName,
                        const std::string& icon, const char* unit, bool bonus) {
    std::optional<std::string> text = textParam(parameters, key);
    std::optional<std::int64_t> count = text ? wholeNumber(*text) : std::nullopt;
    if (!count || *count <= 0 || column == nullptr) return nullptr;
    bool stars = std::string_view(key) == "stars";
    std::optional<std::string_view> name;
    // The stars row takes its name even when nameAll is off, because flyStar finds the star
    // through "Reward/Stars Reward".
    if (nameAll || stars) name = rowName;
    engine::Node* row = U::AddFromTemplate(column, templ, name);
    if (row == nullptr) return nullptr;
    if (scale) {
        row->rect().setScale({*scale, *scale});
        // The row lays rows out at their unscaled widths: close the gaps the scale leaves.
        if (!spacingAdjusted)
            if (auto* layout = column->get<engine::LinearLayout>()) {
                // A row 200 wide at scale 0.7 leaves a gap of 60, so a spacing of 10 becomes -50.
                // The spacing belongs to the whole column, so the flag lets only the first row
                // change it; repeating it would push rows over each other.
                float width = row->rect().size().x;
                layout->setSpacing(layout->spacing() - width * (1 - *scale));
            }
        spacingAdjusted = true;
    }
    std::string value = *text;
    if (!core::localization_context::isQuillmoor()) {
        std::string word = stars ? core::Loc::strWithCase(unit, *count, true).value_or("")
                                 : core::Loc::str(unit, true);
        value += "\n" + word;
    }
    fillRow(*row, icon, value);
    if (valueColor) tintNames(*row, *valueColor);
    if (engine::Node* vip = row->find("Vip Bonus")) {
        U::setActive(vip, bonus);
        if (bonus)
            if (auto* label = vip->get<engine::Text>())
                label->setText(core::Loc::str("vip_bonus", true));
    }
    return row;
}

void flyStar(engine::Node& popup, float seconds, float endAlpha) {
    engine::Node* star = popup.find("Reward/Stars Reward/Image");
    engine::World* world = popup.world();
    if (star == nullptr || world == nullptr) return;
    const char* path = core::localization_context::isPhone()
                           ? "GameField Container/Menu Section/New Game Button"
                           : "GameField Container/Menu Section/Star Icon";
    engine::Node* target = world->find(path);
    if (target == nullptr) return;

    // Keep the star where it is on screen: measure how its canvas place follows its position
    // under the new parent, then solve for the place it had.
    engine::Vec2 before = star->canvasRect().center();
    // The old place has to be measured before this, as the star's position now counts from the new
    // parent. Leaving the popup also lets the star outlive it.
    star->setParent(target);
    engine::RectTransform& rect = star->rect();
    engine::Vec2 start = rect.anchoredPosition();
    engine::Vec2 at0 = star->canvasRect().center();
    rect.setAnchoredPosition({start.x + 1, start.y + 1});
    engine::Vec2 at1 = star->canvasRect().center();
    engine::Vec2 per{at1.x - at0.x, at1.y - at0.y};
    // If the star was at x 500, sits at 300 under the new parent and the one-unit trial step
    // brought it to 302, a unit is worth 2, so x becomes start + 200 / 2. An axis that did not
    // move keeps its start, which avoids dividing by zero.
    rect.setAnchoredPosition({start.x + (per.x != 0 ? (before.x - at0.x) / per.x : 0),
                              start.y + (per.y != 0 ? (before.y - at0.y) / per.y : 0)});

    engine::Tweens& tweens = engine::Tweens::of(*star);
    tweens.move(*star, {target->rect().size().x / 2, 0}, seconds);
    if (auto* image = star->get<engine::Image>()) {
        // A handle rather than the pointer, since the star now hangs below the menu and may go
        // with it before the fade ends.
        engine::Handle<engine::Node> flying(star);
        tweens.fade(*image, endAlpha, seconds).onComplete([flying] {
            U::DestroyObject(flying.get());
        });
    }
}

}  // namespace ui::result_parts
