#pragma once
// The common part of the tournament panel's sub-panels (the information cards, the leaderboard
// and the prize screen): they cross-fade inside the panel through the group on their own object
// (hidden: transparent and deaf to input; shown: opaque and interactive), find their parts below
// their own object, and share the small steps of filling and restyling them. Main thread only.

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

namespace tournaments {

class TournamentSubPanel : public engine::Component {
public:
    // The spinners of the tournament screens turn clockwise at this pace, without end.
    static constexpr float kSpinDegreesPerSecond = 240;

    // Sets the group's transparency to 1 or 0, and its input blocking and interactivity along.
    void setVisible(bool visible);
    bool visible() const { return _visible; }
    float alpha() const;
    void setAlpha(float alpha);

    // The group on the sub-panel's object (added when the template has none).
    engine::CanvasGroup& group();

    void awake() override;

protected:
    // The object at `relative` ("Place 1/Title") below the sub-panel, active or not.
    engine::Node* part(std::string_view relative) const;
    // The first text at or below that object.
    engine::Text* textAt(std::string_view relative) const;
    // Writes the text; a missing one is logged with its path and skipped.
    void setPartText(std::string_view relative, const std::string& text) const;
    // Localised texts and button labels (the button's "Text" child), upper case.
    void localizeText(std::string_view relative, std::string_view key) const;
    void localizeButton(std::string_view relative, std::string_view key) const;
    // Switches the image of the object on (activating the object) or off.
    void setImageOn(std::string_view relative, bool on) const;
    void tint(std::string_view relative, engine::Color color) const;
    // Quillmoor's look of a text: `larger` units bigger, and the edition font when asked.
    void bookText(std::string_view relative, float larger, bool editionFont) const;
    // Starts or stops the endless clockwise turn of a spinner. It turns only while it shows, so
    // that a hidden spinner does not redraw the screen every frame.
    static void spin(engine::Node* spinner, bool on);
    static bool phone();

private:
    bool _visible = true;
    engine::Handle<engine::CanvasGroup> _group;
};

}  // namespace tournaments
