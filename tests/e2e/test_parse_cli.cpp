// linkvane parse on the recorded 2011 pages and on small pages of our own, and the contract
// of linkvane search (output shape, exit codes, Ctrl-C) against a loopback server.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "search/profiles.h"
#include "support.h"

namespace linkvane {
namespace {

// Runs the parse command on saved pages and the search command against a server inside the test
// process, and judges both by output and exit code. GoogleWeb plays Google and Alexa on one port;
// a test has it write a settings file naming that port and passes the file to the program. Its
// hook runs during an Alexa request, which lets a test interrupt a search at a known row. The
// GoogleWeb object must live until the child process has ended.
test::ProcessResult Parse(const std::string& profile, const std::string& file) {
  return test::RunProcess({LINKVANE_BIN, "parse", "--profile", profile, file});
}

TEST(ParseCli, RecordedPages) {
  const auto pages = test::FixturePages();
  if (pages.empty()) GTEST_SKIP() << "no recorded pages at " << LINKVANE_FIXTURE_PAGES;
  // Each case is a profile, a page and the whole of stdout. A result page without results prints
  // nothing, while a link popularity page without a figure prints "Unavailable".
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {"google-keyword", "google-link-2011-10-08.html",
       "1\twww.google.nl\n2\twww.irishtimes.com\n3\twww.linuxpackages.net\n4\twww.quefuede.com\n"
       "5\twww.google.com.br\n6\twww.heroines.ca\n7\twww.thuraya.com\n8\trconversation.blogs.com\n"
       "9\twww.google.com\n10\tbulletins.psu.edu\n"},
      {"msn-link", "bing-noresults-2011-10-08.html", ""},
      {"linkpop-google", "google-link-2011-10-08.html", "34,900\n"},
      {"linkpop-msn", "bing-link-2011-10-08.html", "37,300\n"},
      {"linkpop-yahoo", "yse-2011-10-08.html", "189,011,090\n"},
      {"linkpop-yahoo", "yse-noresults-2011-10-08.html", "Unavailable\n"},
  };
  for (const auto& [profile, file, out] : cases) {
    const auto result = Parse(profile, (pages / file).string());
    EXPECT_EQ(result.exitCode, 0) << profile << " " << result.err;
    EXPECT_EQ(result.out, out) << profile << " " << file;
  }
  const auto yahoo = Parse("yahoo-keyword", (pages / "yahoo-inbody-2011-12-26.html").string());
  // Searching backwards from position 0 can match only there, so this checks the first three rows
  // and leaves the rest of the page open.
  EXPECT_EQ(yahoo.out.rfind("1\ten.wikipedia.org\n2\ten.wikipedia.org\n3\twww.news.com.au\n", 0), 0u);
}

TEST(ParseCli, AlexaAndErrors) {
  test::TempDir dir;
  const auto page = dir / "alexa.html";
  test::WriteFile(page, "<p>Contact: ann [at] shop.example</p>" + std::string(AlexaGlobeMarker) +
                            " 9,876 </a>\n" + std::string(AlexaLabelMarker));
  const auto alexa = Parse("alexa", page.string());
  EXPECT_EQ(alexa.exitCode, 0);
  EXPECT_EQ(alexa.out, "ann@shop.example\t9,876\n");

  EXPECT_EQ(Parse("bing-keyword", page.string()).exitCode, 2);  // no such profile
  // A page that cannot be read gives exit 1, unlike the 2 for an unknown profile, and the message
  // must name the file.
  const auto missing = Parse("alexa", (dir / "none.html").string());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("none.html"), std::string::npos);
}

// Google-shaped result pages and figure pages; hosts "siteN.example".
class GoogleWeb {
 public:
  explicit GoogleWeb(std::function<void()> onAlexa = {}) : onAlexa_(std::move(onAlexa)) {
    server_.Http().Get("/search", [](const httplib::Request& req, httplib::Response& res) {
      // Only result page requests carry "start"; a query without it is the link popularity
      // question and gets the fixed figure 1,000.
      if (!req.has_param("start"))
        return res.set_content("<div id=resultStats>About 1,000 results", "text/html");
      // start=10 gives site11 to site20, so the number in a host name is also its rank.
      const int first = std::stoi(req.get_param_value("start"));
      std::string page;
      for (int i = first + 1; i <= first + 10; ++i) {
        page += "<span class=f><cite>site" + std::to_string(i) + ".example/x</cite>";
      }
      res.set_content(page, "text/html");
    });
    server_.Http().Get(R"(/siteinfo/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      // The hook runs before the reply is filled in, so the program is still waiting for this
      // page.
      if (onAlexa_) onAlexa_();
      // The tab inside the name must come out as a space, since tabs separate the printed fields.
      // The page has no rank, which the table shows as 0.
      res.set_content(" a\tb [at] " + req.matches[1].str() + "<", "text/html");
    });
    server_.Start();
  }
  std::string WriteSettings(const test::TempDir& dir) const {
    const std::string path = (dir / "settings.ini").string();
    test::WriteFile(path, "[Hosts]\nGoogle=" + server_.HostPort() + "\nAlexa=" + server_.HostPort() +
                              "\n[Timing]\nPagePauseMs=0\nRowPauseMs=0\n");
    return path;
  }

 private:
  // Declared before server_ and so destroyed after it, because the server's handler calls this
  // function.
  std::function<void()> onAlexa_;
  test::LoopbackServer server_;
};

