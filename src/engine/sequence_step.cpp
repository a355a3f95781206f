/*
 * Keeps the building calls of a sequence as a plan and turns it, when needed, into steps with
 * start times and lengths. Adding only records an instruction and marks the layout stale; layout()
 * then replays the whole plan, and both the length and the rendering rest on its result. Rewinding
 * and ending walk the plan instead, so they need no layout.
 */
#include "engine/sequence_step.h"

#include <algorithm>

#include "engine/log.h"

namespace engine::detail {

bool SequenceStep::add(Op op, double seconds, std::shared_ptr<Step> step) {
    if (step) {
        // A cycle at any depth would make contains() and the length calculation recurse without
        // end.
        if (step->contains(this)) {
            logWarning("a sequence cannot hold itself");
            return false;
        }
        if (step->nested || step->started() || step->ended()) {
            logWarning("a step that already plays cannot join a sequence");
            return false;
        }
        if (step->loops < 0) {
            logWarning("an endless loop inside a sequence plays once");
            step->loops = 1;
        }
        // Set for good once accepted, so the same step is refused by a second sequence and by a
        // second add here.
        step->nested = true;
    }
    // A negative time counts as 0.
    plan_.push_back({op, std::max(0.0, seconds), std::move(step)});
    laidOut_ = false;
    invalidateLength();
    return true;
}

bool SequenceStep::contains(const Step* step) const {
    if (step == this) return true;
    return std::any_of(plan_.begin(), plan_.end(),
                       [&](auto& i) { return i.step && i.step->contains(step); });
}

bool SequenceStep::lengthIsFixed() const {
    return std::all_of(plan_.begin(), plan_.end(),
                       [](auto& i) { return !i.step || i.step->lengthSettled(); });
}

const std::vector<SequenceStep::Placed>& SequenceStep::layout() {
    // Only add() clears the flag, so the times stay put between additions.
    if (laidOut_) return placed_;
    placed_.clear();
    double end = 0;
    double lastStart = 0;
    for (auto& i : plan_) {
        double length = i.step ? i.step->totalLength() : 0;
        switch (i.op) {
            case Op::Append:
                // Only Append sets the start that Join uses. Append A (2 s), join B (3 s), append
                // C: A and B start at 0, C at 3, and a further join starts at 3 with C.
                lastStart = end;
                placed_.push_back({i.step, end, length});
                break;
            case Op::Join: placed_.push_back({i.step, lastStart, length}); break;
            case Op::Insert: placed_.push_back({i.step, i.seconds, length}); break;
            case Op::AppendInterval: end += i.seconds; break;
            case Op::PrependInterval:
                // Shifts only what is placed so far; an insert later in the plan keeps its own
                // time and may land in the new gap.
                for (auto& p : placed_) p.at += i.seconds;
                lastStart += i.seconds;
                end += i.seconds;
                break;
        }
        if (i.step) end = std::max(end, placed_.back().at + length);
    }
    // Steps play in order of their start; those that start together, in the order they came.
    std::stable_sort(placed_.begin(), placed_.end(),
                     [](const Placed& a, const Placed& b) { return a.at < b.at; });
    span_ = end;
    laidOut_ = true;
    return placed_;
}

double SequenceStep::resolveLength() {
    layout();
    return span_;
}

void SequenceStep::render(double t, double /*length*/, int /*cycle*/, bool play) {
    auto steps = layout();  // a copy: a callback may add steps
    if (play) {
        for (auto& p : steps) {
            // A step just played may have stopped this sequence, and then the rest must not play.
            if (!running()) return;
            // The list is sorted by start, so no later step is due either. The tolerance lets a
            // step begin when rounding leaves t just short of its start.
            if (t + kTimeEpsilon < p.at) break;
            if (p.step->ended() || p.step->completed() || !p.step->alive()) continue;
            p.step->goTo(std::min(t - p.at, p.length));
        }
        return;
    }
    // Posing: steps not yet begun show their start, latest first, then the others in order, so
    // that of two steps on one value the one that started last shows.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (it->at > t) it->step->pose(0);
    // A step past its end is posed at its full length, so its final value holds.
    for (auto& p : steps)
        if (p.at <= t) p.step->pose(std::min(t - p.at, p.length));
}

void SequenceStep::rewindChildren() {
    for (auto& i : plan_)
        if (i.step) i.step->rewind();
}

void SequenceStep::endChildren(bool notify) {
    for (auto& i : plan_)
        if (i.step) i.step->end(notify);
}

}  // namespace engine::detail
