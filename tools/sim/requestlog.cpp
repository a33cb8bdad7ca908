// The request log: appended line by line and flushed, so a reader sees every finished request.
#include "requestlog.h"

namespace linkvane::sim {

namespace {

void AppendField(std::string& line, std::string_view field) {
  for (const char c : field) line += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
}

}  // namespace

RequestLog::~RequestLog() {
  if (file_) std::fclose(file_);
}

bool RequestLog::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "ab");
  return file_ != nullptr;
}

void RequestLog::Record(std::string_view host, std::string_view target, std::string_view userAgent) {
  if (!file_) return;
  std::string line;
  AppendField(line, host);
  line += '\t';
  AppendField(line, target);
  line += '\t';
  AppendField(line, userAgent);
  line += '\n';
  const std::lock_guard<std::mutex> lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

}  // namespace linkvane::sim
