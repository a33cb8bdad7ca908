// The misbehaving loopback server: one accept thread, one thread per connection, every reply
// written by hand so that each fault is exactly the bytes (or the silence) it claims to be.
#include "faultserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace linkvane::test {

namespace {

constexpr char GzipBytes[] =
    "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x2d\x8d\x41\x0e\x40\x30\x10\x00\xbf\xd2\xf4\x8c\x2a\x8e\xab\x5f"
    "\x91"
    "\x6a\x57\x34\x5a\xc4\x6e\xc5\xf3\x09\xae\x93\x99\x0c\xcc\x9c\xa2\x01\x1f\x4e\xe1\xa2\x25\xea\x25\x8d\x43"
    "\x42"
    "\xb6\xd2\x80\x0b\x8c\x66\xb7\x6e\x41\x5f\xe1\x65\xd3\x1e\x11\xd4\x0b\x41\x3d\xc1\x57\x05\xdf\x4b\xb7\xe5"
    "\x95"
    "\xa5\xd1\xa5\xae\xc5\x36\x89\xae\x68\x1b\x2d\x0e\xa4\x1c\x99\x7e\x55\xbd\x9f\x1b\x96\xcd\x02\xc3\x6e\x00"
    "\x00"
    "\x00";

// `extra` must be empty or whole header lines that each end in CRLF, because "Connection: close"
// and the blank line that ends the head follow it directly.
std::string Head(const std::string& statusLine, const std::string& extra) {
  return statusLine + "\r\n" + extra + "Connection: close\r\n\r\n";
}

// The length is taken from the bytes as passed in, so a compressed body is announced with its
// compressed size.
std::string WithLength(const std::string& statusLine, const std::string& extra, const std::string& body) {
  return Head(statusLine, extra + "Content-Length: " + std::to_string(body.size()) + "\r\n") + body;
}

// Takes over the descriptor. A caller must return afterwards rather than fall through to the
// shutdown and close at the end of Serve, as the number may by then belong to another connection.
void CloseWithReset(int fd) {
  linger hard{1, 0};  // closing with a zero linger sends RST instead of FIN
  setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  close(fd);
}

}  // namespace

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::None:
      return "None";
    case Fault::Refused:
      return "Refused";
    case Fault::ResetBeforeBody:
      return "ResetBeforeBody";
    case Fault::ResetDuringBody:
      return "ResetDuringBody";
    case Fault::Stall:
      return "Stall";
    case Fault::Drip:
      return "Drip";
    case Fault::EndlessBody:
      return "EndlessBody";
    case Fault::RedirectLoop:
      return "RedirectLoop";
    case Fault::RedirectToFile:
      return "RedirectToFile";
    case Fault::RedirectToFtp:
      return "RedirectToFtp";
    case Fault::GarbageStatusLine:
      return "GarbageStatusLine";
    case Fault::GzipUnasked:
      return "GzipUnasked";
    case Fault::TruncatedChunked:
      return "TruncatedChunked";
    case Fault::TooManyRequests:
      return "TooManyRequests";
    case Fault::ServiceUnavailable:
      return "ServiceUnavailable";
  }
  // Reached only for a value outside the enum. Leaving out a default label lets a compiler that
  // checks enum switches point at a fault without a name.
  return "?";
}

const std::string& GzipStream() {
  // The length is given explicitly because the stream contains zero bytes, at which a plain
  // C-string constructor would stop. The minus one drops the terminator that the literal adds.
  static const std::string stream(GzipBytes, sizeof GzipBytes - 1);
  return stream;
}

const std::string& GzipPlainText() {
  static const std::string text =
      "<html><div class=\"sb_meta\"><cite>packed.example</cite></div><div id=\"count\">1-10 of 4,321 "
      "results</div></html>";
  return text;
}

FaultServer::FaultServer(Reply fallback) : fallback_(std::move(fallback)) {}

// Connection threads search routes_ without the mutex and keep references into it, so growing the
// vector while the server runs could move the replies under them.
void FaultServer::Route(std::string needle, Reply reply) {
  routes_.emplace_back(std::move(needle), std::move(reply));
}

