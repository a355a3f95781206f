#pragma once
// The engine's key-value store, kept in one JSON file in the data folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace engine {

// Typed values under string keys, loaded from `file` on construction and written back by save()
// and on destruction when something changed. The file is readable by its owner only (it holds
// the device token) and is replaced atomically: a temporary in the same folder is written,
// flushed to disk and renamed over it, so a crash leaves the old file or the new one. A file
// that cannot be read as a JSON object is set aside as "<name>.damaged-<unix seconds>" (with a
// warning in the log) and never overwritten; the store then starts empty.
//
// A get returns `fallback` when the key is absent, and otherwise reads the stored value as the
// type asked for, leniently (see Json). Setting a value equal to the stored one changes nothing.
// Main thread only.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    const std::filesystem::path& file() const { return file_; }

    bool has(std::string_view key) const { return values_.has(key); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value) { put(key, Json(value)); }
    void setInt(std::string_view key, int value) { put(key, Json(value)); }
    void setInt64(std::string_view key, std::int64_t value) { put(key, Json(value)); }
    void setFloat(std::string_view key, float value) { put(key, Json(value)); }
    void setBool(std::string_view key, bool value) { put(key, Json(value)); }

    void remove(std::string_view key);
    void removeAll();

    // Writes the file if anything changed since the last save; false (and an error in the log)
    // when it could not be written, in which case the changes stay pending.
    bool save();
    bool unsaved() const { return dirty_; }

private:
    void load();
    void setAside(const std::string& why);
    void put(std::string_view key, Json value);

    std::filesystem::path file_;
    Json values_ = Json::object();
    bool dirty_ = false;
    bool blocked_ = false;  // a damaged file could not be moved away: never write over it
};

}  // namespace engine
