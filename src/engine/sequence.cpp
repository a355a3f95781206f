// The sequence handle's building calls and the service's entry point that makes sequences.

#include <memory>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/sequence_step.h"
#include "engine/tween.h"
#include "engine/tween_handle.h"

namespace engine {
namespace {

using Op = detail::SequenceStep::Op;

// Shared path of the building calls below. The cast gives null both for an expired handle and for
// a step that is not a sequence, so either is ignored without a warning.
void add(const std::shared_ptr<detail::Step>& sequence, Op op, double seconds,
         std::shared_ptr<detail::Step> step) {
    auto* seq = dynamic_cast<detail::SequenceStep*>(sequence.get());
    if (seq == nullptr) return;
    // Checked here because SequenceStep::add() looks only at the state of the step it is given,
    // not at its own.
    if (seq->ended()) {
        logWarning("a sequence that has ended takes no more steps");
        return;
    }
    seq->add(op, seconds, std::move(step));
}

// The callback gets the sequence's owner token, the one Tweens::sequence() set from its owner
// object.
std::shared_ptr<detail::Step> callStep(const std::shared_ptr<detail::Step>& sequence,
                                       std::function<void()> fn) {
    auto step = std::make_shared<detail::CallStep>();
    if (sequence) step->owner = sequence->owner;
    step->fn = std::move(fn);
    return step;
}

}  // namespace

Sequence Tweens::sequence(const Object& owner) {
    auto step = std::make_shared<detail::SequenceStep>();
    step->owner = owner.token();
    return Sequence(adopt(std::move(step)));
}

Sequence& Sequence::append(const StepRef& step) {
    // An expired step must stop here: a null step means an interval further down, and one placed
    // by Append would be dereferenced when the sequence renders.
    if (auto s = step.lock()) add(lock(), Op::Append, 0, std::move(s));
    return *this;
}

Sequence& Sequence::join(const StepRef& step) {
    if (auto s = step.lock()) add(lock(), Op::Join, 0, std::move(s));
    return *this;
}

// The time counts from the start of the sequence, not from its current end.
Sequence& Sequence::insert(float seconds, const StepRef& step) {
    if (auto s = step.lock()) add(lock(), Op::Insert, seconds, std::move(s));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    add(lock(), Op::AppendInterval, seconds, nullptr);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    add(lock(), Op::PrependInterval, seconds, nullptr);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    auto seq = lock();
    // A join that follows starts together with the callback: after one appended step of 2 s, both
    // stand at 2.
    add(seq, Op::Append, 0, callStep(seq, std::move(fn)));
    return *this;
}

Sequence& Sequence::insertCallback(float seconds, std::function<void()> fn) {
    auto seq = lock();
    add(seq, Op::Insert, seconds, callStep(seq, std::move(fn)));
    return *this;
}

}  // namespace engine
