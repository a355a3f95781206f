#pragma once
// The counters of a top menu: the player's bonus rolls and chips, each an icon and an amount, in
// a row. The match screen, the profile card and the lobby's panels show them alike: the same
// texts from the profile, and the same layout when a number outgrows its slot. The amounts are
// measured by their texts' preferred widths; positions are the objects' left edges along the
// menu, whatever their anchors and pivots. Main thread only.

#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace ui {

class TopCounters {
public:
    // The slot an amount has before the row is laid out again: phones 105, tablets 59; on
    // phones a chips amount up to 130 still fits.
    static constexpr float kPhoneSlot = 105;
    static constexpr float kTabletSlot = 59;
    static constexpr float kPhoneChipsFit = 130;

    // The counters "Br Icon", "Br Amount", "Ch Icon" and "Ch Amount" below `menu`; the chips
    // pair only when chips are enabled.
    explicit TopCounters(engine::Node& menu);

    // Writes the amounts from the profile: the bonus rolls into the first text in or below
    // "Br Amount", "$ " and the chips into "Ch Amount".
    void write() const;
    // On phones the template's layout holds while the amounts fit their slots.
    bool fitsPhoneSlots() const;
    // The row's width: the bonus-roll icon, its amount's slot (at least `slot`, else the
    // amount and 10), the chips icon and amount.
    float width(float slot) const;
    // Lays the row out from `left`: the amount 5 units into its icon's box, the chips icon
    // after the bonus-roll slot, the chips amount 5 units after its icon.
    void place(float left, float slot) const;

    // The phone's lobby panels: flush with the menu's right end, 20 units in, or centred when
    // there are no chips; nothing moves on a menu without width.
    void alignRightOrCentred(float menuWidth) const;

    engine::Node* brIcon() const { return brIcon_; }

    // Where an object's left edge lies along its parent, and placing it there.
    static float leftOf(const engine::Node& node);
    static void placeLeft(engine::Node& node, float left);

private:
    engine::Node* brIcon_ = nullptr;
    engine::Node* brAmount_ = nullptr;
    engine::Node* chIcon_ = nullptr;
    engine::Node* chAmount_ = nullptr;
};

}  // namespace ui
