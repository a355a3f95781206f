/*
 * Builds the interactive and layout components of content files: buttons, toggles, sliders, scroll
 * views, layouts, event triggers and text inputs. A maker adds its component, reads plain
 * attributes at once, and binds handlers where the component has events. References to other nodes
 * go through resolve, which queues the lookup until the tree exists, because the named children
 * are not built yet when the maker runs. Queued steps hold handles instead of pointers and skip
 * their work if the object has gone. Shared parts sit in readSelectable and readLayout, and
 * registerWidgetContent ties the makers to their tags.
 */
#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_bind.h"
#include "engine/content_components.h"
#include "engine/event_trigger.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "engine/text_input.h"
#include "engine/toggle.h"

namespace engine {
namespace {

// Finds a path below `node` once the file's tree is built; an absent path is an error there.
template <class F>
void resolve(Attributes& a, Node& node, std::string_view name, F apply) {
    // The attribute is optional: without it nothing is queued and apply is not called.
    auto path = a.get(name);
    if (!path) return;
    Handle<Node> h(&node);
    // The location, path and attribute name are copied into strings because the closure runs after
    // this call has returned, and name is just a view. The location lets a late error still point
    // at the tag that held the path.
    std::string where = a.where(), p = *path, n(name);
    a.defer([h, where, p, n, apply] {
        Node* self = h.get();
        if (self == nullptr) return;
        // "." stands for the node itself, for a component that refers to its own object. Other
        // paths are searched for below it.
        Node* target = p == "." ? self : self->find(p);
        if (target == nullptr)
            throw ContentError(where, n + " '" + p + "' is not below this object");
        apply(*target);
    });
}

// The part shared by Button, Toggle, Slider and TextInput. It can also add a TouchArea to the
// node, so it needs the node as well as the component.
void readSelectable(Selectable& s, Node& node, Attributes& a) {
    s.setInteractable(a.flag("interactable", true));
    // The minimum touch size comes from the content options unless the tag sets it. touch="0"
    // leaves the area out for this object.
    if (float touch = a.number("touch", a.content().options().touchSize); touch > 0)
        node.add<TouchArea>()->setMinSize({touch, touch});
    s.setTransition(a.choice("transition",
                             {{"none", Selectable::Transition::None},
                              {"tint", Selectable::Transition::ColorTint},
                              {"sprite", Selectable::Transition::SpriteSwap}},
                             Selectable::Transition::ColorTint));
    // A fresh Colors supplies the fallbacks, so a tag can change one state's color and keep the
    // others.
    Selectable::Colors colors;
    colors.normal = a.color("normalColor", colors.normal);
    colors.highlighted = a.color("hoverColor", colors.highlighted);
    colors.pressed = a.color("pressedColor", colors.pressed);
    colors.disabled = a.color("disabledColor", colors.disabled);
    s.setColors(colors);
    Selectable::Sprites sprites;
    sprites.highlighted = a.sprite("hoverSprite").value_or("");
    sprites.pressed = a.sprite("pressedSprite").value_or("");
    sprites.disabled = a.sprite("disabledSprite").value_or("");
    s.setSprites(sprites);
    // The graphic is looked up on the target node when the queue runs. Without a target attribute,
    // setTargetGraphic is not called from here.
    Handle<Selectable> h(&s);
    resolve(a, node, "target", [h](Node& target) {
        if (auto* sel = h.get()) sel->setTargetGraphic(target.get<Graphic>());
    });
}

void makeButton(Node& node, Attributes& a) {
    auto* b = node.add<Button>();
    readSelectable(*b, node, a);
    bindHandler(b->onClick, *b, a.handler("onClick"));
}

void makeToggle(Node& node, Attributes& a) {
    auto* t = node.add<Toggle>();
    readSelectable(*t, node, a);
    // The starting state is no user change, so it is set without notification.
    t->setIsOnWithoutNotify(a.flag("on", false));
    Handle<Toggle> h(t);
    resolve(a, node, "checkmark", [h](Node& target) {
        if (auto* x = h.get()) x->setGraphic(target.get<Graphic>());
    });
    // The group is searched from the parent upwards, once the tree is complete. With no parent or
    // no ToggleGroup found, the toggle stays outside a group and no error is raised.
    if (a.flag("grouped", false)) {
        a.defer([h] {
            Toggle* x = h.get();
            if (x == nullptr || x->node().parent() == nullptr) return;
            if (auto* g = x->node().parent()->getInParents<ToggleGroup>()) x->setGroup(g);
        });
    }
    bindHandler(t->onValueChanged, *t, a.handler("onChanged"));
}

void makeSlider(Node& node, Attributes& a) {
    auto* s = node.add<Slider>();
    readSelectable(*s, node, a);
    // Range and whole-number mode are set here, ahead of the deferred value, so that the value
    // meets its final limits.
    s->setRange(a.number("min", 0), a.number("max", 1));
    s->setWholeNumbers(a.flag("whole", false));
    s->setDirection(a.choice("direction",
                             {{"left-to-right", Slider::Direction::LeftToRight},
                              {"right-to-left", Slider::Direction::RightToLeft},
                              {"bottom-to-top", Slider::Direction::BottomToTop},
                              {"top-to-bottom", Slider::Direction::TopToBottom}},
                             Slider::Direction::LeftToRight));
    // Read now but applied in a deferred step, which is queued after the lookups of fill and
    // handle. Setting it without notification keeps loading from raising onChanged.
    float value = a.number("value", 0);
    Handle<Slider> h(s);
    resolve(a, node, "fill", [h](Node& target) {
        if (auto* x = h.get()) x->setFillRect(&target);
    });
    resolve(a, node, "handle", [h](Node& target) {
        if (auto* x = h.get()) x->setHandleRect(&target);
    });
    a.defer([h, value] {
        if (auto* x = h.get()) x->setValueWithoutNotify(value);
    });
    bindHandler(s->onValueChanged, *s, a.handler("onChanged"));
}

void makeScrollView(Node& node, Attributes& a) {
    auto* s = node.add<ScrollView>();
    s->setHorizontal(a.flag("horizontal", false));
    s->setVertical(a.flag("vertical", true));
    s->setMovementType(a.choice("movement",
                                {{"elastic", ScrollView::MovementType::Elastic},
                                 {"clamped", ScrollView::MovementType::Clamped},
                                 {"unrestricted", ScrollView::MovementType::Unrestricted}},
                                ScrollView::MovementType::Elastic));
    // Elasticity, deceleration and sensitivity fall back to the component's current values, so
    // their defaults live in ScrollView and not here.
    s->setElasticity(a.number("elasticity", s->elasticity()));
    s->setInertia(a.flag("inertia", true));
    s->setDecelerationRate(a.number("deceleration", s->decelerationRate()));
    s->setScrollSensitivity(a.number("sensitivity", s->scrollSensitivity()));
    Handle<ScrollView> h(s);
    resolve(a, node, "content", [h](Node& target) {
        if (auto* x = h.get()) x->setContent(&target);
    });
    resolve(a, node, "viewport", [h](Node& target) {
        if (auto* x = h.get()) x->setViewport(&target);
    });
    bindHandler(s->onValueChanged, *s, a.handler("onChanged"));
}

Padding readPadding(Attributes& a) {
    // "all", or "left right top bottom".
    auto v = a.get("padding");
    Padding p;
    // No attribute gives a default Padding, which is not an error.
    if (!v) return p;
    float n[4] = {0, 0, 0, 0};
    // sscanf returns how many numbers it read. "8" gives 1 and the value is used for all four
    // sides; "10 10 4 4" gives 4: left and right 10, top and bottom 4. "5 6" gives 2 and is
    // reported, as is text that starts with no number.
    int count = std::sscanf(v->c_str(), "%f %f %f %f", &n[0], &n[1], &n[2], &n[3]);
    if (count == 1) return {n[0], n[0], n[0], n[0]};
    if (count != 4) a.fail("padding is one number or four: left right top bottom");
    return {n[0], n[1], n[2], n[3]};
}

Alignment readAlignment(Attributes& a) {
    return a.choice("align",
                    {{"upper-left", Alignment::UpperLeft},
                     {"upper-center", Alignment::UpperCenter},
                     {"upper-right", Alignment::UpperRight},
                     {"middle-left", Alignment::MiddleLeft},
                     {"middle-center", Alignment::MiddleCenter},
                     {"middle-right", Alignment::MiddleRight},
                     {"lower-left", Alignment::LowerLeft},
                     {"lower-center", Alignment::LowerCenter},
                     {"lower-right", Alignment::LowerRight}},
                    Alignment::UpperLeft);
}

// The part shared by the grid and the linear layouts: padding, child alignment and fit.
void readLayout(LayoutGroup& g, Attributes& a) {
    g.setPadding(readPadding(a));
    g.setChildAlignment(readAlignment(a));
    // Checked by hand because one word sets two flags: "width" gives (true, false), "height"
    // (false, true), "both" (true, true) and "none" (false, false). An unknown word is reported
    // instead of passing as "none".
    std::string fit = a.text("fit", "none");
    if (fit != "none" && fit != "width" && fit != "height" && fit != "both")
        a.fail("fit is none, width, height or both");
    g.setFit(fit == "width" || fit == "both", fit == "height" || fit == "both");
}

void makeGrid(Node& node, Attributes& a) {
    auto* g = node.add<GridLayout>();
    readLayout(*g, a);
    // Cell size and spacing keep the component's own values when left out.
    g->setCellSize(a.vec2("cell", g->cellSize()));
    g->setSpacing(a.vec2("spacing", g->spacing()));
    g->setStartCorner(a.choice("corner",
                               {{"upper-left", GridLayout::Corner::UpperLeft},
                                {"upper-right", GridLayout::Corner::UpperRight},
                                {"lower-left", GridLayout::Corner::LowerLeft},
                                {"lower-right", GridLayout::Corner::LowerRight}},
                               GridLayout::Corner::UpperLeft));
    g->setStartAxis(a.choice(
        "axis",
        {{"horizontal", GridLayout::Axis::Horizontal}, {"vertical", GridLayout::Axis::Vertical}},
        GridLayout::Axis::Horizontal));
    // columns wins when both attributes are present, and rows is then not read. With neither, the
    // layout keeps its initial constraint.
    if (a.has("columns")) {
        g->setConstraint(GridLayout::Constraint::FixedColumnCount, a.integer("columns"));
    } else if (a.has("rows")) {
        g->setConstraint(GridLayout::Constraint::FixedRowCount, a.integer("rows"));
    }
}

// One body for HorizontalLayout and VerticalLayout, instantiated at registration. L must be a
// LayoutGroup that has setSpacing and setControlCrossSize.
template <class L>
void makeLinear(Node& node, Attributes& a) {
    auto* l = node.add<L>();
    readLayout(*l, a);
    l->setSpacing(a.number("spacing", 0));
    l->setControlCrossSize(a.flag("stretchChildren", false));
}

void makeEventTrigger(Node& node, Attributes& a) {
    auto* t = node.add<EventTrigger>();
    // Pairs each handler attribute with its event kind. A further pointer event needs just a row
    // here, since the loop below binds them all.
    const std::pair<const char*, PointerEventKind> kinds[] = {
        {"onDown", PointerEventKind::Down},     {"onUp", PointerEventKind::Up},
        {"onClick", PointerEventKind::Click},   {"onEnter", PointerEventKind::Enter},
        {"onExit", PointerEventKind::Exit},     {"onBeginDrag", PointerEventKind::BeginDrag},
        {"onDrag", PointerEventKind::Drag},     {"onEndDrag", PointerEventKind::EndDrag},
        {"onScroll", PointerEventKind::Scroll},
    };
    for (auto& [name, kind] : kinds) bindHandler(t->on(kind), *t, a.handler(name));
}

// Adds the component and leaves the reading to readTextInput, so that a field derived from
// TextInput can use the same attributes.
void makeTextInput(Node& node, Attributes& a) {
    readTextInput(*node.add<TextInput>(), node, a);
}

}  // namespace

void readTextInput(TextInput& input, Node& node, Attributes& a) {
    TextInput* t = &input;
    readSelectable(*t, node, a);
    // The limit and content type are set before the initial text, which arrives in a deferred
    // step.
    t->setCharacterLimit(a.integer("limit", 0));
    t->setContentType(a.choice("content",
                               {{"standard", TextInput::ContentType::Standard},
                                {"integer", TextInput::ContentType::Integer},
                                {"decimal", TextInput::ContentType::Decimal},
                                {"email", TextInput::ContentType::Email}},
                               TextInput::ContentType::Standard));
    // Kept by value for the deferred step below. That step is queued after the lookups of
    // textObject and placeholder, and sets the text without notification, so loading a form does
    // not raise onChanged.
    std::string initial = a.text("text");
    Handle<TextInput> h(t);
    resolve(a, node, "textObject", [h](Node& target) {
        if (auto* x = h.get()) x->setTextComponent(target.get<Text>());
    });
    resolve(a, node, "placeholder", [h](Node& target) {
        if (auto* x = h.get()) x->setPlaceholder(target.get<Text>());
    });
    a.defer([h, initial] {
        if (auto* x = h.get()) x->setTextWithoutNotify(initial);
    });
    bindHandler(t->onValueChanged, *t, a.handler("onChanged"));
    bindHandler(t->onEndEdit, *t, a.handler("onEndEdit"));
}

// Called by registerEngineContent, which declares it itself; it stays outside the unnamed
// namespace so that the other source can link to it.
void registerWidgetContent(ContentRegistry& registry) {
    registry.component("Button", makeButton);
    registry.component("Toggle", makeToggle);
    // ToggleGroup has a single attribute, so its maker is written in place. By default the group
    // does not allow its active toggle to be switched off.
    registry.component("ToggleGroup", [](Node& node, Attributes& a) {
        node.add<ToggleGroup>()->setAllowSwitchOff(a.flag("allowSwitchOff", false));
    });
    registry.component("Slider", makeSlider);
    registry.component("ScrollView", makeScrollView);
    registry.component("GridLayout", makeGrid);
    registry.component("HorizontalLayout", makeLinear<HorizontalLayout>);
    registry.component("VerticalLayout", makeLinear<VerticalLayout>);
    registry.component("EventTrigger", makeEventTrigger);
    registry.component("TextInput", makeTextInput);
}

}  // namespace engine
