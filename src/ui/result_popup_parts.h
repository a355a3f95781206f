#pragma once
// Steps the result popups share: finding their texts and images, the win and lose decorations,
// the reward rows and the flight of the earned star to the match screen's menu.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content.h"
#include "engine/geometry.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Attributes;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ui {
class PopupBkgScript;
class RaysScript;
}  // namespace ui

namespace ui::result_parts {

engine::Text* textAt(const engine::Node& root, std::string_view path);
engine::Image* imageAt(const engine::Node& root, std::string_view path);
void setText(const engine::Handle<engine::Text>& text, const std::string& value);
// Shows the template's sprite again in place of a loaded picture.
void clearPicture(const engine::Handle<engine::Image>& image);

// The objects below `root` marked as win and as lose decorations; those marked for neither are
// switched off.
void collectLooks(const engine::Node& root, std::vector<engine::Handle<engine::Node>>& win,
                  std::vector<engine::Handle<engine::Node>>& lose);

// The row templates and icons a result popup's template names.
void readTemplateFields(engine::Attributes& attributes, engine::Template& loot,
                        engine::Template& qmLoot, std::string& expSprite, std::string& qmExpSprite,
                        std::string& chipsSprite, std::string& qmChipsSprite,
                        std::string& starSprite);

// What the outcome changes.
struct OutcomeParts {
    const engine::Handle<engine::Text>& title;
    const engine::Handle<engine::Text>& buttonText;
    const std::vector<engine::Handle<engine::Node>>& winObjects;
    const std::vector<engine::Handle<engine::Node>>& loseObjects;
    PopupBkgScript* background;
    RaysScript* rays;
};

// Shows the outcome: win decorations for 1 and 2, lose decorations otherwise; the background
// and rays in their winning look for every result but 0; the title ("you won", "draw" or "you
// lost") in the win or lose colour and the button's text ("OK" or the sad one).
void showOutcome(int result, const OutcomeParts& parts);

// The scale of every reward row: 0.7 on phones when the map holds "chips_bonus", else none (the
// template's).
std::optional<float> rowScale(const PopupParams& parameters);

// The reward column: each row made from `templ` under `column`.
struct Rows {
    engine::Node* column = nullptr;
    engine::Template templ;
    std::optional<float> scale;
    std::optional<engine::Color> valueColor;  // the "Name" texts' colour; none: the template's
    bool nameAll = true;                      // false: only the stars row takes its name
    bool spacingAdjusted = false;

    // A row for `key` when its text parses to a whole number above 0: every "Image" shows
    // `icon`, every "Name" the value, a line break and the upper-cased unit (the value alone in
    // the Quillmoor edition); bonus rows switch on their "Vip Bonus" text. The stars row's unit
    // takes the plural form for the count. Returns the row, or nullptr.
    engine::Node* add(const PopupParams& parameters, const char* key, const char* rowName,
                      const std::string& icon, const char* unit, bool bonus);
};

// Moves "Reward/Stars Reward/Image" below `popup` to the menu's new-game button (phones) or star
// icon (tablets), keeping its place on screen, and tweens it there while it fades; the star is
// destroyed when the fade ends. Nothing without a star or a target.
void flyStar(engine::Node& popup, float seconds, float endAlpha);

}  // namespace ui::result_parts
