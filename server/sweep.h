#pragma once
// What time does to games, applied at the start of every command: a player who let the turn run
// out loses, an unanswered invitation expires, and a random match that found nobody within the
// wait gets a server-side rival.

#include "server/context.h"

namespace server {

void sweep(Context& ctx);

}  // namespace server
