// linkvane search against linkvane-sim: the printed table, and the request log that shows
// which addresses the search asked, in which order, for every profile; the Ctrl-C stop; and
// the simulated web's own contract (settings file, 404s, clean stop).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

#include "support.h"

namespace linkvane {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The address as the program built it: the fetcher escapes spaces and the like on the wire.
std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

struct Request {
  std::string host;    // the host setting that was asked
  std::string target;  // path and query, decoded
  std::string agent;
  bool operator==(const Request& other) const { return host == other.host && target == other.target; }
};

std::ostream& operator<<(std::ostream& out, const Request& request) {
  return out << request.host << " " << request.target;
}

// linkvane-sim on free ports, with its settings file and request log in a temporary folder.
class Sim {
 public:
  explicit Sim(bool pauses = false) {
    std::vector<std::string> argv = {LINKVANE_SIM_BIN,   "--port", "0",          "--settings-out",
                                     settings_.string(), "--log",  log_.string()};
    if (pauses) argv.push_back("--pauses");
    const std::string err = (dir_ / "sim.err").string();
    pid_ = fork();
    if (pid_ == 0) {
      freopen(err.c_str(), "w", stderr);
      std::vector<char*> args;
      for (auto& arg : argv) args.push_back(arg.data());
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
    // The file appears only once every port listens. The bound is for a broken build, not a speed test.
    for (int i = 0; i < 3000 && !std::filesystem::exists(settings_); ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
  }
  ~Sim() { Stop(); }

  bool Ready() const { return pid_ > 0 && std::filesystem::exists(settings_); }
  std::string SettingsPath() const { return settings_.string(); }
  std::string SettingsText() const { return test::ReadFile(settings_); }
  std::string Errors() const { return test::ReadFile(dir_ / "sim.err"); }

  // "127.0.0.1:PORT" of a host setting, from the settings file.
  std::string HostPort(const std::string& name) const {
    for (const auto& line : Split(SettingsText(), '\n')) {
      if (line.rfind(name + "=", 0) == 0) return Replaced(line.substr(name.size() + 1), "\r", "");
    }
    return {};
  }

  std::vector<Request> Log() const {
    std::vector<Request> requests;
    for (const auto& line : Split(test::ReadFile(log_), '\n')) {
      const auto fields = Split(line, '\t');
      if (fields.size() == 3) requests.push_back({fields[0], PercentDecoded(fields[1]), fields[2]});
    }
    return requests;
  }

  // SIGTERM; the exit status.
  int Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  test::TempDir dir_;
  std::filesystem::path settings_ = dir_ / "sim.ini";
  std::filesystem::path log_ = dir_ / "requests.log";
  pid_t pid_ = -1;
};

using Row = std::vector<std::string>;

std::vector<Row> Rows(const std::string& out) {
  std::vector<Row> rows;
  for (const auto& line : Split(out, '\n')) rows.push_back(Split(line + "\t", '\t'));
  for (auto& row : rows) row.resize(std::max<std::size_t>(row.size(), 5));
  return rows;
}

// Every row has its five fields, in the shapes the simulated pages give them.
void ExpectCompleteRows(const std::vector<Row>& rows, std::size_t count) {
  ASSERT_EQ(rows.size(), count);
  const std::regex host("[a-z0-9-]+(\\.[a-z0-9-]+)+"), figure("[0-9]{1,3}(,[0-9]{3})*"), user("[a-z]+");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + row[0]);
    ASSERT_EQ(row.size(), 5u);
    EXPECT_TRUE(std::regex_match(row[0], host));
    EXPECT_EQ(row[1], std::to_string(i + 1));
    if (!row[2].empty()) {  // some hosts list no owner e-mail
      const std::string domain = row[0].rfind("www.", 0) == 0 ? row[0].substr(4) : row[0];
      const auto at = row[2].find('@');
      ASSERT_NE(at, std::string::npos);
      EXPECT_TRUE(std::regex_match(row[2].substr(0, at), user));
      EXPECT_EQ(row[2].substr(at + 1), domain);
    }
    EXPECT_TRUE(std::regex_match(row[3], figure));  // "0" when the site has no rank
    EXPECT_TRUE(row[4] == "Unavailable" || std::regex_match(row[4], figure)) << row[4];
  }
}

// How one profile asks: its result page with "{n}" for the offset, the offsets of its first
// pages, and the link-popularity request its rows make ("{link}" for the row's host).
struct ProfileCase {
  const char* engine;
  const char* modeOption;  // --keywords or --link
  const char* text;
  const char* pageHost;
  const char* pageAddress;
  std::vector<int> offsets;
  const char* countHost;
  const char* countAddress;
};

const char* const GoogleCount = "/search?q=link:{link}";
const char* const AllTheWebCount = "/search?cat=web&_sb_lang=any&q=link:{link}+-domain:{link}";
const char* const AltaVistaCount = "/web/results?q=link:{link}&kgs=0&kls=1";
const char* const BingCount = "/search?FORM=QBRE&q=link:{link}";
const char* const YahooCount = "/search?ei=UTF-8&p={link}&bwm=i&bwmf=u&searchbwm=Explore+URL";

// The whole conversation a search of `rows` rows must have had, in order.
std::vector<Request> ExpectedRequests(const ProfileCase& c, const std::vector<Row>& rows) {
  std::vector<Request> expected;
  for (std::size_t first = 0, page = 0; first < rows.size(); first += 10, ++page) {
    expected.push_back({c.pageHost, Replaced(c.pageAddress, "{n}", std::to_string(c.offsets.at(page))), {}});
    for (std::size_t i = first; i < std::min(first + 10, rows.size()); ++i) {
      expected.push_back({"Alexa", "/siteinfo/" + rows[i][0], {}});
      expected.push_back({c.countHost, Replaced(c.countAddress, "{link}", rows[i][0]), {}});
    }
  }
  return expected;
}

test::ProcessResult Search(const Sim& sim, const ProfileCase& c, const std::string& results,
                           const std::string& limit = "10") {
  return test::RunProcess({LINKVANE_BIN, "search", "--settings", sim.SettingsPath(), "--engine", c.engine,
                           c.modeOption, c.text, "--results", results, "--limit", limit});
}

const ProfileCase GoogleKeywords{
    "google",    "--keywords", "running shoes", "Google", "/search?hl=en&lr=&q=running shoes&start={n}&sa=N",
    {0, 10, 20}, "Google",     GoogleCount};

TEST(SearchSim, GoogleKeywordSearchOf25Rows) {
  Sim sim;
  ASSERT_TRUE(sim.Ready()) << sim.Errors();
  const auto result = Search(sim, GoogleKeywords, "25");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto rows = Rows(result.out);
  ExpectCompleteRows(rows, 25);
  // Every simulated page lists one host twice: both results are kept as rows.
  bool twice = false;
  for (std::size_t i = 1; i < rows.size(); ++i) twice = twice || rows[i][0] == rows[i - 1][0];
  EXPECT_TRUE(twice);

  // Exactly three result pages (0, 10, 20), each followed by its rows' two figure requests.
  const auto log = sim.Log();
  EXPECT_EQ(log, ExpectedRequests(GoogleKeywords, rows));
  for (const auto& request : log) EXPECT_EQ(request.agent, "linkvane") << request;

  EXPECT_EQ(result.err.rfind("Selected search engine: Google\nPerforming search...\n"
                             "Searching Google for keyword \"running shoes\"...\n",
                             0),
            0u);
  EXPECT_NE(result.err.find("Getting Alexa ranking for \"" + rows[24][0] +
                            "\"...\n"
                            "Getting Google link popularity for \"" +
                            rows[24][0] +
                            "\"...\n"
                            "Search has finished!\n"),
            std::string::npos);
  EXPECT_EQ(sim.Stop(), 0);
}

// The table a search saves reopens as the same rows: the CSV that export writes from the
// results file is the CSV that the search wrote itself, and both hold the printed rows.
TEST(SearchSim, SavedTableReopensIdenticallyThroughExport) {
  Sim sim;
  ASSERT_TRUE(sim.Ready()) << sim.Errors();
  test::TempDir dir;
  const std::string lkv = (dir / "run.lkv").string(), csv = (dir / "run.csv").string();
  const auto search = test::RunProcess({LINKVANE_BIN, "search", "--settings", sim.SettingsPath(), "--engine",
                                        "yahoo", "--keywords", "garden tools", "--results", "30", "--sort",
                                        "alexa", "--lkv", lkv, "--csv", csv, "--quiet"});
  ASSERT_EQ(search.exitCode, 0) << search.err;
  const auto exported = test::RunProcess({LINKVANE_BIN, "export", lkv, (dir / "again.csv").string()});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, "Export to CSV file has been completed!\n");
  const std::string written = test::ReadFile(csv);
  EXPECT_EQ(test::ReadFile(dir / "again.csv"), written);
  // Same rows in the same (sorted) order as printed.
  std::string firstFields;
  for (const auto& row : Rows(search.out)) firstFields += row[0] + "," + row[1] + ",";
  std::string csvFields;
  for (const auto& line : Split(written, '\n')) {
    const auto fields = Split(line, ',');
    if (fields.size() >= 2) csvFields += fields[0] + "," + fields[1] + ",";
  }
  EXPECT_EQ(csvFields, firstFields);
}

