// Chat messages: "sendMessage" keeps a message from the signed-in player to "userIdTo".

#include <limits>
#include <string>

#include "server/commands.h"
#include "server/messages.h"

namespace server {
namespace {

std::size_t codePoints(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// "userIdTo" (query), "message" and "smiles" (form): refused for an unknown or deleted
// addressee, an empty message or one longer than kMessageChars.
Answer sendMessage(Context& ctx, const Params& p) {
    auto to = p.integer("userIdTo", 1, std::numeric_limits<std::int64_t>::max());
    const User* addressee = to ? ctx.person(*to) : nullptr;
    if (addressee == nullptr || addressee->deleted) return Answer::fail("unknown_user");
    // One more than the limit is read, so that a longer message is told from one at the limit.
    std::string message = p.name("message", kMessageChars + 1);
    if (message.empty()) return Answer::fail("empty_message");
    if (codePoints(message) > kMessageChars) return Answer::fail("message_too_long");
    std::string smiles = p.name("smiles", kSmilesChars);
    ctx.db
        .prepare(
            "INSERT INTO messages(user_from, user_to, time, message, smiles) VALUES(?, ?, ?, ?, ?)")
        .with(ctx.callerId, *to, ctx.now, message, smiles)
        .run();
    ctx.log.info("Server sendMessage: user = " + std::to_string(ctx.callerId) + ", userIdTo = " +
                 std::to_string(*to) + ", length = " + std::to_string(codePoints(message)));
    return Answer::done();
}

}  // namespace

void addMessageCommands(Commands& c) {
    c.add("sendMessage", sendMessage);
}

std::vector<ChatMessage> readMessages(const std::filesystem::path& dataDir) {
    std::vector<ChatMessage> out;
    if (!readRows(
            dataDir, "SELECT user_from, user_to, time, message, smiles FROM messages ORDER BY id",
            [&](Statement& s) {
                out.push_back({s.integer(0), s.integer(1), s.integer(2), s.text(3), s.text(4)});
            }))
        out.clear();
    return out;
}

}  // namespace server
