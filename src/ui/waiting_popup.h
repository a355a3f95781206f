#pragma once
// The waiting dialog: a spinner ("Loading Indicator", one clockwise turn every 1.5 s, for as long
// as it lives), a message ("Info Text") and a Cancel button ("Close Button") that only runs
// OnCancel: the dialog stays until its opener hides it (Popups::HideWaiting).

#include <functional>
#include <string>

#include "engine/component.h"

namespace ui {

class WaitingPopupScript : public engine::Component {
public:
    using OnCancelDelegate = std::function<void()>;
    static constexpr float kSecondsPerTurn = 1.5f;
    static constexpr float kQuillmoorLarger = 5;

    OnCancelDelegate OnCancel;

    // Writes the text into "Info Text".
    void message(const std::string& text);
    void OnCancelClick();

    void awake() override;
    const char* typeName() const override { return "WaitingPopupScript"; }

private:
    void restyle();
};

}  // namespace ui
