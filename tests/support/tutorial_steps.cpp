#include "support/tutorial_steps.h"

#include "support/harness.h"

namespace testing_support {

void finishTutorial(Harness&) {}

}  // namespace testing_support