void FaultServer::Start() {
  listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) throw std::runtime_error("socket failed");
  int one = 1;
  setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port. getsockname below reads the choice back, so Port()
  // and HostPort() are of use only after Start.
  address.sin_port = 0;
  if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("bind failed");
  }
  socklen_t length = sizeof address;
  getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  if (fallback_.fault == Fault::Refused) {
    // A port that was just ours and that nobody listens on: connects are refused at once.
    close(listenFd_);
    // Marks the socket as gone, so the destructor does not close that number again. No accept
    // thread is started on this path either, hence the joinable() check there.
    listenFd_ = -1;
    return;
  }
  // Listening begins before the thread does, so a client that connects as soon as Start returns
  // waits in the backlog even if AcceptLoop has not run yet.
  if (listen(listenFd_, 64) != 0) throw std::runtime_error("listen failed");
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

// The order matters: the flag ends the loops, and joining the accept thread first means no further
// worker can be added while the list is taken and joined.
FaultServer::~FaultServer() {
  stopping_ = true;
  if (acceptThread_.joinable()) acceptThread_.join();
  if (listenFd_ >= 0) close(listenFd_);
  // The threads are moved out under the lock but joined without it, since Serve takes the same
  // mutex to record its target and would deadlock against a destructor holding it.
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    workers.swap(workers_);
  }
  for (auto& worker : workers) worker.join();
}

std::vector<std::string> FaultServer::Targets() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return targets_;
}

void FaultServer::AcceptLoop() {
  while (!stopping_) {
    pollfd waiting{listenFd_, POLLIN, 0};
    // The 50 ms timeout brings the loop back to check stopping_; a plain blocking accept could
    // keep the destructor waiting for a client that never comes.
    if (poll(&waiting, 1, 50) <= 0) continue;
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++connections_;
    std::lock_guard<std::mutex> lock(mutex_);
    workers_.emplace_back([this, fd] { Serve(fd); });
  }
}

// Sleeps in 10 ms slices so that a long pause can be cut short. Returns true if the time ran out
// with the server still running; with 0 ms the flag alone decides.
bool FaultServer::PauseUnlessStopping(int milliseconds) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < until) {
    if (stopping_) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !stopping_;
}

