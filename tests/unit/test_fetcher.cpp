// FetchPage against a real loopback HTTP server: bodies come back byte for byte whatever the
// status, redirects end at the final page, addresses go out with only what cannot travel
// encoded, and every failure ends in empty text (or the text read before it).
// Resets, garbage and endless bodies are in test_fetch_faults.cpp.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "search/fetcher.h"
#include "support.h"

namespace linkvane {
namespace {

using test::LoopbackServer;

// Every byte value, zero bytes and bytes above 127 included.
std::string AllBytes() {
  std::string bytes;
  for (int round = 0; round < 4; ++round) {
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  }
  return bytes;
}

// Several megabytes in which no stretch repeats soon, so a lost, doubled or swapped read of
// 1024 bytes shows.
std::string BigBody() {
  std::string body(5u << 20, '\0');
  std::uint32_t x = 12345;
  for (char& c : body) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 23);
  }
  return body;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class Fetcher : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& http = server.Http();
    http.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>ok</html>", "text/html");
    });
    http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<html>not found</html>", "text/html");
    });
    http.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("<html>server error</html>", "text/html");
    });
    http.Get("/empty",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/html"); });
    http.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(AllBytes(), "application/octet-stream");
    });
    http.Get("/moved",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/moved-again"); });
    http.Get("/moved-again",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok", 301); });
    http.Get("/to-file",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // Sent in uneven chunks, so the reads on the other side never line up with them.
      auto body = std::make_shared<std::string>(BigBody());
      res.set_chunked_content_provider(
          "application/octet-stream", [body](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= body->size()) {
              sink.done();
              return true;
            }
            const std::size_t n = std::min<std::size_t>(7919, body->size() - offset);
            return sink.write(body->data() + offset, n);
          });
    });
    http.Get("/stall-in-body", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/html", [this](std::size_t offset, httplib::DataSink& sink) {
        if (offset == 0) return sink.write("<html>first part", 16);
        // Then nothing more, until the test is over.
        std::unique_lock<std::mutex> lock(mutex);
        released.wait_for(lock, std::chrono::seconds(20), [this] { return done; });
        return false;
      });
    });
    http.Get(".*", [](const httplib::Request& req, httplib::Response& res) {
      // Everything else: the request as it arrived, so tests can see what went out.
      res.set_content(
          req.target + "\n" + req.get_header_value("Host") + "\n" + req.get_header_value("User-Agent"),
          "text/plain");
    });
    server.Start();
  }

  void TearDown() override {
    {
      std::lock_guard<std::mutex> lock(mutex);
      done = true;
    }
    released.notify_all();
  }

  // Declared before the server, so the server's threads have stopped before these go.
  std::mutex mutex;
  std::condition_variable released;
  bool done = false;
  LoopbackServer server;
};

TEST_F(Fetcher, BodiesComeBackWhateverTheStatus) {
  const struct {
    const char* path;
    std::string body;
  } cases[] = {
      {"/ok", "<html>ok</html>"},
      {"/missing", "<html>not found</html>"},
      {"/broken", "<html>server error</html>"},
      {"/empty", ""},
      {"/bytes", AllBytes()},
      {"/moved", "<html>ok</html>"},  // two redirects: the final page's body
  };
  for (const auto& c : cases) {
    const FetchResult result = FetchPageDetailed(server.Base() + c.path);
    EXPECT_EQ(result.body, c.body) << c.path;
    EXPECT_EQ(result.error, "") << c.path;
    EXPECT_EQ(FetchPage(server.Base() + c.path), c.body) << c.path;
  }
}

TEST_F(Fetcher, ManyMegabytesComeBackWholeAndInOrder) {
  const std::string body = FetchPage(server.Base() + "/big");
  ASSERT_EQ(body.size(), BigBody().size());
  EXPECT_TRUE(body == BigBody());
}

TEST_F(Fetcher, NothingReadGivesEmptyTextAndAnError) {
  FetchOptions quick;
  quick.connectTimeoutSeconds = 5;
  quick.stallTimeoutSeconds = 2;
  const std::string cases[] = {
      "http://no-such-host.invalid/",
      "http://127.0.0.1:1/",       // nothing listens on port 1
      server.Base() + "/to-file",  // a redirect out of http is refused, not followed
      "file:///etc/passwd",        // so is a first address that is not http
      "ftp://" + server.HostPort() + "/",
      "not an address",
      "",
  };
  for (const auto& address : cases) {
    const FetchResult result = FetchPageDetailed(address, quick);
    EXPECT_EQ(result.body, "") << address;
    EXPECT_NE(result.error, "") << address;
    EXPECT_EQ(FetchPage(address, quick), "") << address;
  }
}

TEST_F(Fetcher, StallDuringTheBodyKeepsWhatArrived) {
  FetchOptions options;
  options.stallTimeoutSeconds = 1;
  const FetchResult result = FetchPageDetailed(server.Base() + "/stall-in-body", options);
  EXPECT_EQ(result.body, "<html>first part");
  EXPECT_NE(result.error, "");
  EXPECT_EQ(FetchPage(server.Base() + "/stall-in-body", options), "<html>first part");
}

TEST_F(Fetcher, OnlyWhatAnAddressCannotCarryIsEncoded) {
  const struct {
    std::string query;
    std::string sent;
  } cases[] = {
      {"q=two words", "q=two%20words"},
      {"q=caf\xe9+\xc3\xa9", "q=caf%E9+%C3%A9"},
      {std::string("q=\x01\x1f\x7f\t", 6), "q=%01%1F%7F%09"},
      {"q=%41&x=\"<a>\"|{}", "q=%41&x=\"<a>\"|{}"},  // already encoded or printable: as built
      {"q=link:www.a.example/p&x=1", "q=link:www.a.example/p&x=1"},
  };
  for (const auto& c : cases) {
    const std::string echo = FetchPage(server.Base() + "/echo?" + c.query);
    EXPECT_EQ(echo.substr(0, echo.find('\n')), "/echo?" + c.sent) << c.query;
  }
}

TEST_F(Fetcher, UserAgentIsTheExecutablesFileName) {
  EXPECT_EQ(AgentName(), "test_fetcher");
  const std::string echo = FetchPage(server.Base() + "/echo");
  EXPECT_EQ(echo.substr(echo.rfind('\n') + 1), "test_fetcher");
}

TEST_F(Fetcher, ProxyFromTheOptionsOrTheEnvironment) {
  // The loopback server stands in for the proxy: it receives the far address in full.
  const ScopedEnv noProxy("no_proxy", nullptr), noProxyUpper("NO_PROXY", nullptr);
  {
    FetchOptions options;
    options.proxy = server.Base();
    const std::string echo = FetchPage("http://far.invalid/via-option", options);
    EXPECT_EQ(echo.substr(0, echo.find('\n')), "http://far.invalid/via-option");
  }
  {
    const ScopedEnv proxy("http_proxy", server.Base().c_str());
    const std::string echo = FetchPage("http://far.invalid/via-environment");
    EXPECT_EQ(echo.substr(0, echo.find('\n')), "http://far.invalid/via-environment");
  }
  // With neither, the far host is looked up itself and cannot be found.
  const ScopedEnv noHttpProxy("http_proxy", nullptr);
  EXPECT_EQ(FetchPage("http://far.invalid/direct"), "");
}

}  // namespace
}  // namespace linkvane
