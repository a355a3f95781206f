#pragma once
// The engine's own components, as content names them: Image, Text, Button, Toggle, ToggleGroup,
// Slider, ScrollView, GridLayout, HorizontalLayout, VerticalLayout, EventTrigger, TextInput,
// CanvasGroup, RectMask and Animator, with their attributes.

namespace engine {

class Attributes;
class ContentRegistry;
class Node;
class TextInput;

void registerEngineContent(ContentRegistry& registry);
// Reads TextInput's attributes onto a field made elsewhere (a behaviour derived from it).
void readTextInput(TextInput& input, Node& node, Attributes& attributes);

}  // namespace engine
