// FetchPage against a misbehaving loopback server: every fault ends in a defined answer (the
// text read so far, or empty text) within the fetcher's limits, and never follows a redirect
// out of http.
#include <gtest/gtest.h>

#include <string>

#include "faultserver.h"
#include "search/fetcher.h"
#include "support.h"

namespace linkvane {
namespace {

using test::Fault;
using test::FaultServer;
using test::Reply;

const std::string Page = "<html><body>" + std::string(3000, 'p') + "</body></html>";

FetchOptions SmallLimits() {
  FetchOptions options;
  options.connectTimeoutSeconds = 5;
  options.stallTimeoutSeconds = 1;
  options.maxRedirects = 3;
  options.maxBodyBytes = 256 * 1024;
  return options;
}

bool IsPrefix(const std::string& prefix, const std::string& of) {
  return of.compare(0, prefix.size(), prefix) == 0;
}

enum class Expect {
  Empty,           // nothing readable: empty text, an error
  WholeBody,       // the served bytes as they are, no error
  PrefixAndError,  // some leading part of the page (maybe none), and an error
};

struct FaultCase {
  Fault fault;
  Expect expect;
};

class FetchFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FetchFaults, EndsWithItsDefinedAnswer) {
  const FaultCase& c = GetParam();
  FaultServer server(Reply{c.fault, Page, {}});
  server.Start();
  const std::string address = server.Base() + "/search?q=fault";
  const FetchResult result = FetchPageDetailed(address, SmallLimits());
  const std::string plain = FetchPage(address, SmallLimits());

