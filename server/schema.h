#pragma once
// The tables of the server, made on first open, and the roster of server-side rivals.

#include "server/database.h"

namespace server {

// Makes the tables when the file is new and brings an older layout up to date; a file of a newer
// layout is refused (DatabaseError).
void createSchema(Database& db, std::int64_t nowMs);

}  // namespace server
