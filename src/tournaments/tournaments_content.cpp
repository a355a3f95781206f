#include "tournaments/tournaments_content.h"

#include "engine/content.h"

namespace tournaments {

void registerTournamentsContent(engine::ContentRegistry& /*registry*/) {}

}  // namespace tournaments
