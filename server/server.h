#pragma once
// The game server without its transport: one call is one command, carried out in one database
// transaction under one lock, so calls from any number of threads take turns. The HTTP layer
// (LocalServer) and tests call it; tests also queue dice and inject faults here.
//
// Every command but "getSession" needs a known "sessionToken" ("invalid_session" otherwise). A
// call that repeats the session's last "requestId" with the same command and parameters gets
// the first answer again and is not carried out twice.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/commands.h"
#include "server/content.h"
#include "server/database.h"
#include "server/dice.h"
#include "server/faults.h"
#include "server/options.h"
#include "server/params.h"
#include "server/server_log.h"

namespace server {

struct Reply {
    enum class Delivery { Send, Drop, Hold };
    std::string body;  // JSON text, or anything when a fault asked for garbage
    Delivery delivery = Delivery::Send;
};

class Server {
public:
    // Opens (or makes) the database in options.dataDir and reads options.contentDir; nothing
    // when either fails (logged).
    static std::unique_ptr<Server> open(Options options);
    ~Server();

    Reply call(std::string_view command, const Fields& params);

    // Immutable after opening: any thread may read them.
    const Content& content() const { return content_; }
    const Options& options() const { return options_; }
    ServerLog& log() { return *log_; }
    // The address that pictures in records point to ("http://127.0.0.1:PORT").
    void setBaseUrl(std::string url);

    void queueDice(const std::vector<int>& faces);
    void injectFault(std::string command, Fault fault, int times = 1);

private:
    Server(Options options, std::unique_ptr<ServerLog> log, std::unique_ptr<Database> db,
           Content content);
    std::string signIn(const Params& params, std::int64_t now);
    std::string command(std::string_view name, const Params& params, std::int64_t now);
    std::string run(std::string_view name, const Params& params, std::int64_t now,
                    std::int64_t user);

    std::mutex mutex_;
    Options options_;
    std::unique_ptr<ServerLog> log_;
    std::unique_ptr<Database> db_;
    Content content_;
    Commands commands_;
    DiceSource dice_;
    Faults faults_;
    std::string baseUrl_ = "http://127.0.0.1";
};

}  // namespace server
