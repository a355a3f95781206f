#pragma once
// Chat messages between players ("sendMessage"): each is kept with its sender, its addressee,
// its text, its smileys and the time it came. Nothing reads them back to the players yet.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace server {

struct ChatMessage {
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::int64_t time = 0;  // Unix milliseconds
    std::string message;
    std::string smiles;
};

// The longest message and smiley text taken, in code points.
inline constexpr std::size_t kMessageChars = 500;
inline constexpr std::size_t kSmilesChars = 64;

// Every message a data folder's database holds, oldest first; empty when it holds none.
std::vector<ChatMessage> readMessages(const std::filesystem::path& dataDir);

}  // namespace server
