#pragma once
// Die3D: a die of the three-dimensional score-sheet scene. Selecting it swaps its look to the
// outlined one. Nothing in the client creates or selects such dice yet. Main thread only.

#include <string>

#include "engine/component.h"

namespace match {

class Die3D : public engine::Component {
public:
    // The looks of a die that is selected and of one that is not.
    static constexpr const char* OUTLINE_LOOK = "QX/Outline";
    static constexpr const char* PLAIN_LOOK = "Diffuse";

    int Index = 0;

    bool IsSelected() const { return _isSelected; }
    void setIsSelected(bool selected) { _isSelected = selected; }
    // The look the die is drawn with.
    const char* look() const { return _isSelected ? OUTLINE_LOOK : PLAIN_LOOK; }

    const char* typeName() const override { return "Die3D"; }

private:
    bool _isSelected = false;
};

}  // namespace match
