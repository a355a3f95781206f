// The sort comparers, the set-if-changed helper of colours and the random sources of QX::Utils.

#include "core/game_people.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/random.h"

namespace core::QX::Utils {
namespace {

// QX::Utils' own generator, seeded from the run's wall clock when first used.
struct UtilsRandom {
    // The member is initialised when the state object is made, so the clock is read once for that
    // object; without a current run the seed is 1.
    engine::Random random{engine::App::current() ? static_cast<std::uint64_t>(
                                                       engine::App::current()->clock().wallMillis())
                                                 : 1};
};

template <class T>
int threeWay(const T& a, const T& b) {
    // Comparing instead of subtracting keeps ints far apart from overflowing, and asks no operator
    // of T but "<".
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int sortCompareInts(int a, int b) {
    return threeWay(a, b);
}

int sortCompareDates(const DateTime& a, const DateTime& b) {
    return threeWay(a, b);
}

int sortCompareDatesNullable(const DateTimeNullable& a, const DateTimeNullable& b) {
    // This must come before the single checks: otherwise two absent dates would give -1 in either
    // order.
    if (!a && !b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    return sortCompareDates(*a, *b);
}

int CompareForInvite(const Friend& a, const Friend& b) {
    if ((a.id > 0) == (b.id > 0)) return 0;
    engine::App* app = engine::App::current();
    // Without a current run the draw is 0, which gives -1.
    int draw = app ? app->classState<UtilsRandom>().random.range(0, 99) : 0;
    return draw < 25 ? -1 : 1;
}

bool SetColor(engine::Color& current, engine::Color value) {
    if (current.r == value.r && current.g == value.g && current.b == value.b &&
        current.a == value.a)
        return false;
    current = value;
    return true;
}

std::uint64_t shuffleSeed() {
    engine::App* app = engine::App::current();
    // Takes one number from the run's generator and so advances it: two shuffles in a row get
    // separate draws. Without a run the seed is 1 and the order repeats.
    return app ? app->random().engine()() : 1;
}

}  // namespace core::QX::Utils