// Returns true once the kernel has taken all the bytes, and false if the server is stopping or the
// client has gone. A partial send moves `sent` forward and the loop carries on from there.
bool FaultServer::SendAll(int fd, const std::string& bytes) const {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    if (stopping_) return false;
    pollfd writable{fd, POLLOUT, 0};
    if (poll(&writable, 1, 50) <= 0) continue;
    // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE, which by
    // default ends the whole test process.
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Needles are tried in the order they were added, so "/a" added before "/ab" also takes "/ab", and
// an empty needle matches any target. The reference stays valid because routes and fallback stay
// put after Start.
const Reply& FaultServer::ReplyFor(const std::string& target) const {
  for (const auto& [needle, reply] : routes_) {
    if (target.find(needle) != std::string::npos) return reply;
  }
  return fallback_;
}

void FaultServer::Serve(int fd) {
  // Read the request head; a client that never finishes it (an FTP client waiting for a
  // greeting) is simply held until it gives up or the server stops.
  std::string request;
  char buffer[4096];
  // The size is checked between reads, so the request may pass 65536 by a little less than one
  // buffer before the loop ends.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    if (stopping_) break;
    pollfd readable{fd, POLLIN, 0};
    if (poll(&readable, 1, 50) <= 0) continue;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // Hang-ups, a stopping server and oversized heads end here too. Such a connection has been
  // counted but leaves no entry in targets_.
  if (request.find("\r\n\r\n") == std::string::npos) {
    close(fd);
    return;
  }
  const std::size_t firstSpace = request.find(' ');
  const std::size_t secondSpace = request.find(' ', firstSpace + 1);
  // In "GET /a?q=1 HTTP/1.1" the spaces are at 3 and 10, which gives the 6 characters "/a?q=1".
  // With no space at all, npos + 1 wraps to 0, the second search fails as well and the target is
  // empty.
  const std::string target = firstSpace == std::string::npos || secondSpace == std::string::npos
                                 ? std::string()
                                 : request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  {
    // Recorded before any reply is sent, so a test whose client has received an answer will find
    // the target in Targets().
    std::lock_guard<std::mutex> lock(mutex_);
    targets_.push_back(target);
  }
  const Reply& reply = ReplyFor(target);
  const std::string& body = reply.body;
  const std::string ok = "HTTP/1.1 200 OK";
  const std::string html = "Content-Type: text/html\r\n";

  switch (reply.fault) {
    case Fault::None:
    case Fault::Refused:  // a route cannot refuse: the connection is already open
      SendAll(fd, WithLength(ok, html, body));
      break;
    case Fault::ResetBeforeBody:
      // One byte more than the body is promised, so the reply is cut short even when the body is
      // empty.
      SendAll(fd, Head(ok, html + "Content-Length: " + std::to_string(body.size() + 1) + "\r\n"));
      // A reset can discard data the client has not read yet, so the head gets 100 ms to arrive
      // first.
      PauseUnlessStopping(100);
      CloseWithReset(fd);
      return;
    case Fault::ResetDuringBody:
      // For a 9-byte body the head promises 10 bytes and 4 are sent.
      SendAll(fd, Head(ok, html + "Content-Length: " + std::to_string(body.size() + 1) + "\r\n") +
                      body.substr(0, body.size() / 2));
      PauseUnlessStopping(100);
      CloseWithReset(fd);
      return;
    case Fault::Stall: {
      // Say nothing until the client hangs up or the server stops.
      while (!stopping_) {
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, 50) <= 0) continue;
        if (recv(fd, buffer, sizeof buffer, 0) <= 0) break;
      }
      break;
    }
    case Fault::Drip:
      // The length is exact here, so a client patient enough gets the full page. The pause comes
      // before each byte: 5 bytes at the default 1000 ms take about 5 seconds.
      if (!SendAll(fd, Head(ok, html + "Content-Length: " + std::to_string(body.size()) + "\r\n"))) break;
      for (char c : body) {
        if (!PauseUnlessStopping(reply.dripMs) || !SendAll(fd, std::string(1, c))) break;
      }
      break;
    case Fault::EndlessBody: {
      // With neither a length nor chunked coding, the body lasts until the connection closes, so
      // the client cannot tell that the filler has no end.
      if (!SendAll(fd, Head(ok, html) + body)) break;
      const std::string filler(65536, 'a');
      while (SendAll(fd, filler)) {
      }
      break;
    }
    case Fault::RedirectLoop:
      SendAll(fd, WithLength("HTTP/1.1 302 Found", "Location: " + target + "\r\n" + html, body));
      break;
    case Fault::RedirectToFile:
      SendAll(fd, WithLength("HTTP/1.1 302 Found", "Location: " + reply.location + "\r\n" + html, body));
      break;
    case Fault::RedirectToFtp:
      // A client that follows this comes back to this same server. If it then waits for an FTP
      // greeting, it shows up in Connections() but not in Targets().
      SendAll(fd, WithLength("HTTP/1.1 302 Found",
                             "Location: ftp://" + HostPort() + "/pub/page.html\r\n" + html, body));
      break;
    case Fault::GarbageStatusLine:
      // The space after \x01 also ends the hex escape, which would otherwise take in the "ba" of
      // "banana". The length is correct, so the first line is the one thing wrong.
      SendAll(fd,
              "SPLORK\x01 banana 200\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
      break;
    case Fault::GzipUnasked:
      SendAll(fd, WithLength(ok, html + "Content-Encoding: gzip\r\n", GzipStream()));
      break;
    case Fault::TruncatedChunked: {
      // Needs a body of at least two bytes, since a first chunk of size 0 would mark a proper end.
      // A 60-byte body sends size line "1e", 30 bytes, then "1000" (hex for 4096) and 10 bytes.
      const std::string first = body.substr(0, body.size() / 2);
      char size[32];
      std::snprintf(size, sizeof size, "%zx\r\n", first.size());
      // The second chunk promises 4096 bytes and delivers 10 before the connection closes.
      SendAll(fd, Head(ok, html + "Transfer-Encoding: chunked\r\n") + size + first + "\r\n1000\r\n" +
                      body.substr(first.size(), 10));
      break;
    }
    case Fault::TooManyRequests:
      SendAll(fd, WithLength("HTTP/1.1 429 Too Many Requests", "Retry-After: 3600\r\n" + html, body));
      break;
    case Fault::ServiceUnavailable:
      SendAll(fd, WithLength("HTTP/1.1 503 Service Unavailable", "Retry-After: 3600\r\n" + html, body));
      break;
  }
  // Closing just the sending side tells the client that the reply is over while its own bytes can
  // still be read and thrown away below.
  shutdown(fd, SHUT_WR);
  // Let the client read to the end before the socket goes, so the close is a FIN, not a reset.
  while (!stopping_) {
    pollfd readable{fd, POLLIN, 0};
    if (poll(&readable, 1, 50) == 0) continue;
    if (recv(fd, buffer, sizeof buffer, 0) <= 0) break;
  }
  close(fd);
}

}  // namespace linkvane::test
