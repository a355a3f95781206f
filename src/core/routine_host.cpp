/*
 * Carries actions from any thread to the main thread and runs them after a delay. Handed-over
 * actions wait in a queue under a mutex; update empties it each frame into ExecuteAction, which
 * gives them to the scheduler wrapped in runGuarded. InvokerLaterClass goes without the queue: it
 * makes a node for one callback, sets a timer and destroys the node afterwards.
 */
#include "core/routine_host.h"

#include <exception>
#include <vector>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"

namespace core::QX {
namespace {
struct HostState {
    engine::Handle<RoutineHost> instance;
};
}  // namespace

RoutineHost* RoutineHost::Instance() {
    engine::App* app = engine::App::current();
    return app ? app->classState<HostState>().instance.get() : nullptr;
}

void RoutineHost::awake() {
    // A later host replaces an earlier one here, but each keeps its own queue.
    if (engine::App* app = engine::App::current()) app->classState<HostState>().instance = this;
}

void RoutineHost::ExecuteActionOnMainThread(float delay, std::function<void()> action) {
    std::lock_guard<std::mutex> guard(mainThreadQueue->lock);
    mainThreadQueue->entries.push_back({delay, std::move(action)});
}

std::function<void(float, std::function<void()>)> RoutineHost::mainThreadSender() const {
    // The lambda holds a share of the queue and not the host itself, so the mutex and the entries
    // outlive the host.
    return [queue = mainThreadQueue](float delay, std::function<void()> action) {
        std::lock_guard<std::mutex> guard(queue->lock);
        queue->entries.push_back({delay, std::move(action)});
    };
}

void RoutineHost::runGuarded(const std::function<void()>& action) {
    try {
        // An empty action is skipped quietly; calling it would throw bad_function_call and be
        // logged as a failure.
        if (action) action();
    } catch (const std::exception& e) {
        engine::logError("QX.RoutineHost: action failed: {}", e.what());
    } catch (...) {
        engine::logError("QX.RoutineHost: action failed");
    }
}

void RoutineHost::ExecuteAction(float delay, std::function<void()> action) {
    engine::Scheduler::of(*this).after(*this, delay,
                                       [action = std::move(action)] { runGuarded(action); });
}

engine::RoutineHandle RoutineHost::ExecuteRoutine(engine::Routine routine) {
    return engine::Scheduler::of(*this).start(*this, std::move(routine));
}

void RoutineHost::update(float) {
    // Every frame from the first: hand what arrived, oldest first, to the delayed-action routine.
    std::deque<ActionInfo> arrived;
    {
        // Swapping the whole queue out keeps the lock short, so other threads hardly wait. The
        // delay of an entry counts from this update, not from the hand-over.
        std::lock_guard<std::mutex> guard(mainThreadQueue->lock);
        arrived.swap(mainThreadQueue->entries);
    }
    for (ActionInfo& entry : arrived) ExecuteAction(entry.delay, std::move(entry.action));
}

void InvokerLaterClass::InvokeLater(float delay, SimpleCallback callback) {
    engine::App* app = engine::App::current();
    // Without a running app the callback is dropped.
    if (app == nullptr) return;
    auto node = std::make_unique<engine::Node>("InvokerLater");
    auto* invoker = node->add<InvokerLaterClass>();
    // Moving the unique_ptr does not move the component, so invoker stays valid below.
    app->world().addRoot(std::move(node));
    invoker->invokeLater(delay, std::move(callback));
}

void InvokerLaterClass::invokeLater(float delay, SimpleCallback cb) {
    callback = std::move(cb);
    engine::Scheduler::of(*this).after(*this, delay,
                                       [self = engine::Handle<InvokerLaterClass>(this)] {
                                           // The handle is checked because the object may be
                                           // destroyed before the timer fires.
                                           if (auto* s = self.get()) s->onInvoke();
                                       });
}

void InvokerLaterClass::onInvoke() {
    // Taken before the call, because the callback may destroy this node and the component with it;
    // after it only the local handle is used.
    engine::Handle<engine::Node> own(&node());
    if (callback) engine::guarded("InvokerLaterClass", callback);
    if (auto* n = own.get()) n->destroy();
}

}  // namespace core::QX
