#pragma once
// A full screen over another: made from its template under "Canvas/Popups Layer", stretched over
// it, it slides in from the right while the screen it covers slides out to the left (ScreenSlide:
// 0.5 s on phones, 0.7 s on tablets). Its "Menu Section/Close Button" and, when asked, the back
// key close it: the click sounds, both slide back, the caller's callback runs and the screen is
// destroyed. A screen closes once, whatever mix of button and back key asks for it; of several
// screens of one name only the one shown last answers the back key. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace ui {

class ScreenSlide;

class SlideInScreen : public engine::Component {
public:
    static constexpr float kPhoneSecs = 0.5f;
    static constexpr float kTabletSecs = 0.7f;

    struct Options {
        std::string name;           // the screen object's name
        bool backKeyCloses = true;  // the back key closes the screen shown last of this name
        // When the callback runs: once both have slid back (then the screen is destroyed), or
        // as the close begins.
        bool callbackFirst = false;
    };

    // Makes and slides in the screen; nullptr (logged) without a popup layer or a template.
    static engine::Node* Show(const engine::Template& screenTemplate, engine::Node* toHide,
                              Options options, std::function<void()> onClosed = {});
    // The SlideInScreen of a screen made by Show, or nullptr.
    static SlideInScreen* of(engine::Node* screen);

    // Closes the screen; later calls do nothing.
    void Close();
    bool closing() const { return _closing; }

    void update(float dt) override;
    const char* typeName() const override { return "SlideInScreen"; }

private:
    std::unique_ptr<ScreenSlide> _slide;
    std::function<void()> _onClosed;
    Options _options;
    bool _closing = false;
};

}  // namespace ui
