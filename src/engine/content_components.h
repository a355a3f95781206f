#pragma once
// The engine's own components, as content names them: Image, Text, Button, Toggle, ToggleGroup,
// Slider, ScrollView, GridLayout, HorizontalLayout, VerticalLayout, EventTrigger, TextInput,
// CanvasGroup, RectMask and Animator, with their attributes.

namespace engine {

class ContentRegistry;

void registerEngineContent(ContentRegistry& registry);

}  // namespace engine
