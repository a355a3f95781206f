#pragma once
// Everything one command works with: the database inside the command's transaction, the content,
// the dice, the time of the command and the players it has touched. Players are loaded once
// and written back together when the command succeeds, so two parts of a command that change
// one player never overwrite each other.

#include <cstdint>
#include <map>
#include <string>

#include "server/content.h"
#include "server/database.h"
#include "server/dice.h"
#include "server/options.h"
#include "server/server_log.h"
#include "server/user.h"

namespace server {

class Context {
public:
    Context(Database& db, const Content& content, DiceSource& dice, ServerLog& log,
            const Options& options, std::int64_t now, std::string baseUrl)
        : db(db),
          content(content),
          dice(dice),
          log(log),
          options(options),
          now(now),
          baseUrl(std::move(baseUrl)) {}

    Database& db;
    const Content& content;
    DiceSource& dice;
    ServerLog& log;
    const Options& options;
    const std::int64_t now;  // Unix milliseconds
    const std::string baseUrl;
    std::int64_t callerId = 0;

    // A player by id, loaded on first use; null when there is none.
    User* person(std::int64_t id);
    // The signed-in caller.
    User& caller() { return *person(callerId); }
    // Takes a player made during this command into the set written back.
    User& adopt(User user);
    // Writes every player touched back.
    void saveAll();
    // Drops what was loaded: after a refused command its changes must not be written.
    void forget() { people_.clear(); }

    // The address of a stored picture: ours are served from this server.
    std::string pictureUrl(const std::string& avatar) const;
    // The turn time-out of a game of that type, from now, in milliseconds: chips games have the
    // short clock.
    std::int64_t deadline(int gameType = 0) const;

private:
    std::map<std::int64_t, User> people_;
};

}  // namespace server
