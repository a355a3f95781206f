#pragma once
// Signing a device in, and making a new player: a guest name, one of our pictures, a starting
// purse and the first-game tutorial against a server-side rival.

#include <string>

#include "server/answer.h"
#include "server/context.h"
#include "server/params.h"

namespace server {

// "getSession": the player of a known device token, else a new player with a new device token;
// in both cases a new session. Answers "deviceToken", "sessionToken" and "user_id".
Answer signIn(Context& ctx, const Params& params);

// Random text of 2 x `bytes` hexadecimal digits from the system's secure source: tokens must not
// be guessable, so the seeded dice never make them.
std::string secretHex(int bytes);

}  // namespace server
