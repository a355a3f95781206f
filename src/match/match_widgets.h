#pragma once
// The content tags of the match screen's widgets (the roll button, the info strip, the score-cell
// pointer, the table grid and the dice components).

namespace engine {
class ContentRegistry;
}

namespace match {

void registerMatchWidgets(engine::ContentRegistry& registry);

}  // namespace match
