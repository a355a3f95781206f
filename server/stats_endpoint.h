#pragma once
// The publisher statistics service, as the local server stands in for it: signed form POSTs
// with the command in "cmd". "time/get" answers the server's clock in Unix seconds;
// "events/write" takes "events", the Base64 of a JSON array of event records, and keeps the
// records in "stats.db" in the data folder. The signature "sig" is the MD5 (lower-case hex) of
// the values of every other field whose key does not begin with "sig", ordered by "key=value",
// followed by the shared secret; a request without a good one is refused (403) and changes
// nothing. Safe to call from any thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/options.h"
#include "server/params.h"
#include "server/server_log.h"

namespace server {

class Database;

// The build's secret, shared with the client.
std::string defaultStatsSecret();

// The path the endpoint is served at.
inline constexpr const char* kStatsPath = "/stats";

struct StatsAnswer {
    int status = 200;
    std::string body;  // JSON text
};

class StatsEndpoint {
public:
    static constexpr std::size_t kMaxRecords = 100;

    // `options.statsSecret` empty: the build's secret.
    StatsEndpoint(const Options& options, ServerLog& log);
    ~StatsEndpoint();

    StatsAnswer answer(const Fields& fields);

    // The signature of a set of fields under a secret.
    static std::string signature(const Fields& fields, std::string_view secret);

private:
    std::string keep(const std::string& events, std::int64_t now, StatsAnswer& refused);

    std::string secret_;
    ClockFn clock_;
    std::filesystem::path dataDir_;
    ServerLog& log_;
    std::mutex mutex_;
    std::unique_ptr<Database> db_;  // opened at the first upload
};

// Every record a data folder's statistics hold, oldest first, as JSON texts.
std::vector<std::string> readStatsRecords(const std::filesystem::path& dataDir);

}  // namespace server
