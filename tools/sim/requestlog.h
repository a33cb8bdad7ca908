// The request log of the simulated web: one line per request, for end-to-end tests.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace linkvane::sim {

class RequestLog {
 public:
  RequestLog() = default;
  RequestLog(const RequestLog&) = delete;
  RequestLog& operator=(const RequestLog&) = delete;
  ~RequestLog();

  // Appends to the file (created when missing); false when it cannot be opened.
  bool Open(const std::string& path);
  // "host setting TAB path and query TAB user-agent"; nothing when no log is open. A TAB, CR
  // or LF inside a field is written as a space, so each request stays one line of three fields.
  void Record(std::string_view host, std::string_view target, std::string_view userAgent);

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

}  // namespace linkvane::sim
