// FetchPage on libcurl: one easy handle per call, redirects followed (http and https only),
// the environment's proxy settings, the executable's file name as user-agent, body bytes
// unchanged. Whatever goes wrong, the caller gets text.
#include "search/fetcher.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>

extern char* program_invocation_short_name;

namespace linkvane {

namespace {

constexpr long ReadPieceBytes = 1024;

using Clock = std::chrono::steady_clock;

struct Transfer {
  std::string* body;
  std::size_t limit;
  Clock::duration stallLimit;
  Clock::time_point lastByte = Clock::now();
  bool cut = false;
  bool stalled = false;
};

// The stall rule: the transfer ends when no byte has arrived for the stall time-out, however
// slowly the bytes came before (a steady trickle is never cut).
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  if (Clock::now() - transfer->lastByte <= transfer->stallLimit) return 0;
  transfer->stalled = true;
  return 1;
}

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  transfer->lastByte = Clock::now();
  const std::size_t room = transfer->limit - std::min(transfer->limit, transfer->body->size());
  try {
    transfer->body->append(data, std::min(bytes, room));
  } catch (...) {
    return 0;  // out of memory: ends the transfer; FetchPage empties the text
  }
  if (bytes > room) {
    transfer->cut = true;
    return 0;  // the body limit: keep what came before the cut, end the transfer
  }
  return bytes;
}

// Characters an address cannot carry on the wire are percent-encoded; everything else goes
// out exactly as the caller built it (no other escaping).
std::string EncodeForWire(const std::string& address) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(address.size());
  for (const char ch : address) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 32 || c >= 127) {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string AgentName() {
  // The real executable's file name: the same whether started through a symlink, another
  // folder or a relative path.
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) {
    const std::string full(path, static_cast<std::size_t>(n));
    const std::size_t slash = full.rfind('/');
    return slash == std::string::npos ? full : full.substr(slash + 1);
  }
  return program_invocation_short_name ? program_invocation_short_name : "linkvane";
}

FetchResult FetchPageDetailed(const std::string& address, const FetchOptions& options) {
  FetchResult result;
  try {
    GlobalInitOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
      result.error = "cannot start a transfer";
      return result;
    }
    const std::string wire = EncodeForWire(address);
    const std::string agent = AgentName();
    char errorText[CURL_ERROR_SIZE] = {0};
    Transfer transfer{&result.body, options.maxBodyBytes,
                      std::chrono::seconds(std::max(1L, options.stallTimeoutSeconds))};

    curl_easy_setopt(curl, CURLOPT_URL, wire.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, ReadPieceBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (!options.proxy.empty()) curl_easy_setopt(curl, CURLOPT_PROXY, options.proxy.c_str());
    // No CURLOPT_ACCEPT_ENCODING: the body arrives as the server sends it, never decompressed.

    transfer.lastByte = Clock::now();
    const CURLcode code = curl_easy_perform(curl);
    if (transfer.cut) {
      result.error = "the body was cut at " + std::to_string(options.maxBodyBytes) + " bytes";
    } else if (transfer.stalled) {
      result.error = "no data for " + std::to_string(options.stallTimeoutSeconds) + " seconds";
    } else if (code != CURLE_OK) {
      result.error = errorText[0] ? errorText : curl_easy_strerror(code);
      if (code == CURLE_WRITE_ERROR) result.body.clear();  // only a failed append stops writes otherwise
    }
    curl_easy_cleanup(curl);
  } catch (...) {
    result.body.clear();
    result.error = "out of memory";
  }
  return result;
}

std::string FetchPage(const std::string& address, const FetchOptions& options) {
  // A transfer that fails part-way keeps what it read; one that read nothing gives empty text.
  return FetchPageDetailed(address, options).body;
}

}  // namespace linkvane
