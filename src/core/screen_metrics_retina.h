#pragma once
// Dense-screen text scaling. A text in its scaled form is drawn at a font `screenScale` times
// larger inside a rectangle as much larger, shrunk back by the inverse scale, so that it keeps its
// place and size on screen and is sharper on a dense screen. The platform decides whether the
// scaling applies (Platform::needApplyScreenScale); no variant that runs asks for it, so it
// leaves texts as they are unless a scene marked one as scaled.

#include "engine/component.h"

namespace engine {
class Text;
}

namespace core {

// Whether the text it belongs to is in its scaled form.
class RetinaFlag {
public:
    virtual ~RetinaFlag() = default;
    virtual bool isScreenScaleApplied() const = 0;
    virtual void setScreenScaleApplied(bool applied) = 0;
};

// Brings the text to the platform's form, with the texts and images below its object. Does
// nothing when the flag already matches the platform.
void processRetinaForText(engine::Text& text, RetinaFlag& flag);

// Applies the scaling to the text of its object at its first frame; an error on the way is
// swallowed and leaves the text as it was.
class RetinaSupport : public engine::Component, public RetinaFlag {
public:
    static constexpr const char* kTypeName = "RetinaSupport";

    explicit RetinaSupport(bool scaleApplied = false) : _isRetinaScaleApplied(scaleApplied) {}

    bool isScreenScaleApplied() const override { return _isRetinaScaleApplied; }
    void setScreenScaleApplied(bool applied) override { _isRetinaScaleApplied = applied; }

    void start() override;
    void processRetina();
    const char* typeName() const override { return kTypeName; }

private:
    bool _isRetinaScaleApplied = false;
};

}  // namespace core

namespace core {

// A text that applies the scaling to itself at its first frame (the extended text widget). It
// sits beside the object's Text and carries the flag of that text.
class TextEx : public engine::Component, public RetinaFlag {
public:
    static constexpr const char* kTypeName = "TextEx";

    bool isScreenScaleApplied() const override { return _isScreenScaleApplied; }
    void setScreenScaleApplied(bool applied) override { _isScreenScaleApplied = applied; }

    void start() override { processRetina(); }
    // The same on request.
    void processRetina();
    const char* typeName() const override { return kTypeName; }

private:
    bool _isScreenScaleApplied = false;
};

}  // namespace core
