#include "engine/content.h"
#include "match/match_widgets.h"

namespace match {

void registerMatchWidgets(engine::ContentRegistry&) {}

}  // namespace match
