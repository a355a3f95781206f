/*
 * Keeps a first-in, first-out list of faults per command; add appends, and take removes the
 * oldest, dropping the command's entry with its last fault.
 */
#include "server/faults.h"

namespace server {

void Faults::add(std::string command, Fault fault, int times) {
    auto& list = due_[std::move(command)];
    for (int i = 0; i < times; ++i) list.push_back(fault);
}

std::optional<Fault> Faults::take(std::string_view command) {
    auto it = due_.find(command);
    if (it == due_.end() || it->second.empty()) return std::nullopt;
    Fault f = it->second.front();
    it->second.erase(it->second.begin());
    if (it->second.empty()) due_.erase(it);
    return f;
}

}  // namespace server
