// AddResult and the two readers: the cuts, the validity bound, the texts for missing
// figures, the reader chosen by engine code, and a sort while a row is being filled.
#include <gtest/gtest.h>

#include <array>

#include "recordingwindow.h"
#include "search/metrics.h"
#include "support.h"

namespace linkvane {
namespace {

using Recorder = test::RecordingWindow;

// Checks how one result row gets its figures, first the cutting functions alone and then AddResult
// as a whole. AddResult appends a row, fetches the Alexa page for the owner email and rank, then
// fetches an engine page chosen by code for the link popularity. Its fetch function comes in
// through SearchContext, so the tests use either real loopback servers or a lambda with fixed
// text. The recording window keeps the tables and a log of status, event and pause calls, which
// shows the order of the steps.
const std::string Globe(AlexaGlobeMarker);
const std::string Label(AlexaLabelMarker);

TEST(LinkPopularity, Cuts) {
  struct Case {
    LinkPopularityIndex profile;
    std::string page;
    const char* figure;
  };
  // The figure is returned as printed, commas and zeros included, but judged by the number its
  // digits make. 0002147483647 has 13 digits yet passes, since its value is the largest signed
  // 32-bit number; one more than that is "Unavailable". A figure of 0 is valid and differs from a
  // missing one.
  const Case cases[] = {
      {LinkPopGoogle, "<p><div id=resultStats>About 1,230 results</div>", "1,230"},
      {LinkPopAllTheWeb, "1-10 of <span class=\"ofSoMany\">12,345</span>", "12,345"},
      {LinkPopYahoo, "<li>Inlinks (5,678)</li>", "5,678"},
      {LinkPopAltaVista, "AltaVista found 0 results", "0"},
      {LinkPopMSN, "<span id=\"count\">1-10 of 2,147,483,647 results", "2,147,483,647"},
      {LinkPopMSN, "<span id=\"count\">1-10 of 2,147,483,648 results", "Unavailable"},
      {LinkPopGoogle, "<div id=resultStats>About 0002147483647 results", "0002147483647"},
      {LinkPopGoogle, "<div id=resultStats>About 99999999999 results", "Unavailable"},
      {LinkPopGoogle, "<div id=resultStats>About ~12k3 results", "~12k3"},  // letters stay
      {LinkPopGoogle, "<div id=resultStats>About many results", "Unavailable"},
      {LinkPopGoogle, "<div id=resultStats>1,230 results", "Unavailable"},  // digits but no marker
      {LinkPopYahoo, "Inlinks (5,678", "Unavailable"},                      // no end character
      {LinkPopYahoo, "", "Unavailable"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutLinkPopularity(LinkPopularityProfiles[c.profile], c.page), c.figure) << c.page;
  }
}

TEST(Alexa, RankCut) {
  // The rank is the text between globe and label with tags and blanks removed: "<a href=x> 7 </a>"
  // leaves "7". Anything missing gives "0", not an empty cell.
  const std::pair<std::string, const char*> cases[] = {
      {"<td>" + Globe + " 12,345 </a>\n" + Label + "</div>", "12,345"},
      {"<td>" + Globe + "<a href=x> 7 </a>\n" + Label, "7"},
      {"<td>" + Globe + " <b> </b>\n" + Label, "0"},  // only tags and blanks
      {"<td> 12,345 </a>\n" + Label, "0"},            // no globe before the label
      {Globe + " 5 " + Label, "5"},                   // the character before the label is dropped
      {Globe + " 12,345 </a>", "0"},                  // no label
      {"", "0"},
  };
  for (const auto& [page, rank] : cases) EXPECT_EQ(CutAlexaInfo(page).alexaRank, rank) << page;
}

TEST(Alexa, EmailWalk) {
  // The walk goes back from the lower-case " [at] " to the nearest space, and the text from there
  // ends at the next "<". In the fourth case that space stands before "<a>john", so nothing is
  // left. Without the lower-case mark, the text before the page's first "<" remains, which is
  // empty for "<html>no address".
  const std::pair<std::string, const char*> cases[] = {
      {"<td>Contact: john [at] example.com</td>", "john@example.com"},
      {"john [at] example.com<br>", "john@example.com"},                // no space before: the whole head
      {"Mail:\njohn [at] example.com<br>", "Mail:\njohn@example.com"},  // only a space stops the walk
      {"<td>x <a>john [at] example.com</a>", ""},                       // the cut starts at "<"
      {"Owner: j [at] a.com [AT] b<", "j@a.com@b"},                     // later capitals replaced too
      {"Owner: J [AT] A.COM<br>", "Owner: J@A.COM"},  // capitals alone: no walk, but still replaced
      {"<html>no address", ""},
      {"", ""},
  };
  for (const auto& [page, email] : cases) EXPECT_EQ(CutAlexaInfo(page).ownerEmail, email) << page;
}

struct Served {
  std::vector<std::string> requests;  // "Host-header path?query"
};

// A real server for the Alexa host and all link-popularity hosts, told apart by port.
class FigureServers {
 public:
  // The handlers capture this and write into requests, so the object must stay where it was built.
  // Routes are set before Start, and the host settings are filled in after it, when the servers
  // are running.
  FigureServers() {
    alexa_.Http().Get(R"(/siteinfo/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      requests.push_back("alexa " + req.path);
      // The space before "webmaster" is what stops the email walk there, and the "<br>" ends the
      // address.
      res.set_content(
          " contact: webmaster [at] " + req.matches[1].str() + "<br>" + Globe + " 4,321 </a>\n" + Label,
          "text/html");
    });
    engines_.Http().Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::string query;
      for (const auto& [key, value] : req.params) query += key + "=" + value + ";";
      requests.push_back("engine " + req.path + "?" + query);
      // One page carries the markers of all five readers, each with its own figure. A reader
      // chosen wrongly would thus return a wrong number instead of failing in a way that looks
      // like a bad page.
      res.set_content(
          "<div id=resultStats>About 1,230 results id=\"count\">1-10 of 77 results Inlinks (5,678) "
          "AltaVista found 9 results of <span class=\"ofSoMany\">12,345</span>",
          "text/html");
    });
    alexa_.Start();
    engines_.Start();
    for (auto* host : {&hosts.Google, &hosts.AllTheWeb, &hosts.AltaVistaLinkPopularity, &hosts.Bing,
                       &hosts.YahooSiteExplorer}) {
      *host = engines_.HostPort();
    }
    hosts.Alexa = alexa_.HostPort();
  }
  HostSettings hosts;
  std::vector<std::string> requests;

 private:
  // Declared after requests and hosts, so the servers are destroyed before the vector that their
  // handlers write to.
  test::LoopbackServer alexa_;
  test::LoopbackServer engines_;
};

