/*
 * Checks, answers and stores signed statistics requests. answer() verifies the signature before it
 * looks at the command, then either tells the time or hands the events to keep(). keep() decodes
 * and checks the whole batch before it takes the mutex, opens the database at first use and
 * inserts the batch in one transaction, so a batch is kept whole or not at all. readStatsRecords()
 * reads the same database through a connection of its own.
 */
#include "server/stats_endpoint.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>

#include "engine/json.h"
#include "server/database.h"

#ifndef VANTOR_STATS_SECRET
#define VANTOR_STATS_SECRET ""
#endif

namespace server {
namespace {

constexpr std::size_t kMaxEventsText = 60 * 1024;

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // High half of the byte first: 0xAF gives "af".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// Compares without stopping at the first difference, so that the time taken tells nothing.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Differing bits pile up in diff and none is cleared again, so one differing character
    // anywhere leaves it non-zero.
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Standard Base64 with padding, strictly: nothing when the text is not that.
std::optional<std::string> base64Decode(std::string_view text) {
    // Empty text passes this test and decodes to an empty string.
    if (text.size() % 4 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        // Padding counts just at the end of the last group. An "=" anywhere else reaches value(),
        // gives -1 and refuses the whole text.
        if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (int j = 0; j < 4; ++j) {
            // Padding adds zero bits, so the group still makes 24 bits. "TQ==" gives 19 and 16,
            // then two zeros; the top byte is 77, "M", and the other two bytes are not written.
            int d = j >= 4 - pad ? 0 : value(text[i + j]);
            if (d < 0) return std::nullopt;
            v = v << 6 | static_cast<unsigned>(d);
        }
        out += static_cast<char>(v >> 16 & 0xFF);
        if (pad < 2) out += static_cast<char>(v >> 8 & 0xFF);
        if (pad < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

std::string fail(const char* message) {
    engine::Json body = engine::Json::object();
    body.set("success", false);
    engine::Json response = engine::Json::object();
    response.set("message", message);
    body.set("response", response);
    return body.dump();
}

std::int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void prepare(Database& db) {
    db.exec(
        "CREATE TABLE IF NOT EXISTS stats_events ("
        " id INTEGER PRIMARY KEY, received INTEGER NOT NULL, record TEXT NOT NULL)");
}

}  // namespace

std::string defaultStatsSecret() {
    return VANTOR_STATS_SECRET;
}

StatsEndpoint::StatsEndpoint(const Options& options, ServerLog& log)
    : secret_(options.statsSecret.empty() ? defaultStatsSecret() : options.statsSecret),
      clock_(options.clock ? options.clock : ClockFn(systemMillis)),
      dataDir_(options.dataDir),
      log_(log) {}

StatsEndpoint::~StatsEndpoint() = default;

std::string StatsEndpoint::signature(const Fields& fields, std::string_view secret) {
    std::vector<const std::pair<std::string, std::string>*> signed_;
    for (const auto& f : fields)
        if (f.first.rfind("sig", 0) != 0) signed_.push_back(&f);
    // Comparing the joined text is not the same as comparing keys: "a-b=0" sorts before "a=1",
    // because "-" comes before "=". Both sides must sort this way or their signatures differ. With
    // a=1, b=2 and secret S, the hashed text is "12S".
    std::stable_sort(signed_.begin(), signed_.end(), [](auto* a, auto* b) {
        return a->first + "=" + a->second < b->first + "=" + b->second;
    });
    std::string text;
    for (const auto* f : signed_) text += f->second;
    text += secret;
    return md5Hex(text);
}

StatsAnswer StatsEndpoint::answer(const Fields& fields) {
    std::string cmd, sig, events;
    int sigs = 0;
    // When "cmd" or "events" is repeated the last value wins. "sig" is counted as well, since
    // exactly one is required.
    for (const auto& [key, value] : fields) {
        if (key == "cmd") cmd = value;
        if (key == "events") events = value;
        if (key == "sig") {
            sig = value;
            ++sigs;
        }
    }
    // This comes before the command is examined, so an unknown command with a bad signature gets
    // 403, not 400.
    if (sigs != 1 || !sameText(sig, signature(fields, secret_))) {
        log_.warning("Stats: bad signature, cmd = " + cmd.substr(0, 32));
        return {403, fail("bad_signature")};
    }
    std::int64_t now = clock_();
    if (cmd == "time/get") {
        engine::Json body = engine::Json::object();
        body.set("success", true);
        engine::Json response = engine::Json::object();
        response.set("time", now / 1000);
        body.set("response", response);
        return {200, body.dump()};
    }
    if (cmd == "events/write") {
        StatsAnswer refused;
        // Empty text from keep() means refusal, with the answer to send left in `refused`; success
        // returns a JSON object, which is not empty.
        std::string ok = keep(events, now, refused);
        if (ok.empty()) return refused;
        return {200, ok};
    }
    return {400, fail("unknown_command")};
}

std::string StatsEndpoint::keep(const std::string& events, std::int64_t now, StatsAnswer& refused) {
    refused.status = 400;
    // The limit applies to the Base64 text, before any decoding work: 61440 characters decode to
    // at most 46080 bytes.
    if (events.size() > kMaxEventsText) {
        refused.body = fail("too_large");
        return {};
    }
    auto text = base64Decode(events);
    std::optional<engine::Json> records = text ? engine::Json::parse(*text) : std::nullopt;
    if (!records || !records->isArray() || records->size() > kMaxRecords) {
        refused.body = fail("bad_events");
        return {};
    }
    // The rows are prepared before the lock and the transaction, so one record that is not an
    // object refuses the batch with nothing written, and other threads don't wait for the parsing.
    std::vector<std::string> rows;
    for (const engine::Json& record : records->items()) {
        if (!record.isObject()) {
            refused.body = fail("bad_events");
            return {};
        }
        rows.push_back(record.dump());
    }
    std::lock_guard lock(mutex_);
    try {
        // The mutex guards this first opening as well as the writes. If opening fails, db_ stays
        // null and the next upload tries again.
        if (!db_) {
            std::string why;
            db_ = Database::open(dataDir_ / "stats.db", &why);
            // Thrown so that a failed opening is logged and answered with 500 by the same handler
            // as a failed insert.
            if (!db_) throw DatabaseError(why);
            prepare(*db_);
        }
        db_->exec("BEGIN IMMEDIATE");
        try {
            for (const std::string& row : rows)
                db_->prepare("INSERT INTO stats_events (received, record) VALUES (?, ?)")
                    .with(now, row)
                    .run();
            db_->exec("COMMIT");
        } catch (const DatabaseError&) {
            // The connection is kept for later uploads, so the transaction must be ended here
            // before the error goes on to the outer handler.
            db_->exec("ROLLBACK");
            throw;
        }
    } catch (const DatabaseError& e) {
        log_.error(std::string("Stats: cannot keep the events, reason = ") + e.what());
        refused.status = 500;
        refused.body = fail("server_error");
        return {};
    }
    log_.info("Stats: kept " + std::to_string(rows.size()) + " events");
    engine::Json body = engine::Json::object();
    body.set("success", true);
    engine::Json response = engine::Json::object();
    response.set("count", static_cast<std::int64_t>(rows.size()));
    body.set("response", response);
    return body.dump();
}

std::vector<std::string> readStatsRecords(const std::filesystem::path& dataDir) {
    std::vector<std::string> out;
    auto file = dataDir / "stats.db";
    // A data folder that has not taken an upload yet has no such file and gives an empty list.
    if (!std::filesystem::exists(file)) return out;
    std::string why;
    auto db = Database::open(file, &why);
    if (!db) return out;
    try {
        auto s = db->prepare("SELECT record FROM stats_events ORDER BY id");
        while (s.step()) out.push_back(s.text(0));
    } catch (const DatabaseError&) {
        // Drops the rows read so far: the caller gets the full list or an empty one, not a part.
        out.clear();
    }
    return out;
}

}  // namespace server
