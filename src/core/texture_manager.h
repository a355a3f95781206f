#pragma once
// A cache of textures by name, for the run. The first texture stored under a name stays.

#include <map>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "engine/backend.h"

namespace core::utils {

class TextureManager : public Singleton<TextureManager> {
public:
    static constexpr const char* kTypeName = "utils.TextureManager";

    // The cached texture, or nullptr.
    std::shared_ptr<engine::Texture> getTexture(const std::string& name) const {
        auto it = _cache.find(name);
        return it == _cache.end() ? nullptr : it->second;
    }
    // Caches the texture unless the name is cached already.
    void putTexture(const std::string& name, std::shared_ptr<engine::Texture> texture) {
        _cache.emplace(name, std::move(texture));
    }

private:
    std::map<std::string, std::shared_ptr<engine::Texture>> _cache;
};

}  // namespace core::utils
