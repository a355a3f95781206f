/*
 * Runs a small web server on its own thread, so that tests can use a real client without leaving
 * the machine. The constructor registers the routes, binds a free port and starts the thread, and
 * the destructor frees held requests before it stops and joins. Handlers run on the server's
 * threads and share the last request and the release flag with the test under one mutex, while two
 * atomic counters can be read without it. The certificate class makes the key and certificate for
 * the HTTPS variant, and its PEM text lets a client be told to accept it.
 */
#pragma once
// An HTTP (or HTTPS) server on 127.0.0.1 for the transfer tests, with the answers they need, and
// self-signed certificates made on the spot.

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "engine/downloads.h"

namespace engine {
// Failures read as words in test output.
inline void PrintTo(Failure failure, std::ostream* out) {
    *out << toString(failure);
}
}  // namespace engine

namespace testing_support {

// A key and a certificate naming `host`, signed by itself.
class TestCertificate {
public:
    explicit TestCertificate(const std::string& host) {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        // The field counts from zero, so 2 means version 3, the one that allows the extension
        // added below.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        // Valid from an hour ago to an hour ahead, so a small clock difference does not matter.
        X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed.
        X509_set_issuer_name(cert_, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert_, cert_, nullptr, nullptr, 0);
        // Clients match the host against this extension. It holds a DNS name only, so a
        // certificate for "localhost" does not cover 127.0.0.1.
        X509_EXTENSION* san =
            X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, ("DNS:" + host).c_str());
        X509_add_ext(cert_, san, -1);
        // X509_add_ext stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(san);
        // Signing comes last because the signature covers all the fields set above.
        X509_sign(cert_, key_, EVP_sha256());
    }
    ~TestCertificate() {
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    // The class owns two raw OpenSSL objects; a copy would free them twice.
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    X509* cert() const { return cert_; }
    EVP_PKEY* key() const { return key_; }
    std::string pem() const {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, cert_);
        char* data = nullptr;
        long size = BIO_get_mem_data(bio, &data);
        // The data pointer leads into the BIO's own buffer, so the text is copied before the BIO
        // is freed.
        std::string text(data, static_cast<std::size_t>(size));
        BIO_free(bio);
        return text;
    }

private:
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
};

// Serves on a free loopback port from its own threads until destroyed. "/stall" holds its
// answer until release() (or the server's end), so that a client's time limit can run out.
class LoopbackServer {
public:
    LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>()) {}
    explicit LoopbackServer(const TestCertificate& certificate)
        : LoopbackServer(
              std::make_unique<httplib::SSLServer>(certificate.cert(), certificate.key())) {}
    ~LoopbackServer() {
        // Must come first: a handler still waiting in "/stall" would keep the server's threads
        // busy, and the join below would never return.
        release();
        while (!server_->is_running()) std::this_thread::yield();  // stop() needs it running
        server_->stop();
        thread_.join();
    }
    // The thread and the handlers hold this, so the object must stay where it is.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return *server_; }
    int port() const { return port_; }
    // The host can be chosen so that one server is reached both by name and by address, which
    // matters for certificate checks.
    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return (secure_ ? "https://" : "http://") + host + ":" + std::to_string(port_) + path;
    }
    int served() const { return served_; }
    int stalled() const { return stalled_; }  // requests held by "/stall" so far

    void release() {
        std::lock_guard lock(mutex_);
        // Never set back, so every later "/stall" request is answered without waiting.
        released_ = true;
        wake_.notify_all();
    }

    // What the last request brought.
    struct Seen {
        std::string method, path, body, contentType, token;
        httplib::Params params;
    };
    Seen last() {
        // Returns a copy made under the lock, since a server thread may replace the record at any
        // moment.
        std::lock_guard lock(mutex_);
        return last_;
    }

    // A port on which nothing listens.
    static int closedPort() {
        // Binding with port 0 lets the system pick a free port. The socket never listens and is
        // closed again, so connecting to that number is refused unless something else takes it
        // meanwhile.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    // secure_ is worked out from server_, which must therefore be declared, and so initialised,
    // before it.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server)
        : server_(std::move(server)), secure_(server_->is_valid() && isSecure()) {
        // Routes are in place before the port is bound, so no request can arrive without its
        // handler.
        routes();
        port_ = server_->bind_to_any_port("127.0.0.1");
        // The socket listens from here on; connections wait until the thread accepts them.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }
    bool isSecure() const { return dynamic_cast<httplib::SSLServer*>(server_.get()) != nullptr; }

    void routes() {
        auto& s = *server_;
        s.set_keep_alive_timeout(1);
        // Runs after the route's handler and before the response goes out, so a client that has
        // its answer can rely on the record and the count.
        s.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard lock(mutex_);
            last_ = {req.method,
                     req.path,
                     req.body,
                     req.get_header_value("Content-Type"),
                     req.get_header_value("X-Token"),
                     req.params};
            ++served_;
        });
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi there", "text/plain");
        });
        s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            std::string all;
            for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
            res.set_content(all, "application/octet-stream");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("got " + req.body, "text/plain");
        });
        // The pattern admits digits only, so stoul always has a number to read.
        s.Get("/sized/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
        });
        s.Get("/chunked/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            // Shared, because the provider is called again and again after this handler has
            // returned and must remember what is left.
            auto left = std::make_shared<std::size_t>(std::stoul(req.matches[1]));
            res.set_chunked_content_provider("text/plain", [left](std::size_t, auto& sink) {
                // At most 700 bytes a call: 1000 goes out as 700 and 300, and the next call finds
                // 0 and ends the body. No total length is announced.
                std::size_t n = std::min<std::size_t>(*left, 700);
                *left -= n;
                if (n > 0) return sink.write(std::string(n, 'y').data(), n);
                sink.done();
                return true;
            });
        });
        s.Get("/redirect", [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect(req.get_param_value("to"));
        });
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // The wait gives up the mutex, so other requests go on being recorded. The lock ends
            // with the handler, before the post-routing handler takes the same mutex.
            std::unique_lock lock(mutex_);
            // Counted before the wait, so a test can see that the request is being held.
            ++stalled_;
            // The condition covers both a release that came earlier and a wake-up without cause.
            wake_.wait(lock, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
    }

    std::unique_ptr<httplib::Server> server_;
    bool secure_ = false;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    // Atomic because the test thread reads the counters without taking the mutex.
    std::atomic<int> served_{0};
    std::atomic<int> stalled_{0};
    Seen last_;
};

}  // namespace testing_support
