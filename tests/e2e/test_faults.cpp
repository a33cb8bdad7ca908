// Whole `linkvane search` runs against a misbehaving web: every host answers with one fault.
// Each run ends normally (exit 0) within the fetcher's limits, gives the documented fallback
// cells, and its memory stays bounded however much the server sends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "faultserver.h"
#include "support.h"

namespace linkvane {
namespace {

using test::Fault;
using test::FaultServer;
using test::Reply;

constexpr int MaxRedirects = 3;
// Far beyond what any run here needs; only a run that hangs reaches it.
constexpr int HangSeconds = 120;

struct Measured {
  int exitCode = -1;
  bool hung = false;
  long maxRssKb = 0;  // the child's peak resident set, from wait4
  std::string out;
  std::string err;
};

// Runs argv (no shell), gathers its output, kills it if it hangs, and reaps it with wait4 so
// that its peak memory is known.
Measured RunMeasured(const std::vector<std::string>& argv) {
  int outPipe[2], errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, 0);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  Measured result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(HangSeconds);
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  int openPipes = 2;
  char buffer[65536];
  while (openPipes > 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      result.hung = true;
      kill(pid, SIGKILL);
      break;
    }
    if (poll(fds, 2, 200) <= 0) continue;
    for (auto& fd : fds) {
      if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = read(fd.fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fd.fd);
        fd.fd = -1;
        --openPipes;
      } else {
        (&fd == &fds[0] ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  for (auto& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  result.maxRssKb = usage.ru_maxrss;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// The MSN keyword profile reads results from the MSN host while both figures come from
// other hosts (Alexa, and Bing for link popularity), so a run can fault the figures alone.
const std::string ResultPage =
    "<html><body><div class=\"sb_meta\"><cite>www.example.com/shoes</cite></div></body></html>";
// Block and error pages: no result marker, no figure marker, beginning with "<".
const std::string BlockPage =
    "<html><head><title>Sorry</title></head><body><h1>Unusual traffic from your network</h1>" +
    std::string(2000, '.') + "</body></html>";

struct Hosts {
  std::string results;  // MSN
  std::string figures;  // Alexa and Bing
  std::string others;   // every other engine
};

std::string SettingsFor(const Hosts& hosts) {
  std::string ini = "[Hosts]\n";
  for (const char* key : {"Google", "AllTheWeb", "AltaVista", "AltaVistaLinkPopularity", "Lycos", "Yahoo",
                          "YahooSiteExplorer"}) {
    ini += std::string(key) + "=" + hosts.others + "\n";
  }
  ini += "MSN=" + hosts.results + "\nBing=" + hosts.figures + "\nAlexa=" + hosts.figures + "\n";
  ini += "[Timing]\nPagePauseMs=0\nRowPauseMs=0\n";
  ini += "[Network]\nConnectTimeout=2\nStallTimeout=2\nMaxRedirects=" + std::to_string(MaxRedirects) +
         "\nMaxBodyBytes=1048576\nProxy=\n";
  return ini;
}

Measured Search(const test::TempDir& dir, const Hosts& hosts) {
  test::WriteFile(dir / "settings.ini", SettingsFor(hosts));
  return RunMeasured({LINKVANE_BIN, "search", "--settings", (dir / "settings.ini").string(), "--engine",
                      "msn", "--keywords", "shoes", "--results", "1", "--quiet"});
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Fault bodies short enough for a byte a second.
Reply FaultReply(Fault fault) {
  return Reply{fault, fault == Fault::Drip ? "<p>" : BlockPage, {}};
}

class SearchFaults : public ::testing::TestWithParam<Fault> {
 protected:
  static void SetUpTestSuite() {
    // No proxy may stand between the program and the loopback servers.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    // The memory a run needs when nothing answers at all: the yardstick for the others.
    test::TempDir dir;
    FaultServer nobody(Reply{Fault::Refused, {}, {}});
    nobody.Start();
    const Measured quiet = Search(dir, {nobody.HostPort(), nobody.HostPort(), nobody.HostPort()});
    baselineKb_ = quiet.maxRssKb;
  }
  // Peak memory may grow by the body limit and buffers, never by what an endless server sends.
  static void ExpectBoundedMemory(const Measured& run) {
    ::testing::Test::RecordProperty("maxRssKb", std::to_string(run.maxRssKb));
    ::testing::Test::RecordProperty("baselineKb", std::to_string(baselineKb_));
    EXPECT_LT(run.maxRssKb, baselineKb_ + 64 * 1024) << "baseline " << baselineKb_ << " kB";
  }
  static long baselineKb_;
};

long SearchFaults::baselineKb_ = 0;

TEST_P(SearchFaults, FaultedFiguresGiveTheFallbackCells) {
  test::TempDir dir;
  FaultServer results(Reply{Fault::None, ResultPage, {}});
  FaultServer figures(FaultReply(GetParam()));
  results.Start();
  figures.Start();
  const Measured run = Search(dir, {results.HostPort(), figures.HostPort(), results.HostPort()});

  ASSERT_FALSE(run.hung) << "still running after " << HangSeconds << " s";
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Lines(run.out), std::vector<std::string>{"www.example.com\t1\t\t0\tUnavailable"}) << run.err;
  // Two figure pages, each followed through at most the redirect limit.
  EXPECT_LE(figures.Targets().size(), 2u * (MaxRedirects + 1));
  ExpectBoundedMemory(run);
}

TEST_P(SearchFaults, FaultedResultPagesGiveNoRows) {
  test::TempDir dir;
  FaultServer everything(FaultReply(GetParam()));
  everything.Start();
  const Measured run = Search(dir, {everything.HostPort(), everything.HostPort(), everything.HostPort()});

  ASSERT_FALSE(run.hung) << "still running after " << HangSeconds << " s";
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "") << run.err;
  EXPECT_LE(everything.Targets().size(), static_cast<std::size_t>(MaxRedirects + 1));
  ExpectBoundedMemory(run);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SearchFaults,
                         ::testing::Values(Fault::Refused, Fault::ResetBeforeBody, Fault::ResetDuringBody,
                                           Fault::Stall, Fault::Drip, Fault::EndlessBody, Fault::RedirectLoop,
                                           Fault::RedirectToFtp, Fault::GarbageStatusLine, Fault::GzipUnasked,
                                           Fault::TruncatedChunked, Fault::TooManyRequests,
                                           Fault::ServiceUnavailable),
                         [](const auto& info) { return std::string(test::FaultName(info.param)); });

TEST(SearchFaultsFile, RedirectToALocalFileNeverReachesTheTable) {
  setenv("no_proxy", "127.0.0.1,localhost", 1);
  test::TempDir dir;
  // A local file shaped like a figure page: following the redirect would put 999 in the row.
  test::WriteFile(dir / "local.html",
                  "<html> local [at] secret.example<div id=\"count\">1-10 of 999 results</div></html>");
  FaultServer results(Reply{Fault::None, ResultPage, {}});
  FaultServer figures(Reply{Fault::RedirectToFile, BlockPage, "file://" + (dir / "local.html").string()});
  results.Start();
  figures.Start();
  const Measured run = Search(dir, {results.HostPort(), figures.HostPort(), results.HostPort()});
  ASSERT_FALSE(run.hung);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Lines(run.out), std::vector<std::string>{"www.example.com\t1\t\t0\tUnavailable"}) << run.err;
}

}  // namespace
}  // namespace linkvane
