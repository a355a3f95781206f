#pragma once
// Hands the core the social platform of this build: the Facebook platform over the local
// stand-in SDK, whose sheets are plain popups and whose friends' pictures come from the game
// server's avatars. Call once per run, after the server's address is known.

#include <string>

namespace services {

void installSocialPlatform(const std::string& serverBaseUrl);

}  // namespace services
