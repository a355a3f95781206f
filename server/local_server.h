#pragma once
// The game server on a loopback port: "/server.php" (GET, or a form POST) for the commands,
// "/config" for the configuration document (any query ignored), "/avatars/NAME.png" for our
// pictures and "/image_proxy.php?url=..." for the same pictures only; any other host is refused.
// "/stats" (signed form POSTs) stands in for the publisher statistics service.
//
// One object, one port. start() binds 127.0.0.1 (never another interface) and serves from a
// thread pool until stop() or destruction. Safe to use from one thread; the server behind it may
// be called from any.

#include <memory>
#include <string>

#include "server/options.h"
#include "server/server.h"

namespace server {

class LocalServer {
public:
    explicit LocalServer(Options options);
    // Serves a server that is already open, on `port` (0: any free one).
    explicit LocalServer(std::unique_ptr<Server> server, int port = 0);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Opens the server and starts listening; false (logged) when it cannot.
    bool start();
    // Stops listening and waits for the threads; held answers are dropped.
    void stop();
    bool running() const;

    int port() const;
    // "http://127.0.0.1:PORT", without a trailing slash.
    std::string baseUrl() const;
    // The server behind the port; null until start() succeeded.
    Server* server();
    // Answers held by a Hold fault are dropped now.
    void releaseHeld();
    // Blocks until `count` answers are held, or `limitMs` of real time passed; whether they are.
    bool waitUntilHeld(int count, int limitMs = 10000);

private:
    struct Http;
    Options options_;
    std::unique_ptr<Server> server_;
    std::unique_ptr<Http> http_;
};

}  // namespace server
