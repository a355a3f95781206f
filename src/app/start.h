#pragma once
// The program's entry, shared by the three editions' executables.

namespace app {

enum class EditionId { Blue, Green, Quillmoor };

// Parses the command line, opens the window and runs the game; returns the exit code.
int start(int argc, char** argv, EditionId edition);

}  // namespace app
