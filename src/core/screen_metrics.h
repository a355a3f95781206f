#pragma once
// The display utilities: the display metrics that the device reports, with the screen diagonal
// that decides between the phone and the tablet variant, and the Deactivator, which hides an
// object by taking it out of its parent and shows it again under a given parent.
//
// The metrics are read once per run, at their first use, and never refreshed.

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace core {

struct DisplayAndroidMetrics {
    float Density = 1;  // logical density, 1.0 at 160 dots per inch
    int DensityDPI = 160;
    int HeightPixels = 0;  // the display area reported to the app
    int WidthPixels = 0;
    float ScaledDensity = 1;
    float XDPI = 160;
    float YDPI = 160;

    // The run's metrics, read from the device at the first call.
    static const DisplayAndroidMetrics& get();
    // The diagonal in inches, estimated from the logical density (not from XDPI and YDPI).
    static float Size();
    // The diagonal of these metrics.
    float diagonalInches() const;
};

// Hides an object by deactivating it and detaching it to the top of the world, and shows it
// again under a parent with the anchored position and scale it had when hidden. Asking for the
// state it is in already does nothing.
class Deactivator : public engine::Component {
public:
    static constexpr const char* kTypeName = "Deactivator";

    // Showing with no parent leaves the object at the top of the world.
    void activate(bool activate, engine::Node* parent);
    bool isActive() const { return isActive_; }
    const char* typeName() const override { return kTypeName; }

private:
    bool isActive_ = true;
    engine::Vec2 _oldPosition{};
    engine::Vec2 _oldScale{1, 1};
};

}  // namespace core
