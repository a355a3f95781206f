#pragma once
// The real transport: HTTP and HTTPS over libcurl's multi interface, driven from the main thread
// without ever waiting in a frame.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/downloads.h"

namespace engine {

struct CurlOptions {
    // A transfer that has not finished after this long fails as a time-out.
    std::chrono::milliseconds timeout{30'000};
    // A body longer than this fails the transfer.
    std::size_t maxBody = 16u << 20;
    // A PEM file of certificates to trust instead of the system's; empty for the system's.
    std::string trustedCertificates;
};

// Only http and https are spoken, redirects included; certificates and host names are checked;
// proxies from the environment are honoured except for loopback addresses.
std::unique_ptr<Transport> makeCurlTransport();
std::unique_ptr<Transport> makeCurlTransport(CurlOptions options);

}  // namespace engine
