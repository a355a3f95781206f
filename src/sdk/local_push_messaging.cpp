/*
 * Runs dependency checks on a worker thread and hands push tokens to subscribed listeners through
 * the scheduler. One token is cached, backed by the preferences, and shared by all listeners. The
 * listener list sits in a shared state object, which queued deliveries watch weakly, so they do
 * nothing once the service is gone.
 */
#include "sdk/local_push_messaging.h"

#include <algorithm>
#include <random>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/scheduler.h"

namespace sdk {

const char* toString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, which the switch leaves unhandled.
    return "UnavailableOther";
}

struct LocalPushMessaging::Listener {
    int id;
    const engine::Object* ownerObject;  // valid while `owner` has not expired
    std::weak_ptr<void> owner;
    TokenListener fn;
};

struct LocalPushMessaging::State {
    std::vector<std::shared_ptr<Listener>> listeners;
    int lastId = 0;
};

namespace {
// The result is "local-" and 48 random hex digits, 54 characters in all.
std::string makeToken() {
    std::random_device device;
    static const char* hex = "0123456789abcdef";
    std::string token = "local-";
    for (int i = 0; i < 48; ++i) token += hex[device() % 16];
    return token;
}
}  // namespace

LocalPushMessaging::LocalPushMessaging(engine::App& app)
    : app_(app), state_(std::make_shared<State>()) {}

// A std::thread that is destroyed while joinable ends the program, so the worker is joined first.
LocalPushMessaging::~LocalPushMessaging() {
    join();
}

void LocalPushMessaging::join() {
    if (worker_.joinable()) worker_.join();
}

void LocalPushMessaging::checkDependencies(StatusCallback done) {
    // Assigning to a joinable std::thread also terminates, so the previous check must finish
    // first. This blocks the caller until that check's callback returns, and a callback must not
    // start a check itself, since a thread cannot join itself.
    join();
    ++checks_;
    // The status is copied here, so setDependencyStatus() affects later checks but not this one,
    // and the worker never reads the member.
    worker_ = std::thread([done = std::move(done), status = status_] {
        if (done) done(status);
    });
}

const std::string& LocalPushMessaging::token() {
    // The cache comes first, then the preferences; a new token is made only when both are empty,
    // and is saved at once so that the next run finds it.
    if (token_.empty()) token_ = app_.preferences().getString(kTokenKey);
    if (token_.empty()) {
        token_ = makeToken();
        app_.preferences().setString(kTokenKey, token_);
        app_.preferences().save();
    }
    return token_;
}

void LocalPushMessaging::refreshToken() {
    token_ = makeToken();
    app_.preferences().setString(kTokenKey, token_);
    app_.preferences().save();
    engine::logInfo("PushMessaging: the push token was renewed");
    // Listeners are only queued here, each with its own copy of the token, so a later renewal does
    // not change what this delivery carries.
    for (const auto& l : state_->listeners) deliver(l, token_);
}

int LocalPushMessaging::subscribeToken(const engine::Object& owner, TokenListener listener) {
    // Ids count up from 1 and are not reused after an unsubscribe.
    auto entry = std::make_shared<Listener>(
        Listener{++state_->lastId, &owner, owner.token(), std::move(listener)});
    std::erase_if(state_->listeners, [](const auto& l) { return l->owner.expired(); });
    state_->listeners.push_back(entry);
    deliver(entry, token());
    return entry->id;
}

void LocalPushMessaging::unsubscribeToken(int id) {
    std::erase_if(state_->listeners, [id](const auto& l) { return l->id == id; });
}

void LocalPushMessaging::deliver(const std::shared_ptr<Listener>& listener,
                                 const std::string& token) {
    if (listener->owner.expired()) return;
    // The owner bounds the delivery; the listener must still be subscribed when it comes.
    std::weak_ptr<State> state = state_;
    std::weak_ptr<Listener> weak = listener;
    // The conditions are checked again when the task runs, because the owner may die or the
    // listener unsubscribe in between. The locked pointer keeps the callback alive while it runs,
    // even if it unsubscribes itself.
    app_.scheduler().after(*listener->ownerObject, 0, [state, weak, token] {
        auto s = state.lock();
        auto l = weak.lock();
        if (!s || !l || l->owner.expired()) return;
        if (std::find(s->listeners.begin(), s->listeners.end(), l) == s->listeners.end()) return;
        l->fn(token);
    });
}

}  // namespace sdk
