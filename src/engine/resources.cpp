/*
 * Maps content names to regular files below one root folder and reads them whole, with every
 * failure giving an empty result.
 */
#include "engine/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

Resources::Resources(std::filesystem::path contentDir) {
    std::error_code ec;
    // resolve() compares this path with canonical ones, so links in it are resolved up front where
    // possible.
    root_ = std::filesystem::weakly_canonical(contentDir, ec);
    if (ec) root_ = std::move(contentDir);
}

std::optional<std::filesystem::path> Resources::resolve(std::string_view name) const {
    // A NUL would end the name early in system calls, which would then open a different file from
    // the one checked.
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::filesystem::path relative{std::string(name)};
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    // Follows all links, and fails if the file does not exist.
    auto full = std::filesystem::canonical(root_ / relative, ec);
    if (ec || !std::filesystem::is_regular_file(full, ec)) return std::nullopt;
    // A link inside the folder may still point outside it.
    auto [rootEnd, fullIt] = std::mismatch(root_.begin(), root_.end(), full.begin(), full.end());
    // The comparison goes by path component, not by text, so /data/content2 does not pass as
    // inside /data/content.
    if (rootEnd != root_.end()) return std::nullopt;
    return full;
}

std::optional<std::string> Resources::read(std::string_view name) const {
    auto path = resolve(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace engine