TEST(SearchSim, EveryProfileGivesCompleteRows) {
  const std::string site = "www.runningworld.com";
  const ProfileCase cases[] = {
      GoogleKeywords,
      {"alltheweb",
       "--keywords",
       "running shoes",
       "AllTheWeb",
       "/search?t=all&q=running shoes&c=web&o={n}&h=50&s=title&l=any&av=1&no=off&sd=0&tip=0&cs=iso-8859-1",
       {0, 10},
       "AllTheWeb",
       AllTheWebCount},
      {"altavista",
       "--keywords",
       "running shoes",
       "AltaVista",
       "/web/results?itag=ody&q=running shoes&kgs=1&kls=0&stq={n}",
       {0, 10},
       "AltaVistaLinkPopularity",
       AltaVistaCount},
      {"msn",
       "--keywords",
       "running shoes",
       "MSN",
       "/results.aspx?q=running shoes&count=10&first={n}&FORM=PPRE",
       {1, 11},
       "Bing",
       BingCount},
      {"lycos",
       "--keywords",
       "running shoes",
       "Lycos",
       "/?tab=web&query=running shoes&start={n}",
       {0, 10},
       "Google",
       GoogleCount},
      {"yahoo",
       "--keywords",
       "running shoes",
       "Yahoo",
       "/search?p=running shoes&pstart=1&toggle=1&b={n}&cop=mss&ei=UTF-8&fr=yfp-t-701",
       {0, 10},
       "YahooSiteExplorer",
       YahooCount},
      {"google",
       "--link",
       site.c_str(),
       "Google",
       "/search?hl=en&lr=&q=link:www.runningworld.com&start={n}&sa=N",
       {0, 10},
       "Google",
       GoogleCount},
      {"alltheweb",
       "--link",
       site.c_str(),
       "AllTheWeb",
       "/search?t=all&q=link:www.runningworld.com&c=web&o={n}&h=50&s=title&l=any&av=1&no=off&sd=0&tip=0&cs="
       "iso-"
       "8859-1",
       {0, 10},
       "AllTheWeb",
       AllTheWebCount},
      {"altavista",
       "--link",
       site.c_str(),
       "AltaVista",
       "/web/results?itag=ody&q=link:www.runningworld.com&kgs=1&kls=0&stq={n}",
       {0, 10},
       "AltaVistaLinkPopularity",
       AltaVistaCount},
      {"msn",
       "--link",
       site.c_str(),
       "MSN",
       "/results.aspx?q=link:www.runningworld.com&count=10&first={n}&FORM=PPRE",
       {0, 10},
       "Bing",
       BingCount},
      {"yahoo",
       "--link",
       site.c_str(),
       "YahooSiteExplorer",
       "/search?p=www.runningworld.com&fr=sfp&bwm=i&b={n}",
       {0, 10},
       "YahooSiteExplorer",
       YahooCount},
  };
  Sim sim;
  ASSERT_TRUE(sim.Ready()) << sim.Errors();
  for (const ProfileCase& c : cases) {
    SCOPED_TRACE(std::string(c.engine) + " " + c.modeOption);
    const std::size_t before = sim.Log().size();
    // A link search walks --results pages and stops at --limit rows: both 12 give two pages either way.
    const auto result = Search(sim, c, "12", "12");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto rows = Rows(result.out);
    ExpectCompleteRows(rows, 12);
    const auto log = sim.Log();
    EXPECT_EQ(std::vector<Request>(log.begin() + static_cast<std::ptrdiff_t>(before), log.end()),
              ExpectedRequests(c, rows));
  }
}

