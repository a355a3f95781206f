#pragma once
// The rate popup: asks the player to rate the game with one to five stars. The opener adds it
// through Popups::Add with a parameter map whose "rateCallback" (an OnRateDelegate, or none) hears
// the number of stars; what a rating leads to is the opener's business. It shows with no star on
// and Rate disabled; the first star tapped enables Rate for good. Rate reports the stars and
// closes; "Close Button" ("later") closes through the popup manager without a rating.
//
// The template wires each star toggle ("Stars/Star 1" to "Stars/Star 5") to "Rate.OnStarClick"
// and "Rate Button" to "Rate.OnRateClick".

#include <array>
#include <functional>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Button;
class Node;
class Toggle;
}  // namespace engine

namespace ui {

class RatePopupScript : public engine::Component, public IPopup, public IPopupInit {
public:
    using OnRateDelegate = std::function<void(int stars)>;
    static constexpr int kStarCount = 5;

    void awake() override;
    void Init(PopupParams& parameters) override;
    // Switches on the stars up to the one tapped (by the digit that ends its name) and the rest
    // off, and enables Rate.
    void OnStarClick(engine::Node& star);
    void OnRateClick();
    // Stars switched on.
    int Stars() const;
    const char* typeName() const override { return "RatePopupScript"; }

private:
    void localize();
    void restyle();

    std::array<engine::Handle<engine::Toggle>, kStarCount> _stars;
    OnRateDelegate _onRate;
    engine::Handle<engine::Button> _rateButton;
};

}  // namespace ui