  switch (c.expect) {
    case Expect::Empty:
      EXPECT_EQ(result.body, "");
      EXPECT_NE(result.error, "");
      EXPECT_EQ(plain, "");
      break;
    case Expect::WholeBody:
      EXPECT_EQ(result.body, Page);
      EXPECT_EQ(result.error, "");
      EXPECT_EQ(plain, Page);
      break;
    case Expect::PrefixAndError:
      EXPECT_TRUE(IsPrefix(result.body, Page)) << result.body.size() << " bytes";
      EXPECT_LT(result.body.size(), Page.size());
      EXPECT_NE(result.error, "");
      EXPECT_TRUE(IsPrefix(plain, Page));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FetchFaults,
                         ::testing::Values(FaultCase{Fault::Refused, Expect::Empty},
                                           FaultCase{Fault::ResetBeforeBody, Expect::Empty},
                                           FaultCase{Fault::ResetDuringBody, Expect::PrefixAndError},
                                           FaultCase{Fault::Stall, Expect::Empty},
                                           FaultCase{Fault::GarbageStatusLine, Expect::Empty},
                                           FaultCase{Fault::TruncatedChunked, Expect::PrefixAndError},
                                           FaultCase{Fault::TooManyRequests, Expect::WholeBody},
                                           FaultCase{Fault::ServiceUnavailable, Expect::WholeBody}),
                         [](const auto& info) { return std::string(test::FaultName(info.param.fault)); });

TEST(FetchFaults, TruncatedChunkedKeepsTheChunkThatArrived) {
  FaultServer server(Reply{Fault::TruncatedChunked, Page, {}});
  server.Start();
  const FetchResult result = FetchPageDetailed(server.Base() + "/", SmallLimits());
  // The whole first chunk was sent before the connection dropped mid-way through the second.
  EXPECT_TRUE(IsPrefix(Page.substr(0, Page.size() / 2), result.body)) << result.body.size() << " bytes";
  EXPECT_NE(result.error, "");
}

TEST(FetchFaults, DripKeepsWhatArrived) {
  // A byte a second is at the edge of the stall rule: the transfer may run to the end or be
  // ended as too slow, and either way what arrived is kept.
  const std::string tiny = "<p>";
  FaultServer server(Reply{Fault::Drip, tiny, {}});
  server.Start();
  FetchOptions options = SmallLimits();
  options.stallTimeoutSeconds = 2;
  const FetchResult result = FetchPageDetailed(server.Base() + "/", options);
  EXPECT_TRUE(IsPrefix(result.body, tiny)) << result.body;
  EXPECT_EQ(result.error.empty(), result.body == tiny) << result.error;
}

TEST(FetchFaults, SteadySlowBodyIsNotCut) {
  const std::string tiny = "<p>slow</p>";
  FaultServer server(Reply{Fault::Drip, tiny, {}, 100});
  server.Start();
  const FetchResult result = FetchPageDetailed(server.Base() + "/", SmallLimits());
  EXPECT_EQ(result.body, tiny);
  EXPECT_EQ(result.error, "");
}

TEST(FetchFaults, EndlessBodyIsCutAtTheLimit) {
  FaultServer server(Reply{Fault::EndlessBody, "<html>", {}});
  server.Start();
  const FetchOptions options = SmallLimits();
  const FetchResult result = FetchPageDetailed(server.Base() + "/", options);
  // What came before the cut is kept, to the byte.
  EXPECT_EQ(result.body.size(), options.maxBodyBytes);
  EXPECT_TRUE(IsPrefix("<html>aaaa", result.body));
  EXPECT_EQ(FetchPage(server.Base() + "/", options).size(), options.maxBodyBytes);
}

TEST(FetchFaults, RedirectLoopStopsAtTheRedirectLimit) {
  FaultServer server(Reply{Fault::RedirectLoop, "<html>moved</html>", {}});
  server.Start();
  const FetchOptions options = SmallLimits();
  const FetchResult result = FetchPageDetailed(server.Base() + "/loop", options);
  EXPECT_NE(result.error, "");
  EXPECT_EQ(result.body.find("<html>moved"), std::string::npos) << "a redirect's own body is not the page";
  EXPECT_LE(server.Targets().size(), static_cast<std::size_t>(options.maxRedirects + 1));
}

TEST(FetchFaults, RedirectToFileIsNotFollowed) {
  test::TempDir dir;
  const std::string secret = "secret-local-file-contents-7f3a";
  test::WriteFile(dir / "secret.txt", secret);
  FaultServer server(
      Reply{Fault::RedirectToFile, "<html>moved</html>", "file://" + (dir / "secret.txt").string()});
  server.Start();
  const FetchResult result = FetchPageDetailed(server.Base() + "/", SmallLimits());
  EXPECT_EQ(result.body.find(secret), std::string::npos);
  EXPECT_NE(result.error, "");
}

TEST(FetchFaults, RedirectToFtpIsNotFollowed) {
  FaultServer server(Reply{Fault::RedirectToFtp, "<html>moved</html>", {}});
  server.Start();
  const FetchResult result = FetchPageDetailed(server.Base() + "/", SmallLimits());
  EXPECT_NE(result.error, "");
  // Following it would have opened a second connection to this server's port.
  EXPECT_EQ(server.Connections(), 1u);
}

TEST(FetchFaults, GzipUnaskedComesBackAsSentBytes) {
  // Nothing asked for compression, so nothing is unpacked: the bytes are the page.
  FaultServer server(Reply{Fault::GzipUnasked, {}, {}});
  server.Start();
  const FetchResult result = FetchPageDetailed(server.Base() + "/", SmallLimits());
  EXPECT_EQ(result.body, test::GzipStream());
  EXPECT_EQ(result.error, "");
}

TEST(FetchFaults, AFailedCallLeavesTheNextUntouched) {
  FaultServer bad(Reply{Fault::ResetDuringBody, Page, {}});
  FaultServer good(Reply{Fault::None, "<html>fine</html>", {}});
  bad.Start();
  good.Start();
  EXPECT_TRUE(IsPrefix(FetchPage(bad.Base() + "/", SmallLimits()), Page));
  EXPECT_EQ(FetchPage(good.Base() + "/", SmallLimits()), "<html>fine</html>");
}

}  // namespace
}  // namespace linkvane
