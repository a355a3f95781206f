/*
 * Holds the pointer to the current run, one for each thread.
 */
#include "engine/app.h"

namespace engine {
namespace detail {
thread_local App* currentApp = nullptr;
}

App* App::current() {
    return detail::currentApp;
}

}  // namespace engine