TEST(SearchSim, CtrlCEndsAfterTheRowInProgress) {
  Sim sim(/*pauses=*/true);
  ASSERT_TRUE(sim.Ready()) << sim.Errors();
  test::TempDir dir;
  const std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
  const std::string settings = sim.SettingsPath();
  const pid_t pid = fork();
  if (pid == 0) {
    freopen(out.c_str(), "w", stdout);
    freopen(err.c_str(), "w", stderr);
    execl(LINKVANE_BIN, LINKVANE_BIN, "search", "--settings", settings.c_str(), "--engine", "google",
          "--keywords", "running shoes", "--results", "25", nullptr);
    _exit(127);
  }
  // Interrupt once the first row is being filled; with the real pauses the search is far from done.
  bool recording = false;
  for (int i = 0; i < 3000 && !recording; ++i) {
    for (const auto& request : sim.Log()) recording = recording || request.host == "Alexa";
    if (!recording) std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(recording);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);

  const std::string messages = test::ReadFile(err);
  EXPECT_NE(messages.find("Search stopped by user!"), std::string::npos);
  EXPECT_EQ(messages.find("Search has finished!"), std::string::npos);
  const auto rows = Rows(test::ReadFile(out));
  ASSERT_FALSE(rows.empty());
  ASSERT_LT(rows.size(), 25u);
  ExpectCompleteRows(rows, rows.size());
  // The table printed is every row the search asked figures for: none was left half-filled.
  EXPECT_EQ(sim.Log(), ExpectedRequests(GoogleKeywords, rows));
  EXPECT_NE(sim.SettingsText().find("PagePauseMs=500\r\nRowPauseMs=500\r\n"), std::string::npos);
}

