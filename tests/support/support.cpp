/*
 * Gives tests their surroundings: an HTTP server on its own thread, a scratch folder, tables and
 * files built from literals, and a child process whose output is captured. The two classes tie
 * cleanup to scope, so the server is stopped and its thread joined, and the folder deleted, when
 * the object goes. A server's address is valid only after Start, while RunProcess returns its
 * result once the child has ended.
 */
#include "support.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace linkvane::test {

LoopbackServer::LoopbackServer() = default;

void LoopbackServer::Start() {
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
  // The port is bound before the thread starts, so it is already known here. The wait that follows
  // keeps the caller from connecting, or destroying the object, before the server runs.
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::Base() const {
  return "http://" + HostPort();
}
std::string LoopbackServer::HostPort() const {
  return "127.0.0.1:" + std::to_string(port_);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "linkvane-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Errors go to `ec` and are ignored, because an exception leaving a destructor would end the
  // test program.
  std::error_code ec;
  // Tests may leave read-only folders behind; make them writable so they can go.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ec);
  std::filesystem::remove_all(path_, ec);
}

ResultTable MakeTable(const std::vector<std::vector<std::string>>& rows) {
  ResultTable table;
  for (const auto& row : rows) {
    // An empty row throws from at(0); {"a", "1"} gives link "a" with one cell.
    const ResultTable::RowId id = table.AppendRow(row.at(0));
    for (std::size_t i = 1; i < row.size(); ++i) table.AppendCell(id, row[i]);
  }
  return table;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::filesystem::path FixturePages() {
  const std::filesystem::path p = LINKVANE_FIXTURE_PAGES;
  std::error_code ec;
  return std::filesystem::is_directory(p, ec) ? p : std::filesystem::path{};
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input) {
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(inPipe[0], 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    // A write end of the input pipe left open in the child would keep its stdin from ever reaching
    // the end.
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only if execv fails; it does not search PATH, so argv[0] must be a path. _exit
    // avoids flushing stdio buffers copied from the parent.
    _exit(127);
  }
  // The parent must drop its copies of the output write ends, or the read loop would never see the
  // end of either stream.
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  if (!input.empty()) {
    [[maybe_unused]] auto w = write(inPipe[1], input.data(), input.size());
  }
  close(inPipe[1]);
  ProcessResult result;
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  int open = 2;
  char buffer[65536];
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fds[i].fd);
        // poll skips negative descriptors, so a finished stream drops out while the other is still
        // read.
        fds[i].fd = -1;
        --open;
      } else {
        (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by signal 9 is reported as 137, as shells do.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace linkvane::test