TEST(SearchCli, UsageErrorsAndLycosLinks) {
  const std::vector<std::vector<std::string>> usage = {
      {"search", "--engine", "bing", "--keywords", "x"},
      {"search", "--engine", "google"},
      {"search", "--engine", "google", "--keywords", "x", "--link", "y"},
      {"search", "--engine", "google", "--keywords", "x", "--sort", "serank,size"},
  };
  // A copy is taken so that the program can be put in front; args[3] is then the engine name.
  for (auto args : usage) {
    args.insert(args.begin(), LINKVANE_BIN);
    EXPECT_EQ(test::RunProcess(args).exitCode, 2) << args[3];
  }
  const auto lycos = test::RunProcess({LINKVANE_BIN, "search", "--engine", "LYCOS", "--link", "x.example"});
  EXPECT_EQ(lycos.exitCode, 2);
  EXPECT_EQ(lycos.err, "Lycos does not offer this feature!\n");
  EXPECT_EQ(lycos.out, "");
}

TEST(SearchCli, TableSortedAndWritten) {
  GoogleWeb web;
  test::TempDir dir;
  // Engine "0" selects Google by number. Twelve results need a second page: start=0 gives ranks 1
  // to 10, and start=10 supplies 11 and 12.
  const auto result =
      test::RunProcess({LINKVANE_BIN, "search", "--settings", web.WriteSettings(dir), "--engine", "0",
                        "--keywords", "shoes", "--results", "12", "--sort", "serank", "--lkv",
                        (dir / "saved").string(), "--csv", (dir / "rows").string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::string expected;
  // One click on SE Rank puts the largest rank first, so the rows are expected from 12 down to 1.
  for (int i = 12; i >= 1; --i) {
    const std::string host = "site" + std::to_string(i) + ".example";
    expected += host + "\t" + std::to_string(i) + "\ta b@" + host + "\t0\t1,000\n";
  }
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(result.err.find("Selected search engine: Google\nPerforming search...\nSearching Google"), 0u);
  EXPECT_EQ(result.err.find("Selected search engine:", 1), std::string::npos);  // the label once
  EXPECT_NE(result.err.find("Search has finished!\nResults were saved successfully!\n"
                            "Export to CSV file has been completed!\n"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "saved.lkv"));
  EXPECT_TRUE(std::filesystem::exists(dir / "rows.csv"));

  const auto quiet = test::RunProcess({LINKVANE_BIN, "search", "--settings", web.WriteSettings(dir),
                                       "--engine", "google", "--keywords", "shoes", "--results", "3",
                                       "--quiet", "--lkv", (dir / "no" / "such" / "folder.lkv").string()});
  // The folder for the results file does not exist, so saving fails, yet the three rows are still
  // printed. --quiet drops the progress messages but not this error.
  EXPECT_EQ(quiet.exitCode, 1);
  EXPECT_EQ(std::count(quiet.out.begin(), quiet.out.end(), '\n'), 3);
  EXPECT_EQ(quiet.err.find("Search"), std::string::npos);
  EXPECT_NE(quiet.err.find("folder.lkv"), std::string::npos);
}

TEST(SearchCli, CtrlCStopsAfterTheRowInProgress) {
  // Both are atomic because the hook runs while the test's own thread sets child and waits. They
  // are declared before web so that they outlive it.
  std::atomic<pid_t> child{0};
  std::atomic<int> alexaRequests{0};
  GoogleWeb web([&] {
    // The check on child matters: kill with pid 0 would signal the test's whole process group.
    if (++alexaRequests == 2 && child > 0) kill(child, SIGINT);
  });
  test::TempDir dir;
  const std::string settings = web.WriteSettings(dir);
  const std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
  // Forked by hand because the hook needs the pid while the search is still running.
  const pid_t pid = fork();
  if (pid == 0) {
    freopen(out.c_str(), "w", stdout);
    freopen(err.c_str(), "w", stderr);
    execl(LINKVANE_BIN, LINKVANE_BIN, "search", "--settings", settings.c_str(), "--engine", "google",
          "--keywords", "x", nullptr);
    // Reached only if execl fails; _exit leaves without running the exit handlers copied from the
    // test process.
    _exit(127);
  }
  child = pid;
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // 130 is 128 plus SIGINT's number 2, returned by a normal exit; death by the signal itself would
  // fail the WIFEXITED check.
  EXPECT_EQ(WEXITSTATUS(status), 130);
  const std::string printed = test::ReadFile(out), messages = test::ReadFile(err);
  // The signal comes during the second row's Alexa request, so that row is finished and no third
  // one begins.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2);  // the row in progress is completed
  EXPECT_NE(messages.find("Search stopped by user!"), std::string::npos);
  EXPECT_EQ(messages.find("Search has finished!"), std::string::npos);
}

}  // namespace
}  // namespace linkvane
