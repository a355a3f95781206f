#pragma once
// Paper3D: the score sheet of the three-dimensional scene. It marks the sheet's object and has
// no behaviour of its own; nothing in the client refers to it yet.

#include "engine/component.h"

namespace match {

class Paper3D : public engine::Component {
public:
    const char* typeName() const override { return "Paper3D"; }
};

}  // namespace match
