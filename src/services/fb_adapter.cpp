/*
 * Fetches the player's friends in two steps and builds the user-info map. GetFriends answers from
 * _friends or asks the source it is given, turns the entries into Friend records, and passes them
 * to sendFriendsInfo, which asks the server for ids, levels and chips and then fills the cache. A
 * failed or empty fetch also fills the cache, with an empty list, until a subclass resets it. The
 * deferred steps check a Handle first and end without calling back once the adapter is gone.
 */
#include "services/fb_adapter.h"

#include <algorithm>

#include "core/localization.h"
#include "core/persistent_game_data.h"
#include "core/server_messenger.h"
#include "core/utils_clock.h"
#include "engine/log.h"

namespace services {
namespace {

void sendThroughMessenger(const engine::Object& owner, const std::string& cmd,
                          core::net::Parameters parameters,
                          std::function<void(const core::net::ServerResponse*)> done) {
    auto* messenger = core::net::ServerMessenger::Instance();
    if (messenger == nullptr) {
        done(nullptr);
        return;
    }
    auto rq = core::net::ServerRequest::make(cmd, std::move(parameters));
    rq->setCallback(owner,
                    [done](const core::net::ServerRequestPtr& r) { done(r->response.get()); });
    messenger->addRequest(rq);
}

}  // namespace

// State of one friend fetch, shared by its batches: sendFriendsInfo fills the server's fields in
// friends in place and calls callback at the end.
struct FbAdapter::Fetch {
    std::vector<core::Friend> friends;
    OnGetFriendsDelegate callback;
};

// The hooks start as working functions because they are called without a test, and an empty
// std::function throws. A replacement session hook must call done, or the sign-in waiting for it
// never reports.
FbAdapter::FbAdapter()
    : getSessionAndUpdateProfile([](bool, const core::SimpleCallback& done) {
          if (done) done();
      }),
      regenerateSuggestions([] {}),
      serverSender(sendThroughMessenger) {}

FbAdapter::~FbAdapter() {
    expire();
}

void FbAdapter::GetUserInfo(core::DictionaryCallback callback) {
    engine::Handle<FbAdapter> self(this);
    UpdateUserInfo([self, callback] {
        if (!self) return;
        auto& data = core::PersistentGameData::inst();
        if (data.firstName.value_or("").empty()) {
            // The temporary last name is the last four digits of the server time in ticks:
            // 638400000001234 gives 1234. Text of four digits or fewer is used whole.
            std::string ticks =
                std::to_string(core::QX::Utils::DateTimeTicks(core::QX::Utils::ServerNow()));
            data.firstName = core::Loc::str("userInfo_tempName", true);
            data.lastName = ticks.substr(ticks.size() > 4 ? ticks.size() - 4 : 0);
            data.save();
        }
        std::map<std::string, std::string> info;
        info["first_name"] = *data.firstName;
        if (data.lastName) info["last_name"] = *data.lastName;
        if (data.avatarUrl) info["pic128x128"] = *data.avatarUrl;
        if (data.gender) info["gender"] = *data.gender;
        if (data.email) info["email"] = *data.email;
        info["age"] = std::to_string(data.ageCode);
        if (callback) callback(info);
    });
}

// id, level and chips keep their defaults here; sendFriendsInfo fills them later, finding the
// record by socialId.
core::Friend FbAdapter::makeFriend(const engine::Json& entry, int order) const {
    core::Friend f;
    f.socialId = entry.getText("id");
    f.firstName = entry.getText("first_name");
    f.lastName = entry.getText("last_name");
    engine::Json url = entry["picture"]["data"]["url"];
    f.avatarUrl = url.absent() ? publicPicture(f.socialId) : url.asText();
    f.order = order;
    return f;
}

void FbAdapter::GetFriends(OnGetFriendsDelegate callback, const GetFriendsFromFb& source) {
    if (!callback) {
        engine::logInfo("FbAdapter: GetFriends OnGetFriends == null");
        return;
    }
    // An empty list in the cache counts as an answer too; only an unset optional starts a fetch.
    if (_friends) {
        std::vector<core::Friend> cached = *_friends;  // the callback may destroy this adapter
        callback(cached);
        return;
    }
    engine::Handle<FbAdapter> self(this);
    source([self, callback](const engine::Json& answer) {
        if (!self) return;
        auto fetch = std::make_shared<Fetch>();
        fetch->callback = callback;
        engine::Json data = answer["data"];
        if (data.isArray()) {
            std::size_t n = std::min(data.size(), kMaxFriends);
            for (std::size_t i = 0; i < n; ++i)
                fetch->friends.push_back(self->makeFriend(data[i], static_cast<int>(i)));
        }
        if (fetch->friends.empty()) {
            self->_friends = std::vector<core::Friend>{};
            callback({});
            return;
        }
        self->sendFriendsInfo(fetch, 0);
    });
}

// Asks for one batch from start and calls itself for the next one. With kMaxFriends at 30 and
// kFriendsInfoBatch at 50 a single request carries the list; 120 friends would go as 0-49, 50-99
// and 100-119.
void FbAdapter::sendFriendsInfo(std::shared_ptr<Fetch> fetch, std::size_t start) {
    std::size_t end = std::min(fetch->friends.size(), start + kFriendsInfoBatch);
    std::string ids;
    for (std::size_t i = start; i < end; ++i)
        ids += (i == start ? "" : ",") + fetch->friends[i].socialId;
    bool last = end >= fetch->friends.size();
    engine::Handle<FbAdapter> self(this);
    serverSender(*this, "getFriendsInfo", {{"friendIdList", ids}, {"socialPlatform", "fb"}},
                 [self, fetch, end, last](const core::net::ServerResponse* response) {
                     if (!self) return;
                     if (response == nullptr || !response->ok) {
                         engine::logWarning("Unable to get friend infos from the server.");
                         // One failed batch discards the whole list, including friends completed
                         // by earlier batches.
                         self->_friends = std::vector<core::Friend>{};
                         fetch->callback({});
                         return;
                     }
                     engine::Json list = response->dict["friendInfoList"];
                     for (const engine::Json& info :
                          list.isArray() ? list.items() : std::vector<engine::Json>{}) {
                         engine::Json platformId = info["platform_id"];
                         if (platformId.absent()) continue;
                         for (auto& f : fetch->friends) {
                             if (f.socialId != platformId.asText()) continue;
                             f.id = info.getInt("user_id");
                             f.level = info.getInt("level");
                             f.chips = info.getInt64("chips");
                         }
                     }
                     if (!last) {
                         self->sendFriendsInfo(fetch, end);
                         return;
                     }
                     // The cache is set before the callback, so a GetFriends call made inside it
                     // is served from the cache. Nothing of the adapter is touched afterwards, as
                     // the callback may destroy it.
                     self->_friends = fetch->friends;
                     fetch->callback(fetch->friends);
                 });
}

}  // namespace services
