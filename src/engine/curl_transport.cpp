/*
 * Runs HTTP requests in the background of the caller's loop through one curl multi handle. submit
 * sets up a Transfer and hands it to curl; poll and waitForActivity drive perform, which moves
 * ended transfers from transfers_ into done_; poll then gives done_ to the caller. A request that
 * cannot start takes the same way out through finish, so submit itself reports nothing. Transfers
 * progress just while poll or waitForActivity is being called.
 */
#include "engine/curl_transport.h"

#include <curl/curl.h>

#include <mutex>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Everything curl points into while a request runs. It lives on the heap and must keep its address
// until the easy handle is gone, because curl holds pointers to the struct, its error buffer and
// its upload body.
struct Transfer {
    Transport::Id id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string upload;  // the POST body; curl reads it in place
    std::string received;
    std::size_t limit = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first, since it still refers to the header list. It must already
        // have been removed from the multi handle.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// curl's write callback. Returning less than n makes curl abort with CURLE_WRITE_ERROR, and
// tooLarge tells classify why. A body of exactly the limit passes: with limit 100 and 90 bytes
// received, 10 more are kept and 11 are refused.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->received.size() + n > t->limit) {
        t->tooLarge = true;
        return 0;  // stops the transfer with a write error
    }
    t->received.append(data, n);
    return n;
}

bool secureUrl(const std::string& url) {
    return url.size() > 6 && (url[4] == 's' || url[4] == 'S') && url.compare(5, 3, "://") == 0;
}

Failure classify(CURLcode code, bool tooLarge) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL: return Failure::RefusedScheme;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return Failure::NoConnection;
        case CURLE_OPERATION_TIMEDOUT: return Failure::TimeOut;
        case CURLE_FILESIZE_EXCEEDED: return Failure::BodyTooLarge;
        // A write error comes from receive when the limit is passed; tooLarge separates that case
        // from other write failures.
        case CURLE_WRITE_ERROR: return tooLarge ? Failure::BodyTooLarge : Failure::Other;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_CRL_BADFILE: return Failure::Security;
        default: return Failure::Other;
    }
}

class CurlTransport final : public Transport {
public:
    explicit CurlTransport(CurlOptions options) : options_(std::move(options)) {
        // curl's global setup must run once per process, before other curl calls, however many
        // transports are made.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
    }

    ~CurlTransport() override {
        // Easy handles have to leave the multi handle before they are cleaned up, and the multi
        // handle goes last. Unfinished requests are dropped without a result.
        for (auto& [id, t] : transfers_) curl_multi_remove_handle(multi_, t->easy);
        transfers_.clear();
        curl_multi_cleanup(multi_);
    }

    void submit(Id id, const Request& request) override {
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->limit = options_.maxBody;
        t->easy = curl_easy_init();
        // The failure is queued like a finished request, so the caller learns of it from the next
        // poll under the same id.
        if (t->easy == nullptr || multi_ == nullptr) {
            finish(id, Failure::Other, "transfer failed: cannot start a transfer");
            return;
        }
        configure(*t, request);
        if (curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
            finish(id, Failure::Other, "transfer failed: cannot start a transfer");
            return;
        }
        // Moving the unique_ptr does not move the Transfer, so the pointers that configure gave to
        // curl stay valid.
        transfers_.emplace(id, std::move(t));
    }

    std::vector<Finished> poll() override {
        perform();
        // Hands over the results and leaves done_ empty, so each one is delivered once.
        return std::exchange(done_, {});
    }

    void cancel(Id id) override {
        // A result that is ready but not yet polled is dropped too, so the cancelled request does
        // not turn up in a later poll. An unknown id is ignored.
        std::erase_if(done_, [id](const Finished& f) { return f.id == id; });
        auto it = transfers_.find(id);
        if (it == transfers_.end()) return;
        curl_multi_remove_handle(multi_, it->second->easy);
        transfers_.erase(it);
    }

    // Returns true at once if results are waiting, and false at once if nothing is running.
    // Otherwise it blocks for up to maxMs, with negative values taken as 0, and true can also mean
    // that there was activity but no finished request yet.
    bool waitForActivity(int maxMs) override {
        if (!done_.empty()) return true;
        if (transfers_.empty()) return false;
        int active = 0;
        curl_multi_poll(multi_, nullptr, 0, maxMs < 0 ? 0 : maxMs, &active);
        perform();
        return active > 0 || !done_.empty();
    }

private:
    void configure(Transfer& t, const Request& request) {
        CURL* e = t.easy;
        // Lets perform find the Transfer again from the bare easy handle that curl reports.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        // Other schemes fail with CURLE_UNSUPPORTED_PROTOCOL, which classify turns into
        // RefusedScheme.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // A secure request is never redirected to a plain one.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR,
                         secureUrl(request.url) ? "https" : "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals for timeouts, which would disturb a program with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Without a file of its own, the transport uses curl's default certificate store.
        if (!options_.trustedCertificates.empty())
            curl_easy_setopt(e, CURLOPT_CAINFO, options_.trustedCertificates.c_str());
        // Lets curl refuse a body whose announced length is over the limit; receive catches those
        // that give no length beforehand.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBody));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Vantor");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
        // curl copies each string into the list, so the temporaries may go. The list itself must
        // last as long as the transfer.
        for (const auto& [name, value] : request.headers)
            t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
        if (request.method == Request::Method::Post) {
            // Copied because curl does not copy POSTFIELDS, and the caller's request need not
            // outlive submit. The size is given explicitly so that a body containing zero bytes is
            // sent whole.
            t.upload = request.body;
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.upload.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t.upload.size()));
            if (!request.contentType.empty())
                t.headers =
                    curl_slist_append(t.headers, ("Content-Type: " + request.contentType).c_str());
            t.headers = curl_slist_append(t.headers, "Expect:");  // no waiting for a go-ahead
        }
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    }

    void perform() {
        if (transfers_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Read before the handle is removed below, because that invalidates msg.
            CURLcode code = msg->data.result;
            Response r;
            if (code == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
                r.status = static_cast<int>(status);
                // An HTTP error status still counts as a completed transfer: a 404 gives ok false,
                // status 404 and the body, with no failure set.
                r.ok = status >= 200 && status < 300;
                r.body = std::move(t->received);
            } else {
                r.failure = classify(code, t->tooLarge);
                // The error buffer has the more specific message; when curl left it empty, the
                // general text for the code is used.
                std::string detail = t->error[0] ? t->error : curl_easy_strerror(code);
                r.error = std::string(toString(r.failure)) + ": " + detail;
            }
            // The id is copied first because erasing the entry destroys t. The handle leaves the
            // multi handle before that, as ~Transfer cleans it up.
            Id id = t->id;
            curl_multi_remove_handle(multi_, t->easy);
            transfers_.erase(id);
            done_.push_back({id, std::move(r)});
        }
    }

    void finish(Id id, Failure failure, std::string error) {
        Response r;
        r.failure = failure;
        r.error = std::move(error);
        done_.push_back({id, std::move(r)});
    }

    CurlOptions options_;
    CURLM* multi_ = nullptr;
    std::unordered_map<Id, std::unique_ptr<Transfer>> transfers_;
    std::vector<Finished> done_;
};

}  // namespace

std::unique_ptr<Transport> makeCurlTransport() {
    return makeCurlTransport(CurlOptions{});
}

std::unique_ptr<Transport> makeCurlTransport(CurlOptions options) {
    return std::make_unique<CurlTransport>(std::move(options));
}

}  // namespace engine
