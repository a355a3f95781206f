/*
 * On awake, finds the text element of the console and keeps a handle to it, left empty after a
 * logged error.
 */
#include "devscenes/debug_console.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"

namespace devscenes {

void DebugConsole::awake() {
    engine::Node* log = node().find("ScrollView/Log");
    _log = log == nullptr ? nullptr : log->get<engine::Text>();
    if (!_log) engine::logError("DebugConsole: NOT FOUND: {}/ScrollView/Log", node().name());
}

}  // namespace devscenes
