#pragma once
// A list of listeners, each with an owner: a listener ends with its owner. Raising the event
// walks a snapshot, so any listener may add, remove or destroy anything.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // `owner` is the object whose life bounds the listener. Returns an id for remove().
    int add(const Object& owner, Fn fn) {
        entries_.push_back(std::make_shared<Entry>(Entry{++lastId_, owner.token(), std::move(fn)}));
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(entries_, [&](const auto& e) { return e->id == id; });
    }
    void clear() { entries_.clear(); }
    bool empty() const {
        for (auto& e : entries_)
            if (!e->owner.expired()) return false;
        return true;
    }

    void operator()(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->owner.expired()) continue;
            if (std::find(entries_.begin(), entries_.end(), e) == entries_.end()) continue;
            guarded("event listener", [&] { e->fn(args...); });
        }
        std::erase_if(entries_, [](const auto& e) { return e->owner.expired(); });
    }

private:
    struct Entry {
        int id;
        std::weak_ptr<void> owner;
        Fn fn;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int lastId_ = 0;
};

}  // namespace engine
