// linkvane fetch: page bytes on stdout unchanged, the error and exit 1 when nothing was read.
#include <gtest/gtest.h>

#include <filesystem>

#include "support.h"

using namespace linkvane;

// Runs the fetch command against a loopback server, or an address where no server is started, and
// compares stdout, exit code and the User-Agent header that the page handler recorded. The handler
// fills a local variable while RunProcess waits, so the agent is checked only after the run.
TEST(FetchCommand, WritesTheBytesUnchangedAndSendsItsName) {
  test::LoopbackServer server;
  // The length is given because the text holds a zero byte; without it the string would end after
  // "<html>", 6 bytes instead of 36.
  const std::string body = std::string("<html>\0\xff\x80 zero and high bytes</html>", 36);
  std::string agent;
  server.Http().Get("/page", [&](const httplib::Request& q, httplib::Response& r) {
    agent = q.get_header_value("User-Agent");
    r.set_content(body, "text/html");
  });
  server.Start();
  test::TempDir dir;
  const auto result = test::RunProcess(
      {LINKVANE_BIN, "--settings", (dir / "none.ini").string(), "fetch", server.Base() + "/page"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, body);
  EXPECT_EQ(agent, "linkvane");
}

TEST(FetchCommand, NothingReadIsAnErrorWithTheReason) {
  test::TempDir dir;
  const auto result = test::RunProcess(
      {LINKVANE_BIN, "--settings", (dir / "none.ini").string(), "fetch", "http://127.0.0.1:1/"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  // Only the address is looked for, as the wording of the reason is left open.
  EXPECT_NE(result.err.find("http://127.0.0.1:1/"), std::string::npos) << result.err;
}

TEST(FetchCommand, StartedThroughALinkElsewhereItIsStillLinkvane) {
  // The agent is the real program's file name, not the name or folder it was started by.
  test::LoopbackServer server;
  std::string agent;
  server.Http().Get("/page", [&](const httplib::Request& q, httplib::Response& r) {
    agent = q.get_header_value("User-Agent");
    r.set_content("<html>x</html>", "text/html");
  });
  server.Start();
  test::TempDir dir;
  const auto link = dir / "another-name";
  // The link's target must be absolute: a relative one would be resolved from the temporary
  // folder, not from the working folder.
  std::filesystem::create_symlink(std::filesystem::absolute(LINKVANE_BIN), link);
  const auto result = test::RunProcess(
      {link.string(), "--settings", (dir / "none.ini").string(), "fetch", server.Base() + "/page"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "<html>x</html>");
  EXPECT_EQ(agent, "linkvane");
}
