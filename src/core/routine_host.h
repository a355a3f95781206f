#pragma once
// Two small components that run actions later on the main thread.
//
// QX::RoutineHost runs actions after a delay and, above all, takes actions from other threads and
// runs them on the main thread, oldest first, each at the earliest one frame after it was handed
// over. Only ExecuteActionOnMainThread may be called from another thread; a worker gets the host
// from Instance() on the main thread and keeps it no longer than the host lives.
//
// InvokerLaterClass calls one callback once after a delay and then removes its own object.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scheduler.h"

namespace core::QX {

class RoutineHost : public engine::Component {
public:
    struct ActionInfo {
        float delay = 0;
        std::function<void()> action;
    };

    static constexpr const char* kTypeName = "QX.RoutineHost";

    // The host created last in this run, or nullptr.
    static RoutineHost* Instance();

    // Hands an action over to the main thread; any thread, returns at once.
    void ExecuteActionOnMainThread(float delay, std::function<void()> action);
    // The same hand-over as a value that another thread may keep: it stays safe to call after
    // the host is gone (what is handed over then never runs).
    std::function<void(float delay, std::function<void()> action)> mainThreadSender() const;
    void ExecuteActionOnMainThread(std::function<void()> action) {
        ExecuteActionOnMainThread(0, std::move(action));
    }
    // Main thread only: run the action after the delay (0: the next frame).
    void ExecuteAction(std::function<void()> action) { ExecuteAction(0, std::move(action)); }
    void ExecuteAction(float delay, std::function<void()> action);
    // Main thread only: a timed routine that lives as long as the host.
    engine::RoutineHandle ExecuteRoutine(engine::Routine routine);

    void awake() override;
    void update(float dt) override;
    const char* typeName() const override { return kTypeName; }

private:
    struct Queue {
        std::mutex lock;
        std::deque<ActionInfo> entries;
    };
    // Shared so that a hand-over racing the host's end touches live memory.
    // Runs one action, logging an error that it raises; it goes no further.
    static void runGuarded(const std::function<void()>& action);

    std::shared_ptr<Queue> mainThreadQueue = std::make_shared<Queue>();
};

class InvokerLaterClass : public engine::Component {
public:
    using SimpleCallback = std::function<void()>;

    // Makes a new empty object at the top of the scene that calls `callback` once after `delay`
    // seconds of engine time and then destroys itself.
    static void InvokeLater(float delay, SimpleCallback callback);

    void invokeLater(float delay, SimpleCallback callback);
    void onInvoke();
    const char* typeName() const override { return "InvokerLaterClass"; }

private:
    SimpleCallback callback;
};

}  // namespace core::QX
