#pragma once
// The timeline of a sequence: steps placed at times, laid out from the order in which they were
// added (append, join, insert, intervals). Internal to the tween service.

#include <memory>
#include <vector>

#include "engine/tween_step.h"

namespace engine::detail {

class SequenceStep : public Step {
public:
    enum class Op { Append, Join, Insert, AppendInterval, PrependInterval };

    // Adds `step` (null for an interval); false, with a warning, when it cannot be played here.
    bool add(Op op, double seconds, std::shared_ptr<Step> step);
    bool contains(const Step* step) const override;

protected:
    double resolveLength() override;
    bool lengthIsFixed() const override;
    void render(double t, double length, int cycle, bool play) override;
    void beginCycle() override { rewindChildren(); }
    void rewindChildren() override;
    void endChildren(bool notify) override;

private:
    struct Instruction {
        Op op;
        double seconds;
        std::shared_ptr<Step> step;
    };
    struct Placed {
        std::shared_ptr<Step> step;
        double at;
        double length;
    };
    const std::vector<Placed>& layout();

    std::vector<Instruction> plan_;
    std::vector<Placed> placed_;
    double span_ = 0;
    bool laidOut_ = false;
};

}  // namespace engine::detail
