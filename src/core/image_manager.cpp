/*
 * Moves picture requests from a waiting queue through a few download slots into a cache, and hands
 * the result to the caller's callback. A routine calls processQueue at intervals; each request it
 * takes is answered from the cache or passed to startLoad, whose answer arrives in onDownloaded. A
 * request leaves _loading before it is delivered, requeued or dropped, since the size of that list
 * is what limits parallel downloads.
 */
#include "core/image_manager.h"

#include <algorithm>

#include "core/image_manager_shape.h"
#include "core/server_messenger_text.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/downloads.h"
#include "engine/log.h"
#include "engine/scheduler.h"
#include "engine/sprites.h"

namespace core {

std::string ImageInfo::key() const {
    return std::to_string(targetSize) + (applyMask ? "m" : "") + "_" + url;
}

void ImageManager::addLoadImage(const engine::Object& owner, std::string url, int targetSize,
                                bool applyMask, ImageInfo::ImageCallback callback) {
    auto rq = std::make_shared<ImageInfo>();
    rq->url = std::move(url);
    rq->targetSize = targetSize;
    rq->applyMask = applyMask;
    rq->callback = std::move(callback);
    rq->owner = owner.token();
    // A hit skips the queue and the slots, so the callback may run before addLoadImage returns and
    // the caller must be ready for that.
    if (auto it = _cache.find(rq->key()); it != _cache.end()) {
        engine::logInfo("addLoadImage from cache: {}", net::maskSecrets(rq->url));
        deliver(rq, it->second);
        return;
    }
    _waiting.push_back(std::move(rq));
}

void ImageManager::start() {
    engine::Scheduler::of(*this).start(*this, queueRoutine(this));
}

// The routine holds a handle, not a plain pointer, and resolves it anew on each pass, so a manager
// destroyed during the wait is not touched.
engine::Routine ImageManager::queueRoutine(engine::Handle<ImageManager> self) {
    for (;;) {
        if (ImageManager* manager = self.get()) manager->processQueue();
        co_await engine::wait(WAIT_PROCESS_WAITING_SECS);
    }
}

void ImageManager::processQueue() {
    engine::Handle<ImageManager> self(this);
    // A callback run by deliver may destroy the manager, so the handle is tested before the
    // members are read again.
    while (self && _loading.size() < static_cast<std::size_t>(MAX_LOADING_COUNT) &&
           !_waiting.empty()) {
        Request rq = _waiting.front();
        _waiting.pop_front();
        _loading.push_back(rq);
        // An equal request may have finished while this one waited, so the cache is asked again
        // before downloading.
        if (auto it = _cache.find(rq->key()); it != _cache.end()) {
            std::shared_ptr<engine::Texture> picture = it->second;
            removeLoading(rq);
            engine::logInfo("startLoadImage from cache: {}", net::maskSecrets(rq->url));
            deliver(rq, picture);
        } else {
            startLoad(rq);
        }
    }
}

void ImageManager::startLoad(const Request& rq) {
    // Shaping can double the side: a target of 100 gives a 200 by 200 picture. Hence the limit of
    // half kMaxSide.
    bool usableSize = rq->targetSize > 0 && rq->targetSize <= engine::SpriteCache::kMaxSide / 2;
    if (!engine::Downloads::allowedScheme(rq->url) || !usableSize) {
        // Clearing isValid makes failed() drop the request at once, as another attempt would meet
        // the same refusal.
        rq->isValid = false;
        failed(rq);
        return;
    }
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    engine::Handle<ImageManager> self(this);
    // The lambda shares ownership of the request, while the handle covers a manager that is gone
    // when the answer comes.
    app->downloads().get(*this, fetchAddress(rq->url), [self, rq](const engine::Response& answer) {
        if (ImageManager* manager = self.get()) manager->onDownloaded(rq, answer);
    });
}

void ImageManager::onDownloaded(const Request& rq, const engine::Response& answer) {
    engine::App* app = engine::App::current();
    if (!answer.ok || app == nullptr) {
        failed(rq);
        return;
    }
    // The engine's decoder refuses bytes that are no picture and pictures of absurd dimensions
    // (read from the header, before decoding); only then are the pixels decoded for shaping.
    std::optional<engine::Pixels> pixels = app->sprites().decode(answer.body);
    if (!pixels || pixels->width <= 2) {
        failed(rq);
        return;
    }
    engine::Pixels shaped = image_shaping::shapePicture(*pixels, rq->targetSize, rq->applyMask);
    std::shared_ptr<engine::Texture> picture = app->sprites().fromPixels(shaped);
    if (picture == nullptr) {
        failed(rq);
        return;
    }
    // Cached before the callback runs, so a callback that asks for the same picture again gets it
    // from the cache.
    _cache[rq->key()] = picture;
    removeLoading(rq);
    deliver(rq, picture);
}

void ImageManager::failed(const Request& rq) {
    removeLoading(rq);
    ++rq->retryCount;
    // The first and second failures put the request at the back of the queue, behind those already
    // waiting; the third reaches MAX_RETRY_COUNT and drops it.
    if (rq->retryCount < MAX_RETRY_COUNT && rq->isValid) {
        _waiting.push_back(rq);
    } else {
        engine::logInfo("ImageManager: picture dropped, url = {}, attempts = {}",
                        net::maskSecrets(rq->url), rq->retryCount);
    }
}

void ImageManager::removeLoading(const Request& rq) {
    _loading.erase(std::remove(_loading.begin(), _loading.end(), rq), _loading.end());
}

void ImageManager::deliver(const Request& rq, const std::shared_ptr<engine::Texture>& picture) {
    if (!rq->callback || rq->owner.expired()) return;
    engine::guarded("ImageManager callback", [&] { rq->callback(rq->url, picture); });
}

}  // namespace core
