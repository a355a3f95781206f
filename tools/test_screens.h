#pragma once
// vantor-dev popup NAME and vantor-dev scene NAME: the developers' test popups over the match
// screen, and the test scenes, in a window or as one picture.

#include <iosfwd>
#include <string>
#include <vector>

namespace dev {

int popupCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int sceneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dev
