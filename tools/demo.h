#pragma once
// vantor-dev demo: the promotional video's performance, from the large straight through the five
// of a kind to the closing screen.

#include <iosfwd>
#include <string>
#include <vector>

namespace dev {

// In a window it runs until the window closes. With --shot DIR it runs off-screen, writes a
// picture of every tap and of the closing screen into DIR, and returns 0 once the closing screen
// has gone again (1 when the demo stalls).
int runDemo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dev
