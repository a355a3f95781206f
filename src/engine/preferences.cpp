/*
 * Holds the settings as one JSON object in memory, filled once by the constructor and written back
 * whole by save(). Reads and changes work on that object alone; a real change raises dirty_, and
 * save() has work to do only while it is up. Content that cannot be used is renamed away before
 * the store starts empty, and when that rename fails blocked_ keeps save() from writing. The
 * helpers make plain POSIX calls that report through errno, so its text is taken before a later
 * call can replace it.
 */
#include "engine/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string errnoText() {
    return std::strerror(errno);
}

// Creates the missing folders of `dir`, each readable by the owner only.
bool makeFolders(const fs::path& dir, std::string& error) {
    std::vector<fs::path> missing;
    std::error_code ec;
    // Walks up to the nearest folder that exists: for a/b/c with only a present, it collects a/b/c
    // and then a/b. A relative path ends at the empty parent, an absolute one at the root, which
    // is its own parent.
    for (fs::path p = dir; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    // Goes backwards, outermost first, since mkdir makes one level at a time. EEXIST is accepted
    // because another process may have made the folder in the meantime.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + it->string() + ": " + errnoText();
            return false;
        }
    }
    return true;
}

// A write may take fewer bytes than offered, so each round goes on from `done`. A signal only
// repeats the round, while a result of zero counts as failure and cannot loop forever.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Flushes the folder itself, so that a rename in it survives a power loss.
void syncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure is ignored here: the rename has already taken place and only its durability is at
    // stake.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Shared by load() and save(), so that the cleanup matches exactly the names a save creates:
// "prefs.json" gives "prefs.json.tmp-".
std::string temporaryPrefix(const fs::path& file) {
    return file.filename().string() + ".tmp-";
}

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    load();
}

Preferences::~Preferences() {
    if (dirty_) save();
}

void Preferences::load() {
    std::error_code ec;
    // Temporaries left by a save that was cut short are of no use: the file itself is whole.
    const std::string prefix = temporaryPrefix(file_);
    fs::path dir = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(prefix)) fs::remove(it->path(), ec);

    ec.clear();
    // Looks at the link itself, so a dangling link is not mistaken for a missing file. A missing
    // file is no damage: the store just stays empty.
    auto status = fs::symlink_status(file_, ec);
    if (ec || status.type() == fs::file_type::not_found) return;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return setAside("it cannot be read");
    std::ostringstream text;
    text << in.rdbuf();  // an empty file reads as "", which is no JSON
    std::string error;
    auto parsed = Json::parse(text.str(), &error);
    if (!parsed) return setAside(error);
    if (!parsed->isObject()) return setAside("it does not hold an object");
    // Reached only after every check has passed; each earlier return leaves the empty object in
    // place.
    values_ = std::move(*parsed);
}

void Preferences::setAside(const std::string& why) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    std::string base = file_.string() + ".damaged-" + std::to_string(seconds);
    fs::path target = base;
    std::error_code ec;
    // Looks for a free name, because rename would replace an existing file. A second file set
    // aside within the same second gets "-2", the next one "-3".
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(file_, target, ec);
    if (ec) {
        blocked_ = true;
        logWarning(
            "preferences: {} is damaged ({}) and cannot be set aside ({}); it is left as "
            "it is and nothing will be saved",
            file_.string(), why, ec.message());
        return;
    }
    logWarning("preferences: {} is damaged ({}); kept as {}, starting empty", file_.string(), why,
               target.filename().string());
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    Json v = values_.get(key);
    return v.absent() ? std::string(fallback) : v.asText();
}

int Preferences::getInt(std::string_view key, int fallback) const {
    auto v = values_.get(key).toInt64();
    // A stored 3000000000 yields the fallback rather than a truncated number.
    return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<int>(*v) : fallback;
}

std::int64_t Preferences::getInt64(std::string_view key, std::int64_t fallback) const {
    return values_.get(key).toInt64().value_or(fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    Json v = values_.get(key);
    return v.toDouble() ? v.asFloat() : fallback;
}

bool Preferences::getBool(std::string_view key, bool fallback) const {
    Json v = values_.get(key);
    return v.absent() ? fallback : v.asBool();
}

void Preferences::put(std::string_view key, Json value) {
    if (Json old = values_.get(key); !old.absent() && old == value) return;
    values_.set(key, std::move(value));
    dirty_ = true;
}

void Preferences::remove(std::string_view key) {
    if (values_.remove(key)) dirty_ = true;
}

void Preferences::removeAll() {
    // Clearing an empty store is no change and must not cause a write.
    if (values_.size() == 0) return;
    values_.clear();
    dirty_ = true;
}

bool Preferences::save() {
    if (!dirty_) return true;
    if (blocked_) return false;  // the damaged file stays as it is; the warning said so
    auto fail = [&](const std::string& why) {
        logError("preferences: cannot save {}: {}", file_.string(), why);
        return false;
    };
    fs::path dir = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    std::string error;
    if (!makeFolders(dir, error)) return fail(error);

    // The temporary sits beside the target because rename cannot cross file systems.
    std::string temp = (dir / (temporaryPrefix(file_) + "XXXXXX")).string();
    // mkstemp replaces the X's inside `temp` itself, so from here on the string names the file
    // created.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail(errnoText());
    std::string text = values_.dump(2) + "\n";
    // The data must be on disk before the rename; otherwise a power loss could leave the new name
    // on incomplete contents.
    bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    std::string why = errnoText();
    // A failing close can be the first sign of a lost write, so it counts as one. If writing had
    // already failed, the earlier reason is kept.
    if (::close(fd) != 0 && written) {
        written = false;
        why = errnoText();
    }
    // After a failed write the rename is not even tried, and the old file remains untouched.
    if (!written || ::rename(temp.c_str(), file_.c_str()) != 0) {
        if (written) why = errnoText();
        ::unlink(temp.c_str());
        return fail(why);
    }
    syncFolder(dir);
    dirty_ = false;
    return true;
}

}  // namespace engine
