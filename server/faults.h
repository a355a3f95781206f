#pragma once
// Faults a test asks for, by command: the next calls of that command go wrong in the way given.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class Fault {
    Refuse,   // answers {"error": "injected_failure"}; the command is not carried out
    Garbage,  // answers a body that is no JSON; not carried out
    Drop,     // carried out, then the connection closes without the answer
    Hold,     // carried out, then the answer is held until released, and the connection closes
};

class Faults {
public:
    void add(std::string command, Fault fault, int times);
    // The fault for this call of the command, if one is due.
    std::optional<Fault> take(std::string_view command);

private:
    std::map<std::string, std::vector<Fault>, std::less<>> due_;
};

}  // namespace server
