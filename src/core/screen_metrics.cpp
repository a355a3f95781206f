/*
 * Reads the display metrics from the device into state kept on the running app, and derives the
 * screen diagonal from them. Separately, Deactivator moves a node out of and back into the tree,
 * storing its placement in between.
 */
#include "core/screen_metrics.h"

#include <cmath>
#include <optional>

#include "engine/app.h"
#include "engine/node.h"
#include "sdk/device.h"
#include "sdk/services.h"

namespace core {
namespace {
struct MetricsState {
    std::optional<DisplayAndroidMetrics> metrics;
};
}  // namespace

const DisplayAndroidMetrics& DisplayAndroidMetrics::get() {
    // Needs a current App, as the pointer is used unchecked.
    auto& s = engine::App::current()->classState<MetricsState>();
    if (!s.metrics) {
        sdk::DisplayMetrics d = sdk::services().device().displayMetrics();
        // The values are matched by position, so the order must follow the struct: height comes
        // before width.
        s.metrics =
            DisplayAndroidMetrics{d.density,       d.densityDpi, d.heightPixels, d.widthPixels,
                                  d.scaledDensity, d.xdpi,       d.ydpi};
    }
    return *s.metrics;
}

float DisplayAndroidMetrics::Size() {
    return get().diagonalInches();
}

float DisplayAndroidMetrics::diagonalInches() const {
    // Density 2 means 320 dots per inch, so 1200 by 1600 pixels are 3.75 by 5 inches, a diagonal
    // of 6.25.
    double d = static_cast<double>(Density) * 160.0;
    if (d <= 0) return 0;
    double w = WidthPixels / d;
    double h = HeightPixels / d;
    return static_cast<float>(std::sqrt(w * w + h * h));
}

void Deactivator::activate(bool activate, engine::Node* parent) {
    if (activate == isActive_) return;
    engine::Node& self = node();
    if (activate) {
        self.setActive(true);
        self.setParent(parent);
        self.rect().setAnchoredPosition(_oldPosition);
        self.rect().setScale(_oldScale);
    } else {
        // Saved before the node is detached; showing writes the values back only after the new
        // parent is set.
        _oldPosition = self.rect().anchoredPosition();
        _oldScale = self.rect().scale();
        self.setActive(false);
        self.setParent(nullptr);
    }
    isActive_ = activate;
}

}  // namespace core
