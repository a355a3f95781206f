// The address ImageManager fetches: pictures of the social network's picture service go through
// the game server's image proxy.

#include <cctype>

#include "core/config.h"
#include "core/image_manager.h"
#include "core/server_messenger_text.h"
#include "engine/log.h"

namespace core {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The host of an absolute address, lower-cased, without user info and port; empty when there is
// none.
std::string hostOf(std::string_view url) {
    std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    if (!rest.empty() && rest.front() == '[') return lower(rest.substr(0, rest.find(']') + 1));
    return lower(rest.substr(0, rest.find(':')));
}

}  // namespace

bool ImageManager::isPictureServiceAddress(std::string_view url) {
    std::string host = hostOf(url);
    std::string service = PICTURE_SERVICE_HOST;
    return host == service ||
           (host.size() > service.size() &&
            host.compare(host.size() - service.size(), service.size(), service) == 0 &&
            host[host.size() - service.size() - 1] == '.');
}

std::string ImageManager::fetchAddress(const std::string& url) {
    if (!isPictureServiceAddress(url)) return url;
    std::string address = url;
    if (lower(address.substr(0, 5)) != "https")
        address = "https" + address.substr(address.find(':'));
    std::string proxied = Config::serverBaseUrl() +
                          "/image_proxy.php?url=" + net::escapeValue(address) +
                          "&appId=" + SOCIAL_APP_ID;
    engine::logInfo("Load image via proxy: {}", net::maskSecrets(proxied));
    return proxied;
}

}  // namespace core
