#pragma once
// The category scoring rule (part of QX::Utils). The server scores every move; the client runs
// the same rule only to preview what each free category would give for the dice on the table.
// A pure function: any thread may call it.

#include <span>
#include <string_view>

namespace core::QX::Utils {

// The score and the extra bonus that `dice` would earn in the category `cellName`.
// Upper categories count the face; "3_of_kind", "4_of_kind" and "chance" the sum when the
// condition holds; "full_house" 25, "small_straight" 30 (a run of four), "large_straight" 40,
// "5_of_kind" 50; an unknown id 0. There is no joker rule. The bonus is 50 when the dice are a
// five of a kind, `had5OfKind` (the player already scored "5_of_kind" above 0) and the category
// is not "5_of_kind".
// Both outputs are set to 0 first. The dice must be exactly five faces of 1 to 6; for any other
// dice it returns false and both stay 0.
bool CalcScoreForCell(std::string_view cellName, std::span<const int> dice, bool had5OfKind,
                      int& score, int& bonus);

}  // namespace core::QX::Utils
