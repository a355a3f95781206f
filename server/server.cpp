/*
 * Turns a named call into an answer text, one call at a time under a single mutex. A call first
 * meets the injected faults and a bounds check, then goes to sign-in, or to session lookup, resend
 * check and the command's handler. Sign-in and commands each run in a write transaction that
 * begins with the time sweep. The answer is stored on the session row in the same transaction as
 * the command's effects, so a repeated request finds both or neither.
 */
#include "server/server.h"

#include <chrono>
#include <limits>
#include <random>

#include "server/context.h"
#include "server/players.h"
#include "server/schema.h"
#include "server/sweep.h"

namespace server {
namespace {

std::int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string errorText(const char* code) {
    return Answer::fail(code).text();
}

// Runs `body` inside BEGIN IMMEDIATE .. COMMIT; a database failure rolls back and answers
// "server_error".
template <class F>
std::string transaction(Database& db, ServerLog& log, std::string_view what, F&& body) {
    try {
        db.exec("BEGIN IMMEDIATE");
        std::string out = body();
        db.exec("COMMIT");
        return out;
    } catch (const DatabaseError& e) {
        log.error(std::string("Server ") + std::string(what) +
                  ": database failure, reason = " + e.what());
        // ROLLBACK can itself fail, for instance when BEGIN was what failed and no transaction is
        // open. The first error is already logged, so this one is dropped and the caller still
        // gets its answer.
        try {
            db.exec("ROLLBACK");
        } catch (const DatabaseError&) {
        }
        return errorText("server_error");
    }
}

}  // namespace

std::unique_ptr<Server> Server::open(Options options) {
    if (!options.clock) options.clock = systemMillis;
    // One random_device value fills 32 bits, so two are joined for a 64-bit seed. The constructor
    // dereferences options_.seed, so it must be set by the time the object is built.
    if (!options.seed)
        options.seed = std::random_device{}() | (std::uint64_t(std::random_device{}()) << 32);
    auto log = std::make_unique<ServerLog>(options.log);
    auto content = Content::load(options.contentDir, *log);
    if (!content) return nullptr;
    std::error_code ec;
    // The error code keeps this call from throwing. A folder that could not be made shows up as a
    // failure to open the database just below.
    std::filesystem::create_directories(options.dataDir, ec);
    std::string why;
    auto db = Database::open(options.dataDir / "server.db", &why);
    if (!db) {
        log->error("Server open: cannot open the database, dir = " + options.dataDir.string() +
                   ", reason = " + why);
        return nullptr;
    }
    try {
        createSchema(*db, options.clock());
    } catch (const DatabaseError& e) {
        log->error(std::string("Server open: cannot prepare the database, reason = ") + e.what());
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<Server>(
        new Server(std::move(options), std::move(log), std::move(db), std::move(*content)));
}

// Members are initialised in the order the class declares them: options_ has to stay ahead of
// dice_, which reads the seed from it.
Server::Server(Options options, std::unique_ptr<ServerLog> log, std::unique_ptr<Database> db,
               Content content)
    : options_(std::move(options)),
      log_(std::move(log)),
      db_(std::move(db)),
      content_(std::move(content)),
      commands_(standardCommands()),
      dice_(*options_.seed) {}

Server::~Server() = default;

void Server::setBaseUrl(std::string url) {
    std::lock_guard lock(mutex_);
    baseUrl_ = std::move(url);
}

void Server::queueDice(const std::vector<int>& faces) {
    std::lock_guard lock(mutex_);
    dice_.queue(faces);
}

void Server::injectFault(std::string command, Fault fault, int times) {
    std::lock_guard lock(mutex_);
    faults_.add(std::move(command), fault, times);
}

Reply Server::call(std::string_view name, const Fields& fields) {
    std::lock_guard lock(mutex_);
    std::int64_t now = options_.clock();
    Reply reply;
    auto fault = faults_.take(name);
    // Refuse and Garbage return before the database is touched, so the command is not carried out.
    // Drop and Hold let it run in full and just mark the reply for whoever delivers it, which
    // leaves the client to resend a request that already took effect.
    if (fault == Fault::Refuse) return Reply{errorText("injected_failure")};
    if (fault == Fault::Garbage) return Reply{"<html><body>Bad Gateway</body></html>"};
    if (fault == Fault::Drop) reply.delivery = Reply::Delivery::Drop;
    if (fault == Fault::Hold) reply.delivery = Reply::Delivery::Hold;

    Params params(fields);
    try {
        if (!params.withinBounds())
            reply.body = errorText("bad_request");
        else if (name == "getSession")
            reply.body = signIn(params, now);
        else
            reply.body = command(name, params, now);
    } catch (const DatabaseError& e) {
        // transaction() answers its own database failures; this catches those outside it, such as
        // a failed session lookup in command().
        log_->error(std::string("Server call: database failure, reason = ") + e.what());
        reply.body = errorText("server_error");
    }
    return reply;
}

std::string Server::signIn(const Params& params, std::int64_t now) {
    return transaction(*db_, *log_, "getSession", [&] {
        Context ctx(*db_, content_, dice_, *log_, options_, now, baseUrl_);
        sweep(ctx);
        // The qualified name is needed: inside the class, plain signIn means the member function.
        Answer answer = server::signIn(ctx, params);
        ctx.saveAll();
        return answer.text();
    });
}

std::string Server::command(std::string_view name, const Params& params, std::int64_t now) {
    std::string token = params.text("sessionToken");
    std::int64_t user = 0;
    std::optional<std::int64_t> lastId;
    std::string lastKey, lastAnswer;
    {
        // The statement lives in its own block, so it is gone before run() begins a transaction on
        // the same connection.
        auto s = db_->prepare(
            "SELECT s.user_id, s.last_request_id, s.last_request_key, s.last_answer "
            "FROM sessions s JOIN users u ON u.id = s.user_id "
            "WHERE s.token = ? AND u.deleted = 0");
        s.with(token);
        // A missing token reads as empty text and is not looked up. In that case, and when no row
        // matches, user stays 0, which means "no session" below.
        if (!token.empty() && s.step()) {
            user = s.integer(0);
            lastId = s.optionalInteger(1);
            lastKey = s.text(2);
            lastAnswer = s.text(3);
        }
    }
    if (user == 0) {
        log_->info("Server call: invalid session, command = " + std::string(name.substr(0, 64)));
        return errorText("invalid_session");
    }
    auto requestId = params.integer("requestId", 0, std::numeric_limits<std::int32_t>::max());
    // Both the id and the key must match. If request 7 was answered last, 7 with the same
    // parameters returns the stored text, while 7 with other parameters runs as a new command. One
    // request is remembered per session, so going back to 6 runs it again.
    if (requestId && lastId == requestId && lastKey == params.resendKey(name)) {
        log_->info("Server call: resend answered again, command = " + std::string(name) +
                   ", user = " + std::to_string(user) +
                   ", requestId = " + std::to_string(*requestId));
        return lastAnswer;
    }
    return run(name, params, now, user);
}

std::string Server::run(std::string_view name, const Params& params, std::int64_t now,
                        std::int64_t user) {
    const Handler* handler = commands_.find(name);
    return transaction(*db_, *log_, name.substr(0, 64), [&] {
        Context ctx(*db_, content_, dice_, *log_, options_, now, baseUrl_);
        ctx.callerId = user;
        // The sweep's changes are written before the savepoint is set, so a refused command undoes
        // its own work and leaves expired or finished games as the sweep put them.
        sweep(ctx);
        ctx.saveAll();
        ctx.forget();

        db_->exec("SAVEPOINT command");
        Answer answer = handler ? (*handler)(ctx, params) : Answer::fail("unknown_command");
        if (answer.refused()) {
            // ROLLBACK TO undoes the changes but leaves the savepoint in place, so the RELEASE
            // below is needed on both paths.
            db_->exec("ROLLBACK TO command");
        } else {
            ctx.saveAll();
        }
        db_->exec("RELEASE command");

        std::string text = answer.text();
        // Refusals are stored too, so a resend of a refused command gets the same refusal. If the
        // transaction fails, this row rolls back with the rest and the same requestId can be tried
        // afresh.
        if (auto requestId =
                params.integer("requestId", 0, std::numeric_limits<std::int32_t>::max()))
            db_->prepare(
                   "UPDATE sessions SET last_request_id = ?, last_request_key = ?, last_answer = ? "
                   "WHERE token = ?")
                .with(*requestId, params.resendKey(name), text, params.text("sessionToken"))
                .run();
        return text;
    });
}

}  // namespace server
