// FetchPage: one HTTP GET of a complete address, the body as 8-bit text, empty on failure.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace linkvane {

struct FetchOptions {
  long connectTimeoutSeconds = 30;
  long stallTimeoutSeconds = 60;       // no byte received for this long ends the transfer
  long maxRedirects = 10;              // http and https only
  std::size_t maxBodyBytes = 64u << 20;  // the body is cut here; what came before is kept
  std::string proxy;                   // empty: the system's configuration (http_proxy ...)
};

struct FetchResult {
  std::string body;   // what was read (may be partial when a read failed part-way)
  std::string error;  // empty when the transfer completed; the transfer's error otherwise
};

// The whole story of one transfer, for `linkvane fetch` and tests.
FetchResult FetchPageDetailed(const std::string& address, const FetchOptions& options = {});

// What the search uses: the body, or empty text when nothing could be read. Never throws.
std::string FetchPage(const std::string& address, const FetchOptions& options = {});

// The user-agent: the running executable's file name without its folder.
std::string AgentName();

// How scrapers and readers receive pages, so tests can pass a lambda.
using FetchFunction = std::function<std::string(const std::string& address)>;

}  // namespace linkvane
