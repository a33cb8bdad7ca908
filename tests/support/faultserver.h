// A misbehaving web server on 127.0.0.1 for fault tests: raw sockets, an ephemeral port and
// one way of going wrong per reply (refusing, resetting, stalling, dripping, never ending,
// redirecting in circles or to other schemes, talking garbage, blocking).
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace linkvane::test {

enum class Fault {
  None,                // 200 with the body, as a well-behaved server would
  Refused,             // nothing listens on the port
  ResetBeforeBody,     // headers promising the body, then a TCP reset
  ResetDuringBody,     // headers and the first half of the body, then a TCP reset
  Stall,               // accepts and reads the request, then says nothing
  Drip,                // the body, one byte a second (Reply::dripMs)
  EndlessBody,         // a body that never ends, as fast as the client reads
  RedirectLoop,        // 302 back to the same address, for ever
  RedirectToFile,      // 302 to the file: address in Reply::location
  RedirectToFtp,       // 302 to ftp:// on this server's own port
  GarbageStatusLine,   // a first line that is not an HTTP status line
  GzipUnasked,         // a gzip body and Content-Encoding: gzip although none was asked for
  TruncatedChunked,    // the body's first half as a chunk, then a chunk cut off after 10 bytes
  TooManyRequests,     // 429 with the body as its block page
  ServiceUnavailable,  // 503 with the body as its block page
};

const char* FaultName(Fault fault);

struct Reply {
  Fault fault = Fault::None;
  std::string body;      // the page the fault garbles (the block page for 429 and 503)
  std::string location;  // RedirectToFile: where to send the client
  int dripMs = 1000;     // Drip: the pause before each byte
};

// The gzip stream that GzipUnasked sends, and the text it unpacks to.
const std::string& GzipStream();
const std::string& GzipPlainText();

class FaultServer {
 public:
  explicit FaultServer(Reply fallback);
  ~FaultServer();
  FaultServer(const FaultServer&) = delete;
  FaultServer& operator=(const FaultServer&) = delete;

  // Requests whose target contains `needle` get `reply`; the first matching route wins and
  // the fallback answers the rest. Call before Start. (A Refused fallback refuses everything.)
  void Route(std::string needle, Reply reply);
  void Start();

  int Port() const { return port_; }
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string Base() const { return "http://" + HostPort(); }

  // Request targets read so far, in arrival order.
  std::vector<std::string> Targets() const;
  // Connections accepted so far (a client speaking another protocol sends no request).
  std::size_t Connections() const { return connections_.load(); }

 private:
  void AcceptLoop();
  void Serve(int fd);
  const Reply& ReplyFor(const std::string& target) const;
  bool SendAll(int fd, const std::string& bytes) const;
  bool PauseUnlessStopping(int milliseconds) const;

  Reply fallback_;
  std::vector<std::pair<std::string, Reply>> routes_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<std::size_t> connections_{0};
  std::thread acceptThread_;
  mutable std::mutex mutex_;
  std::vector<std::thread> workers_;
  std::vector<std::string> targets_;
};

}  // namespace linkvane::test