TEST(SearchSim, SimulatedWebContract) {
  Sim sim;
  ASSERT_TRUE(sim.Ready()) << sim.Errors();
  const std::string settings = sim.SettingsText();
  const char* const hosts[] = {"Google", "AllTheWeb", "AltaVista", "AltaVistaLinkPopularity", "MSN",
                               "Bing",   "Lycos",     "Yahoo",     "YahooSiteExplorer",       "Alexa"};
  std::string expectedHead = "[Hosts]\r\n";
  for (const char* host : hosts) expectedHead += std::string(host) + "=" + sim.HostPort(host) + "\r\n";
  EXPECT_EQ(settings.rfind(expectedHead, 0), 0u) << settings;
  EXPECT_NE(settings.find("[Timing]\r\nPagePauseMs=0\r\nRowPauseMs=0\r\n"), std::string::npos);
  EXPECT_EQ(sim.HostPort("Alexa").rfind("127.0.0.1:", 0), 0u);

  struct Case {
    const char* host;
    const char* target;
    int status;
    const char* marker;  // must be on the page
    bool present;
  };
  const Case cases[] = {
      {"Google", "/search?hl=en&lr=&q=running%20shoes&start=10&sa=N", 200, "<span class=f><cite>", true},
      {"Google", "/search?hl=en&lr=&q=noresults%20please&start=0&sa=N", 200, "<span class=f><cite>", false},
      {"Google", "/search?hl=en&lr=&q=running%20shoes&start=99990&sa=N", 200, "<span class=f><cite>", false},
      {"Google", "/search?q=running%20shoes&hl=en&lr=&start=0&sa=N", 404, "Not Found", true},  // reordered
      {"Lycos", "/?tab=web&query=running%20shoes", 404, "Not Found", true},                    // no offset
      {"MSN", "/search?FORM=QBRE&q=link:www.runningworld.com", 404, "Not Found",
       true},  // the Bing host's page
      {"AllTheWeb", "/search?cat=web&_sb_lang=any&q=link:a.com+-domain:b.com", 404, "Not Found", true},
      {"Alexa", "/siteinfo/", 404, "Not Found", true},
      {"Alexa", "/siteinfo/www.runningworld.com", 200, "Alexa Traffic Rank", true},
      {"YahooSiteExplorer", "/search?p=www.runningworld.com&fr=sfp&bwm=i&b=0", 200, "<span class=\"url\">",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " " + c.target);
    httplib::Client client("http://" + sim.HostPort(c.host));
    const auto first = client.Get(c.target);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, c.status);
    EXPECT_EQ(first->body.find(c.marker) != std::string::npos, c.present);
    EXPECT_LT(first->body.size(), 16u * 1024);
    const auto again = client.Get(c.target);  // the corpus has no randomness
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, first->body);
  }
  EXPECT_EQ(sim.Log().size(), 2 * std::size(cases));

  // A second simulated web asked for ports in use refuses, rather than sharing them.
  const std::string googlePort = sim.HostPort("Google").substr(std::string("127.0.0.1:").size());
  test::TempDir other;
  const auto clash = test::RunProcess(
      {LINKVANE_SIM_BIN, "--port", googlePort, "--settings-out", (other / "clash.ini").string()});
  EXPECT_EQ(clash.exitCode, 1);
  EXPECT_NE(clash.err.find("cannot listen on 127.0.0.1 port " + googlePort), std::string::npos) << clash.err;
  EXPECT_FALSE(std::filesystem::exists(other / "clash.ini"));
  EXPECT_EQ(sim.Stop(), 0);
  EXPECT_NE(sim.Errors().find("linkvane-sim: listening on 127.0.0.1 ports "), std::string::npos);
}

}  // namespace
}  // namespace linkvane
