// Shared test helpers: a real HTTP server on 127.0.0.1, temporary folders, fixture paths,
// running the linkvane executable.
#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "results/table.h"

namespace linkvane::test {

// A cpp-httplib server on an ephemeral loopback port, running on its own thread.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  httplib::Server& Http() { return server_; }
  // Starts listening; call after registering handlers.
  void Start();
  int Port() const { return port_; }
  std::string Base() const;      // "http://127.0.0.1:PORT"
  std::string HostPort() const;  // "127.0.0.1:PORT"

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// A fresh folder removed with everything in it at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A table from rows written out as {link, cell, cell, ...}, cells appended in order.
ResultTable MakeTable(const std::vector<std::vector<std::string>>& rows);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// The folder of recorded 2011 result pages, or empty when it is absent (tests then skip).
std::filesystem::path FixturePages();

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};
// Runs a program with arguments (no shell), optional stdin text, and waits for it.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input = {});

}  // namespace linkvane::test
