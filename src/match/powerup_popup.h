#pragma once
// PowerupPopup: asks the player to confirm a power-up bought with bonus rolls during a game (the
// fifth roll or the turn reset). It shows a title, the price line (a description, the price, the
// bonus-roll icon and the currency word in the plural form for the price), how often the
// power-up may still be used in this game, and "No Button" and "Yes Button". Opened through
// Popups::Add, Init reads "title" (text), "price" and "left" (int), "NoCallback" and
// "YesCallback" (SimpleCallback); a missing key leaves that part as the template has it. Each
// answer raises OnClose first and then runs its callback, so the popup is on its way out when
// the power-up goes on. Main thread only.

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Text;
}

namespace match {

class PowerupPopup : public engine::Component, public ui::IPopup, public ui::IPopupInit {
public:
    // The gap between the parts of the price line, in canvas units.
    static constexpr float kPriceGap = 10;

    ui::SimpleCallback NoCallback;
    ui::SimpleCallback YesCallback;

    // The uses-left line's key for `left`: the form for two to four when its last digit is 2, 3
    // or 4, the single form otherwise (also for 0 and below).
    static const char* ruleKey(int left);

    void awake() override;
    void Init(ui::PopupParams& parameters) override;
    void OnNoClick();
    void OnYesClick();
    const char* typeName() const override { return "PowerupPopup"; }

private:
    void answer(const ui::SimpleCallback& callback);
    void restyle();
    // Lays the price line out from the middle of the popup by the parts' preferred widths.
    void CenterPrice();

    engine::Handle<engine::Text> _text, _title, _priceDesc, _priceValue, _priceCurrency;
    engine::Handle<engine::Node> _brIcon;
};

}  // namespace match