// Owns what a SearchContext works on. The window is shared, not copied, since tests read the rows
// from it after AddResult, so a Context must outlive the SearchContext made from it.
struct Context {
  Recorder window;
  bool stop = false;
  std::int32_t count = 0;
  Settings settings;
  SearchContext Make(FetchFunction fetch) {
    return SearchContext{window, stop, count, settings, std::move(fetch), MakeRankFormatter(","), {}};
  }
};

TEST(AddResult, FillsRowFromRealServersByEngineCode) {
  FigureServers servers;
  // Indexed by engine code. Codes 0 and 4 both lead to the Google reader, so its figure and name
  // appear twice.
  const char* figures[] = {"1,230", "12,345", "9", "77", "1,230", "5,678"};
  const char* leadIns[] = {"Google", "AllTheWeb", "AltaVista", "MSN", "Google", "Yahoo"};
  for (int code = 0; code < 6; ++code) {
    // A new Context for each code gives an empty table and log, which is why Row(0) and the whole
    // log can be compared.
    Context c;
    c.settings.hosts = servers.hosts;
    // The odd value makes it certain that the pause in the log comes from the settings.
    c.settings.rowPauseMs = 321;
    servers.requests.clear();
    SearchContext context = c.Make([](const std::string& address) { return FetchPage(address); });
    AddResult(context, "site.example", "7", TableId::Outgoing, code);
    ASSERT_EQ(c.window.outgoing.Count(), 1u);
    const ResultRow& row = c.window.outgoing.Row(0);
    EXPECT_EQ(row.link, "site.example");
    EXPECT_EQ(row.cells, (std::vector<std::string>{"7", "webmaster@site.example", "4,321", figures[code]}))
        << code;
    ASSERT_EQ(servers.requests.size(), 2u);
    EXPECT_EQ(servers.requests[0], "alexa /siteinfo/site.example");
    // The one pause lies between the two lookups. Each status text is followed by an event pass,
    // so that the window can show it before the fetch blocks.
    const std::vector<std::string> log = {
        "status:Getting Alexa ranking for \"site.example\"...", "events", "pause:321",
        "status:Getting " + std::string(leadIns[code]) + " link popularity for \"site.example\"...",
        "events"};
    EXPECT_EQ(c.window.log, log) << code;
  }
}

TEST(AddResult, BothFetchesFailing) {
  Context c;
  // An empty page stands for a failed fetch. The row must still get its four cells, each with its
  // own text for a missing figure.
  SearchContext context = c.Make([](const std::string&) { return std::string(); });
  AddResult(context, "gone.example", "1", TableId::Incoming, 3);
  EXPECT_EQ(c.window.incoming.Row(0).cells, (std::vector<std::string>{"1", "", "0", "Unavailable"}));
}

TEST(AddResult, SortWhileRecordingKeepsCellsInTheirRow) {
  Context c;
  ResultTable& table = c.window.incoming;
  // Two complete rows are there first, so that a cell added to the wrong row would give it a fifth
  // one.
  for (const char* link : {"zz.example", "aa.example"}) {
    const auto id = table.AppendRow(link);
    for (const char* cell : {"1", "", "0", "Unavailable"}) table.AppendCell(id, cell);
  }
  SortArrows arrows;
  int passes = 0;
  // The user clicks the Links title while the Alexa page is fetched; the new row moves up.
  c.window.onEvents = [&] {
    // Events run twice during one AddResult; the sort happens only at the first pass, when the new
    // row exists but its figures are not yet in.
    if (++passes == 1) ClickColumn(arrows, table, -1);
  };
  // Both fetches come here and are told apart by the address. The Alexa text has an email but no
  // globe, so the rank becomes "0".
  SearchContext context = c.Make([](const std::string& address) {
    return address.find("siteinfo") != std::string::npos ? "x me [at] mm.example<" : "Inlinks (42)";
  });
  AddResult(context, "mm.example", "3", TableId::Incoming, 5);
  ASSERT_EQ(table.Count(), 3u);
  // The row was appended at index 2 and the sort moved it to 1. Cells added by index after that
  // would have landed in zz.example.
  EXPECT_EQ(table.Row(1).link, "mm.example");  // sorted by link: aa, mm, zz
  EXPECT_EQ(table.Row(1).cells, (std::vector<std::string>{"3", "me@mm.example", "0", "42"}));
  EXPECT_EQ(table.Row(0).cells.size(), 4u);
  EXPECT_EQ(table.Row(2).cells.size(), 4u);
}

}  // namespace
}  // namespace linkvane
