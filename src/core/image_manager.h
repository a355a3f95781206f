#pragma once
// Pictures by address (player and friend avatars, mostly), shaped for display and cached for the
// run. ImageManager is a long-lived manager (Singleton): requests wait in a first-in-first-out
// queue, at most MAX_LOADING_COUNT download at once, and a picture that fails is tried up to
// MAX_RETRY_COUNT times in all before it is dropped without a callback. Finished pictures are
// cached by size, mask and address, so a list that scrolls over the same avatars does not
// download them again; the cache is never emptied during the run. Pictures of the social
// network's picture service are fetched through the game server's image proxy.
//
// Shaping (image_manager_shape.h): a picture exactly targetSize on a side is kept as it is
// (masked when asked); any other is scaled and cut to a square twice that size, masked when
// asked, and sharpened.
//
// Each request has an owner: its callback runs, once and only on success, while the owner
// lives; a request whose owner has gone still downloads and fills the cache. Requests are not
// merged: equal ones download side by side unless the picture is cached when their turn comes.
// The queue routine starts on the manager's first frame and runs every
// WAIT_PROCESS_WAITING_SECS. Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "engine/routine.h"

namespace engine {
class Texture;
struct Response;
}  // namespace engine

namespace core {

// One request for a picture.
struct ImageInfo {
    using ImageCallback = std::function<void(const std::string& url,
                                             const std::shared_ptr<engine::Texture>& picture)>;

    std::string url;     // as the caller gave it
    int targetSize = 0;  // the side, in pixels, the caller shows it at
    bool applyMask = false;
    ImageCallback callback;
    std::weak_ptr<void> owner;
    int retryCount = 0;   // failed attempts so far
    bool isValid = true;  // false once the address proved unusable

    // The cache key: the size, "m" for a masked picture, "_" and the address.
    std::string key() const;
};

class ImageManager : public utils::Singleton<ImageManager> {
public:
    static constexpr const char* kTypeName = "ImageManager";
    static constexpr float WAIT_PROCESS_WAITING_SECS = 0.1f;
    static constexpr int MAX_LOADING_COUNT = 3;
    static constexpr int MAX_RETRY_COUNT = 3;
    // The social network's picture service, whose pictures go through the proxy.
    static constexpr const char* PICTURE_SERVICE_HOST = "graph.facebook.com";
    // The social network application id of the build, sent to the proxy.
    static constexpr const char* SOCIAL_APP_ID = "vantor";

    // Asks for the picture at `url` shown at `targetSize` pixels (callers use 80 to 180),
    // cut to a circle when `applyMask`. A cached picture is handed to the callback at once,
    // before this returns.
    void addLoadImage(const engine::Object& owner, std::string url, int targetSize, bool applyMask,
                      ImageInfo::ImageCallback callback);

    // The address fetched for a picture address: one of the picture service (matched on the
    // address's host) goes through the game server's proxy, its scheme made "https".
    static std::string fetchAddress(const std::string& url);
    // Whether the address's host is the picture service's or one below it.
    static bool isPictureServiceAddress(std::string_view url);

    std::size_t waitingCount() const { return _waiting.size(); }
    std::size_t loadingCount() const { return _loading.size(); }
    bool isCached(const ImageInfo& info) const { return _cache.count(info.key()) != 0; }

    void start() override;
    const char* typeName() const override { return kTypeName; }

private:
    using Request = std::shared_ptr<ImageInfo>;
    static engine::Routine queueRoutine(engine::Handle<ImageManager> self);
    // One pass of the queue: starts waiting requests while slots are free.
    void processQueue();
    void startLoad(const Request& rq);
    void onDownloaded(const Request& rq, const engine::Response& answer);
    void failed(const Request& rq);
    void removeLoading(const Request& rq);
    // Runs the callback of `rq` while its owner lives; what the callback raises is logged and
    // goes no further.
    static void deliver(const Request& rq, const std::shared_ptr<engine::Texture>& picture);

    std::deque<Request> _waiting;
    std::vector<Request> _loading;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> _cache;
};

}  // namespace core
