#pragma once
// DieScript: the click of a die. A tap on a die plays the click sound; holding it is the die's
// Toggle's and GameField::DieClick's. The pointer reaches one component of an object, so the
// script, placed before the die's Toggle, passes every pointer event on to the Toggle after it.
// Main thread only.

#include "engine/component.h"
#include "engine/input.h"

namespace engine {
class Attributes;
class Node;
}  // namespace engine

namespace match {

class DieScript : public engine::Component, public engine::PointerHandler {
public:
    // <DieScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void onPointerClick(engine::PointerEvent& e) override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    const char* typeName() const override { return "DieScript"; }

private:
    // The other pointer handlers of the die's object, in their order.
    template <class F>
    void passOn(F f);
};

}  // namespace match
