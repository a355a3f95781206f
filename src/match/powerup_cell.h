#pragma once
// PowerupCell: a power-up toggle of the match screen with its counter and icon. Disabling it
// makes the toggle refuse input and hides the counter, its background and the icon; a disabled
// toggle that is off also hides its check mark. It holds its parts by handle and is no scene
// component. Nothing in the client creates one yet. Main thread only.

#include <string>

#include "engine/object.h"

namespace engine {
class Node;
class Toggle;
}  // namespace engine

namespace match {

class PowerupCell {
public:
    // Finds the toggle at the path `name` among the active objects, and its parts.
    explicit PowerupCell(std::string name);

    const std::string name;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

private:
    bool _enabled = true;
    engine::Handle<engine::Node> _bkg, _counter, _icon;
    engine::Handle<engine::Toggle> _toggle;
};

}  // namespace match
