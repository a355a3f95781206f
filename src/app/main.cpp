/*
 * Chooses the edition when the program is built, Blue when neither macro is defined, and leaves
 * the rest to app::start.
 */
#include "app/start.h"

int main(int argc, char** argv) {
#if defined(VANTOR_EDITION_GREEN)
    return app::start(argc, argv, app::EditionId::Green);
#elif defined(VANTOR_EDITION_QUILLMOOR)
    return app::start(argc, argv, app::EditionId::Quillmoor);
#else
    return app::start(argc, argv, app::EditionId::Blue);
#endif
}
