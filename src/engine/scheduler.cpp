/*
 * Keeps a list of jobs, each a one-shot call or a coroutine, and runs the due ones when advance()
 * is called. after(), afterUnscaled() and start() get their job from makeJob(), add it to jobs_
 * and return a handle that refers to it weakly. Jobs are ended through finish(), while their
 * entries stay listed until advance() erases those marked done. Since ending or running a job can
 * lead back into the scheduler, loops that do so walk a copy of the list.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scheduler_job.h"
#include "engine/world.h"

namespace engine {
namespace {
// Slack in seconds, so that a wait due at 0.3 still runs in a frame whose time was rounded to
// 0.2999999.
constexpr double kEpsilon = 1e-6;
}

void Timer::cancel() {
    // Once the job has been erased the lock gives null, so a late or repeated cancel does nothing.
    if (auto job = job_.lock()) job->finish();
}

bool Timer::pending() const {
    auto job = job_.lock();
    return job && job->live();
}

void RoutineHandle::stop() {
    if (auto job = job_.lock()) job->finish();
}

bool RoutineHandle::running() const {
    auto job = job_.lock();
    return job && job->live();
}

Scheduler::Scheduler(Clock& clock) : clock_(clock) {}

Scheduler::Scheduler(Clock& clock, InertTag) : clock_(clock), inert_(true) {}

Scheduler::~Scheduler() {
    // Set before any frame is destroyed: makeJob() then refuses new jobs and advance() returns at
    // once.
    closing_ = true;
    // The destructors of a routine's locals may reach back in here; work from a snapshot.
    auto snapshot = jobs_;
    for (auto& job : snapshot) job->finish();
    jobs_.clear();
}

Scheduler& Scheduler::of(const Node& node) {
    if (World* world = node.world(); world != nullptr && world->app() != nullptr)
        return world->app()->scheduler();
    logWarning("no run schedules for {}: its calls and routines do not run", node.path());
    // Built before the scheduler that keeps a reference to it, and so destroyed after it. One
    // inert pair serves all nodes outside a run.
    static Clock still = Clock::simulated(0);
    static Scheduler inert(still, InertTag{});
    return inert;
}

Scheduler& Scheduler::of(const Component& component) {
    return of(component.node());
}

std::shared_ptr<detail::Job> Scheduler::makeJob(const Object& owner) {
    // Callers turn the null into an empty handle, whose pending() or running() is false.
    if (inert_ || closing_ || !owner.alive()) return nullptr;
    auto job = std::make_shared<detail::Job>();
    job->owner = owner.token();
    job->clock = &clock_;
    return job;
}

Timer Scheduler::after(const Object& owner, float seconds, std::function<void()> fn) {
    auto job = makeJob(owner);
    if (!job) return {};
    job->call = std::move(fn);
    job->waitTime(seconds, false);
    jobs_.push_back(job);
    return Timer(job);
}

Timer Scheduler::afterUnscaled(const Object& owner, float seconds, std::function<void()> fn) {
    auto job = makeJob(owner);
    if (!job) return {};
    job->call = std::move(fn);
    job->waitTime(seconds, true);
    jobs_.push_back(job);
    return Timer(job);
}

RoutineHandle Scheduler::start(const Object& owner, Routine routine) {
    auto job = makeJob(owner);
    if (!job || !routine.frame_) return {};  // the routine goes unrun with its frame
    // Leaves the parameter with a null handle, so that the frame now belongs to the job.
    auto frame = std::exchange(routine.frame_, {});
    frame.promise().job = job.get();
    job->routine = frame;
    // Listed before its first step, so that a stopAll() made from inside that step finds it.
    jobs_.push_back(job);
    run(*job);
    return RoutineHandle(job);
}

void Scheduler::stopAll(const Object& owner) {
    auto token = owner.token();
    // Two tokens match when neither orders before the other. This compares ownership and not
    // pointers, so it also works once the owner has expired.
    auto snapshot = jobs_;
    for (auto& job : snapshot)
        if (!job->owner.owner_before(token) && !token.owner_before(job->owner)) job->finish();
}

void Scheduler::run(detail::Job& job) {
    if (!job.routine) {
        // Moved out and finished before it is invoked: inside the call its own timer is no longer
        // pending, and cancelling it cannot destroy the function being executed.
        auto call = std::move(job.call);
        job.finish();
        if (call) guarded("scheduled call", call);
        return;
    }
    // While this is set, finish() leaves the executing frame alone. It must be cleared before the
    // finish() below, which then destroys the frame of a routine that returned, was stopped or
    // lost its owner during the step.
    job.resuming = true;
    job.waitFrame();  // what a foreign awaitable leaves unsaid
    job.routine.resume();
    job.resuming = false;
    if (job.routine.done() || !job.live()) job.finish();
}

void Scheduler::advance() {
    // A call or routine that itself calls advance() gets no nested pass.
    if (advancing_ || closing_) return;
    advancing_ = true;
    const auto frame = clock_.frameCount();
    const double now = clock_.time();
    const double unscaledNow = clock_.unscaledTime();
    // What is due, the overdue first; the rest keep the order in which they were made.
    std::vector<std::pair<double, std::shared_ptr<detail::Job>>> due;
    for (auto& job : jobs_) {
        // A job that began waiting in frame 12 is first considered in frame 13, even with a delay
        // of 0.
        if (!job->live() || job->frame >= frame) continue;
        using Wait = detail::Job::Wait;
        switch (job->wait) {
            case Wait::Time:
                // The sort key is the lateness: at time 5.0, a job due at 4.8 gets -0.2 and runs
                // before one due at 5.0, which gets 0. As a difference it is comparable between
                // the two clocks.
                if (now + kEpsilon >= job->due) due.emplace_back(job->due - now, job);
                break;
            case Wait::UnscaledTime:
                if (unscaledNow + kEpsilon >= job->due)
                    due.emplace_back(job->due - unscaledNow, job);
                break;
            case Wait::NextFrame:
            case Wait::Until: due.emplace_back(0, job); break;
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [when, job] : due) {
        // An earlier job of this same pass may have stopped this one or destroyed its owner.
        if (!job->live()) continue;
        if (job->wait == detail::Job::Wait::Until) {
            // A copy, so that a condition that ends its own job is not destroyed while it runs.
            auto condition = job->condition;
            bool ready = false;
            // Cleared as the lambda's last step, so a condition that does not return normally ends
            // the routine instead of being asked again next frame.
            bool failed = true;
            guarded("routine condition", [&] {
                ready = condition && condition();
                failed = false;
            });
            if (failed) job->finish();
            if (!ready || !job->live()) continue;
        }
        run(*job);
    }
    // Finish what lost its owner, then forget what is over.
    auto snapshot = jobs_;  // a destroyed frame's locals may schedule more
    // A job without its owner is not live but not done either; finishing it releases its frame and
    // lets the erase below drop it.
    for (auto& job : snapshot)
        if (!job->done && job->owner.expired()) job->finish();
    std::erase_if(jobs_, [](auto& job) { return job->done; });
    advancing_ = false;
}

bool Scheduler::busy() const {
    return std::any_of(jobs_.begin(), jobs_.end(), [](auto& job) { return job->live(); });
}

std::size_t Scheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](auto& job) { return job->live(); }));
}

}  // namespace engine
