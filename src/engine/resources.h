#pragma once
// The content folder. Names are relative ("sprites/die1.svg"); a name that would lead out of the
// folder (absolute, "..", or through a link that points outside) finds nothing, since names may
// come from the server.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path contentDir);

    const std::filesystem::path& root() const { return root_; }
    // The file's path inside the folder, or nothing.
    std::optional<std::filesystem::path> resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return resolve(name).has_value(); }
    // The file's bytes, or nothing.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
